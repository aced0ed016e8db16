// The claim track popup and screen from their prefab document over the loopback backend: the
// steps fill the cells (a short track hides the rest, an absent list is reported), a claim sends
// the track id and the step's number, grants once by kind and shows the alert; a failed claim
// grants nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Rewards/Activities/ClaimTrackScreens.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = MenuPanelTexts;
using TestSupport::SessionAnswer;

constexpr const char* kStepsPath = "player/track-7/745";
constexpr const char* kClaimPath = "player/track-7/747";

// A step the backend says can be claimed now (wire flag B; flag A is "claimed").
std::string Step(int number, std::string_view kind, std::string_view id, int amount) {
  std::string json =
      R"({"number745":)" + std::to_string(number) + R"(,"kind745":")" + std::string(kind) + "\"";
  if (!id.empty()) json += R"(,"itemId745":")" + std::string(id) + "\"";
  return json + R"(,"amount745":)" + std::to_string(amount) + R"(,"flagB745":true})";
}
std::string List(const std::vector<std::string>& steps) {
  std::string json = "[";
  for (std::size_t i = 0; i < steps.size(); ++i) json += (i ? "," : "") + steps[i];
  return json + "]";
}

class ClaimTrackPopupTest : public Testing::ActivityFixture {
 protected:
  ClaimTrackPopupTest() {
    popup_ = Instantiate<ClaimTrackPopup>("UI/Menus/ClaimTrackPopup");
    session_.Route("POST", kClaimPath, SessionAnswer::Empty());
  }
  void Show(const std::string& id = "track-7") {
    Models::MenuEntry entry;
    entry.Id = id;
    Models::EntryStatus status;
    status.Progress = 4;
    popup_->Show(entry, status);
    Settle();
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& cell : popup_->Cells()) shown.push_back(cell->GetGameObject()->ActiveSelf());
    return shown;
  }
  void Claim(std::size_t i) {
    popup_->Cells()[i]->ClaimButton()->Press();
    Settle();
  }
  bool Marked(std::size_t i) const { return popup_->Cells()[i]->ClaimedMarker()->ActiveSelf(); }

  Engine::Ref<ClaimTrackPopup> popup_;
};

// Cell i shows step i; a track shorter than the row hides the rest instead of failing.
TEST_F(ClaimTrackPopupTest, CellsShowTheirStepOrAreHidden) {
  struct Case {
    const char* name;
    std::string answer;
    std::vector<bool> shown;
  };
  const std::vector<Case> cases = {
      {"fewer steps than cells",
       List({Step(1, "item", "s1", 1), Step(2, "item", "s1", 2), Step(3, "item", "s1", 3)}),
       {true, true, true, false}},
      {"more steps than cells",
       List({Step(1, "a", "x", 1), Step(2, "a", "x", 1), Step(3, "a", "x", 1), Step(4, "a", "x", 1),
             Step(5, "a", "x", 1)}),
       {true, true, true, true}},
      {"no steps", "[]", {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", kStepsPath, SessionAnswer::Json(c.answer));
    const int notices = NoticeA();
    Show();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(popup_->HeaderText()->GetText(), "Progress 4");
    EXPECT_EQ(NoticeA(), notices);
    EXPECT_FALSE(OverlayOpen());
  }
  // An answer without a list is reported; the overlay goes.
  session_.Route("GET", kStepsPath, SessionAnswer::Empty());
  const int notices = NoticeA();
  Show();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(OverlayOpen());
}

// Step 3 sends the track id and 3, is marked, granted once and confirmed by the alert; each kind
// goes where it belongs.
TEST_F(ClaimTrackPopupTest, AClaimSendsItsStepAndGrantsOnceByKind) {
  session_.Route("GET", kStepsPath,
                 SessionAnswer::Json(List(
                     {Step(1, Keys::kGrantBalance, "b", 5), Step(2, Keys::kGrantWalletB, "w", 6),
                      Step(3, Keys::kGrantWalletC, "c", 7), Step(4, "item", "s1", 2)})));
  Show();
  account_->SetBalance(100);
  Claim(2);
  const auto claims = session_.Requests("POST", kClaimPath);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].Json, R"({"number747":3})");
  EXPECT_TRUE(Marked(2));
  EXPECT_EQ(state_->WalletValueC(), 7);
  EXPECT_EQ(AlertMessage(), ActivityTexts::kTrackClaimedMessage);
  // The claimed cell has no button left: a second press sends nothing.
  popup_->Cells()[2]->ClaimButton()->Press();
  world_.StepFrames(3);
  EXPECT_EQ(Sent("POST", kClaimPath), 1u);
  EXPECT_EQ(state_->WalletValueC(), 7);

  for (std::size_t i : {0u, 1u, 3u}) Claim(i);
  EXPECT_EQ(account_->Balance, 105);
  EXPECT_EQ(state_->WalletValueB(), 6);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), 2);
  EXPECT_FALSE(OverlayOpen());
}

