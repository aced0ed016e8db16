// The shop popups over the loopback backend: each fetched from the popup registry by its type;
// the balance purchase popup's fetch, owned state, balance check at the price and purchase (the
// price off the balance, the offer fetched again and shown owned) and its failures (a refused
// purchase charges nothing; a fetch that fails in any way hides the overlay and leaves the popup
// hidden); the appearance offer's keys per body variant, its purchase ids, owned state and
// purchase without a new read; the pay confirm popup's payment ways and checks. No content is
// served: definition and part lookups find nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Lists/AppearanceOfferPopup.h"
#include "Tarv.UI/Shop/Lists/BalancePurchasePopup.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "Tarv.UI/Shop/Lists/PayConfirmPopup.h"
#include "Tarv.UI/Hub/ScreenLinkRouter.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Texts = ListShopTexts;

// The last part of the path is the offer's id. The cases leave the popup's own id in place, so
// this path must match it, and the purchase sends the same id in its body.
constexpr const char* kOfferPath = "menu-list/523/bundle_tide";
constexpr const char* kBuyPath = "menu-list/524";
constexpr const char* kSetsPath = "menu-list/530";
constexpr const char* kSetBuyPath = "menu-list/531";
constexpr const char* kOffer = R"({"offer523":{"name523":"Tide Bundle","price523":120},"owned523":false})";
// Differs from kOffer in the owned flag alone, so a changed display after the second fetch comes
// from that flag.
constexpr const char* kOfferOwned = R"({"offer523":{"name523":"Tide Bundle","price523":120},"owned523":true})";
// Each slot has its own value, so a mixed-up slot would show in the keys. The empty owned list is
// replaced as text in one case and must keep its spelling.
constexpr const char* kSets =
    R"({"offers525":[{"id525":"set_dawn","name525":"Dawn","slot4B525":"b1","slot4A525":"a1",)"
    R"("slot3B525":"b2","slot3A525":"a2","slot2525":"third","slot1525":"fourth","extra525":"bonus",)"
    R"("price525":150,"slot5525":"fifth"}],"ownedIds525":[]})";

// The animation hides the window, not the popup's root.
bool Shown(const Engine::Behaviour& popup) {
  Engine::Ref<Engine::Transform> window = popup.GetTransform()->Find("Panel");
  // ActiveInHierarchy also needs the window's parents to be active, and a popup without a Panel
  // counts as not shown.
  return popup.GetGameObject()->ActiveSelf() && window && window->GetGameObject()->ActiveInHierarchy();
}

class ShopPopupsTest : public Testing::PooledShopFixture {
 protected:
  // The registry hands out the same instance on each call, so opening twice within a test reuses
  // the popup with what it kept. The gtest ASSERT macros need a function returning void, so this
  // one expects, returns the null reference and leaves the assertion to the caller.
  Engine::Ref<BalancePurchasePopup> OpenBalance(const char* answer) {
    session_.Route("GET", kOfferPath, SessionAnswer::Json(answer));
    Engine::Ref<BalancePurchasePopup> popup = registry_->Get<BalancePurchasePopup>();
    EXPECT_TRUE(popup);
    if (!popup) return popup;
    popup->Show();
    Settle();
    return popup;
  }
  // The popup is returned even when the answer holds no set and it stays hidden, so callers check
  // Shown themselves.
  Engine::Ref<AppearanceOfferPopup> OpenAppearance(const char* answer) {
    session_.Route("GET", kSetsPath, SessionAnswer::Json(answer));
    Engine::Ref<AppearanceOfferPopup> popup = registry_->Get<AppearanceOfferPopup>();
    EXPECT_TRUE(popup);
    if (!popup) return popup;
    popup->Open();
    Settle();
    return popup;
  }
  // The price button is a component on the popup's own object, not on a child.
  Engine::Ref<OfferPriceButton> Price(const Engine::Ref<BalancePurchasePopup>& popup) {
    return popup->GetComponent<OfferPriceButton>();
  }
};

