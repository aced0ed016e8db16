// The series entry panels from their shipped documents over the loopback backend: what a
// loaded state shows, the course switch and its confirmation, the enter that fills the
// pending battle and asks for the mode's battle scene (which no build holds yet: the overlay
// comes down and the player stays), the claims of a cleared series, and the failures.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "Tarv.UI/Battle/Series/ModeLabelTable.h"
#include "Tarv.UI/Battle/Series/OptionPickPopup.h"
#include "Tarv.UI/Battle/Series/SeriesEntryPanel.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "tests/src/Tarv.UI/Battle/Series/SeriesFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = SeriesTexts;
using Testing::EnterJson;
using Testing::Granted;
using Testing::Opponent;
using Testing::StateJson;
using TestSupport::SessionAnswer;

// Drives the entry panels end to end: a test routes canned answers, opens a panel so that it loads
// its state, acts on it through tabs, buttons or popups, then checks the labels, the recorded
// requests and the shared records. An answer has to be routed before the action that requests it.
// The battle an enter fills in is read back from two statics, ScreenStateStore::Selection and
// OpponentTables::Pending(), and the outcome of a claim from the profile and inventory in state_.
// These, the log and the request journal outlive a single panel, so the tests that loop over cases
// reset what they are about to check.
constexpr std::string_view kDocA = "UI/Panels/Series/SeriesEntryPanelA";
constexpr std::string_view kDocB = "UI/Panels/Series/SeriesEntryPanelB";
constexpr std::string_view kDocC = "UI/Panels/Series/SeriesEntryPanelC";
// The state paths are answered as GET, the enter and claim paths below as POST. Each belongs to
// the panel of the same letter, and the numbers do not follow the letters: A loads 1065, B loads
// 1064.
constexpr std::string_view kStateA = "action-panel-b/1065";
constexpr std::string_view kStateB = "action-panel-b/1064";
constexpr std::string_view kStateC = "action-panel-b/1066";
constexpr std::string_view kEnterA = "action-panel-b/1069";
constexpr std::string_view kEnterB = "action-panel-b/1068";
constexpr std::string_view kClaimB = "action-panel-b/1076";
constexpr std::string_view kClaimC = "action-panel-b/1078";

// Writes the markers as one letter each, in order, so a whole row compares as a string: "PCLLL" is
// one passed, the second current, three locked. Passed is asked first, so a marker that is both
// passed and current reads P; '?' means that none of the three holds.
std::string States(const ModeEntryPanel& panel) {
  std::string states;
  for (const auto& marker : panel.Markers()) {
    states += marker->IsPassed() ? 'P' : marker->IsCurrent() ? 'C' : marker->IsLocked() ? 'L' : '?';
  }
  return states;
}

// Gives each test empty flags records and a clean pending battle. The base fixture's constructor
// has already started the session, so state_ can be filled here.
class SeriesEntryPanelTest : public Testing::SeriesFixture {
 protected:
  SeriesEntryPanelTest() {
    state_->Profile->FlagsA = std::make_shared<Managers::ProfileFlags>();
    state_->Profile->FlagsB = std::make_shared<Managers::ProfileFlags>();
    Managers::ScreenStateStore::Reset();
    // The pending table is static and would carry over from an earlier test; checks that it is
    // still null after a failed enter rely on this reset. The destructor clears it again for
    // whatever runs next.
    OpponentTables::Pending() = nullptr;
  }
  ~SeriesEntryPanelTest() override { OpponentTables::Pending() = nullptr; }

  // Destroys the panel and steps the world once, so that the next case does not open beside the
  // old panel. An empty reference is accepted and only the step is run.
  void Close(const Engine::Ref<ModeEntryPanel>& panel) {
    if (panel) Engine::Object::Destroy(panel->GetGameObject());
    world_.Step();
  }
};

