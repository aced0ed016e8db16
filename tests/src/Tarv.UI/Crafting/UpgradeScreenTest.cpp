// The upgrade screen over the loopback backend (real session envelopes), on its built document,
// with the items and materials served from memory: offers paged three at a time (an offer
// without a definition left out), the material strip, both purchase paths with their local
// changes and the equipped item moved over, the cells' refusals, a failed purchase or load
// changing nothing, a cell showing only its newest offer, and the material texts' form.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord418.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Crafting/UpgradeTexts.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Crafting/UpgradeScreen.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Texts = UpgradeTexts;

constexpr const char* kOffers = "account/418";
constexpr const char* kPurchase = "account/419";
constexpr const char* kCategory = "gear";

struct Gear {
  const char* id;
  const char* name;
  int value;
  int level;
};
constexpr Gear kGear[] = {{"blade", "Blade", 30, 0},   {"blade_plus", "Keen Blade", 55, 0},
                          {"shield", "Shield", 20, 0}, {"shield_plus", "Tower Shield", 40, 0},
                          {"bow", "Bow", 25, 0},       {"bow_plus", "Longbow", 45, 0},
                          {"staff", "Staff", 35, 0},   {"staff_plus", "Elder Staff", 80, 20}};

// The gear of the upgrade category and the five materials, from memory.
void ServeItems(const std::shared_ptr<Engine::MemoryContentSource>& source) {
  Engine::Addressables::SetContentSource(source);
  Core::AssetCache::RegisterSceneHook();
  Engine::ContentPackager packager;
  packager.AddBundle("items");
  packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
  for (const Gear& gear : kGear) {
    packager.AddTextFile("items", std::string(gear.id) + ".asset.json",
                         R"({"type":"DefinitionKind1","fields":{"Id":")" + std::string(gear.id) +
                             R"(","Name":")" + gear.name + R"(","Description":"about )" + gear.name +
                             R"(","Value":)" + std::to_string(gear.value) + R"(,"RequiredLevel":)" +
                             std::to_string(gear.level) + R"(,"Icon":{"guid":"@Sprites/icon"}}})",
                         "Items/EquipmentE/" + std::string(gear.id) + ".def");
  }
  for (const Texts::UpgradeMaterial& material : Texts::kUpgradeMaterials) {
    const std::string id(material.id);
    packager.AddTextFile("items", id + ".asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":")" + id +
                             R"(","Name":")" + id + R"(","Icon":{"guid":"@Sprites/icon"}}})",
                         "Items/Stackable/" + id + ".def");
  }
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
}

Dto::UpgradeOfferEntry418 Offer(const char* item, const char* base, std::int32_t wallet,
                                std::int32_t balance, std::vector<std::string> materials = {}) {
  Dto::UpgradeOfferEntry418 offer;
  offer.itemId = std::string(item);
  offer.baseItemId = std::string(base);
  offer.walletCost = wallet;
  offer.balanceCost = balance;
  offer.materials = std::move(materials);
  return offer;
}