TEST_F(ShopPopupsTest, EachPopupIsFoundByItsTypeAndByItsName) {
  EXPECT_TRUE(registry_->Get<BalancePurchasePopup>());
  EXPECT_TRUE(registry_->Get<AppearanceOfferPopup>());
  EXPECT_TRUE(registry_->Get<PayConfirmPopup>());
  EXPECT_EQ(registry_->GetByName<BalancePurchasePopup>(PopupNames::kBalancePurchasePopup),
            registry_->Get<BalancePurchasePopup>());
  EXPECT_EQ(registry_->GetByName<AppearanceOfferPopup>(PopupNames::kAppearanceOfferPopup),
            registry_->Get<AppearanceOfferPopup>());
  EXPECT_EQ(registry_->GetByName<PayConfirmPopup>(PopupNames::kPayConfirmPopup), registry_->Get<PayConfirmPopup>());
  // Each popup was asked for several times, by type and by name. A count of 3 shows that both ways
  // lead to one shared instance per popup.
  EXPECT_EQ(registry_->InstanceCount(), 3u) << "one instance each";
}

TEST_F(ShopPopupsTest, TheHubsLinksOpenThePopupsTheRegistryMakes) {
  // Both answers are in place before the first link, because opening a popup through the router
  // starts its fetch just as Show or Open does.
  session_.Route("GET", kOfferPath, SessionAnswer::Json(kOffer));
  session_.Route("GET", kSetsPath, SessionAnswer::Json(kSets));
  Engine::Ref<ScreenLinkRouter> router = world_.CreateWith<ScreenLinkRouter>("Canvas");
  namespace Keys = Config::KeyTexts;
  EXPECT_TRUE(router->OpenLink(Keys::kLinkBalancePurchase));
  Settle();
  EXPECT_TRUE(Shown(*registry_->Get<BalancePurchasePopup>()));
  EXPECT_TRUE(router->OpenLink(Keys::kLinkAppearanceOffer));
  Settle();
  EXPECT_TRUE(Shown(*registry_->Get<AppearanceOfferPopup>()));
  EXPECT_TRUE(router->OpenLink(Keys::kLinkPayConfirm));
  // No answer is routed for the confirm popup; half a second of world time is enough for its
  // window to appear.
  world_.RunForSettled(0.5);
  EXPECT_TRUE(Shown(*registry_->Get<PayConfirmPopup>()));
  // The Get calls above returned the popups that the links had opened, so there are still three
  // instances.
  EXPECT_EQ(registry_->InstanceCount(), 3u);
}

TEST_F(ShopPopupsTest, TheOfferShowsOnItsPriceButtonAndTheBalanceMustReachThePrice) {
  // The price is 120, so 120 reaches it and asks for confirmation, while 119 misses it by one and
  // gets the info popup. Both rounds use the same popup instance.
  for (const std::int64_t balance : {120, 119}) {
    account_->SetBalance(balance);
    Engine::Ref<BalancePurchasePopup> popup = OpenBalance(kOffer);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown(*popup));
    EXPECT_EQ(Price(popup)->Label()->GetText(), "Tide Bundle") << "no definition: the offer's name";
    EXPECT_EQ(Price(popup)->Price()->GetText(), "120");
    EXPECT_TRUE(Price(popup)->Button()->GetGameObject()->ActiveSelf());
    popup->OnBuyClicked();
    EXPECT_EQ(NoticeWaiting(), balance == 120) << balance;
    EXPECT_EQ(InfoShown(), balance == 119) << balance;
    if (NoticeWaiting()) {
      EXPECT_EQ(Notice()->Title()->GetText(), Texts::kShopConfirmTitle) << "set after the notice showed";
    }
    // The next round expects other popups than this one, so whatever is open must go first: a
    // notice left from the 120 round would fail the 119 round.
    HideNotices();
    Notice()->Close();
    CloseInfo();
    // Neither round confirms, so the count stays 0 over both: the click alone sends no purchase.
    EXPECT_EQ(Sent("POST", kBuyPath), 0u);
  }
}

TEST_F(ShopPopupsTest, AnOwnedOfferShowsTheMarkInPlaceOfTheButton) {
  Engine::Ref<BalancePurchasePopup> popup = OpenBalance(kOfferOwned);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Price(popup)->Button()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(popup->GetTransform()->Find("Panel/OwnedMark")->GetGameObject()->ActiveSelf());
}

