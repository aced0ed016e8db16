// The two stages of the series that are not battles, from their prefab documents over the
// loopback backend: the quiz's answers, selection and report, the memory game's puzzles,
// input, lives and report, and what a failed report or unusable puzzles leave behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Stages/AnnouncementPanel.h"
#include "Tarv.UI/Battle/Stages/MemorySequenceGame.h"
#include "Tarv.UI/Battle/Stages/QuizPanel.h"
#include "Tarv.UI/Battle/Stages/StageTexts.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Paths = Http::EndpointPaths;
namespace Texts = StageTexts;
using TestSupport::SessionAnswer;

// Shared by the quiz and the memory game, whose reports go to different paths.
const char* kReportAnswer = R"({"success":true})";

// Base for both stages: a started session plus a pending stage in the screen context. A filled
// TextC marks the stage as pending, TextA is the run named in the report, and the memory game
// reads its puzzles from TextB.
class StagesTest : public UI::Testing::SessionScreenFixture {
 protected:
  StagesTest() {
    StartSession();
    Managers::ScreenStateStore::Selection = std::make_shared<Managers::ScreenSelection>();
    Managers::ScreenStateStore::Selection->TextA = "run-7";
    Managers::ScreenStateStore::Selection->TextC = "stage-content";
  }
  // Selection is static and outlives the fixture, so a fresh one is left behind. Otherwise the
  // run, stage and puzzles of one test would still be pending in the next.
  ~StagesTest() override {
    Managers::ScreenStateStore::Selection = std::make_shared<Managers::ScreenSelection>();
  }

  template <class T>
  Engine::Ref<T> Instantiate(std::string_view path) {
    // A prefab that does not load gives an empty reference instead of a crash, so callers check
    // the result before using it.
    auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    if (!prefab) return {};
    return Engine::Object::Instantiate(prefab)->GetComponent<T>();
  }
  // Whether the navigator was asked for the hub (no scene is registered here, so the request
  // ends in the load's error line).
  bool OpenedHub() {
    // The frames let a pending scene request run into its error line. Clearing the log afterwards
    // means a second call sees new requests alone, but it also drops every other line, so log
    // checks belong before this call.
    world_.StepFrames(5);
    const bool asked = world_.Logged(Engine::LogType::Error, "Scene 'Home'");
    world_.ClearLog();
    return asked;
  }
  std::string LastReport(std::string_view path) const {
    // With nothing sent, back() would read an empty list. The empty string makes a later find fail
    // with a readable message instead.
    const auto sent = session_.Requests("POST", path);
    return sent.empty() ? std::string() : sent.back().Json;
  }
};

// ---- the quiz

class QuizTest : public StagesTest {
 protected:
  Engine::Ref<QuizPanel> OpenQuiz() {
    Engine::Ref<QuizPanel> quiz = Instantiate<QuizPanel>(std::string(Texts::kFolder) + "QuizPanel");
    // The step lets the quiz's start-up run before a test touches it.
    world_.Step();
    return quiz;
  }
  void Choose(const Engine::Ref<QuizPanel>& quiz, int option) {
    // Goes through the toggle and not the quiz's own state, so the selection changes the way a
    // click would change it. Options count from 0 here.
    quiz->OptionToggles()[static_cast<std::size_t>(option)]->Toggle()->SetIsOn(true);
  }
  // Submits one answer per question, so five answers finish the quiz. The report may still be
  // under way on return, and callers that check it settle first.
  void Answer(const Engine::Ref<QuizPanel>& quiz, const std::vector<int>& answers) {
    quiz->BeginQuiz();
    for (int answer : answers) {
      Choose(quiz, answer);
      quiz->Submit();
    }
  }
};

