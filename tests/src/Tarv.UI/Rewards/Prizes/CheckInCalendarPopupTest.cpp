// The check-in calendar over the loopback backend: one day cell per day of the period in
// universal time with the check-ins marked, the claim button only on reachable unclaimed
// milestones, claims granted through the grant applier (every currency a line of its own,
// an item added to the inventory), and every bad answer ending hidden, logged, with the
// overlay gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.UI/Rewards/Prizes/CheckInCalendarPopup.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Paths = Http::WidgetPaths;
using TestSupport::SessionAnswer;

// Builds one milestone as JSON. It has no position field, because a milestone is known by its
// index in the array handed to Status. Kind and id go in unescaped, so they must not hold quotes.
std::string Milestone(std::string_view kind, std::string_view id, int required, int amount) {
  return R"({"id":")" + std::string(id) + R"(","requiredCount":)" + std::to_string(required) +
         R"(,"amount":)" + std::to_string(amount) + R"(,"kind":")" + std::string(kind) + R"("})";
}
// Start and end are quoted here, while checkIns, milestones and claimed are spliced in raw and
// must already be JSON arrays. A start of "soon" therefore still gives well-formed JSON, and fails
// as a date rather than as a document. The claimed array holds milestone indexes, so "[0]" marks
// the first milestone as claimed.
std::string Status(std::string_view start, std::string_view end, const std::string& checkIns,
                   int count, const std::string& milestones, const std::string& claimed = "[]") {
  return R"({"checkInDates":)" + checkIns + R"(,"claimedMilestones":)" + claimed +
         R"(,"endDate":")" + std::string(end) + R"(","milestones":)" + milestones +
         R"(,"startDate":")" + std::string(start) + R"(","checkInCount":)" + std::to_string(count) +
         "}";
}
// The backend's answer to a claim: what was granted, independent of what the milestone promised.
std::string Grant(std::string_view kind, std::string_view id, std::int64_t amount) {
  return R"({"kind":")" + std::string(kind) + R"(","id":")" + std::string(id) + R"(","amount":)" +
         std::to_string(amount) + "}";
}

class CheckInCalendarPopupTest : public Testing::ActionPopupFixture {
 protected:
  // Serves "s1" alone, so a grant of "ghost" finds no definition. The one popup instance is kept
  // for the whole test, so its state carries over between the cases of a loop.
  CheckInCalendarPopupTest() {
    Testing::ServeStackableItems(source_, {{"s1", "Potion"}});
    popup_ = registry_->GetByName<CheckInCalendarPopup>(PopupNames::kCheckInCalendarPopup);
  }

