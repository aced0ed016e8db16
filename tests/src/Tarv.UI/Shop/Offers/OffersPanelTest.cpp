// The offers panel from its shipped prefab document over the loopback backend: the list
// fills the carousel or shows the empty state, the overlay goes at the end of every load,
// a failed load keeps what was shown and leaves the error notice, and a reload replaces the
// carousel's pages instead of adding to them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "tests/src/Tarv.UI/Shop/Offers/OffersFixture.h"

namespace Tarv::UI {
namespace {

using OfferTesting::OfferJson;
using TestSupport::SessionAnswer;

const std::vector<OfferJson> kTwo = {{"a", 10, {}}, {"b", 20, {}}};

class OffersPanelTest : public OfferTesting::OffersFixture {};

TEST_F(OffersPanelTest, TheFirstLoadFillsTheCarouselOrShowsTheEmptyState) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    bool empty;
    std::size_t offers;
    int noticeA;
  };
  const std::vector<Case> cases = {
      {"two offers", SessionAnswer::Json(OfferTesting::ListJson(kTwo, {"b"})), false, 2, 0},
      {"no offers", SessionAnswer::Json(R"({"Offers":[],"PurchasedKeys":[]})"), true, 0, 0},
      {"no list", SessionAnswer::Json(R"({"PurchasedKeys":["x"]})"), true, 0, 0},
      {"null", SessionAnswer::Json("null"), true, 0, 0},
      {"bad input: zero price, unknown members, unreadable end",
       SessionAnswer::Json(R"({"Offers":[{"Key":"","Price":0,"Kind":"unknown","EndTime":"?"}]})"),
       false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    const int notices = NoticeA();
    AnswerList(c.answer);
    OpenPanel();
    EXPECT_EQ(panel_->EmptyObject()->ActiveSelf(), c.empty);
    EXPECT_EQ(panel_->ContentObject()->ActiveSelf(), !c.empty);
    EXPECT_EQ(carousel_->Pages().size(), c.offers);
    EXPECT_EQ(panel_->Offers().size(), c.offers);
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
  }
  EXPECT_EQ(Sent("GET", ListPath()), cases.size());
}

TEST_F(OffersPanelTest, TheListsReachTheCarousel) {
  AnswerList(kTwo, {"b"});
  OpenPanel();
  EXPECT_EQ(panel_->PurchasedKeys(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(carousel_->PurchasedKeys(), (std::vector<std::string>{"b"}));
  EXPECT_FALSE(carousel_->PageAt(0)->ownedObject_->ActiveSelf());
  EXPECT_TRUE(carousel_->PageAt(1)->ownedObject_->ActiveSelf());
  EXPECT_EQ(carousel_->PageAt(1)->priceText_->GetText(), "20");
}

TEST_F(OffersPanelTest, AFailedLoadKeepsWhatWasShownAndHidesTheOverlay) {
  AnswerList(SessionAnswer::Error(400, "BOOM", "x"));
  const int notices = NoticeA();
  OpenPanel();
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_FALSE(OverlayOpen());
  // Both objects as the prefab has them: content shown, empty state hidden.
  EXPECT_TRUE(panel_->ContentObject()->ActiveSelf());
  EXPECT_FALSE(panel_->EmptyObject()->ActiveSelf());
  EXPECT_TRUE(carousel_->Pages().empty());

  HideNotices();
  AnswerList(kTwo);
  panel_->Reload();
  Settle();
  ASSERT_EQ(carousel_->Pages().size(), 2u);
  AnswerList(SessionAnswer::Error(400, "BOOM", "x"));
  panel_->Reload();
  Settle();
  EXPECT_EQ(carousel_->Pages().size(), 2u);
  EXPECT_TRUE(panel_->ContentObject()->ActiveSelf());
}

TEST_F(OffersPanelTest, AReloadRunsWithoutTheOverlayHidesItAtTheEndAndReplacesThePages) {
  AnswerList(kTwo);
  OpenPanel();
  std::vector<OfferJson> three = kTwo;
  three.push_back({"c", 30, {}});
  AnswerList(three);
  panel_->Reload();
  EXPECT_FALSE(OverlayOpen());  // not shown by a reload
  Settle();
  world_.Step();
  EXPECT_EQ(carousel_->Pages().size(), 3u);
  EXPECT_EQ(PageObjects(), 3);
  EXPECT_EQ(TabObjects(), 3);

  // An overlay someone else showed is hidden when the reload ends.
  Core::LoadingOverlay::Instance()->Show();
  panel_->Reload();
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(PageObjects(), 3);
}

TEST_F(OffersPanelTest, BackShowsTheOverlayAndLeavesForTheHub) {
  AnswerList(kTwo);
  OpenPanel();
  OffersPanel::GoBack();
  EXPECT_TRUE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
