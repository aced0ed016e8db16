// The appearance offer card from its shipped prefab document: the price by account status,
// the buy button's balance check, the item cells of the parts that exist (the variant's and
// the common ones), and the icon layout by key when the card shows no previews.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Offers/OfferPreviewCard.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = OffersTexts;

// Each test gets its own card, instantiated from the prefab, and drives it through Show and
// OnBuyClicked, then reads texts and visibility straight from the card's widgets. Show draws on
// three sources besides its offer: the account for the price label, the profile for the variant,
// and the served content for the item cells. These must therefore be set up before Show is called.
// The account, player state and popup registry are shared by the cases of a test, so loops put
// back whatever the previous case changed.
class OfferPreviewCardTest : public testing::Test {
 protected:
  OfferPreviewCardTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    account_ = Managers::AccountManager::Instance();
    // One definition per category the card looks its parts up in.
    content_.Serve({"pa", "pb"}, "DefinitionKind3", "Items/EquipmentC/");
    content_.Serve({"qa", "qb"}, "DefinitionKind4", "Items/EquipmentD/");
    content_.Serve({"r"}, "DefinitionKind1", "Items/EquipmentE/");
    content_.Serve({"s"}, "DefinitionKind2", "Items/EquipmentB/");
    content_.Serve({"t"}, "DefinitionKind7", "Items/EquipmentA/");
    // Uses the default type and prefix, so this part is a stackable item, unlike the five
    // categories above.
    content_.Serve({"u"});
    auto prefab = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferPreviewCardPrefab);
    // A fatal ASSERT returns from its function, which a constructor does not allow, so the check
    // is a non-fatal EXPECT.
    EXPECT_TRUE(prefab);
    card_ = Engine::Object::Instantiate(prefab)->GetComponent<OfferPreviewCard>();
  }
  // Every slot has a different id, so a cell's name tells which slot it came from. The two prices
  // differ for the same reason: 400 can only be the status price and 500 only the ordinary one.
  static AppearanceOffer Offer(std::string key = "outfit") {
    AppearanceOffer offer;
    offer.Key = std::move(key);
    offer.Name = "Summer set";
    offer.Description = "Light clothes";
    offer.VariantAPart1 = "pa";
    offer.VariantBPart1 = "pb";
    offer.VariantAPart2 = "qa";
    offer.VariantBPart2 = "qb";
    offer.CommonPart1 = "r";
    offer.CommonPart2 = "s";
    offer.CommonPart3 = "t";
    offer.CommonPart4 = "u";
    offer.Price = 500;
    offer.StatusPrice = 400;
    return offer;
  }
  // The content gives each definition its id as name, so the texts compare directly with offer
  // ids. Sorting makes the result independent of child order; expected lists must be written in
  // sorted order too.
  std::vector<std::string> CellNames() {
    std::vector<std::string> names;
    for (const auto& cell : card_->itemCellContainer_->GetComponentsInChildren<OfferItemCell>()) {
      names.push_back(cell->NameText()->GetText());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  void Settle() { ASSERT_TRUE(world_.RunForSettled(0.3)); }

  // Declared first, so it is constructed before the members below and destroyed after them.
  Orlith::Testing::TestWorld world_;
  OfferTesting::ItemContent content_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<Managers::AccountManager> account_;
  Engine::Ref<OfferPreviewCard> card_;
};

TEST_F(OfferPreviewCardTest, ThePriceAndWhatABuyDoesDependOnTheAccountStatus) {
  struct Case {
    const char* name;
    bool statusA;
    std::int64_t balance;
    std::string shownPrice;
    bool bought;
  };
  // The balance is compared with the price that applies, and an equal balance is enough. A balance
  // of 400 buys at the status price of 400 but not at 500, and 399 is one short even with the
  // status.
  const std::vector<Case> cases = {
      {"status A, balance at its price", true, 400, "400", true},
      {"status A, one short", true, 399, "400", false},
      {"no status, balance at the status price", false, 400, "500", false},
      {"no status, balance at the price", false, 500, "500", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused case leaves this popup open. Without closing it, the last case, which buys, would
    // still find it active from the refusal before it.
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    account_->Status = c.statusA ? std::string(Config::ProtocolTexts::kAccountStatusA) : "";
    account_->Balance = c.balance;
    card_->Show(Offer(), false);
    EXPECT_EQ(card_->nameText_->GetText(), "SUMMER SET");
    Engine::Ref<Engine::Text> shown = c.statusA ? card_->statusPriceText_ : card_->priceText_;
    Engine::Ref<Engine::Text> hidden = c.statusA ? card_->priceText_ : card_->statusPriceText_;
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown->GetText(), c.shownPrice);
    int requests = 0;
    // The callback holds this pass's counter by reference, so it must not outlive the pass
    // unreplaced: the next pass assigns a new one, and the end of the test clears it.
    card_->BuyRequested = [&](const AppearanceOffer& o) {
      EXPECT_EQ(o.Key, std::optional<std::string>("outfit"));
      ++requests;
    };
    card_->OnBuyClicked();
    EXPECT_EQ(requests, c.bought ? 1 : 0);
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    // A click does one of two things: it raises the request, or it opens the link popup.
    EXPECT_EQ(link->GetGameObject()->ActiveSelf(), !c.bought);
  }
  // Unset, a click with enough balance does nothing.
  card_->BuyRequested = nullptr;
  // Far above both prices, so the balance check cannot be what stops this click.
  account_->Balance = 100000;
  card_->OnBuyClicked();
}

TEST_F(OfferPreviewCardTest, CellsShowTheVariantsPartsAndTheCommonPartsThatExist) {
  struct Case {
    const char* name;
    bool variantB;
    bool withoutThreeAndFour;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {"variant A", false, false, {"pa", "qa", "r", "s", "t", "u"}},
      {"variant B", true, false, {"pb", "qb", "r", "s", "t", "u"}},
      {"without common parts 3 and 4", true, true, {"pb", "qb", "r", "s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new card for each case keeps cells built for the previous offer out of the count.
    Engine::Object::Destroy(card_->GetGameObject());
    card_ = Engine::Object::Instantiate(
                Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferPreviewCardPrefab))
                ->GetComponent<OfferPreviewCard>();
    // Chooses between pa, qa and pb, qb; the common parts r to u do not depend on it.
    state_->Profile->VariantText = c.variantB ? std::string(Config::BattleKeys::VariantB) : "";
    AppearanceOffer offer = Offer();
    if (c.withoutThreeAndFour) {
      // An absent part gives no cell at all, not an empty one: six names become four.
      offer.CommonPart3.reset();
      offer.CommonPart4.reset();
    }
    card_->Show(offer, false);
    Settle();
    EXPECT_EQ(CellNames(), c.cells);
  }
}

TEST_F(OfferPreviewCardTest, WithoutPreviewsTheKeyChoosesTheIconLayout) {
  struct Case {
    std::string_view key;
    bool icon1, icon2, icon3, icon4;
  };
  // The first two keys share icons 1 and 3, the third key shows 2 and 4, and an unlisted key falls
  // back to 1 and 4. The card is reused, so Show must also switch icons off: going from the second
  // row to the third flips all four.
  const std::vector<Case> cases = {
      {Texts::kLayoutKey1, true, false, true, false},
      {Texts::kLayoutKey2, true, false, true, false},
      {Texts::kLayoutKey3, false, true, false, true},
      {"anything else", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    // The second argument marks the offer as owned, which shows the marker and takes the buy
    // button away.
    card_->Show(Offer(std::string(c.key)), true);
    EXPECT_EQ(card_->Key(), std::string(c.key));
    EXPECT_EQ(card_->icon1_->ActiveSelf(), c.icon1);
    EXPECT_EQ(card_->icon2_->ActiveSelf(), c.icon2);
    EXPECT_EQ(card_->icon3_->ActiveSelf(), c.icon3);
    EXPECT_EQ(card_->icon4_->ActiveSelf(), c.icon4);
    EXPECT_FALSE(card_->previewA_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card_->previewB_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(card_->ownedMarker_->ActiveSelf());
    EXPECT_FALSE(card_->buyButton_->GetGameObject()->ActiveSelf());
  }
}

}  // namespace
}  // namespace Tarv::UI