  // The route is set before Open, since opening is what requests the status. Settle then lets the
  // load finish, so callers can check the outcome directly.
  void OpenWith(const std::string& status) {
    session_.Route("GET", std::string(Paths::kCheckIn), SessionAnswer::Json(status));
    popup_->Open();
    Settle();
  }
  // Reads the visible day cells in child order, adding "*" to a day whose check-in marker is
  // active: a marked fourth day reads "04*". Inactive children are skipped.
  std::vector<std::string> DayTexts() const {
    std::vector<std::string> texts;
    Engine::Ref<Engine::Transform> days = popup_->DayContainer()->GetTransform();
    for (int i = 0; i < days->ChildCount(); ++i) {
      Engine::Ref<Engine::GameObject> child = days->GetChild(i)->GetGameObject();
      if (!child->ActiveSelf()) continue;
      auto cell = child->GetComponent<CheckInDayCell>();
      texts.push_back(cell->DayText()->GetText() + (cell->Marker()->ActiveSelf() ? "*" : ""));
    }
    return texts;
  }
  // The index is not checked: i must stay below the number of milestone cells, which is four.
  Engine::Ref<CheckInMilestoneCell> Cell(std::size_t i) const {
    return popup_->MilestoneCells()[i]->GetComponent<CheckInMilestoneCell>();
  }
  // Can be null or a closed dialog, so callers test both before they count lines.
  Engine::Ref<RewardListDialog> Dialog() {
    return registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<CheckInCalendarPopup> popup_;
};

TEST_F(CheckInCalendarPopupTest, OneCellPerDayOfThePeriodWithTheCheckInsMarked) {
  struct Case {
    const char* name;
    std::string start, end, checkIns;
    std::vector<std::string> days;
  };
  // The number of cells is the whole days between the bounds plus one. From 10:00 on the 1st to
  // 09:00 on the 3rd is 47 hours, one whole day, so two cells and no "03". An end before the start
  // gives none. Check-ins are matched in universal time: 23:30 on the 3rd at -02:00 is 01:30 on
  // the 4th, hence "04*". The check-in of 1 February lies outside the period and marks nothing.
  const std::vector<Case> cases = {
      {"one day", "2026-03-01", "2026-03-01", R"(["2026-03-01"])", {"01*"}},
      {"fourteen days, one check-in across a zone",
       "2026-03-01",
       "2026-03-14",
       R"(["2026-03-03T23:30:00-02:00", "2026-02-01"])",
       {"01", "02", "03", "04*", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14"}},
      {"times of day on the bounds",
       "2026-03-01T10:00:00Z",
       "2026-03-03T09:00:00Z",
       R"(["2026-03-02T00:00:00Z"])",
       {"01", "02*"}},
      {"end before start", "2026-03-05", "2026-03-01", "[]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(Status(c.start, c.end, c.checkIns, 3, "[]"));
    EXPECT_EQ(DayTexts(), c.days);
    // The count text comes from the served count, not from the list: it reads 3 even where the
    // list holds one date or none.
    EXPECT_EQ(popup_->CountText()->GetText(), "3");
    EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(CheckInCalendarPopupTest, OnlyReachedUnclaimedMilestonesShowTheirClaimButton) {
  // With 7 check-ins, the first milestone (3) is reached but already claimed, the second (7) is
  // reached exactly, and the third (14) is still out of reach.
  OpenWith(Status("2026-03-01", "2026-03-14", "[]", 7,
                  "[" + Milestone(Keys::kGrantBalance, "", 3, 50) + "," +
                      Milestone(Keys::kGrantWalletC, "", 7, 20) + "," +
                      Milestone("item", "s1", 14, 2) + "]",
                  "[0]"));
  const bool expected[] = {false, true, false};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(i)->ClaimButton()->GetGameObject()->ActiveSelf(), expected[i]);
    // The position is the index in the served array, and it is what a claim sends back.
    EXPECT_EQ(Cell(i)->Position(), static_cast<std::int32_t>(i));
  }
  EXPECT_EQ(Cell(0)->RequirementText()->GetText(), "3");
  EXPECT_EQ(Cell(2)->RequirementText()->GetText(), "14");
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "CheckInMilestoneCell"));  // s1 was found
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

// Every currency kind is credited and listed as one line; an item is added to the inventory;
// a missing item definition is skipped with an error line after the backend granted it; a
// refused claim keeps its button and credits nothing.
TEST_F(CheckInCalendarPopupTest, AClaimCreditsTheGrantAndListsIt) {
  // The numbers are the totals expected after the claim, starting from zero. A null log means that
  // no log line is checked.
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::int64_t balance, walletB, walletC, items;
    std::size_t lines;
    bool buttonAfter;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"balance", SessionAnswer::Json(Grant(Keys::kGrantBalance, "", 50)), 50, 0, 0, 0, 1, false,
       nullptr},
      {"wallet B", SessionAnswer::Json(Grant(Keys::kGrantWalletB, "", 9)), 0, 9, 0, 0, 1, false,
       nullptr},
      {"wallet C", SessionAnswer::Json(Grant(Keys::kGrantWalletC, "", 20)), 0, 0, 20, 0, 1, false,
       nullptr},
      {"item", SessionAnswer::Json(Grant("item", "s1", 3)), 0, 0, 0, 3, 1, false, nullptr},
      {"missing item", SessionAnswer::Json(Grant("item", "ghost", 3)), 0, 0, 0, 0, 0, false,
       "ghost"},
      {"refused", SessionAnswer::Error(400, "BOOM", "x"), 0, 0, 0, 0, 0, true, "HTTP status 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Popup, account and inventory outlive each case, so all are reset here. Without this, the 50
    // credited by the first case would still be in the balance of the second.
    account_->Balance = 0;
    state_->Profile->WalletB = 0;
    state_->Profile->WalletC = 0;
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    if (Dialog()) Dialog()->Close();
    // The milestone offers 50 of the balance in each case, whatever the answer grants. The wallet
    // B case thus ends with 9 in wallet B and a balance of 0, which shows that the credit follows
    // the answer.
    OpenWith(Status("2026-03-01", "2026-03-02", "[]", 5,
                    "[" + Milestone(Keys::kGrantBalance, "", 3, 50) + "]"));
    ASSERT_TRUE(Cell(0)->ClaimButton()->GetGameObject()->ActiveSelf());
    world_.ClearLog();
    session_.Route("POST", std::string(Paths::kCheckInClaim), c.answer);
    // Recorded requests pile up over the cases, so the claim is counted as a difference.
    const std::size_t before = Sent("POST", Paths::kCheckInClaim);
    Cell(0)->Claim();
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kCheckInClaim) - before, 1u);
    EXPECT_NE(session_.Requests("POST", Paths::kCheckInClaim).back().Json.find("\"position\":0"),
              std::string::npos);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), c.items);
    Engine::Ref<RewardListDialog> dialog = Dialog();
    // A dialog that is absent or closed counts as zero lines, as the missing item and the refusal
    // expect.
    const bool shown = dialog && dialog->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown ? dialog->Spawned().size() : 0u, c.lines);
    EXPECT_EQ(Cell(0)->ClaimButton()->GetGameObject()->ActiveSelf(), c.buttonAfter);
    if (c.log) {
      EXPECT_TRUE(world_.Logged(Engine::LogType::Error, c.log) ||
                  world_.Logged(Engine::LogType::Exception, c.log));
    }
    EXPECT_EQ(NoticeA(), 0);
    EXPECT_FALSE(OverlayOpen());
  }
}