TEST_F(QuizTest, OnlyTheRightAnswersReportOnceWithTheAnswersAttached) {
  session_.Route("POST", std::string(Paths::kActionPanelB1073), SessionAnswer::Json(kReportAnswer));
  struct Case {
    std::vector<int> answers;
    bool pass;
  };
  // The second case differs from the right answers in the last place alone, 3 instead of 4, so one
  // mistake is enough to fail.
  for (const Case& c : {Case{{2, 3, 1, 0, 4}, true}, Case{{2, 3, 1, 0, 3}, false},
                        Case{{0, 0, 0, 0, 0}, false}}) {
    SCOPED_TRACE(c.pass);
    Engine::Ref<QuizPanel> quiz = OpenQuiz();
    ASSERT_TRUE(quiz);
    // The journal keeps growing over the cases, so the difference is compared: the first case goes
    // from 0 to 1, the second stays at 1 and gives 0.
    const std::size_t before = Sent("POST", Paths::kActionPanelB1073);
    Answer(quiz, c.answers);
    Settle();
    EXPECT_TRUE(quiz->ResultObject()->ActiveSelf());
    EXPECT_EQ(quiz->PassObject()->ActiveSelf(), c.pass);
    EXPECT_EQ(quiz->FailObject()->ActiveSelf(), !c.pass);
    EXPECT_EQ(Sent("POST", Paths::kActionPanelB1073) - before, c.pass ? 1u : 0u);
    // Option numbers count from 1 on the rows.
    EXPECT_EQ(quiz->AnswerRows()[4]->FirstLabel()->GetText(), std::string(Texts::kCorrectPrefix) + "5");
    // In the second case the chosen option 3 reads as 4, next to the correct 5.
    EXPECT_EQ(quiz->AnswerRows()[4]->SecondLabel()->GetText(),
              std::string(Texts::kChosenPrefix) + std::to_string(c.answers[4] + 1));
    EXPECT_FALSE(OverlayOpen());
    // The old panel goes, with a step to complete it, before the next case opens its own.
    Engine::Object::Destroy(quiz->GetGameObject());
    world_.Step();
  }
  // Still the passing case's report, since the two failing cases after it sent none.
  const std::string body = LastReport(Paths::kActionPanelB1073);
  EXPECT_NE(body.find(R"("a415":"run-7")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("amount415":100)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("entryNumber415":4)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("d415":null)"), std::string::npos) << body;
}

// Opened with nothing pending (no stage named in the context), the quiz goes back to the hub.
TEST_F(QuizTest, WithoutAPendingStageTheQuizReturnsToTheHub) {
  // Cleared before the quiz opens, because the pending stage is looked at during start-up.
  Managers::ScreenStateStore::Selection->TextC.clear();
  Engine::Ref<QuizPanel> quiz = OpenQuiz();
  ASSERT_TRUE(quiz);
  EXPECT_TRUE(OpenedHub());
}

TEST_F(QuizTest, OneOptionAtATimeAndSubmittingNothingAsksForOne) {
  Engine::Ref<QuizPanel> quiz = OpenQuiz();
  ASSERT_TRUE(quiz);
  quiz->BeginQuiz();
  // The label counts from 1 while QuestionIndex counts from 0.
  EXPECT_EQ(quiz->CounterLabel()->GetText(), "Question 1 / 5");
  Choose(quiz, 1);
  // Ticking option 3 has to untick option 1: the toggles exclude one another, yet all of them may
  // be off.
  Choose(quiz, 3);
  EXPECT_EQ(quiz->SelectedIndex(), 3);
  EXPECT_FALSE(quiz->OptionToggles()[1]->Toggle()->IsOn());
  EXPECT_TRUE(quiz->OptionToggles()[3]->Toggle()->IsOn());
  // Unticking the chosen option leaves nothing chosen: submit asks for one and moves nowhere.
  quiz->OptionToggles()[3]->Toggle()->SetIsOn(false);
  // -1 stands for no choice, and Submit must check for it before using the index.
  EXPECT_EQ(quiz->SelectedIndex(), -1);
  quiz->Submit();
  EXPECT_EQ(AlertMessage(), Texts::kSelectMessage);
  EXPECT_EQ(quiz->QuestionIndex(), 0);
  CloseAlert();
  // The next question starts with nothing ticked.
  Choose(quiz, 2);
  quiz->Submit();
  EXPECT_EQ(quiz->QuestionIndex(), 1);
  // The tick on option 2 must not carry over, or a second Submit would answer the new question
  // unseen.
  EXPECT_EQ(quiz->SelectedIndex(), -1);
  EXPECT_FALSE(quiz->OptionToggles()[2]->Toggle()->IsOn());
  EXPECT_EQ(quiz->QuestionLabel()->GetText(), Texts::kQuestions[1].question);
}