TEST_F(ShopPopupsTest, BuyingChargesTheBalanceFetchesAgainAndCloses) {
  account_->SetBalance(500);
  Engine::Ref<BalancePurchasePopup> popup = OpenBalance(kOffer);
  ASSERT_TRUE(popup);
  session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  // Routed before the confirmation, because the popup fetches the offer again as soon as the
  // purchase is accepted, within the same Settle.
  session_.Route("GET", kOfferPath, SessionAnswer::Json(kOfferOwned));
  popup->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(LastBody("POST", kBuyPath), R"({"text524":"bundle_tide"})");
  // 500 less the price of 120.
  EXPECT_EQ(account_->Balance, 380);
  EXPECT_EQ(Sent("GET", kOfferPath), 2u) << "fetched again";
  EXPECT_TRUE(popup->Owned());
  EXPECT_FALSE(Price(popup)->Button()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(InfoShown());
  // The popup closes with an animation, so the window is checked a second later. The owned state
  // above is read from the popup itself and does not depend on the window being visible.
  world_.RunForSettled(1.0);
  EXPECT_FALSE(Shown(*popup));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ShopPopupsTest, ARefusedPurchaseChargesNothingAndKeepsThePopupOpen) {
  account_->SetBalance(500);
  Engine::Ref<BalancePurchasePopup> popup = OpenBalance(kOffer);
  ASSERT_TRUE(popup);
  // The confirmation is given and the request refused, so an unchanged balance shows that the
  // price comes off after the backend accepts, not at the click.
  session_.Route("POST", kBuyPath, SessionAnswer::Error(500, "DOWN", "down"));
  popup->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(account_->Balance, 500);
  EXPECT_TRUE(Shown(*popup));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(ShopPopupsTest, AFetchThatFailsInAnyWayHidesTheOverlayAndLeavesThePopupHidden) {
  struct Case {
    const char* what;
    SessionAnswer answer;
  };
  // The first answer is a failed call. The second is a successful call with valid JSON of the
  // wrong shape, an array where an object is needed, so it fails while being read.
  for (const Case& c : {Case{"server error", SessionAnswer::Error(500, "DOWN", "down")},
                        Case{"an answer that is no offer", SessionAnswer::Json("[1,2]")}}) {
    session_.Route("GET", kOfferPath, c.answer);
    Engine::Ref<BalancePurchasePopup> popup = registry_->Get<BalancePurchasePopup>();
    popup->Show();
    Settle();
    EXPECT_FALSE(Shown(*popup)) << c.what;
    EXPECT_FALSE(OverlayOpen()) << c.what;
    // Clears what a failure may have reported before the same popup is shown for the next case.
    HideNotices();
  }
}

TEST_F(ShopPopupsTest, AnEmptyOfferIdOpensWithTheDefaultTextsAndSendsNothing) {
  Engine::Ref<BalancePurchasePopup> popup = registry_->Get<BalancePurchasePopup>();
  ASSERT_TRUE(popup);
  // Set before Show, which decides on the fetch: without an id the popup opens at once and no
  // request goes out.
  popup->SetOfferId("");
  popup->Show();
  Settle();
  EXPECT_TRUE(Shown(*popup));
  EXPECT_EQ(Sent("GET", kOfferPath), 0u);
  popup->OnBuyClicked();
  EXPECT_FALSE(NoticeWaiting()) << "no offer: nothing to buy";
}

TEST_F(ShopPopupsTest, TheSetsKeysFollowThePlayersVariant) {
  Dto::BundleOfferEntry set;
  set.slot4B = "b1"; set.slot4A = "a1"; set.slot3B = "b2"; set.slot3A = "a2";
  set.slot2 = "third"; set.slot1 = "fourth"; set.slot5 = "fifth"; set.extra = "bonus";
  using Keys = std::array<std::string, 5>;
  // The flag chooses between the B and A fields of slot4 and slot3; slot2, slot1 and slot5 are
  // shared by both variants. The result has a fixed size of five in the order 4, 3, 2, 1, 5.
  EXPECT_EQ(AppearanceOfferPopup::PartKeys(set, true), (Keys{"b1", "b2", "third", "fourth", "fifth"}));
  EXPECT_EQ(AppearanceOfferPopup::PartKeys(set, false), (Keys{"a1", "a2", "third", "fourth", "fifth"}));
  using Ids = std::vector<std::string>;
  // The purchase ids have their own order, 1, 2, extra, 5, 3, 4, and include the extra item, which
  // PartKeys leaves out. The two lists cannot stand in for each other.
  EXPECT_EQ(AppearanceOfferPopup::PurchaseIds(set, false), (Ids{"fourth", "third", "bonus", "fifth", "a2", "a1"}));
  // An unset field and an empty one are both dropped, so six ids become four and the others keep
  // their order.
  set.extra.reset();
  set.slot5 = "";
  EXPECT_EQ(AppearanceOfferPopup::PurchaseIds(set, true), (Ids{"fourth", "third", "b2", "b1"}))
      << "no extra item and no fifth part: four items";
}

TEST_F(ShopPopupsTest, TheAppearanceOfferIsBoughtAndShownOwnedWithoutANewRead) {
  // Equal to the set's price of 150, so the sale is allowed and leaves 0.
  account_->SetBalance(150);
  Engine::Ref<AppearanceOfferPopup> popup = OpenAppearance(kSets);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Shown(*popup));
  EXPECT_TRUE(popup->Buttons()->ButtonActive());
  EXPECT_FALSE(popup->Buttons()->MarkActive());
  session_.Route("POST", kSetBuyPath, SessionAnswer::Empty());
  popup->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(Sent("POST", kSetBuyPath), 1u);
  // Unlike the balance purchase popup, this one marks the set as owned itself. The routed list
  // still says not owned, so a second read would bring the button back.
  EXPECT_EQ(Sent("GET", kSetsPath), 1u) << "no new read";
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(popup->FirstSetOwned());
  EXPECT_FALSE(popup->Buttons()->ButtonActive());
  EXPECT_TRUE(popup->Buttons()->MarkActive());
  EXPECT_TRUE(InfoShown());
  EXPECT_FALSE(OverlayOpen());
}

// Both previews wear the player's own body colours (the loadout's).
TEST_F(ShopPopupsTest, TheAppearanceOffersPreviewsWearThePlayersOwnColours) {
  // The served set has no colour field, so the expected colour must come from the loadout, which
  // is set before the popup dresses its previews.
  auto loadout = std::make_shared<Managers::UnitLoadout>();
  loadout->LabelC = std::string("#3A2B1C");
  state_->SetLoadout(loadout);
  Engine::Ref<AppearanceOfferPopup> popup = OpenAppearance(kSets);
  ASSERT_TRUE(popup);
  for (const auto& preview : {popup->PreviewB(), popup->PreviewA()}) {
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->BodyColours(), "#3A2B1C");
  }
}

