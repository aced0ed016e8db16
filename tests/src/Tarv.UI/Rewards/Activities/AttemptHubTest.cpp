// The attempt hubs over the loopback backend, both members from their shipped prefab
// documents: the load fills pips, balance, end date and start buttons; the half-hour timer's
// known answers; the refill's price rule and its local effects; starts with and without
// attempts; the link button; and answers that fail, miss parts or carry nonsense.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Rewards/Activities/AttemptHub.h"
#include "engine/scene/Application.h"
#include "engine/scene/UrlOpener.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = ActivityTexts;
using TestSupport::SessionAnswer;

// Builds the backend's answer for one activity; Activity(true, 3) is an open run-7 with three
// attempts left. The end time is pasted in unescaped, so it must hold no quotes or backslashes.
// Without the list the key is left out altogether, not sent as null.
std::string Activity(bool open, int remaining, const std::string& endTime = "2026-12-31 18:00:00",
                     bool withList = true) {
  std::string json = R"({"info733":{"id733":"run-7","open733":)" +
                     std::string(open ? "true" : "false") + R"(,"endTime733":")" + endTime +
                     R"("},"state733":{"remaining735":)" + std::to_string(remaining) + "}";
  if (withList) {
    json += R"(,"list733":{"key733":"board","entries733":[{"kind738":"item","id738":"s1",)"
            R"("amount738":2}]})";
  }
  // The state part has closed its own brace already; this one closes the whole object, with or
  // without the list.
  return json + "}";
}

// One row per hub. Both hubs are driven through AttemptHubBase, so a row holds just what differs
// between them.
struct Member {
  const char* name;
  const char* prefab;
  const char* key;
  bool keepsList;
  // The order matters: entry k must be the id that start button k launches.
  std::vector<std::string> ids;  // the prefab's id texts
};

const Member kMembers[] = {
    {"screen",
     "UI/Activities/AttemptHubScreen",
     "attempts-a",
     true,
     {"attempt-1", "attempt-2", "attempt-3", "attempt-4", "attempt-5"}},
    {"panel",
     "UI/Activities/AttemptHubPanel",
     "attempts-b",
     false,
     {"attempt-b1", "attempt-b2", "attempt-b3", "attempt-b4", "attempt-b5"}},
};

// Every TEST_P below runs once for each row of kMembers.
class AttemptHubTest : public Testing::ActivityFixture, public testing::WithParamInterface<Member> {
 protected:
  // The recording opener keeps addresses in a list instead of opening them. urls_ is declared
  // further down, but its initialiser has run before this body starts.
  AttemptHubTest() { Engine::Application::SetUrlOpener(urls_); }

  std::string Path() const { return "player/" + std::string(GetParam().key); }
  // Call it before the hub's first frame, since Start sends the request then. A later call changes
  // the answer for the next hub, which the looping tests rely on.
  void Serve(SessionAnswer answer) { session_.Route("GET", Path(), std::move(answer)); }
  // Makes the member (its Start runs the load) and waits for the load to end.
  void Open() {
    hub_ = Instantiate<AttemptHubBase>(GetParam().prefab);
    ASSERT_TRUE(hub_);
    world_.Step();
    Settle();
  }
  // One flag per pip in the hub's order, so a comparison checks which pips are lit and not merely
  // how many.
  std::vector<bool> PipsShown() const {
    std::vector<bool> shown;
    for (const auto& pip : hub_->Pips()) shown.push_back(pip->ActiveSelf());
    return shown;
  }
  std::vector<bool> StartButtonsShown() const {
    std::vector<bool> shown;
    for (const auto& button : hub_->StartButtons())
      shown.push_back(button->GetGameObject()->ActiveSelf());
    return shown;
  }
  void PressStart(std::size_t k) { hub_->StartButtons()[k]->Press(); }

  std::shared_ptr<Engine::RecordingUrlOpener> urls_ =
      std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Ref<AttemptHubBase> hub_;
};

