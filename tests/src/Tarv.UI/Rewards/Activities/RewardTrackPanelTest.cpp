// The reward track panel over the loopback backend, from its shipped prefab document: the
// state and the entries fill the row of views (a short track hides the rest), a claim marks
// its view claimed and credits its entry by kind, and failures change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Rewards/Activities/RewardTrackPanel.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = ActivityTexts;
using TestSupport::SessionAnswer;

constexpr const char* kStatePath = "player/track-a/735";
constexpr const char* kEntriesPath = "player/track-a/745";
constexpr const char* kClaimPath = "player/track-a/747";

// A step the backend says can be claimed now (wire flag B; flag A is "claimed").
std::string Entry(int number, std::string_view kind, std::string_view itemId, int amount) {
  std::string json =
      R"({"number745":)" + std::to_string(number) + R"(,"kind745":")" + std::string(kind) + "\"";
  if (!itemId.empty()) json += R"(,"itemId745":")" + std::string(itemId) + "\"";
  return json + R"(,"amount745":)" + std::to_string(amount) + R"(,"flagB745":true})";
}
std::string List(const std::vector<std::string>& entries) {
  std::string json = "[";
  for (std::size_t i = 0; i < entries.size(); ++i) json += (i ? "," : "") + entries[i];
  return json + "]";
}

class RewardTrackPanelTest : public Testing::ActivityFixture {
 protected:
  RewardTrackPanelTest() {
    session_.Route("GET", kStatePath, SessionAnswer::Json(R"({"progress735":7})"));
    session_.Route("POST", kClaimPath, SessionAnswer::Empty());
  }
  void Open() {
    panel_ = Instantiate<RewardTrackPanel>("UI/Activities/RewardTrackPanel");
    ASSERT_TRUE(panel_);
    world_.Step();
    Settle();
  }
  std::vector<bool> Filled() const {
    std::vector<bool> filled;
    for (const auto& view : panel_->ListViews())
      filled.push_back(view->GetGameObject()->ActiveSelf());
    return filled;
  }
  // A player's click on the view's claim button: nothing while the button is hidden.
  void Click(std::size_t i) { panel_->ListViews()[i]->ClaimButton()->Press(); }
  bool Claimable(std::size_t i) const {
    return panel_->ListViews()[i]->ClaimButton()->GetGameObject()->ActiveInHierarchy();
  }
  bool Claimed(std::size_t i) const {
    const auto& view = panel_->ListViews()[i];
    return view->ClaimedMarker()->ActiveSelf() && !Claimable(i);
  }

  Engine::Ref<RewardTrackPanel> panel_;
};