TEST_F(QuizTest, AFailedReportHidesTheOverlayAndShowsTheNotice) {
  session_.Route("POST", std::string(Paths::kActionPanelB1073), SessionAnswer::Error(400, "RUN_CLOSED", "x"));
  Engine::Ref<QuizPanel> quiz = OpenQuiz();
  ASSERT_TRUE(quiz);
  // All answers are right, because a failed quiz sends no report that could be refused.
  Answer(quiz, {2, 3, 1, 0, 4});
  Settle();
  // Exactly one request: a refusal is not retried.
  EXPECT_EQ(Sent("POST", Paths::kActionPanelB1073), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), 0);
  // The verdict comes from the answers and not from the server, so the refusal does not take it
  // back.
  EXPECT_TRUE(quiz->PassObject()->ActiveSelf());
}

// ---- the memory game

TEST(MemorySequenceGameRules, TwoDigitAndThePuzzleText) {
  // The border lies between 9 and 10: one digit gets a leading zero, two digits stay as they are.
  EXPECT_EQ(MemorySequenceGame::TwoDigit(7), "07");
  EXPECT_EQ(MemorySequenceGame::TwoDigit(12), "12");
  EXPECT_EQ(MemorySequenceGame::TwoDigit(9), "09");
  EXPECT_EQ(MemorySequenceGame::TwoDigit(10), "10");
  const auto parsed = MemorySequenceGame::ParsePuzzles(R"([{"sequence":[3,1],"reward":7}])");
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 1u);
  EXPECT_EQ(parsed->front().sequence, (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(parsed->front().reward, 7);
  struct Case {
    const char* text;
    bool playable;
  };
  // A playable row has one to six symbols, each from 0 to 9. The symbols 10 and -1 fall just
  // outside, seven symbols are one too many for the limit of 6 passed below, and six just fit.
  for (const Case& c : {Case{"", false}, Case{"not json", false}, Case{"[]", false},
                        Case{R"([{"sequence":[],"reward":1}])", false},
                        Case{R"([{"sequence":[10],"reward":1}])", false},
                        Case{R"([{"sequence":[-1],"reward":1}])", false},
                        Case{R"([{"sequence":[0,1,2,3,4,5,6],"reward":1}])", false},
                        Case{R"([{"sequence":[0,1,2,3,4,5],"reward":1}])", true}}) {
    SCOPED_TRACE(c.text);
    const auto puzzles = MemorySequenceGame::ParsePuzzles(c.text);
    // The && keeps an unparsed result from being dereferenced. It also leaves open whether a text
    // is turned down by the parser or by Playable.
    EXPECT_EQ(puzzles && MemorySequenceGame::Playable(*puzzles, 6), c.playable);
  }
  // The order is random, so the result is sorted before comparing: each index from 0 to 9 must
  // appear exactly once.
  std::vector<std::int32_t> shuffled = MemorySequenceGame::ShuffledIndexes();
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The game tells its intro and outcome through the announcement panel, so each test works with the
// pair: OpenGame makes both, Play enters one row, and ClickThroughAnnouncements moves past the
// lines in between.
class MemoryGameTest : public StagesTest {
 protected:
  // The game over these puzzles, its intro clicked through.
  Engine::Ref<MemorySequenceGame> OpenGame(const std::string& puzzles) {
    // The puzzles have to be in the context before the game starts, since it reads them while
    // starting.
    Managers::ScreenStateStore::Selection->TextB = puzzles;
    // The panel comes before the game, whose first lines appear on it during the step below.
    announcements_ = Instantiate<AnnouncementPanel>("UI/BattlePanels/AnnouncementPanel");
    Engine::Ref<MemorySequenceGame> game =
        Instantiate<MemorySequenceGame>(std::string(Texts::kFolder) + "MemorySequenceGame");
    world_.Step();
    ClickThroughAnnouncements();
    return game;
  }
  void ClickThroughAnnouncements() {
    // The limit of 12 keeps a panel that never closes from hanging the test. AllowNext is not
    // called here, so Next has an effect only if the permission was already given.
    for (int i = 0; i < 12 && announcements_ && announcements_->Root()->ActiveSelf(); ++i) {
      announcements_->Next();
    }
  }
  // Shows the row, waits out the countdown and presses these symbols (by symbol, found
  // through the shuffled arrangement).
  void Play(const Engine::Ref<MemorySequenceGame>& game, const std::vector<int>& symbols) {
    // A failed ASSERT in this helper leaves the helper alone; the calling test carries on.
    game->ShowSequence();
    // Time for the longest row: 0.7 for each of six symbols, a pause of 0.5 and 21 for the
    // countdown, 25.7 seconds in all. Shorter rows are ready earlier and keep waiting for input.
    ASSERT_TRUE(world_.RunForSettled(0.7 * 6 + 0.5 + 21.0));
    ASSERT_TRUE(game->AcceptingInput());
    for (int symbol : symbols) {
      // The arrangement gives the symbol under each button, while a press names the button. If it
      // starts 5, 3, then symbol 3 is pressed as button 1.
      const auto& permutation = game->Permutation();
      const auto at = std::find(permutation.begin(), permutation.end(), symbol);
      ASSERT_NE(at, permutation.end());
      game->OnSymbolPressed(static_cast<std::int32_t>(at - permutation.begin()));
    }
  }

  Engine::Ref<AnnouncementPanel> announcements_;
};

TEST_F(MemoryGameTest, PressesCountOnlyInTheInputPhaseAndOncePerButton) {
  Engine::Ref<MemorySequenceGame> game = OpenGame(R"([{"sequence":[3,7,1],"reward":7}])");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->PuzzleLabel()->GetText(), "Puzzle 1 / 1");
  game->OnSymbolPressed(0);  // before the input phase
  EXPECT_TRUE(game->Input().empty());
  game->ShowSequence();
  // 2.7 seconds: the three symbols have been shown and the countdown has just begun.
  ASSERT_TRUE(world_.RunForSettled(0.7 * 3 + 0.5 + 0.1));
  EXPECT_FALSE(game->AcceptingInput());  // the countdown runs: the buttons are locked
  game->OnSymbolPressed(0);
  EXPECT_TRUE(game->Input().empty());
  ASSERT_TRUE(world_.RunForSettled(21.0));
  ASSERT_TRUE(game->AcceptingInput());
  EXPECT_EQ(game->CountdownLabel()->GetText(), Texts::kGoText);
  // These presses name buttons, not symbols. Whether they match the row depends on the shuffle, so
  // the test looks at the count and never at the outcome.
  game->OnSymbolPressed(4);
  auto button = game->SymbolButtons()[4]->GetGameObject()->GetComponent<Engine::Button>();
  // The used button is locked at once, which is what stops a symbol from being entered twice.
  EXPECT_FALSE(button->IsInteractable());
  game->OnSymbolPressed(5);
  game->OnSymbolPressed(6);
  EXPECT_EQ(game->Input().size(), 3u);
  game->OnSymbolPressed(7);  // the row is complete
  EXPECT_EQ(game->Input().size(), 3u);
}

TEST_F(MemoryGameTest, ClearingEveryPuzzleReportsOnceWithValue100ThenTheHub) {
  session_.Route("POST", std::string(Paths::kActionPanelB1072), SessionAnswer::Json(kReportAnswer));
  Engine::Ref<MemorySequenceGame> game =
      OpenGame(R"([{"sequence":[3,7,1],"reward":7},{"sequence":[0,9],"reward":12}])");
  ASSERT_TRUE(game);
  Play(game, {3, 7, 1});
  EXPECT_TRUE(game->SuccessObject()->ActiveSelf());
  // The success mark stays for a moment before the next puzzle is set up; 2.1 seconds cover it.
  ASSERT_TRUE(world_.RunForSettled(2.1));
  EXPECT_EQ(game->PuzzleIndex(), 1);
  EXPECT_EQ(game->PuzzleLabel()->GetText(), "Puzzle 2 / 2");
  Play(game, {0, 9});
  ASSERT_TRUE(world_.RunForSettled(2.1));
  EXPECT_EQ(Sent("POST", Paths::kActionPanelB1072), 0u);  // the success line is up
  // The report starts when the success lines are clicked away, so closing the panel comes before
  // settling.
  ClickThroughAnnouncements();
  Settle();
  ASSERT_EQ(Sent("POST", Paths::kActionPanelB1072), 1u);
  const std::string body = LastReport(Paths::kActionPanelB1072);
  EXPECT_NE(body.find(R"("a415":"run-7")"), std::string::npos) << body;
  // The amount is 100 although the puzzles' rewards are 7 and 12: it is not their sum.
  EXPECT_NE(body.find(R"("amount415":100)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("extra415":null)"), std::string::npos) << body;
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(OpenedHub());
  EXPECT_EQ(game->Lives(), 3);
}

TEST_F(MemoryGameTest, TheLastLifeEndsAtTheHubWithoutARetryOrAReport) {
  session_.Route("POST", std::string(Paths::kActionPanelB1072), SessionAnswer::Json(kReportAnswer));
  Engine::Ref<MemorySequenceGame> game = OpenGame(R"([{"sequence":[3,7],"reward":7}])");
  ASSERT_TRUE(game);
  for (int life = 3; life >= 1; --life) {
    SCOPED_TRACE(life);
    // The right symbols in the wrong order, so order alone makes this a miss.
    Play(game, {7, 3});
    EXPECT_TRUE(game->MissObject()->ActiveSelf());
    EXPECT_EQ(game->Lives(), life - 1);
    // Hearts go out from the end: the first miss leaves 2 lives and changes heart 2, the last
    // leaves 0 and changes heart 0.
    auto heart = game->Hearts()[static_cast<std::size_t>(life - 1)]->GetComponent<Engine::Image>();
    EXPECT_EQ(heart->Sprite().Get(), game->LostHeart().Get());
    ASSERT_TRUE(world_.RunForSettled(2.1));
    // A retry resets the board to its ready phase; after the last life nothing does.
    EXPECT_EQ(game->ReadyObject()->ActiveSelf(), life > 1);
    EXPECT_EQ(game->MissObject()->ActiveSelf(), life == 1);
  }
  // The closing lines have to be clicked away before the game leaves for the hub.
  ClickThroughAnnouncements();
  EXPECT_TRUE(OpenedHub());
  EXPECT_EQ(Sent("POST", Paths::kActionPanelB1072), 0u);
}

TEST_F(MemoryGameTest, UnusablePuzzlesAlertAndReturnToTheHubWithoutAReport) {
  // No text, broken JSON, an empty list, and a well-formed puzzle whose symbol 12 lies outside 0
  // to 9: all four must end the same way.
  for (const char* puzzles : {"", "{oops", "[]", R"([{"sequence":[12],"reward":1}])"}) {
    SCOPED_TRACE(puzzles);
    Engine::Ref<MemorySequenceGame> game = OpenGame(puzzles);
    ASSERT_TRUE(game);
    EXPECT_EQ(AlertMessage(), Texts::kUnreadableMessage);
    EXPECT_TRUE(OpenedHub());
    game->ShowSequence();  // nothing to show: no fault
    EXPECT_EQ(Sent("POST", Paths::kActionPanelB1072), 0u);
    CloseAlert();
    // OpenGame makes a new game and a new panel each round, so both old ones are removed first. A
    // panel left over could otherwise receive the next round's lines.
    Engine::Object::Destroy(game->GetGameObject());
    Engine::Object::Destroy(announcements_->GetGameObject());
    world_.Step();
  }
}

// Opened with nothing pending (no stage named in the context), the game goes back to the hub
// before any intro line shows.
TEST_F(MemoryGameTest, WithoutAPendingStageTheGameReturnsToTheHubFirst) {
  Managers::ScreenStateStore::Selection->TextC.clear();
  // The puzzles are good, so the missing stage is the one reason left for leaving.
  Managers::ScreenStateStore::Selection->TextB = R"([{"sequence":[3],"reward":7}])";
  // Built by hand instead of with OpenGame, which would click an intro line away before the test
  // could see it.
  announcements_ = Instantiate<AnnouncementPanel>("UI/BattlePanels/AnnouncementPanel");
  Engine::Ref<MemorySequenceGame> game =
      Instantiate<MemorySequenceGame>(std::string(Texts::kFolder) + "MemorySequenceGame");
  ASSERT_TRUE(game);
  world_.Step();
  EXPECT_FALSE(announcements_->Root()->ActiveSelf());
  EXPECT_TRUE(OpenedHub());
}

// A press naming no button of the board, and a start after the last puzzle, are logged and read
// nothing past the lists.
TEST_F(MemoryGameTest, PressesAndStartsBeyondTheBoardAreLoggedAndIgnored) {
  session_.Route("POST", std::string(Paths::kActionPanelB1072), SessionAnswer::Json(kReportAnswer));
  Engine::Ref<MemorySequenceGame> game = OpenGame(R"([{"sequence":[3,1],"reward":7}])");
  ASSERT_TRUE(game);
  // A board of six buttons under a ten-symbol arrangement.
  auto* buttons = game->FindField<std::vector<Engine::Ref<IconStateView>>>("symbolButtons");
  ASSERT_TRUE(buttons && buttons->size() > 6u);
  // A copy, because the full board is put back for the second half.
  std::vector<Engine::Ref<IconStateView>> all = *buttons;
  buttons->resize(6);
  game->ShowSequence();
  ASSERT_TRUE(world_.RunForSettled(0.7 * 2 + 0.5 + 21.0));
  ASSERT_TRUE(game->AcceptingInput());
  world_.ClearLog();
  // Button 8 exists in the ten-symbol arrangement but not among the six buttons, so a check
  // against the arrangement alone would let it through.
  game->OnSymbolPressed(8);
  EXPECT_TRUE(game->Input().empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kNoSuchButtonLog));
  *buttons = all;
  // Starts the same row over. The full board is needed again because 3 or 1 may lie under one of
  // the buttons that were cut off.
  Play(game, {3, 1});
  ASSERT_TRUE(world_.RunForSettled(2.1));
  EXPECT_EQ(game->PuzzleIndex(), 1);  // past the last puzzle: the success line is up
  world_.ClearLog();
  // The index is 1 and there is one puzzle, so reading the current row would go past the end.
  game->ShowSequence();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kNoPuzzleLeftLog));
  // A few more frames, so that a sequence started in spite of the warning would run into its fault
  // here.
  world_.StepFrames(3);
}

TEST_F(MemoryGameTest, AFailedReportHidesTheOverlayAndShowsTheNotice) {
  session_.Route("POST", std::string(Paths::kActionPanelB1072), SessionAnswer::Error(400, "RUN_CLOSED", "x"));
  Engine::Ref<MemorySequenceGame> game = OpenGame(R"([{"sequence":[2],"reward":3}])");
  ASSERT_TRUE(game);
  Play(game, {2});
  ASSERT_TRUE(world_.RunForSettled(2.1));
  // The report goes out when the success lines close, so the refusal cannot arrive before this.
  ClickThroughAnnouncements();
  Settle();
  EXPECT_EQ(Sent("POST", Paths::kActionPanelB1072), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), 0);
  // After a refused report the game stays open; only an accepted one leads to the hub.
  EXPECT_FALSE(OpenedHub());
}

}  // namespace
}  // namespace Tarv::UI::Panels