INSTANTIATE_TEST_SUITE_P(Members, AttemptHubTest, testing::ValuesIn(kMembers),
                         [](const testing::TestParamInfo<Member>& info) {
                           // The name becomes the test's suffix; GoogleTest wants it unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// The text is 30 minutes less the time since the last full or half hour. At 10:10:20 that is 1800
// - 620 = 1180 seconds, shown as 19:40. Exactly on the mark it starts again at 30:00 and never
// shows 0:00. Milliseconds are dropped, and minutes get no leading zero.
TEST(AttemptHubTimerTest, CountsDownToTheNextFullOrHalfHour) {
  struct Case {
    int hour, minute, second, millisecond;
    const char* shown;
  };
  const Case cases[] = {
      {10, 10, 20, 0, "19:40"},   {10, 45, 0, 0, "15:00"}, {10, 29, 59, 0, "0:01"},
      {10, 30, 0, 0, "30:00"},    {10, 0, 0, 0, "30:00"},  {10, 59, 59, 0, "0:01"},
      {10, 10, 20, 750, "19:40"}, {23, 50, 5, 0, "9:55"},  // past midnight keeps the date step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(AttemptHubBase::TimerText(
                  Engine::DateTime(2026, 12, 28, c.hour, c.minute, c.second, c.millisecond)),
              c.shown);
  }
}

TEST_P(AttemptHubTest, TheLoadShowsPipsBalanceEndDateAndStartButtons) {
  account_->SetBalance(45);
  Serve(SessionAnswer::Json(Activity(true, 3)));
  Open();
  EXPECT_EQ(Sent("GET", Path()), 1u);
  EXPECT_FALSE(OverlayOpen());
  // Three attempts light the first three of eight pips.
  EXPECT_EQ(PipsShown(), (std::vector<bool>{true, true, true, false, false, false, false, false}));
  EXPECT_EQ(hub_->BalanceText()->GetText(), "45");
  EXPECT_EQ(StartButtonsShown(), (std::vector<bool>{true, true, true, true, true}));
  ASSERT_TRUE(hub_->Info());
  EXPECT_EQ(hub_->Info()->id, "run-7");
  // The end time goes to the label as text and reads back as the same moment.
  ASSERT_TRUE(hub_->EndDateLabel()->EndTime());
  EXPECT_EQ(*hub_->EndDateLabel()->EndTime(), Engine::DateTime(2026, 12, 31, 18, 0, 0));
  EXPECT_EQ(*hub_->EndDateLabel()->EndTime(), *hub_->Info()->endTime);
  // Open: the timer runs every frame.
  world_.Step();
  // The fixture's clock stands at 10:10:20, hence 19:40. Moving it to 10:45 and stepping one frame
  // shows that the text is worked out anew and not counted down from a stored value.
  EXPECT_EQ(hub_->TimerTextField()->GetText(), "19:40");
  SetNow(Engine::DateTime(2026, 12, 28, 10, 45, 0, Engine::DateTimeKind::Utc));
  world_.Step();
  EXPECT_EQ(hub_->TimerTextField()->GetText(), "15:00");
  // The list is reached through the screen class; for the panel the cast gives null and the block
  // is skipped.
  if (auto* screen = dynamic_cast<AttemptHubScreen*>(hub_.Get())) {
    ASSERT_TRUE(screen->List());
    EXPECT_EQ(screen->List()->key, "board");
    ASSERT_EQ(screen->List()->entries.size(), 1u);
    EXPECT_EQ(screen->List()->entries[0].amount, 2);
  }
}