class UpgradeScreenTest : public Testing::SessionScreenFixture {
 protected:
  UpgradeScreenTest() {
    ServeItems(source_);
    StartSession();
    Dto::InventoryPartRecord inventory;
    inventory.categoryE.emplace();
    inventory.stackables.emplace();
    for (const char* gear : {"blade", "shield", "staff"}) inventory.categoryE->push_back({std::string(gear), 1, std::nullopt});
    inventory.stackables->push_back({std::string("upgrade_ore"), 6, std::nullopt});
    inventory.stackables->push_back({std::string("upgrade_gem"), 1, std::nullopt});
    state_->Inventory->LoadFrom(&inventory);
    state_->Profile->WalletE = 10;
    state_->Profile->WalletB = 500;
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->CategoryEId = std::string("blade");
    state_->SetLoadout(loadout);
    account_->SetBalance(1000);
    AnswerOffers({Offer("blade_plus", "blade", 300, 400, {"ore:3", "gem:1", "dust:0"}),
                  Offer("shield_plus", "shield", 250, 350, {"ore:2"}),
                  Offer("missing_plus", "blade", 1, 1),
                  Offer("bow_plus", "bow", 200, 300),
                  Offer("staff_plus", "staff", 500, 900)});
    session_.Route("POST", kPurchase, SessionAnswer::Json("{}"));
  }
  void AnswerOffers(std::vector<Dto::UpgradeOfferEntry418> offers) {
    Dto::AccountRecord418 answer;
    answer.offers = std::move(offers);
    session_.Route("GET", kOffers, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/MenuScreens/UpgradeScreen");
    ASSERT_TRUE(prefab);
    object_ = Engine::Object::Instantiate(prefab);
    screen_ = object_->GetComponent<UpgradeScreen>();
    ASSERT_TRUE(screen_);
    world_.StepFrames(1);
    Settle();
    world_.RunForSettled(0.5);
  }
  Engine::Ref<UpgradeOfferCell> Cell(int slot) {
    return screen_->OfferSlots()[static_cast<std::size_t>(slot)]->GetComponent<UpgradeOfferCell>();
  }
  std::string Label(const std::string& path) {
    auto found = object_->GetTransform()->Find(path);
    if (!found) return "<none>";
    auto text = found->GetGameObject()->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text>";
  }
  bool Active(const std::string& path) {
    auto found = object_->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveSelf();
  }
  std::string Strip(int slot) { return Label("Materials/Material" + std::to_string(slot) + "/Amount"); }
  void ConfirmDialog() {
    auto dialog = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    ASSERT_TRUE(dialog && dialog->GetGameObject()->ActiveSelf());
    dialog->Confirm();
    Settle();
    world_.RunForSettled(0.5);
  }
  template <class T>
  bool PopupShown(std::string_view name) {
    auto popup = registry_->GetByName<T>(name);
    return popup && popup->GetGameObject()->ActiveSelf();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<UpgradeScreen> screen_;
};

// Four offers with a definition (a fifth without one is left out) make two pages: the first
// fills the three cells, the second shows the fourth offer in the first cell and hides the
// others. The strip shows what the player holds; the overlay is gone.
TEST_F(UpgradeScreenTest, FourOffersMakeTwoPages) {
  Open();
  EXPECT_FALSE(OverlayOpen());
  ASSERT_EQ(screen_->Offers().size(), 4u);
  EXPECT_EQ(Label("Pager/Label"), "1 / 2");
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Active("Offers/Offer" + std::to_string(slot)));
  EXPECT_EQ(Label("Offers/Offer0/Name"), "Keen Blade");
  EXPECT_EQ(Label("Offers/Offer0/Value"), "55");
  EXPECT_EQ(Label("Offers/Offer0/Costs/BalanceCost"), "400");
  EXPECT_EQ(Label("Offers/Offer0/Costs/WalletCost"), "300");
  EXPECT_EQ(Label("Offers/Offer0/Material0/Amount"), "3");
  EXPECT_EQ(Label("Offers/Offer0/Material2/Amount"), "0");
  EXPECT_TRUE(Active("Offers/Offer1/Material0"));
  EXPECT_FALSE(Active("Offers/Offer1/Material1"));
  EXPECT_EQ(Label("Offers/Offer2/Name"), "Longbow");
  EXPECT_EQ(Strip(0), "6");
  EXPECT_EQ(Strip(1), "1");
  EXPECT_EQ(Strip(2), std::string(CellTexts::kClearedAmount));

  screen_->ShowPage(2);
  world_.RunForSettled(0.3);
  EXPECT_TRUE(Active("Offers/Offer0"));
  EXPECT_FALSE(Active("Offers/Offer1"));
  EXPECT_FALSE(Active("Offers/Offer2"));
  EXPECT_EQ(Label("Offers/Offer0/Name"), "Elder Staff");
  EXPECT_FALSE(Cell(1)->onChosen);
}

// Paid with the balance: only the balance falls; the base item goes, the new one comes, the
// equipped base item is replaced; the page shows the offer owned.
TEST_F(UpgradeScreenTest, ABalancePurchaseSwapsTheItemAndTheEquippedSlot) {
  Open();
  Cell(0)->OnPayWithBalance();
  ConfirmDialog();
  ASSERT_EQ(Sent("POST", kPurchase), 1u);
  EXPECT_EQ(session_.Requests("POST", kPurchase).back().Json, R"({"a419":"blade_plus","b419":")" +
                                                                 std::string(Config::KeyTexts::kGrantBalance) + R"("})");
  EXPECT_EQ(account_->Balance, 600);
  EXPECT_EQ(state_->Profile->WalletB, 500);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("upgrade_ore")), 6);
  EXPECT_TRUE(state_->Inventory->Has(std::string("blade_plus"), kCategory));
  EXPECT_FALSE(state_->Inventory->Has(std::string("blade"), kCategory));
  EXPECT_EQ(state_->Loadout()->CategoryEId, std::optional<std::string>("blade_plus"));
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeSuccessBalance);
  EXPECT_TRUE(Active("Offers/Offer0/Owned"));
  EXPECT_FALSE(Active("Offers/Offer0/BalanceButton"));
  EXPECT_FALSE(OverlayOpen());
}

// Paid with wallet B and materials: both fall, a material used up leaves the strip cleared,
// and a requirement of 0 counts as held.
TEST_F(UpgradeScreenTest, AMaterialsPurchaseTakesWalletBAndEveryMaterial) {
  Open();
  Cell(0)->OnPayWithMaterials();
  ConfirmDialog();
  EXPECT_EQ(account_->Balance, 1000);
  EXPECT_EQ(state_->Profile->WalletB, 200);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("upgrade_ore")), 3);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("upgrade_gem")), 0);
  EXPECT_EQ(Strip(0), "3");
  EXPECT_EQ(Strip(1), std::string(CellTexts::kClearedAmount));
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeSuccessMaterials);
}