TEST_F(SeriesEntryPanelTest, ALoadedStateShowsItsCourseMarkersStageAndCountdown) {
  const std::string kept = "Limited-time series";  // the document's text
  // One state answer and what the panel must show for it. The four flags are positional in the
  // rows: second tab usable, enter shown, claim shown, second course badge shown. parseError comes
  // last and defaults to false, so only the row with the unparsable end time sets it.
  struct Case {
    const char* name;
    StateJson state;
    std::string course, markers, title, countdown;
    bool secondTab, enter, claim, badge;
    bool parseError = false;
  };
  // A state without a course falls back to the first one, as the first row and the tab lock row
  // show. The second tab is unusable both under lockB and once all is cleared, where no lock is
  // set. An end time that does not parse leaves the document's countdown text in place.
  const std::vector<Case> cases = {
      {"no run yet", {}, "course-1", "CLLLL", "Stage 1: The Gate", kept, true, true, false, false},
      {"first course, step 2",
       {.step = 2, .inProgress = true, .cleared = 1, .course = "course-1"},
       "course-1",
       "PCLLL",
       "Stage 2: The Bridge",
       kept,
       true,
       true,
       false,
       false},
      {"second course: the countdown",
       {.step = 3, .inProgress = true, .cleared = 2, .course = "course-2"},
       "course-2",
       "PPCLL",
       "Stage 3: The Market",
       "Ends in ",
       true,
       true,
       false,
       true},
      {"second course, ended",
       {.step = 1, .end = "2000-01-01T00:00:00Z", .inProgress = true, .course = "course-2"},
       "course-2",
       "CLLLL",
       "Stage 1: The Gate",
       "Ended",
       true,
       true,
       false,
       true},
      {"second course, end time unparsable",
       {.step = 1, .end = "soon", .inProgress = true, .course = "course-2"},
       "course-2",
       "CLLLL",
       "Stage 1: The Gate",
       kept,
       true,
       true,
       false,
       true,
       true},
      {"a tab lock",
       {.lockB = true, .course = ""},
       "course-1",
       "CLLLL",
       "Stage 1: The Gate",
       kept,
       false,
       true,
       false,
       false},
      {"all cleared",
       {.step = 5, .allCleared = true, .cleared = 5, .course = "course-1"},
       "course-1",
       "PPPPP",
       "Stage 5: The Keep",
       kept,
       false,
       false,
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parse error is looked for in the log once per case; a line left by one row would
    // otherwise count for the next.
    world_.ClearLog();
    auto panel = OpenPanel<SeriesEntryPanelA>(kDocA, kStateA, c.state);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ShownCourseKey(), c.course);
    EXPECT_EQ(States(*panel), c.markers);
    EXPECT_EQ(panel->StageTitle()->GetText(), c.title);
    // rfind from position 0 tests for a prefix. The remaining time after "Ends in " depends on the
    // clock, so only the start of the label is compared.
    EXPECT_EQ(panel->CountdownLabel()->GetText().rfind(c.countdown, 0), 0u)
        << panel->CountdownLabel()->GetText();
    EXPECT_EQ(panel->CourseTabs()->SecondTab()->GetButton()->Interactable(), c.secondTab);
    EXPECT_EQ(panel->EnterButton()->GetGameObject()->ActiveSelf(), c.enter);
    EXPECT_EQ(panel->ClaimButton()->GetGameObject()->ActiveSelf(), c.claim);
    // The all-cleared object and the claim button go together, so one expected value serves both.
    EXPECT_EQ(panel->AllClearedObject()->ActiveSelf(), c.claim);
    EXPECT_EQ(panel->SecondCourseBadge()->ActiveSelf(), c.badge);
    EXPECT_EQ(world_.Logged(Engine::LogType::Error, Texts::kEndTimeParseLog), c.parseError);
    EXPECT_FALSE(OverlayOpen());
    Close(panel);
  }
}

