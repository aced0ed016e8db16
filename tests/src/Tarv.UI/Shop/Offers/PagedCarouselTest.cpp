// The paged offer carousel inside the shipped offers panel, over the loopback backend: moves
// by button, tab, swipe and timer wrap at both ends; a buy passes the requirement check and
// the confirmation before the purchase, which marks the offer owned, refreshes every page,
// takes the price and adds the offer's items; a failed purchase resumes the automatic
// advance; a second list replaces the pages and tabs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "Tarv.UI/Shop/Offers/PagedCarousel.h"
#include "engine/ui/PointerEventData.h"
#include "tests/src/Tarv.UI/Shop/Offers/OffersFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = OffersTexts;
using OfferTesting::ItemId;
using OfferTesting::OfferJson;
using TestSupport::SessionAnswer;

// Opens the panel on a routed list answer, then acts as a player would: moves between pages,
// drags, clicks buy, and confirms or closes the dialog. Results are read back from the pages and
// tabs, the account, the inventory and the requests sent. A move changes the current page at once,
// while scrolling, fading and the automatic advance need the world to run. Tests that loop over
// several lists destroy the panel and step the world before the next one opens.
const std::vector<OfferJson> kThree = {
    {"bundle", 90, {ItemId("a"), ItemId("b"), ItemId("c")}},
    {"one", 40, {ItemId("a")}},
    {"two", 80, {ItemId("b"), ItemId("c")}},
};

class PagedCarouselTest : public OfferTesting::OffersFixture {
 protected:
  // The answer is routed first because the panel requests the list as soon as it starts. The count
  // check confirms that the list has arrived before a test touches a page.
  void Open(const std::vector<OfferJson>& offers, const std::vector<std::string>& purchased = {}) {
    AnswerList(offers, purchased);
    OpenPanel();
    ASSERT_EQ(carousel_->Offers().size(), offers.size());
  }
  // Describes the end of a drag that began at x = 500. A negative dx is a swipe to the left, and
  // lastDelta is the movement in the final frame alone, which stands for speed.
  Engine::PointerEventData Swipe(float dx, float lastDelta) {
    Engine::PointerEventData data;
    data.SetPressPosition(Engine::Vector2(500, 300));
    data.SetPosition(Engine::Vector2(500 + dx, 300));
    data.SetDelta(Engine::Vector2(lastDelta, 0));
    return data;
  }
  void Buy(std::size_t page) { carousel_->PageAt(page)->OnBuyClicked(); }
  void Wait(double seconds) { ASSERT_TRUE(world_.RunForSettled(seconds)); }
  // Loads a new inventory from an empty record. Without this, an item granted in one case would be
  // counted again in the next, and the expected amount of 1 would become 2.
  void ResetInventory() {
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
  }
};