// A bad answer fails the load: the popup stays hidden, the overlay goes, a log line says why.
TEST_F(CheckInCalendarPopupTest, ABadStatusLeavesThePopupHiddenWithALogLine) {
  // One milestone more than the popup has cells.
  const std::string fiveMilestones = "[" + Milestone(Keys::kGrantBalance, "", 1, 1) + "," +
                                     Milestone(Keys::kGrantBalance, "", 2, 1) + "," +
                                     Milestone(Keys::kGrantBalance, "", 3, 1) + "," +
                                     Milestone(Keys::kGrantBalance, "", 4, 1) + "," +
                                     Milestone(Keys::kGrantBalance, "", 5, 1) + "]";
  struct Case {
    const char* name;
    SessionAnswer answer;
    const char* log;
  };
  // An unreadable check-in fails the whole load, unlike a valid date outside the period, which is
  // ignored. The period of years would need 36,161 day cells by the usual count, and is refused
  // instead.
  const std::vector<Case> cases = {
      {"start date not a date", SessionAnswer::Json(Status("soon", "2026-03-02", "[]", 0, "[]")),
       nullptr},
      {"check-in not a date",
       SessionAnswer::Json(Status("2026-03-01", "2026-03-02", R"(["yesterday"])", 0, "[]")),
       nullptr},
      {"more milestones than cells",
       SessionAnswer::Json(Status("2026-03-01", "2026-03-02", "[]", 0, fiveMilestones)),
       "5 milestones for 4 cells"},
      {"a period of years", SessionAnswer::Json(Status("2000-01-01", "2099-01-01", "[]", 0, "[]")),
       "too long"},
      {"no status", SessionAnswer::Empty(), "no check-in status"},
      {"server error", SessionAnswer::Error(400, "BOOM", "x"), "HTTP status 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case hidden and with an empty log, so that the checks below speak for this load
    // alone.
    popup_->GetGameObject()->SetActive(false);
    world_.ClearLog();
    session_.Route("GET", std::string(Paths::kCheckIn), c.answer);
    popup_->Open();
    Settle();
    EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
    if (c.log) {
      EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, c.log)) << c.log;
    } else {
      // With no text to look for, exactly one logged exception is required.
      EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
    }
    EXPECT_EQ(NoticeA(), 0);
    EXPECT_FALSE(OverlayOpen());
  }
}

// Hiding goes through the inner popup, and must both deactivate the object and run the callback
// once.
TEST_F(CheckInCalendarPopupTest, ClosingDeactivatesAndCallsBackAndReopeningRebuildsTheDays) {
  int closed = 0;
  popup_->closed = [&closed] { ++closed; };
  OpenWith(Status("2026-03-01", "2026-03-03", "[]", 0, "[]"));
  ASSERT_EQ(DayTexts().size(), 3u);
  popup_->Popup()->Hide();
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closed, 1);
  OpenWith(Status("2026-03-01", "2026-03-02", "[]", 0, "[]"));
  world_.StepFrames(1);
  EXPECT_EQ(DayTexts(), (std::vector<std::string>{"01", "02"}));
  // ChildCount includes inactive children, which DayTexts skips. Two, not five, proves that the
  // three old cells are gone and not merely hidden.
  EXPECT_EQ(popup_->DayContainer()->GetTransform()->ChildCount(), 2);
}

}  // namespace
}  // namespace Tarv::UI