TEST_F(SeriesEntryPanelTest, SwitchingToTheSecondCourseIsConfirmedAndBackIsRefused) {
  // The answer's run id, content key and two opponents reappear below as TextA, TextC and the
  // pending table.
  session_.Route(
      "POST", std::string(kEnterA),
      SessionAnswer::Json(EnterJson("run-7", "Stages/Trial",
                                    "[" + Opponent("wolf", 1) + "," + Opponent("boar", 2) + "]")));
  auto panel = OpenPanel<SeriesEntryPanelA>(
      kDocA, kStateA, {.step = 2, .inProgress = true, .cleared = 1, .course = "course-1"});
  ASSERT_TRUE(panel);
  // Selecting a tab changes only what is shown. The run stays on the first course at step 2, which
  // is why the enter below has to ask first.
  panel->CourseTabs()->SelectSecond();
  // The other course shows only its first stage.
  EXPECT_EQ(States(*panel), "CLLLL");
  EXPECT_EQ(panel->StageTitle()->GetText(), "Stage 1: The Gate");

  // Closed unconfirmed: nothing is sent.
  panel->OnEnterClicked();
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(Dialog()->Message()->GetText(), Texts::kSwitchMessage);
  Dialog()->Close();
  // Gives a wrongly sent request time to reach the journal; a count of zero taken at once would
  // prove little.
  world_.RunForSettled(0.5);
  EXPECT_EQ(Sent("POST", kEnterA), 0u);

  panel->OnEnterClicked();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kEnterA) == 1; }, 10));
  // Opened steps ten frames, looks for the scene's error line and then clears the whole log. It
  // can be asked once per request, and log checks that need earlier lines must come before it.
  EXPECT_TRUE(Opened("ModeBattle2"));
  // Matches the two fields as adjacent text, so their order and the lack of spaces in the body
  // count too.
  EXPECT_NE(LastBody("POST", kEnterA).find(R"("text1071":"course-2","flag1071":true)"),
            std::string::npos)
      << LastBody("POST", kEnterA);
  const Managers::ScreenSelection& pending = *Managers::ScreenStateStore::Selection;
  EXPECT_EQ(pending.TextA, "run-7");
  EXPECT_EQ(pending.TextC, "Stages/Trial");
  EXPECT_TRUE(pending.Flag);
  ASSERT_TRUE(OpponentTables::Pending());
  EXPECT_EQ(OpponentTables::Pending()->size(), 2u);
  EXPECT_EQ(OpponentTables::Pending()->at("wolf")->MaxHp, 1);
  // The battle scene is not in the build: the overlay is down and the panel still there.
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(panel);
  Close(panel);

  // A run on the second course refuses the first: an alert, no request.
  session_.ClearJournal();
  panel = OpenPanel<SeriesEntryPanelA>(kDocA, kStateA,
                                       {.step = 1, .inProgress = true, .course = "course-2"});
  // Here the run is on the second course, so choosing the first is the refused direction. The
  // enter is answered by an alert instead of the confirmation dialog.
  panel->CourseTabs()->SelectFirst();
  panel->OnEnterClicked();
  EXPECT_EQ(AlertMessage(), Texts::kSwitchRefusedMessage);
  EXPECT_FALSE(DialogOpen());
  world_.RunForSettled(0.5);
  // Zero holds only because the journal was cleared before this half; the confirmed switch above
  // had already sent one POST to the same path.
  EXPECT_EQ(Sent("POST", kEnterA), 0u);
  CloseAlert();
  Close(panel);
}

TEST_F(SeriesEntryPanelTest, RepeatedOpponentKeysFailModeAAndKeepTheFirstInModeB) {
  // The same key with 1 and 9 hit points tells the outcomes apart: a table that kept the last
  // entry would hold 9, one that keeps the first holds 1.
  const std::string twice = "[" + Opponent("wolf", 1) + "," + Opponent("wolf", 9) + "]";
  session_.Route("POST", std::string(kEnterA), SessionAnswer::Json(EnterJson("run-a", "S", twice)));
  session_.Route("POST", std::string(kEnterB), SessionAnswer::Json(EnterJson("run-b", "S", twice)));

  auto a = OpenPanel<SeriesEntryPanelA>(kDocA, kStateA, {});
  a->OnEnterClicked();
  Settle();
  // The request does go out and is answered; mode A fails on the answer's content, before any
  // scene is asked for or a table becomes pending.
  EXPECT_EQ(Sent("POST", kEnterA), 1u);
  EXPECT_FALSE(Opened("ModeBattle2"));
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OpponentTables::Pending());
  EXPECT_FALSE(OverlayOpen());
  // The notice is hidden before mode B runs in the same world.
  HideNotices();
  Close(a);

  auto b = OpenPanel<SeriesEntryPanelB>(kDocB, kStateB, {});
  b->OnEnterClicked();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kEnterB) == 1; }, 10));
  EXPECT_TRUE(Opened("ModeBattle3"));
  ASSERT_TRUE(OpponentTables::Pending());
  // Two entries came in and one is left, with the first one's hit points: mode B drops the repeat
  // and still starts the battle.
  EXPECT_EQ(OpponentTables::Pending()->size(), 1u);
  EXPECT_EQ(OpponentTables::Pending()->at("wolf")->MaxHp, 1);
  EXPECT_FALSE(Managers::ScreenStateStore::Selection->Flag);
  EXPECT_FALSE(OverlayOpen());
  Close(b);
}