TEST_F(ShopPopupsTest, TheAppearanceOfferChecksTheBalanceAndShowsAnOwnedSetAsOwned) {
  // One less than 150. Here the link popup opens, whereas the balance purchase popup answers the
  // same shortage with the info popup.
  account_->SetBalance(149);
  Engine::Ref<AppearanceOfferPopup> popup = OpenAppearance(kSets);
  ASSERT_TRUE(popup);
  popup->OnBuyClicked();
  EXPECT_TRUE(LinkShown());
  EXPECT_FALSE(NoticeWaiting());
  // The same instance is opened again below, so it is closed first and given a second to finish
  // its animation.
  popup->Close();
  world_.RunForSettled(1.0);
  std::string owned = kSets;
  // 16 is the length of the replaced text, quotes and brackets included.
  owned.replace(owned.find(R"("ownedIds525":[])"), 16, R"("ownedIds525":["set_dawn"])");
  popup = OpenAppearance(owned.c_str());
  EXPECT_FALSE(popup->Buttons()->ButtonActive());
  EXPECT_TRUE(popup->Buttons()->MarkActive());
}

TEST_F(ShopPopupsTest, AnAnswerWithoutASetOrAFailedReadHidesTheOverlayAndThePopup) {
  // An empty list and an answer without the list at all end the same way: there is no first set to
  // offer, so the popup stays hidden.
  for (const char* answer : {R"({"offers525":[],"ownedIds525":[]})", "{}"}) {
    Engine::Ref<AppearanceOfferPopup> popup = OpenAppearance(answer);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(*popup)) << answer;
    EXPECT_FALSE(OverlayOpen()) << answer;
    HideNotices();
  }
  // OpenAppearance takes a JSON body alone, so the error answer is routed by hand and the popup
  // opened directly.
  session_.Route("GET", kSetsPath, SessionAnswer::Error(500, "DOWN", "down"));
  Engine::Ref<AppearanceOfferPopup> popup = registry_->Get<AppearanceOfferPopup>();
  popup->Open();
  Settle();
  EXPECT_FALSE(Shown(*popup));
}