TEST_F(PagedCarouselTest, ButtonsAndTabsMoveAndWrapAtBothEnds) {
  Open(kThree);
  EXPECT_EQ(carousel_->Pages().size(), 3u);
  EXPECT_EQ(carousel_->Tabs().size(), 3u);
  EXPECT_EQ(carousel_->Current(), 0);
  struct Step {
    const char* name;
    void (*move)(PagedCarousel&);
    std::int32_t current;
  };
  // The steps build on each other, each starting where the last one ended: 0, 2, 0, 1, 2, 1, 0.
  // The final step asks for page 7 of three and must leave the carousel on 0.
  const std::vector<Step> steps = {
      {"previous from 0", [](PagedCarousel& c) { c.Previous(); }, 2},
      {"next from 2", [](PagedCarousel& c) { c.Next(); }, 0},
      {"next", [](PagedCarousel& c) { c.Next(); }, 1},
      {"page 2", [](PagedCarousel& c) { c.GoToPage(2); }, 2},
      {"tab 1", [](PagedCarousel& c) { c.Tabs()[1]->button_->OnClick().Invoke(); }, 1},
      {"the bundle hint", [](PagedCarousel& c) { c.ShowBundle(); }, 0},
      {"a page that does not exist", [](PagedCarousel& c) { c.GoToPage(7); }, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.move(*carousel_);
    // Read without stepping the world: the current page is the move's target, even while earlier
    // scrolling is still under way.
    EXPECT_EQ(carousel_->Current(), s.current);
  }
  // The move runs to its end within the transition.
  carousel_->GoToPage(2);
  EXPECT_TRUE(carousel_->IsScrolling());
  Wait(carousel_->transitionDuration_ + 0.1);
  EXPECT_FALSE(carousel_->IsScrolling());
}

TEST_F(PagedCarouselTest, ASwipeCountsByDistanceOrByItsLastFrameSpeed) {
  Open(kThree);
  // The screen is 1000 pixels wide: a swipe counts from 80 pixels or 12 pixels a frame.
  struct Case {
    const char* name;
    std::int32_t from;
    float dx;
    float lastDelta;
    std::int32_t to;
  };
  // On 1000 pixels, 50 is too short and needs speed: 20 a frame is enough, 5 is not. A swipe left
  // goes to the next page and a swipe right to the previous one. In the last row both limits are
  // met with opposite signs; the 85 pixels to the right win and lead to page 0, where the speed's
  // sign would have led to 2.
  const std::vector<Case> cases = {
      {"5 % left, fast", 1, -50, -20, 2},
      {"5 % left, slow: snaps back", 1, -50, -5, 1},
      {"9 % left, still", 1, -90, 0, 2},
      {"9 % right", 1, 90, 0, 0},
      {"right on page 0 wraps to the last", 0, 30, 15, 2},
      {"left on the last wraps to page 0", 2, -100, -30, 0},
      {"the distance decides the direction", 1, 85, -20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carousel_->GoToPage(c.from);
    Engine::PointerEventData begin;
    carousel_->OnBeginDrag(begin);
    EXPECT_TRUE(carousel_->Dragging());
    EXPECT_FALSE(carousel_->IsScrolling());  // a drag stops a running move
    Engine::PointerEventData end = Swipe(c.dx, c.lastDelta);
    carousel_->OnEndDrag(end);
    EXPECT_FALSE(carousel_->Dragging());
    EXPECT_EQ(carousel_->Current(), c.to);
    // Ending a drag gives the page a full interval again, also when the swipe was too weak to
    // change it.
    EXPECT_FLOAT_EQ(carousel_->Timer(), carousel_->advanceInterval_);
  }
}

TEST_F(PagedCarouselTest, TheTimerAdvancesUnlessABuyOrADragIsInProgress) {
  Open(kThree);
  const float interval = carousel_->advanceInterval_;
  ASSERT_TRUE(carousel_->autoAdvance_);
  // The extra 0.1 puts this check just after an advance. The next two waits are one interval each,
  // so they keep that margin.
  Wait(interval + 0.1);
  EXPECT_EQ(carousel_->Current(), 1);
  Wait(interval);
  EXPECT_EQ(carousel_->Current(), 2);
  Wait(interval);
  EXPECT_EQ(carousel_->Current(), 0);

  Engine::PointerEventData data;
  carousel_->OnBeginDrag(data);
  Wait(interval * 3);
  EXPECT_EQ(carousel_->Current(), 0);
  // No distance and no speed, so the drag ends on the page where it began.
  Engine::PointerEventData end = Swipe(0, 0);
  carousel_->OnEndDrag(end);

  account_->Balance = 1000;
  Buy(0);
  ASSERT_TRUE(DialogOpen());
  EXPECT_TRUE(carousel_->Busy());
  Wait(interval * 3);
  EXPECT_EQ(carousel_->Current(), 0);
  Dialog()->Close();  // turning the purchase down ends the pause
  EXPECT_FALSE(carousel_->Busy());
  Wait(interval + 0.1);
  EXPECT_EQ(carousel_->Current(), 1);
}

TEST_F(PagedCarouselTest, ARequiredOfferMustBeBoughtFirst) {
  struct Case {
    const char* name;
    std::vector<OfferJson> offers;
    std::vector<std::string> purchased;
    std::string alert;
    bool dialog;
    bool requirementLine;
    bool markerB;
  };
  // The refusal names both offers by title, and the list JSON forms each title as "Offer " plus
  // the key.
  const std::string both = std::string(Texts::kRefusalText1) + "Offer later" +
                           std::string(Texts::kRefusalText2) + "Offer first" +
                           std::string(Texts::kRefusalText3);
  // The page's requirement line and the tab's marker follow different rules. The line goes away
  // once the required offer is bought, while the marker stays for any offer with a non-empty
  // requirement. A required key that is not in the list still blocks the purchase, but with its
  // own message.
  const std::vector<Case> cases = {
      {"not bought", {{"later", 10, {}, "first"}, {"first", 10, {}}}, {}, both, false, true, true},
      {"bought", {{"later", 10, {}, "first"}, {"first", 10, {}}}, {"first"}, "", true, false, true},
      {"not in the list",
       {{"later", 10, {}, "gone"}, {"first", 10, {}}},
       {},
       std::string(Texts::kRefusalMissing),
       false,
       true,
       true},
      // An empty required key is no requirement: the offer can be bought.
      {"an empty key", {{"later", 10, {}, "\"\""}, {"first", 10, {}}}, {}, "", true, false, false},
      {"no key", {{"later", 10, {}}, {"first", 10, {}}}, {}, "", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Alert and dialog are not part of the panel, so they survive its destruction and must be
    // closed before the next case reads them.
    CloseAlert();
    Dialog()->Close();
    Open(c.offers, c.purchased);
    // Well above the price of 10, so only the requirement can stop the purchase.
    account_->Balance = 100;
    Buy(0);
    EXPECT_EQ(AlertMessage(), c.alert);
    EXPECT_EQ(DialogOpen(), c.dialog);
    EXPECT_EQ(carousel_->Busy(), c.dialog);
    EXPECT_EQ(carousel_->PageAt(0)->requirementObject_->ActiveSelf(), c.requirementLine);
    EXPECT_EQ(carousel_->Tabs()[0]->markerB_->ActiveSelf(), c.markerB);
    // The click goes no further than the dialog; the purchase request waits for the confirmation.
    EXPECT_EQ(Sent("POST", Http::EndpointPaths::kMenuList529), 0u);
    Engine::Object::Destroy(panel_->GetGameObject());
    // Lets the destruction finish before the next case opens a panel of its own.
    world_.Step();
  }
}

TEST_F(PagedCarouselTest, APurchaseMarksTheOfferOwnedTakesThePriceAndAddsTheItems) {
  struct Case {
    const char* name;
    bool variantB;
    OfferJson offer;
    std::vector<std::string> granted;
  };
  // The offer helper's key list has no place for slots 1A and 2A, so they are written as raw JSON
  // members.
  const std::string slots =
      "\"ItemKey1A\":\"" + ItemId("1a") + "\",\"ItemKey2A\":\"" + ItemId("2a") + "\"";
  // Slots 1 and 2 exist once per variant and the player's variant picks one of each; slots 3 to 6
  // are granted to both. In the last case the empty entries leave 2B, 3 and 4 out of the JSON, so
  // only 1b and 5 remain to be granted.
  const std::vector<Case> cases = {
      {"variant B",
       true,
       {"full",
        70,
        {ItemId("1b"), ItemId("2b"), ItemId("3"), ItemId("4"), ItemId("5"), ItemId("6")},
        "",
        slots},
       {ItemId("1b"), ItemId("2b"), ItemId("3"), ItemId("4"), ItemId("5"), ItemId("6")}},
      {"variant A",
       false,
       {"full",
        70,
        {ItemId("1b"), ItemId("2b"), ItemId("3"), ItemId("4"), ItemId("5"), ItemId("6")},
        "",
        slots},
       {ItemId("1a"), ItemId("2a"), ItemId("3"), ItemId("4"), ItemId("5"), ItemId("6")}},
      // Slots 3 and 4 absent: what the offer has is granted, nothing fails.
      {"without slots 3 and 4",
       true,
       {"few", 70, {ItemId("1b"), "", "", "", ItemId("5")}},
       {ItemId("1b"), ItemId("5")}},
  };
  // Granting looks up each item's definition, and an id without one is logged as an error, which
  // the log check at the end of each case would catch.
  content_.Serve({ItemId("1a"), ItemId("1b"), ItemId("2a"), ItemId("2b"), ItemId("3"), ItemId("4"),
                  ItemId("5"), ItemId("6")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAlert();
    ResetInventory();
    state_->Profile->VariantText =
        c.variantB ? std::string(Config::BattleKeys::VariantB) : std::string("VariantA");
    // The second offer requires the first, so its page shows whether a purchase refreshes the
    // other pages as well.
    Open({c.offer, {"needs", 5, {}, c.offer.key}});
    account_->Balance = 100;
    // Requests add up over the cases, so the count is compared with its value before the click.
    const std::size_t before = Sent("POST", Http::EndpointPaths::kMenuList529);
    world_.ClearLog();
    Buy(0);
    ASSERT_TRUE(DialogOpen());
    // The fixture answers the purchase route with an empty body, and the carousel takes that as
    // success. Settling lets the answer arrive and the grants finish.
    Dialog()->Confirm();
    Settle();
    ASSERT_EQ(Sent("POST", Http::EndpointPaths::kMenuList529) - before, 1u);
    EXPECT_NE(session_.Requests("POST", Http::EndpointPaths::kMenuList529)
                  .back()
                  .Json.find("\"" + c.offer.key + "\""),
              std::string::npos);
    // The balance of 100 less the price of 70.
    EXPECT_EQ(account_->Balance, 30);
    EXPECT_EQ(AlertMessage(), std::string(Texts::kSuccessText4) + "Offer " + c.offer.key +
                                  std::string(Texts::kSuccessText5));
    EXPECT_TRUE(carousel_->PageAt(0)->ownedObject_->ActiveSelf());
    // The page that needed this offer no longer shows its requirement line.
    EXPECT_FALSE(carousel_->PageAt(1)->requirementObject_->ActiveSelf());
    EXPECT_EQ(carousel_->PurchasedKeys(), (std::vector<std::string>{c.offer.key}));
    for (const std::string& id : c.granted) EXPECT_EQ(state_->Inventory->GetAmount(id), 1) << id;
    // The first slot of the other variant must not be granted along with the player's own.
    EXPECT_EQ(state_->Inventory->GetAmount(ItemId(c.variantB ? "1a" : "1b")), 0);
    EXPECT_FALSE(carousel_->Busy());
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "PagedCarousel"));
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
  }
}

TEST_F(PagedCarouselTest, AFailedPurchaseCreditsNothingAndResumesTheAutomaticAdvance) {
  Open(kThree);
  // Replaces the fixture's successful answer for the purchase route; the list has already been
  // loaded and is not affected.
  session_.Route("POST", std::string(Http::EndpointPaths::kMenuList529),
                 SessionAnswer::Error(400, "BOOM", "x"));
  // Covers the price of 40, so the purchase reaches the backend and fails there, not at the
  // balance check.
  account_->Balance = 100;
  const int notices = NoticeA();
  Buy(1);
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(NoticeA() - notices, 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_TRUE(carousel_->PurchasedKeys().empty());
  EXPECT_FALSE(carousel_->PageAt(1)->ownedObject_->ActiveSelf());
  EXPECT_FALSE(carousel_->Busy());
  // The page is remembered first because the test is about movement, not about a certain page: one
  // interval later it must have changed, which a carousel still marked busy would prevent.
  const std::int32_t current = carousel_->Current();
  Wait(carousel_->advanceInterval_ + 0.1);
  EXPECT_NE(carousel_->Current(), current);
}

TEST_F(PagedCarouselTest, AnUnknownItemIsLoggedAndTheOthersAreStillAdded) {
  content_.Serve({ItemId("known")});
  // The unknown item is in slot 3 and the known one in slot 4, so a grant that stopped at the
  // first failure would miss the known item. The balance equals the price, and the full 10 is
  // taken although one item could not be added.
  Open({{"x", 10, {"", "", ItemId("unknown"), ItemId("known")}}, {"y", 5, {}}});
  account_->Balance = 10;
  Buy(0);
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(state_->Inventory->GetAmount(ItemId("known")), 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, ItemId("unknown")));
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(carousel_->Busy());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(PagedCarouselTest, ASecondListReplacesThePagesAndTabs) {
  Open(kThree, {"one"});
  // Page 2 does not exist in the list of two that follows, so the replacement has to reset the
  // current page.
  carousel_->GoToPage(2);
  std::vector<OfferRecord> two = {OfferTesting::MakeOffer("p", 5), OfferTesting::MakeOffer("q", 6)};
  // Hands the list straight to the carousel, without the panel or the backend.
  carousel_->SetOffers(two, {});
  // Destroyed objects leave their parents when the world steps; the child counts below would
  // otherwise still include the old pages and tabs.
  world_.Step();
  EXPECT_EQ(carousel_->Pages().size(), 2u);
  EXPECT_EQ(carousel_->Tabs().size(), 2u);
  EXPECT_EQ(PageObjects(), 2);
  EXPECT_EQ(TabObjects(), 2);
  EXPECT_EQ(carousel_->Current(), 0);
  // Neither new offer has items, so no offer counts as the bundle and the index is -1.
  EXPECT_EQ(carousel_->BundleIndex(), -1);
  EXPECT_EQ(carousel_->PageAt(1)->TryGetOfferKey(), std::optional<std::string>("q"));
  EXPECT_FALSE(carousel_->PageAt(0)->ownedObject_->ActiveSelf());
  // Two moves on two pages come back to 0; wrapping by the old count of three would end elsewhere.
  carousel_->Next();
  carousel_->Next();
  EXPECT_EQ(carousel_->Current(), 0);
}

// The first offer holds items a, b and c, which the other two sell separately. It costs 90 against
// 40 + 80 = 120, so it is recognised as the bundle and its page shows the discount badge, while
// the page of a single offer shows a hint leading to it.
TEST_F(PagedCarouselTest, TheBundleIsMarkedOnItsTabAndTheDetailFadesForHiddenKeys) {
  Open(kThree);
  EXPECT_EQ(carousel_->BundleIndex(), 0);
  EXPECT_TRUE(carousel_->Tabs()[0]->markerA_->ActiveSelf());
  EXPECT_FALSE(carousel_->Tabs()[1]->markerA_->ActiveSelf());
  EXPECT_EQ(carousel_->Tabs()[1]->subtitleText_->GetText(), "40");
  EXPECT_EQ(carousel_->Tabs()[1]->titleText_->GetText(), "OFFER ONE");
  EXPECT_TRUE(carousel_->PageAt(0)->discountBadge_->ActiveSelf());
  EXPECT_TRUE(carousel_->PageAt(1)->bundleHintButton_->GetGameObject()->ActiveSelf());

  // Set after the list is loaded, so the fade has to consult these keys on the next page change.
  // Page 2 carries the key "two" and fades out; page 1 is not listed and fades back in.
  carousel_->hiddenDetailKeys_ = {"two"};
  carousel_->GoToPage(2);
  Wait(1.0);
  EXPECT_FLOAT_EQ(carousel_->fadeGroup_->Alpha(), 0.0f);
  carousel_->GoToPage(1);
  Wait(1.0);
  EXPECT_FLOAT_EQ(carousel_->fadeGroup_->Alpha(), 1.0f);
}

}  // namespace
}  // namespace Tarv::UI
