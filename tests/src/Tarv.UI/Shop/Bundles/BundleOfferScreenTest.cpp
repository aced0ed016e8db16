// The bundle offer screen from its prefab document over the loopback backend: both bundles
// previewed before the screen opens (the player's variant ending, the alternate outfit of a
// variant A player), the price checks with and without status A, a purchase that debits once,
// grants the bundle's items and owned content and marks the bundle bought in its status and
// the bar's, refusals and missing payments that change nothing, and a preview that fails.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.UI/Hub/HubMenuBars.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferScreen.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace K = Config::BattleKeys;

constexpr const char* kBuyPath = "player/ev-1/744";

// Item definitions of the bundle's families (class, address prefix), beside the fixture's
// stackable.
void ServeBundleItems(const std::shared_ptr<Engine::MemoryContentSource>& source) {
  struct Item {
    const char* id;
    const char* type;
    const char* prefix;
  };
  const std::vector<Item> items = {
      {"lynx_a", "DefinitionKind3", "Items/EquipmentC/"},
      {"lynx_b", "DefinitionKind3", "Items/EquipmentC/"},
      {"fox_b", "DefinitionKind3", "Items/EquipmentC/"},
      {"bison_a", "DefinitionKind4", "Items/EquipmentD/"},
      {"bison_b", "DefinitionKind4", "Items/EquipmentD/"},
      {"robe", "DefinitionKind2", "Items/EquipmentB/"},
      {"helm", "DefinitionKind1", "Items/EquipmentE/"},
      {"frame", "DefinitionKind7", "Items/EquipmentA/"},
      {"s1", "DefinitionKind5", "Items/Stackable/"},
  };
  Engine::ContentPackager packager;
  packager.AddBundle("items");
  packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
  for (const Item& item : items) {
    const std::string id(item.id);
    packager.AddTextFile("items", id + ".asset.json",
                         std::string(R"({"type":")") + item.type + R"(","fields":{"Id":")" + id +
                             R"(","Name":")" + id + R"(","Icon":{"guid":"@Sprites/icon"}}})",
                         item.prefix + id + ".def");
  }
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
}

BundleContents Contents(bool alternate) {
  BundleContents bundle;
  bundle.OutfitId = "lynx";
  bundle.SecondOutfitId = "bison";
  bundle.ThirdItemId = "robe";
  bundle.FourthItemId = "helm";
  bundle.FifthItemId = "frame";
  if (alternate) {
    bundle.OwnedContentId = "emblem";
    bundle.AlternateBundle = std::make_shared<BundleContents>();
    bundle.AlternateBundle->OutfitId = "fox";
  }
  return bundle;
}

Models::MenuEntry Entry() {
  Models::MenuEntry entry;
  entry.Id = "ev-1";
  entry.Active = true;
  return entry;
}

std::string IdOf(const Engine::Ref<RewardCellView>& cell) {
  if (!cell || !cell->Definition()) return "(none)";
  return cell->Definition()->Id.value_or("(no id)");
}

class BundleOfferScreenTest : public Testing::ActivityFixture {
 protected:
  BundleOfferScreenTest() {
    ServeBundleItems(source_);
    screen_ = Instantiate<BundleOfferScreen>("UI/Menus/BundleOfferScreen");
    screen_->GetGameObject()->SetActive(false);
    BundlePair pair;
    pair.WalletBundle = Contents(false);
    pair.BalanceBundle = Contents(true);
    screen_->SetBundles(pair);
    session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  }
  ~BundleOfferScreenTest() override {
    DataGame::AppearanceContent::Current() = DataGame::AppearanceContent::Defaults();
  }
  void Show(bool statusA, bool variantB = false) {
    account_->Status = statusA ? std::string(Config::ProtocolTexts::kAccountStatusA) : "";
    if (variantB) {
      state_->Profile->VariantText = std::string(K::VariantB);
    } else {
      state_->Profile->VariantText.reset();
    }
    screen_->Show(Entry(), Models::EntryStatus());
    Settle();
  }
  void Press(const Engine::Ref<Engine::Button>& button) {
    if (auto dialog = Dialog()) dialog->Close();
    button->Press();
    world_.Step();
  }
  void Buy(bool wallet) {
    Press(wallet ? screen_->WalletBuyButton() : screen_->BalanceBuyButton());
    ASSERT_TRUE(DialogOpen());
    Dialog()->Confirm();
    Settle();
  }
  bool Owns(const char* id, std::string_view category) {
    return state_->Inventory && state_->Inventory->Has(std::string(id), category);
  }
  Engine::Ref<BundleOfferScreen> screen_;
};