TEST_F(ShopPopupsTest, ThePaymentIsWordedAfterHowItWillBePaid) {
  struct Case {
    const char* kind;
    std::int64_t ticketsA, ticketsB;
    PayWay way;
  };
  // The kind "level" is matched without regard to case and comes before the tickets: with 3 of
  // each it still pays from the profile. Other kinds use a ticket when one is held and the balance
  // when none is, and an unknown kind such as "other" goes to the balance too.
  for (const Case& c : {Case{"level", 3, 3, PayWay::ProfileAmount}, Case{"LeVeL", 0, 0, PayWay::ProfileAmount},
                        Case{"gems", 1, 0, PayWay::TicketA}, Case{"gems", 0, 1, PayWay::TicketB},
                        Case{"gems", 0, 0, PayWay::Balance}, Case{"other", 0, 0, PayWay::Balance}}) {
    EXPECT_EQ(PayConfirmPanel::WayFor(c.kind, c.ticketsA, c.ticketsB), c.way) << c.kind;
  }
}

TEST_F(ShopPopupsTest, AConfirmationThatCannotBePaidShowsTheAlertAndNeverCallsTheOwner) {
  struct Case {
    const char* what;
    const char* kind;
    std::int64_t balance, level, ticketsA;
    std::int32_t cost;
    bool passes;
  };
  // One ticket covers a cost of 100000, so a ticket pays whatever the cost. The level kind looks
  // at the profile amount alone: 4 fails against 5 despite a balance of 1000 and 3 tickets, and 5
  // passes with neither.
  for (const Case& c : {Case{"balance equal to the cost", "gems", 50, 0, 0, 50, true},
                        Case{"balance one less", "gems", 49, 0, 0, 50, false},
                        Case{"one ticket and no balance", "gems", 0, 0, 1, 100000, true},
                        Case{"first kind below the cost with tickets", "Level", 1000, 4, 3, 5, false},
                        Case{"first kind at the cost", "level", 0, 5, 0, 5, true}}) {
    account_->SetBalance(c.balance);
    state_->Profile->WalletE = c.level;
    // AddStackable takes a change, not a total, so the tickets still held are read first. The last
    // case wants 0 and so adds a negative amount that removes what the round before left.
    const std::int64_t held = state_->Inventory->GetAmount(std::string(Texts::kPayTicketA));
    state_->Inventory->AddStackable(std::string(Texts::kPayTicketA), c.ticketsA - held);
    Engine::Ref<PayConfirmPopup> popup = registry_->Get<PayConfirmPopup>();
    int calls = 0;
    // The callback refers to this round's counter, while the popup lives on into the next round.
    // It must therefore be set again before each confirm click.
    popup->SetOnConfirm([&calls] { ++calls; });
    popup->Show(c.kind, c.cost);
    world_.RunForSettled(0.5);
    popup->GetComponent<PayConfirmPanel>()->OnConfirmClicked();
    world_.RunForSettled(1.0);
    EXPECT_EQ(calls, c.passes ? 1 : 0) << c.what;
    EXPECT_EQ(!AlertMessage().empty(), !c.passes) << c.what;
    EXPECT_EQ(Shown(*popup), !c.passes) << c.what << ": closed only when paid";
    // The next round reads the alert's message again, so a message left from a refused case would
    // make a paid one fail.
    CloseAlert();
    popup->Close();
    world_.RunForSettled(1.0);
  }
}

TEST_F(ShopPopupsTest, AConfirmationWithoutAnOwnerOnlyCloses) {
  // 100 covers the cost of 10, so the click passes the payment check and reaches the point where
  // an owner would be called. None was set, and the popup just closes.
  account_->SetBalance(100);
  Engine::Ref<PayConfirmPopup> popup = registry_->Get<PayConfirmPopup>();
  popup->Show("gems", 10);
  world_.RunForSettled(0.5);
  EXPECT_EQ(popup->GetComponent<PayConfirmPanel>()->Message()->GetText(), "This costs 10 gems.");
  popup->GetComponent<PayConfirmPanel>()->OnConfirmClicked();
  world_.RunForSettled(1.0);
  EXPECT_FALSE(Shown(*popup));
}

}  // namespace
}  // namespace Tarv::UI