// A closed activity hides the four flagged start buttons (never the fifth) and leaves the
// timer alone; an answer without the list part loads like one with it.
TEST_P(AttemptHubTest, AClosedActivityHidesFourStartButtonsAndStopsTheTimer) {
  Serve(SessionAnswer::Json(Activity(false, 2, "2026-12-31 18:00:00", false)));
  Open();
  EXPECT_EQ(StartButtonsShown(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(PipsShown(), (std::vector<bool>{true, true, false, false, false, false, false, false}));
  world_.StepFrames(3);
  // An open hub would have written the timer within these frames, so the empty text means that it
  // was left alone.
  EXPECT_EQ(hub_->TimerTextField()->GetText(), "");
  ASSERT_TRUE(hub_->Counter());
  EXPECT_EQ(hub_->Counter()->remaining, 2);
}

TEST_P(AttemptHubTest, StartsOpenTheActivitySceneOnlyWithAttemptsLeft) {
  struct Case {
    const char* name;
    int remaining;
    bool starts;
  };
  // A negative count is treated like zero: the alert shows and no scene is opened.
  const Case cases[] = {{"none left", 0, false}, {"one left", 1, true}, {"negative", -3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(SessionAnswer::Json(Activity(true, c.remaining)));
    Open();
    for (std::size_t k = 0; k < AttemptHubBase::kStartPairs; ++k) {
      SCOPED_TRACE(k);
      // Alert, chosen id and log are cleared before every press, so what is checked next comes
      // from this button alone.
      CloseAlert();
      LaunchSelection::SetId("");
      world_.ClearLog();
      PressStart(k);
      const std::string& id = GetParam().ids[k];
      if (c.starts) {
        EXPECT_EQ(LaunchSelection::Id(), id);
        // Check the overlay before calling Opened, which hides it and clears the log.
        EXPECT_TRUE(OverlayOpen());
        EXPECT_TRUE(Opened("HubSection3"));
      } else {
        EXPECT_EQ(AlertMessage(), Texts::kNoAttemptsMessage);
        EXPECT_EQ(LaunchSelection::Id(), "");
        EXPECT_FALSE(OverlayOpen());
        EXPECT_FALSE(Opened("HubSection3"));
      }
    }
    // The old hub goes before the next case makes its own, and the step gives the removal a frame.
    Engine::Object::Destroy(hub_->GetGameObject());
    world_.Step();
  }
}

// A start button whose id text the scene left empty gets no listener: pressing it does
// nothing at all, while the others start.
TEST_P(AttemptHubTest, AStartButtonWithoutAnIdDoesNothing) {
  Serve(SessionAnswer::Json(Activity(true, 3)));
  // Open is not used here: the id has to be emptied after the prefab is instantiated but before
  // the first step, when Start runs.
  hub_ = Instantiate<AttemptHubBase>(GetParam().prefab);
  ASSERT_TRUE(hub_);
  std::vector<std::string>* ids = hub_->FindField<std::vector<std::string>>("idTexts");
  ASSERT_TRUE(ids);
  (*ids)[1].clear();
  world_.Step();
  Settle();
  LaunchSelection::SetId("");
  PressStart(1);
  EXPECT_EQ(AlertMessage(), "");
  EXPECT_EQ(LaunchSelection::Id(), "");
  EXPECT_FALSE(Opened("HubSection3"));
  // The control: a button with its id intact still launches, so the silence of button 1 is due to
  // its empty id.
  PressStart(0);
  EXPECT_EQ(LaunchSelection::Id(), GetParam().ids[0]);
  EXPECT_TRUE(Opened("HubSection3"));
}

// Balance 30 pays for a refill after the confirmation; 29 opens the link popup and sends
// nothing. A refill makes eight attempts and takes the price locally.
TEST_P(AttemptHubTest, RefillNeedsTheFullPriceAndGivesEightAttempts) {
  struct Case {
    std::int64_t balance;
    bool dialog;
  };
  const Case cases[] = {{29, false}, {30, true}, {31, true}};
  // The run-7 in this path is the id from the served info part, not the member's key.
  session_.Route("POST", "player/run-7/741", SessionAnswer::Empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // The popups come from the registry and outlast the hub, so one left open by the previous case
    // would spoil the checks below.
    Dialog()->Close();
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    account_->SetBalance(c.balance);
    Serve(SessionAnswer::Json(Activity(true, 3)));
    Open();
    // Requests add up over the cases: the balance of 31 starts with one already sent and must end
    // with two.
    const std::size_t before = Sent("POST", "player/run-7/741");
    hub_->OnRefillClicked();
    EXPECT_EQ(DialogOpen(), c.dialog);
    EXPECT_EQ(LinkPopupOpen(), !c.dialog);
    if (c.dialog) {
      EXPECT_EQ(Dialog()->Message()->GetText(),
                std::string(Texts::kRefillPrefix) + "30" + std::string(Texts::kRefillSuffix));
      Dialog()->Confirm();
      Settle();
      EXPECT_EQ(Sent("POST", "player/run-7/741"), before + 1);
      EXPECT_EQ(account_->Balance, c.balance - 30);
      EXPECT_EQ(hub_->BalanceText()->GetText(), std::to_string(c.balance - 30));
      // The refill's answer is empty, so the full row of eight comes from the hub's own update and
      // not from the backend.
      EXPECT_EQ(PipsShown(), std::vector<bool>(8, true));
    } else {
      // A few frames pass first, so that a request sent late would still be counted.
      world_.StepFrames(5);
      EXPECT_EQ(Sent("POST", "player/run-7/741"), before);
      EXPECT_EQ(account_->Balance, c.balance);
    }
    Engine::Object::Destroy(hub_->GetGameObject());
    world_.Step();
  }
}

TEST_P(AttemptHubTest, AFailedRefillReportsAndChangesNothing) {
  account_->SetBalance(100);
  Serve(SessionAnswer::Json(Activity(true, 3)));
  Open();
  // The balance of 100 covers the price, so the refusal can come from the backend alone.
  session_.Route("POST", "player/run-7/741", SessionAnswer::Error(409, "SOLD_OUT", "x"));
  const int notices = NoticeA();
  hub_->OnRefillClicked();
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_EQ(hub_->Counter()->remaining, 3);
  EXPECT_FALSE(OverlayOpen());
}

// A failed load, and answers that cannot be used: the overlay goes, nothing starts, no timer.
TEST_P(AttemptHubTest, UnusableAnswersLeaveThePanelUnloaded) {
  // notices is how many notices the load should add; a null warning means that no log line is
  // checked.
  struct Case {
    const char* name;
    SessionAnswer answer;
    int notices;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"server error", SessionAnswer::Error(500, "BOOM", "x"), 1, nullptr},
      {"no info part", SessionAnswer::Json(R"({"state733":{"remaining735":3}})"), 0,
       "no info or no counter part"},
      {"no counter part", SessionAnswer::Json(R"({"info733":{"id733":"r","open733":true}})"), 0,
       "no info or no counter part"},
      {"empty object", SessionAnswer::Json("{}"), 0, "no info or no counter part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    const int notices = NoticeA();
    Serve(c.answer);
    Open();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(NoticeA(), notices + c.notices);
    if (c.warning) {
      EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, c.warning));
    }
    // The answer without an info part does carry a counter of 3, yet none is kept: the two parts
    // are accepted together or not at all.
    EXPECT_FALSE(hub_->Counter());
    world_.StepFrames(3);
    EXPECT_EQ(hub_->TimerTextField()->GetText(), "");
    // Before a usable load a press is ignored. That differs from a loaded hub with no attempts,
    // where it raises the alert.
    PressStart(0);
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(LaunchSelection::Id(), "");
    Engine::Object::Destroy(hub_->GetGameObject());
    world_.Step();
  }
}

// An end time that does not read as a date and time: a warning, and the label's placeholder.
TEST_P(AttemptHubTest, AnUnreadableEndTimeShowsThePlaceholder) {
  Serve(SessionAnswer::Json(Activity(true, 1, "next tuesday")));
  Open();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "next tuesday"));
  EXPECT_FALSE(hub_->EndDateLabel()->EndTime());
  ASSERT_TRUE(hub_->Counter());
  // Only the date is lost; the rest of the answer is used as usual.
  EXPECT_EQ(hub_->Counter()->remaining, 1);
}

TEST_P(AttemptHubTest, TheLinkButtonFollowsTheBuildsLinkFlag) {
  Serve(SessionAnswer::Json(Activity(true, 1)));
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    BuildConfig::SetLinksEnabled(enabled);
    Open();
    const Engine::Ref<Engine::Button>& link =
        *hub_->FindField<Engine::Ref<Engine::Button>>("linkButton");
    EXPECT_EQ(link->GetGameObject()->ActiveSelf(), enabled);
    // Called directly, because the button is hidden in the second pass: the method itself has to
    // respect the flag. The list therefore stays at the one address opened in the first pass.
    hub_->OpenLink();
    EXPECT_EQ(urls_->Opened().size(), 1u);
    Engine::Object::Destroy(hub_->GetGameObject());
    world_.Step();
  }
  EXPECT_EQ(urls_->Opened(), (std::vector<std::string>{std::string(Texts::kLinkAddress)}));
}

}  // namespace
}  // namespace Tarv::UI