// Fewer entries than views hides the remaining views (no read past the track's end); an absent
// or empty list shows none.
TEST_F(RewardTrackPanelTest, ViewsShowTheirEntryOrAreHidden) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::vector<bool> filled;
  };
  const std::vector<Case> cases = {
      {"four entries",
       SessionAnswer::Json(List({Entry(1, "item", "s1", 1), Entry(2, "item", "s1", 2),
                                 Entry(3, "item", "s1", 3), Entry(4, "item", "s1", 4)})),
       {true, true, true, true}},
      {"two entries",
       SessionAnswer::Json(List({Entry(1, "item", "s1", 1), Entry(2, "item", "s1", 2)})),
       {true, true, false, false}},
      {"more than views",
       SessionAnswer::Json(
           List({Entry(1, "a", "x", 1), Entry(2, "a", "x", 1), Entry(3, "a", "x", 1),
                 Entry(4, "a", "x", 1), Entry(5, "a", "x", 1)})),
       {true, true, true, true}},
      {"empty list", SessionAnswer::Json("[]"), {false, false, false, false}},
      {"absent list", SessionAnswer::Empty(), {false, false, false, false}},
      {"null elements",
       SessionAnswer::Json(R"([null, {"number745":9,"kind745":"item"}])"),
       {true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", kEntriesPath, c.answer);
    Open();
    EXPECT_EQ(Filled(), c.filled);
    EXPECT_EQ(panel_->ProgressText()->GetText(), "7");
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
  }
}

// Kinds A, B and C move the balance and wallets B and C; any other kind adds items; each claimed
// view shows its marker and no button.
TEST_F(RewardTrackPanelTest, AClaimEmptiesItsViewAndCreditsByKind) {
  session_.Route(
      "GET", kEntriesPath,
      SessionAnswer::Json(
          List({Entry(11, Keys::kGrantBalance, "b", 5), Entry(12, Keys::kGrantWalletB, "w", 6),
                Entry(13, Keys::kGrantWalletC, "c", 7), Entry(14, "item", "s1", 3)})));
  Open();
  account_->SetBalance(100);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    CloseAlert();
    ASSERT_TRUE(Claimable(i));
    Click(i);
    Settle();
    EXPECT_TRUE(Claimed(i));
    EXPECT_EQ(AlertMessage(), Texts::kTrackClaimedMessage);
  }
  const auto claims = session_.Requests("POST", kClaimPath);
  ASSERT_EQ(claims.size(), 4u);
  EXPECT_NE(claims[0].Json.find("11"), std::string::npos);
  EXPECT_NE(claims[3].Json.find("14"), std::string::npos);
  EXPECT_EQ(account_->Balance, 105);
  EXPECT_EQ(state_->WalletValueB(), 6);
  EXPECT_EQ(state_->WalletValueC(), 7);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), 3);
  EXPECT_FALSE(OverlayOpen());
}

// An entry without an item id is claimed with no local grant; a claimed view and a hidden one
// have nothing left to click.
TEST_F(RewardTrackPanelTest, AnEntryWithoutAnItemIdIsClaimedWithoutALocalGrant) {
  session_.Route("GET", kEntriesPath,
                 SessionAnswer::Json(List({Entry(21, Keys::kGrantBalance, "", 50)})));
  Open();
  account_->SetBalance(10);
  Click(0);
  Settle();
  EXPECT_EQ(Sent("POST", kClaimPath), 1u);
  EXPECT_TRUE(Claimed(0));
  EXPECT_EQ(account_->Balance, 10);
  Click(0);
  Click(3);
  world_.StepFrames(5);
  EXPECT_EQ(Sent("POST", kClaimPath), 1u);
}

// A refused claim reports and shows the step claimable again; failed loads show no view.
TEST_F(RewardTrackPanelTest, FailuresReportAndKeepTheEntry) {
  session_.Route("GET", kEntriesPath,
                 SessionAnswer::Json(List({Entry(31, Keys::kGrantBalance, "b", 5)})));
  Open();
  account_->SetBalance(10);
  session_.Route("POST", kClaimPath, SessionAnswer::Error(409, "TAKEN", "x"));
  const int notices = NoticeA();
  Click(0);
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  // The refused step reads as before: claimable again, not claimed.
  EXPECT_TRUE(world_.RunUntilRealTime([&] { return Claimable(0); }, 10));
  EXPECT_FALSE(panel_->ListViews()[0]->ClaimedMarker()->ActiveSelf());
  EXPECT_EQ(account_->Balance, 10);
  EXPECT_EQ(AlertMessage(), "");

  // A failed state or entry load: a notice, the overlay hidden, the views left unfilled.
  for (const char* failing : {kStatePath, kEntriesPath}) {
    SCOPED_TRACE(failing);
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
    session_.Route("GET", failing, SessionAnswer::Error(500, "BOOM", "x"));
    const int before = NoticeA();
    Open();
    EXPECT_EQ(NoticeA(), before + 1);
    EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(OverlayOpen());
    session_.Route("GET", kStatePath, SessionAnswer::Json(R"({"progress735":7})"));
  }
}

}  // namespace
}  // namespace Tarv::UI