// Mode B's two alternative scenes are both the memory game: each gets the answer's scene text
// (its puzzles) as the pending second text, the battle id and the content key, and no
// opponent table.
TEST_F(SeriesEntryPanelTest, ModeBsAlternativeScenesGetTheirPuzzles) {
  // In a raw string the backslashes stay as written, so this is already escaped for use inside a
  // JSON string. Once the answer is decoded they are gone, which is why TextB is compared with
  // plain quotes below.
  const std::string puzzles = R"([{\"sequence\":[1,2,3],\"reward\":4}])";
  for (const std::string_view scene :
       {Texts::kModeBFirstAlternativeScene, Texts::kModeBSecondAlternativeScene}) {
    SCOPED_TRACE(std::string(scene));
    session_.ClearJournal();
    // Both scenes expect the same puzzles, so text left by the first pass would hide a missing
    // write in the second.
    Managers::ScreenStateStore::Selection->TextB.clear();
    OpponentTables::Pending() = nullptr;
    std::string answer = EnterJson("run-m", scene);
    // EnterJson ends in a closing brace; inserting at size - 1 puts the extra field just before
    // it, giving ..."opponents742":[],"sceneText742":"..."}.
    answer.insert(answer.size() - 1, R"(,"sceneText742":")" + puzzles + "\"");
    session_.Route("POST", std::string(kEnterB), SessionAnswer::Json(answer));
    auto panel = OpenPanel<SeriesEntryPanelB>(kDocB, kStateB, {});
    ASSERT_TRUE(panel);
    panel->OnEnterClicked();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kEnterB) == 1; }, 10));
    EXPECT_TRUE(Opened(scene));
    const Managers::ScreenSelection& pending = *Managers::ScreenStateStore::Selection;
    EXPECT_EQ(pending.TextA, "run-m");
    EXPECT_EQ(pending.TextC, scene);
    EXPECT_EQ(pending.TextB, R"([{"sequence":[1,2,3],"reward":4}])");
    // The answer does carry an opponents list, an empty one, and the pending table must still stay
    // null.
    EXPECT_FALSE(OpponentTables::Pending());
    EXPECT_FALSE(OverlayOpen());
    Close(panel);
  }
}