// The screen opens only once both bundles are previewed: every cell in position order, the
// outfits with the ending of the player's variant; a variant A player sees the balance
// bundle's alternate outfit in its first cell and on its variant A character.
TEST_F(BundleOfferScreenTest, OpensWithBothBundlesPreviewed) {
  struct Case {
    const char* name;
    bool variantB;
    std::vector<std::string> wallet;
    std::string balanceFirst;
  };
  const std::vector<Case> cases = {
      {"variant A", false, {"lynx_b", "bison_b", "robe", "helm", "frame"}, "fox_b"},
      {"variant B", true, {"lynx_a", "bison_a", "robe", "helm", "frame"}, "lynx_a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(false, c.variantB);
    EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(OverlayOpen());
    ASSERT_EQ(screen_->WalletCells().size(), BundleOfferScreen::kItems);
    for (std::size_t i = 0; i < c.wallet.size(); ++i) {
      EXPECT_EQ(IdOf(screen_->WalletCells()[i]), c.wallet[i]) << i;
    }
    EXPECT_EQ(IdOf(screen_->BalanceCells()[0]), c.balanceFirst);
    EXPECT_EQ(IdOf(screen_->BalanceCells()[4]), "frame");
    const auto previews = screen_->Previews();
    EXPECT_EQ(previews[0]->Variant(), K::VariantB);
    EXPECT_EQ(previews[1]->Variant(), BundleOfferTexts::kVariantAText);
    screen_->Close();
  }
}

// 3999 is the status A price: enough for a holder, short for anybody else (4999); wallet B
// pays 500000. A shortfall opens the link popup and sends nothing.
TEST_F(BundleOfferScreenTest, PriceChecksOpenTheShortfallOrTheConfirmation) {
  struct Case {
    const char* name;
    bool statusA;
    bool wallet;
    std::int64_t held;
    const char* message;  // the confirmation's, or none for the shortfall
  };
  const std::vector<Case> cases = {
      {"status A pays 3999", true, false, 3999, "Buy this for 3999 coins?"},
      {"without status A 3999 is short", false, false, 3999, nullptr},
      {"without status A 4999", false, false, 4999, "Buy this for 4999 coins?"},
      {"wallet one short", false, true, 499999, nullptr},
      {"wallet exactly", false, true, 500000, "Buy this for 500000 gems?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.statusA);
    state_->AddWalletValueB(c.held - state_->WalletValueB());
    account_->SetBalance(c.held);
    EXPECT_EQ(screen_->BalanceBuyButton()->GetGameObject()->ActiveSelf(), !c.statusA);
    EXPECT_EQ(screen_->StatusABuyButton()->GetGameObject()->ActiveSelf(), c.statusA);
    EXPECT_EQ(screen_->LinkButton()->GetGameObject()->ActiveSelf(), !c.statusA);
    EXPECT_EQ(screen_->StatusAMarker()->ActiveSelf(), c.statusA);
    Press(c.wallet ? screen_->WalletBuyButton()
                   : (c.statusA ? screen_->StatusABuyButton() : screen_->BalanceBuyButton()));
    EXPECT_EQ(DialogOpen(), c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(Dialog()->Message()->GetText(), c.message);
    }
    screen_->Close();
  }
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);
}

// A purchase the backend takes debits its price once, adds the bought bundle's five items
// (its own outfit, not the alternate the preview showed) and unlocks its owned content, shows
// the alert and marks the bundle bought; one it refuses applies nothing and stays on offer.
TEST_F(BundleOfferScreenTest, APurchaseAppliesOnlyWhatTheBackendTook) {
  struct Case {
    const char* name;
    bool wallet;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"balance taken", false, false},
      {"wallet taken", true, false},
      {"balance refused", false, true},
      {"wallet refused", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    Show(false);
    account_->SetBalance(6000);
    state_->AddWalletValueB(600000 - state_->WalletValueB());
    session_.Route("POST", kBuyPath,
                   c.refused ? SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "x")
                             : SessionAnswer::Empty());
    const int notices = NoticeA();
    const std::size_t sent = Sent("POST", kBuyPath);
    Buy(c.wallet);
    ASSERT_EQ(Sent("POST", kBuyPath), sent + 1);
    const auto request = session_.Requests("POST", kBuyPath).back();
    EXPECT_NE(request.Json.find(c.wallet ? BundleOfferTexts::kBundleWalletPayment
                                         : BundleOfferTexts::kBundleBalancePayment),
              std::string::npos)
        << request.Json;
    EXPECT_FALSE(OverlayOpen());
    const bool taken = !c.refused;
    EXPECT_EQ(account_->Balance, taken && !c.wallet ? 6000 - 4999 : 6000);
    EXPECT_EQ(state_->WalletValueB(), taken && c.wallet ? 100000 : 600000);
    EXPECT_EQ(NoticeA(), notices + (c.refused ? 1 : 0));
    EXPECT_EQ(Owns("lynx_b", K::ItemCategoryC), taken);
    EXPECT_EQ(Owns("frame", K::AttackActionKind), taken);
    EXPECT_FALSE(Owns("fox_b", K::ItemCategoryC));
    // Only the balance bundle carries owned content.
    EXPECT_EQ(state_->Inventory->GetUnlock("emblem") != nullptr, taken && !c.wallet);
    EXPECT_EQ(screen_->Status()->BoughtWithWallet, taken && c.wallet);
    EXPECT_EQ(screen_->Status()->BoughtWithBalance, taken && !c.wallet);
    EXPECT_EQ(screen_->WalletBoughtMarker()->ActiveSelf(), taken && c.wallet);
    EXPECT_EQ(screen_->WalletBuyButton()->GetGameObject()->ActiveSelf(), !(taken && c.wallet));
    EXPECT_EQ(screen_->BalanceOfferGroup()->ActiveSelf(), !(taken && !c.wallet));
    if (taken) {
      EXPECT_EQ(AlertMessage(), BundleOfferTexts::kBoughtMessage);
      CloseAlert();
    }
    HideNotices();
    screen_->Close();
  }
}