// A step without an id is marked and confirmed but grants nothing; a refused claim grants
// nothing, shows neither button nor marker and no alert.
TEST_F(ClaimTrackPopupTest, AbsentIdsAndRefusedClaimsGrantNothing) {
  session_.Route("GET", kStepsPath,
                 SessionAnswer::Json(List({Step(1, Keys::kGrantBalance, "", 50),
                                           Step(2, Keys::kGrantBalance, "b", 9)})));
  Show();
  account_->SetBalance(10);
  Claim(0);
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(account_->Balance, 10);
  EXPECT_EQ(AlertMessage(), ActivityTexts::kTrackClaimedMessage);
  CloseAlert();

  session_.Route("POST", kClaimPath, SessionAnswer::Error(409, "ALREADY_CLAIMED", "x"));
  const int notices = NoticeA();
  Claim(1);
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(account_->Balance, 10);
  EXPECT_FALSE(Marked(1));
  EXPECT_FALSE(popup_->Cells()[1]->ClaimButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(AlertMessage(), "");
  EXPECT_FALSE(OverlayOpen());
}

// Showing the popup again for another track replaces every cell's step.
TEST_F(ClaimTrackPopupTest, ASecondShowReplacesTheSteps) {
  session_.Route("GET", kStepsPath, SessionAnswer::Json(List({Step(1, "item", "s1", 1)})));
  session_.Route("GET", "player/track-8/745",
                 SessionAnswer::Json(List({Step(8, "item", "s1", 1), Step(9, "item", "s1", 1)})));
  Show();
  Show("track-8");
  ASSERT_EQ(popup_->Entries().size(), 2u);
  EXPECT_EQ(popup_->Entries()[1].claimNumber, 9);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
}

}  // namespace
}  // namespace Tarv::UI

namespace Tarv::UI {
namespace {

// The full screen: the status, then the steps, under the overlay its Start raised; its two
// exits.
class ClaimTrackScreenTest : public Testing::ActivityFixture {
 protected:
  ClaimTrackScreenTest() {
    screen_ = world_.CreateWith<ClaimTrackScreen>("Screen");
    screen_->SetTrackId("track-7");
    header_ = world_.CreateWith<Engine::Text>("Header");
    *screen_->FindField<Engine::Ref<Engine::Text>>("headerText") = header_;
    for (const char* field : {"backButton", "continueButton"}) {
      *screen_->FindField<Engine::Ref<Engine::Button>>(field) =
          world_.CreateWith<Engine::Button>(field);
    }
    session_.Route("GET", "player/track-7/735", SessionAnswer::Json(R"({"progress735":7})"));
    session_.Route("GET", kStepsPath, SessionAnswer::Json(List({Step(1, "item", "s1", 1)})));
  }
  Engine::Ref<ClaimTrackScreen> screen_;
  Engine::Ref<Engine::Text> header_;
};

TEST_F(ClaimTrackScreenTest, LoadsTheStatusThenTheStepsAndLeavesByItsButtons) {
  world_.Step();
  Settle();
  EXPECT_EQ(Sent("GET", "player/track-7/735"), 1u);
  EXPECT_EQ(Sent("GET", kStepsPath), 1u);
  EXPECT_EQ(header_->GetText(), "Progress 7");
  ASSERT_EQ(screen_->Entries().size(), 1u);
  EXPECT_FALSE(OverlayOpen());

  // The continue button without a scene name opens Home, as the back button does.
  for (const char* field : {"continueButton", "backButton"}) {
    SCOPED_TRACE(field);
    (*screen_->FindField<Engine::Ref<Engine::Button>>(field))->Press();
    EXPECT_TRUE(Opened("Home"));
  }
}

TEST_F(ClaimTrackScreenTest, AFailedStatusLoadReportsAndLoadsNoSteps) {
  session_.Route("GET", "player/track-7/735", SessionAnswer::Error(500, "BOOM", "x"));
  const int notices = NoticeA();
  world_.Step();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(Sent("GET", kStepsPath), 0u);
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