TEST_F(SeriesEntryPanelTest, AClearedSeriesClaimsItsItemsThenSetsTierAndFlag) {
  // One claim answer and what must be left afterwards: the reward lines, the amounts held of both
  // items, the tier in NumberA, and whether the claim fails.
  struct Case {
    const char* name;
    std::string granted;
    std::string course;
    std::size_t lines;
    std::int64_t s1, s2;
    std::int32_t tier;  // -1: unchanged
    bool fails;
    bool flags = true;  // whether the profile has the series' flags record
  };
  // The first course sets tier 1, the second tier 2. In the failing row the item before the
  // unknown one has already been granted and stays, so s1 is 1 although tier and flag are
  // unchanged.
  const std::vector<Case> cases = {
      {"empty list, first course", "[]", "course-1", 0, 0, 0, 1, false},
      {"two items, second course",
       "[" + Granted("item", "s1", 2) + "," + Granted("item", "s2", 1) + "]", "course-2", 2, 2, 1,
       2, false},
      {"a missing definition fails after the first",
       "[" + Granted("item", "s1", 1) + "," + Granted("item", "nothing", 1) + "]", "course-1", 0, 1,
       0, -1, true},
      {"no flags record: the granted claim stands", "[" + Granted("item", "s1", 1) + "]",
       "course-1", 1, 1, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 7 is a tier neither course sets, so an unchanged value can be told from a written one.
    state_->Profile->NumberA = 7;
    state_->Profile->FlagsB = c.flags ? std::make_shared<Managers::ProfileFlags>() : nullptr;
    // Starts as true so that the clearing shows: after a successful claim it must be false, after
    // a failed one still true.
    if (c.flags) state_->Profile->FlagsB->First = true;
    // The inventory is shared by all rows. Without emptying it, the 2 of s1 from the second row
    // would add to the 1 of the third and Held would give 3.
    state_->Inventory->RemoveById(std::string("s1"), "item", Held("s1"));
    state_->Inventory->RemoveById(std::string("s2"), "item", Held("s2"));
    session_.Route("POST", std::string(kClaimB), SessionAnswer::Json(c.granted));
    auto panel = OpenPanel<SeriesEntryPanelB>(
        kDocB, kStateB, {.step = 4, .allCleared = true, .cleared = 4, .course = c.course});
    EXPECT_EQ(panel->StageTitle()->GetText(), std::string(UI::ModeLabelTable::Get(4).title));
    panel->ClaimButton()->Press();
    if (!c.fails) {
      // The dialog may not exist yet when the wait begins, so the reference is tested before its
      // object. It opens for an empty list as well, with 0 lines.
      ASSERT_TRUE(world_.RunUntilRealTime(
          [&] { return RewardDialog() && RewardDialog()->GetGameObject()->ActiveSelf(); }, 10));
      // Has to be read before Close, because RewardLines gives 0 for an inactive dialog.
      EXPECT_EQ(RewardLines(), c.lines);
      RewardDialog()->Close();
    }
    Settle();
    EXPECT_EQ(Held("s1"), c.s1);
    EXPECT_EQ(Held("s2"), c.s2);
    EXPECT_EQ(state_->Profile->NumberA, c.tier < 0 ? 7 : c.tier);
    // The last row has no flags record, so there is nothing to read through the pointer.
    if (c.flags) {
      EXPECT_EQ(state_->Profile->FlagsB->First, c.fails);
    }
    // After a failure the claim button stays, so the player can press it again; after a success it
    // is hidden.
    EXPECT_EQ(panel->ClaimButton()->GetGameObject()->ActiveSelf(), c.fails);
    // A failure ends in the error handler after the runner's error line.
    EXPECT_EQ(world_.Logged(Engine::LogType::Error, "series claim"), c.fails);
    EXPECT_FALSE(OverlayOpen());
    HideNotices();
    // The failing row leaves a "series claim" error line, which would make the successful row
    // after it look failed.
    world_.ClearLog();
    Close(panel);
  }
}

TEST_F(SeriesEntryPanelTest, AFailedLoadLeavesOnlyTheWayBack) {
  session_.Route("GET", std::string(kStateA), SessionAnswer::Error(500, "E", "down"));
  // Instantiated directly, because OpenPanel would route a good state over the 500 answer set
  // above.
  auto panel = Instantiate<SeriesEntryPanelA>(kDocA);
  world_.Step();
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(panel->GetState());
  // Without a state the enter does nothing and a course change only locks the markers.
  panel->OnEnterClicked();
  panel->CourseTabs()->SelectSecond();
  EXPECT_EQ(States(*panel), "LLLLL");
  world_.RunForSettled(0.5);
  // The enter was pressed without a state, so no request may have gone out even after the wait.
  EXPECT_EQ(Sent("POST", kEnterA), 0u);
  HideNotices();
}

// The state's step 9 lies past the last of the eight markers. The eighth stays current rather than
// passed, even with 8 cleared, and the title comes from index 7, the eighth stage.
TEST_F(SeriesEntryPanelTest, ModeCMarksItsLastStepAndClampsTheStage) {
  auto panel = OpenPanel<SeriesEntryPanelC>(
      kDocC, kStateC, {.step = 9, .inProgress = true, .cleared = 8, .course = "course-1"});
  ASSERT_TRUE(panel);
  EXPECT_EQ(States(*panel), "PPPPPPPC");
  EXPECT_EQ(panel->Markers().back()->Label()->GetText(), "33%");
  EXPECT_EQ(panel->StageTitle()->GetText(), std::string(Texts::kModeCStages[7].title));
  // No result pending: the claim button stays hidden.
  EXPECT_FALSE(panel->ClaimButton()->GetGameObject()->ActiveSelf());
  Close(panel);
}

TEST_F(SeriesEntryPanelTest, ModeCClaimsThroughTheOptionPickAndShowsTheResult) {
  // One claim answer and its outcome. badge is the id expected in the profile's TextB, and records
  // counts the item records the panel keeps until its result view is closed.
  struct Case {
    const char* name;
    std::string granted;
    std::string course;
    std::int32_t tier;
    std::string badge;
    std::int64_t s1;
    std::size_t records;
  };
  // The second row grants a badge by another id, and the profile must hold the badge's own id. In
  // the third, the unknown item is skipped rather than failing the claim as in mode B: s1 still
  // arrives, the badge is set and one record is kept.
  const std::vector<Case> cases = {
      {"badge only", "[" + Granted("badge", "badge-flame", 1) + "]", "course-1", 5, "badge-flame",
       0, 0},
      {"a badge granted by its grant id", "[" + Granted("badge", "grant-badge-blaze", 1) + "]",
       "course-1", 5, "badge-blaze", 0, 0},
      {"items beside the badge, one missing",
       "[" + Granted("item", "s1", 3) + "," + Granted("item", "nothing", 1) + "," +
           Granted("badge", "badge-spark", 1) + "]",
       "course-2", 6, "badge-spark", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 2 matches neither expected tier, 5 or 6, and TextB starts empty, so both checks below prove
    // a write.
    state_->Profile->NumberA = 2;
    state_->Profile->TextB.reset();
    state_->Profile->FlagsC = std::make_shared<Managers::ProfileFlags>();
    state_->Profile->FlagsC->First = true;
    state_->Inventory->RemoveById(std::string("s1"), "item", Held("s1"));
    // The count of exactly one claim is per row, so earlier rows' requests must be gone.
    session_.ClearJournal();
    session_.Route("POST", std::string(kClaimC), SessionAnswer::Json(c.granted));
    // A cleared series with its result pending opens the option pick as it loads.
    auto panel = OpenPanel<SeriesEntryPanelC>(
        kDocC, kStateC, {.step = 8, .allCleared = true, .cleared = 8, .course = c.course});
    auto popup = registry_->GetByName<OptionPickPopup>(PopupNames::kOptionPickPopup);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->GetGameObject()->ActiveSelf());
    popup->Pick(2);
    popup->Pick(3);  // closed already: no second claim
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return panel->ResultView()->ActiveSelf(); }, 10));
    EXPECT_EQ(Sent("POST", kClaimC), 1u);
    // The body carries the player's pick, so it is the same in every row. The badge stored in the
    // profile follows the answer instead: the second row sends badge-flame and ends with
    // badge-blaze.
    EXPECT_NE(LastBody("POST", kClaimC).find("\"badge-flame\""), std::string::npos);
    EXPECT_EQ(state_->Profile->NumberA, c.tier);
    EXPECT_EQ(state_->Profile->TextB.value_or(""), c.badge);
    // A successful claim swaps the two flags: the first goes from true to false and the second
    // becomes true.
    EXPECT_FALSE(state_->Profile->FlagsC->First);
    EXPECT_TRUE(state_->Profile->FlagsC->Second);
    EXPECT_EQ(Held("s1"), c.s1);
    // Checked while the result view is still open, since closing it empties the list.
    EXPECT_EQ(panel->KeptRecords().size(), c.records);
    EXPECT_FALSE(OverlayOpen());
    // The close button comes after 4.5 s; closing shows the kept records.
    EXPECT_FALSE(panel->ResultCloseButton()->GetGameObject()->ActiveSelf());
    world_.RunForSettled(5.0);
    ASSERT_TRUE(panel->ResultCloseButton()->GetGameObject()->ActiveSelf());
    panel->OnResultClosed();
    EXPECT_FALSE(panel->ResultView()->ActiveSelf());
    EXPECT_TRUE(panel->KeptRecords().empty());
    // The reward dialog opens even when no record was kept; the two badge-only rows expect it with
    // 0 lines.
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] { return RewardDialog() && RewardDialog()->GetGameObject()->ActiveSelf(); }, 10));
    EXPECT_EQ(RewardLines(), c.records);
    RewardDialog()->Close();
    Close(panel);
  }
}

}  // namespace
}  // namespace Tarv::UI::Panels