// Without a price check there is no payment, and without the bar's entry no offer to name:
// nothing is sent, nothing changes.
TEST_F(BundleOfferScreenTest, APurchaseWithoutPaymentOrEntrySendsNothing) {
  Show(false);
  account_->SetBalance(6000);
  screen_->Purchase();
  Settle();
  screen_->Show(std::nullopt, Models::EntryStatus());
  Settle();
  Press(screen_->BalanceBuyButton());
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);
  EXPECT_EQ(account_->Balance, 6000);
  EXPECT_FALSE(OverlayOpen());
}

// A character that cannot be dressed fails the preview: the overlay goes, the screen stays
// closed, the failure is reported, and nothing is bought.
TEST_F(BundleOfferScreenTest, AFailedPreviewLeavesTheScreenClosedAndReportsIt) {
  DataGame::AppearanceContent::Current().LoadBodyPart =
      [](DataGame::AppearanceContent::Id) -> DataGame::AppearanceContent::PrefabLoad {
    throw std::runtime_error("no figure");
    co_return Engine::Ref<Engine::GameObject>();
  };
  const int notices = NoticeA();
  Show(false);
  EXPECT_FALSE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(Sent("POST", kBuyPath), 0u);
}

// The hub bar opens the screen its slot placed with the pair it built and its own records;
// a purchase marks the bar's status bought as well.
TEST_F(BundleOfferScreenTest, TheHubBarOpensItAndSeesThePurchase) {
  session_.Route("GET", "player/hub", SessionAnswer::Json(R"({"info733":{"id733":"ev-1",
    "open733":true,"endTime733":"12/30/2026 10:10:20"},"state733":{"remaining735":3}})"));
  Engine::Ref<HubMenuBar> bar = world_.CreateWith<HubMenuBar>("MenuBar");
  auto& buttons = *bar->FindField<std::vector<Engine::Ref<Engine::Button>>>("buttons");
  for (std::size_t i = 0; i < MenuButtonBar::kButtons; ++i) {
    buttons.push_back(world_.CreateWith<Engine::Button>("Button" + std::to_string(i)));
  }
  Engine::Ref<Engine::GameObject> object = world_.CreateObject("BundleOfferScreenSlot");
  object->SetActive(false);
  Engine::Ref<BuiltinPrefabSlot> slot = object->AddComponent<BuiltinPrefabSlot>();
  slot->SetAddress("UI/Menus/BundleOfferScreen");
  object->SetActive(true);
  *bar->FindField<Engine::Ref<Engine::Behaviour>>("offerPanel") =
      Engine::Ref<Engine::Behaviour>(slot.Get());
  world_.Step();
  Settle();
  ASSERT_TRUE(slot->Placed());
  EXPECT_FALSE(slot->Placed()->ActiveSelf());

  account_->SetBalance(6000);
  bar->Buttons()[MenuButtonBar::kOffer]->Press();
  Settle();
  Engine::Ref<BundleOfferScreen> placed = slot->Placed()->GetComponent<BundleOfferScreen>();
  ASSERT_TRUE(placed);
  EXPECT_TRUE(placed->GetGameObject()->ActiveSelf());
  EXPECT_EQ(placed->Entry()->Id, "ev-1");
  EXPECT_EQ(placed->Bundles().WalletBundle.FifthItemId, bar->SubPanelRecord()->WalletBundle.FifthItemId);
  placed->BalanceBuyButton()->Press();
  world_.Step();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(account_->Balance, 6000 - 4999);
  ASSERT_TRUE(bar->Status);
  EXPECT_TRUE(bar->Status->BoughtWithBalance);
  EXPECT_FALSE(bar->Status->BoughtWithWallet);
}

}  // namespace
}  // namespace Tarv::UI