// The cells refuse before anything is sent: a level too low, a missing base item, an owned
// upgrade (alerts); a balance one short (the link popup) or too little wallet B (the other
// link popup); materials missing (an alert). The balance exactly equal passes.
TEST_F(UpgradeScreenTest, TheCellsRefuseWhatThePlayerCannotBuy) {
  Open();
  Cell(2)->OnPayWithBalance();  // the bow: no base item
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeBaseMessage);
  CloseAlert();

  account_->SetBalance(349);
  Cell(1)->OnPayWithBalance();
  EXPECT_TRUE(PopupShown<LinkPopup>(PopupNames::kLinkPopup));
  registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)->Close();
  account_->SetBalance(350);
  Cell(1)->OnPayWithBalance();
  EXPECT_TRUE(PopupShown<MessageDialog>(PopupNames::kMessageDialog));
  registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog)->Close();

  state_->Profile->WalletB = 299;
  Cell(0)->OnPayWithMaterials();
  EXPECT_TRUE(PopupShown<ScreenLinkPopup>(PopupNames::kScreenLinkPopup));
  registry_->GetByName<ScreenLinkPopup>(PopupNames::kScreenLinkPopup)->Close();
  state_->Profile->WalletB = 300;
  state_->Inventory->AddStackable(std::string("upgrade_ore"), -4);
  Cell(0)->OnPayWithMaterials();
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeMaterialsMessage);
  CloseAlert();

  screen_->ShowPage(2);
  world_.RunForSettled(0.3);
  Cell(0)->OnPayWithBalance();  // the staff: level 20 over the player's 10
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeLevelMessage);
  CloseAlert();

  state_->Inventory->AddById(std::string("staff_plus"), kCategory, 1);
  Cell(0)->OnPayWithBalance();
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeLevelMessage);
  state_->Profile->WalletE = 20;
  CloseAlert();
  Cell(0)->OnPayWithBalance();
  EXPECT_EQ(AlertMessage(), Texts::kUpgradeOwnedMessage);
  EXPECT_EQ(Sent("POST", kPurchase), 0u);
}

// A purchase the backend refuses changes nothing locally and leaves one notice; a load whose
// material text is not code:amount fails as a whole: a notice, the overlay down, no page.
TEST_F(UpgradeScreenTest, AFailedPurchaseOrLoadChangesNothing) {
  session_.Route("POST", kPurchase, SessionAnswer::Error(500, "SERVER_ERROR", "down"));
  Open();
  Cell(0)->OnPayWithMaterials();
  ConfirmDialog();
  EXPECT_EQ(state_->Profile->WalletB, 500);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("upgrade_ore")), 6);
  EXPECT_TRUE(state_->Inventory->Has(std::string("blade"), kCategory));
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
  HideNotices();

  AnswerOffers({Offer("blade_plus", "blade", 1, 1, {"ore3"})});
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(screen_->Offers().empty());
  EXPECT_EQ(NoticeA(), 2);
}

// A cell shown a slow offer and then a quick one shows the quick one when the slow load lands
// late, and its checks read the newest definition.
TEST_F(UpgradeScreenTest, ACellShowsOnlyItsNewestOffer) {
  Open();
  Engine::Ref<UpgradeOfferCell> cell = Cell(0);
  // The shield's definitions are loaded already; the bow's are not.
  UpgradeOffer slow = UpgradeOffer::From(Offer("bow_plus", "bow", 1, 1));
  UpgradeOffer quick = UpgradeOffer::From(Offer("shield_plus", "shield", 250, 350));
  Engine::Task<void> first = cell->ShowAsync(slow);
  Engine::Task<void> second = cell->ShowAsync(quick);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));
  EXPECT_EQ(Label("Offers/Offer0/Name"), "Tower Shield");
  ASSERT_TRUE(cell->Definition());
  EXPECT_EQ(cell->Definition()->Id, std::optional<std::string>("shield_plus"));
  EXPECT_TRUE(cell->CanPurchase());
}

// The page count in single precision; the material texts' one form, anything else an error.
TEST(UpgradeOffers, PageCountsAndMaterialTexts) {
  EXPECT_EQ(UpgradeScreen::PageCount(0), 0);
  EXPECT_EQ(UpgradeScreen::PageCount(3), 1);
  EXPECT_EQ(UpgradeScreen::PageCount(4), 2);
  const MaterialRequirement ore = UpgradeOffer::ParseMaterial("ore:3");
  EXPECT_EQ(ore.Id, "upgrade_ore");
  EXPECT_EQ(ore.Amount, 3);
  EXPECT_EQ(UpgradeOffer::ParseMaterial("rune:0").Amount, 0);
  for (const char* bad : {"ore", "ore:", ":3", "tin:3", "ore:three", "ore:3x", "ore:99999999999", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(UpgradeOffer::ParseMaterial(bad), Engine::FormatError);
  }
}

}  // namespace
}  // namespace Tarv::UI
