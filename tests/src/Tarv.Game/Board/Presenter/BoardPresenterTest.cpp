// The board presenter's queue, rounds, completions, results and end.

#include <gtest/gtest.h>

#include "Tarv.Core/Ui/TextHelpers.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.Game/Board/Presenter/BoardFixture.h"

namespace Orlith::Testing::BoardPresenter {
namespace {

// ---- expected completions ----

struct ExpectedCase {
  // Labels the case in the failure message, so a failing row can be found without a debugger.
  const char* name;
  BoardRound round;
  // Number of completions the presenter has to collect before it takes the round as complete.
  std::int32_t expected;
};

class ExpectedCompletionsTest : public BoardFixture {};

// A known kind contributes one completion for the actor, and a result adds one for a hit and one
// for a second reaction. The skill row gives 1 + 1 (e1 hit) + 1 (e2 second reaction) = 3. A
// defeated target adds nothing, yet a defeated actor with a hit still does, so the guard row gives
// 2. A companion actor's own hit is left out, while e2 acting on itself is counted.
TEST_F(ExpectedCompletionsTest, CountsTheActionAndEachReactingResult) {
  StartBoard();
  const ExpectedCase cases[] = {
      {"basic, no results", Round("attack", "p1", "e1", {}), 1},
      {"unknown kind, no results", Round("dance", "p1", "e1", {}), 0},
      {"unknown kind, one hit", Round("dance", "p1", "e1", {{"e1", true}}), 1},
      {"skill, hit and second reaction",
       Round("skill", "p1", "e1", {{"e1", true}, {"e2", false, false, true}}), 3},
      {"a result without hit or second reaction", Round("attack", "p1", "e1", {{"e1"}}), 1},
      {"a defeated target does not count", Round("attack", "p1", "e1", {{"e1", true, true}}), 1},
      {"a defeated actor with a hit counts", Round("guard", "p1", "e1", {{"p1", true, true}}), 2},
      {"a companion actor's own result does not count",
       Round("skill", "c1", "e1", {{"c1", true}, {"e1", true}}), 2},
      {"kind D with a hit", Round("wait", "e2", "e2", {{"e2", true}}), 2},
      {"a hit on a unit the battle lacks does not count",
       Round("attack", "p1", "e1", {{"ghost", true}, {"e1", true}}), 2},
  };
  // The count is asked for directly and no round is queued, so the rows cannot influence one
  // another.
  for (const ExpectedCase& c : cases)
    EXPECT_EQ(presenter->ExpectedCompletions(c.round), c.expected) << c.name;
}

// ---- the queue ----

class BoardQueueTest : public BoardFixture {};

// No frame is stepped in this test: a script with no rounds has no completion to wait for, so it
// settles inside the enqueue call itself and the state update behind it is applied at once.
TEST_F(BoardQueueTest, AScriptWithoutRoundsFinishesAtOnceAndTheQueueRunsOn) {
  StartBoard();
  presenter->EnqueueViewAction(Script({}));
  EXPECT_EQ(settled, 1);
  EXPECT_FALSE(presenter->ScriptPlaying());
  presenter->EnqueueStateUpdate(StateFor("e1"));
  // No turn-order track: the state settles when it is applied.
  EXPECT_FALSE(presenter->AwaitingStateSettle());
  EXPECT_EQ(presenter->QueuedActions(), 0u);
}

// The end comes last because it closes the queue: a script with a valid id and a state update are
// both dropped after it. The presenter stays busy from then on, although nothing is queued or
// playing.
TEST_F(BoardQueueTest, IgnoresScriptsWithoutIdAndEverythingAfterTheEnd) {
  StartBoard();
  // The round is playable, so the empty id is the only reason for this script to be ignored.
  presenter->EnqueueViewAction(Script({Round("attack", "p1", "e1", {})}, ""));
  presenter->EnqueueViewAction(std::nullopt);
  EXPECT_FALSE(presenter->ScriptPlaying());
  presenter->BeginEnd(BoardEndRecord{"left", "win", 3});
  presenter->EnqueueViewAction(Script({Round("attack", "p1", "e1", {})}));
  presenter->EnqueueStateUpdate(StateFor("p1"));
  EXPECT_EQ(presenter->QueuedActions(), 0u);
  EXPECT_FALSE(presenter->ScriptPlaying());
  EXPECT_TRUE(presenter->IsBusy());
}

// The first script expects two completions, p2's action and e1's hit. After e1 reports, the count
// is one of two and script two stays queued; p2's report makes it two, and p1's attack starts
// within that same call, without a frame in between.
TEST_F(BoardQueueTest, ASecondScriptWaitsForEveryCompletionOfTheFirst) {
  StartBoard();
  // p2 (a slot view without effect prefab) attacks e1: the actor and e1's reaction complete.
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {{"e1", true}})}, "one"));
  presenter->EnqueueViewAction(Script({Round("attack", "p1", "e2", {{"e2", true}})}, "two"));
  EXPECT_EQ(presenter->QueuedActions(), 1u);
  EXPECT_EQ(presenter->ExpectedTotal(), 2);
  Unit("e1").Done();
  EXPECT_EQ(presenter->QueuedActions(), 1u) << "one completion of two";
  Slot("p2").Done();
  EXPECT_EQ(presenter->QueuedActions(), 0u);
  EXPECT_TRUE(presenter->ScriptPlaying());
  EXPECT_EQ(Slot("p1").log.Count("Animation(Attack)"), 1u);
  // Only script one has settled; script two is still waiting for p1 and e2.
  EXPECT_EQ(settled, 1);
}

// Both enqueues find the popup presenter busy and ask to be called back. They must share one
// callback, because a second one would try to resume the queue twice when the popup goes idle.
TEST_F(BoardQueueTest, ThePopupPresenterHoldsTheQueueAndCallsBackOnce) {
  StartBoard();
  popup.busy = true;
  presenter->EnqueueViewAction(Script({}, "a"));
  presenter->EnqueueViewAction(Script({}, "b"));
  EXPECT_EQ(presenter->QueuedActions(), 2u);
  ASSERT_EQ(popup.kept.size(), 1u) << "the same resume callback, kept once";
  popup.BecomeIdle();
  EXPECT_EQ(presenter->QueuedActions(), 0u);
  EXPECT_EQ(settled, 2);
}

// The first round needs one completion, so p2's first report ends it. If the stray second report
// were carried over, the next round, which also expects one, would count as complete before p1 had
// acted.
TEST_F(BoardQueueTest, CompletionsInTheGapAreIgnoredAndTheNextRoundStartsHalfASecondLater) {
  StartBoard();
  presenter->EnqueueViewAction(
      Script({Round("attack", "p2", "e1", {}), Round("attack", "p1", "e2", {})}));
  Slot("p2").Done();
  EXPECT_TRUE(presenter->RoundComplete());
  Slot("p2").Done();  // a stray completion in the gap
  EXPECT_EQ(presenter->CompletedTotal(), 1);
  world.StepFrames(27);  // 0.45 s
  EXPECT_EQ(Slot("p1").log.Count("Animation(Attack)"), 0u);
  // 27 + 6 frames make 33, or 0.55 s, just past the 0.5 s gap.
  world.StepFrames(6);
  EXPECT_EQ(Slot("p1").log.Count("Animation(Attack)"), 1u);
  Slot("p1").Done();
  EXPECT_TRUE(presenter->ScriptFinished());
  EXPECT_EQ(settled, 1);
}

// An effect can raise two result moments, and both apply the round's whole result list. The
// defeated id is remembered after the first, so the second must not start the defeat animation
// again.
TEST_F(BoardQueueTest, ADefeatPlaysOnce) {
  StartBoard();
  AutoDone(true);
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {{"e1", true, true}})}, "one"));
  Slot("p2").resultsMoment();
  Slot("p2").resultsMomentB();  // the second moment applies the same results again
  EXPECT_EQ(Unit("e1").log.Count("PlayDefeat"), 1u);
  EXPECT_TRUE(presenter->DefeatedIds().count("e1"));
  EXPECT_EQ(Unit("e1").health, 0.0f);
}

// ---- the frozen-board mend ----

TEST_F(BoardQueueTest, EntriesTheBoardCannotApplyAreSkippedAndStillCounted) {
  StartBoard();
  AutoDone(true);
  // The status entries are in a deliberate order: "broken" has no separator and sits between two
  // good ones, which shows that a bad entry is skipped alone and the one after it still reaches
  // the view.
  presenter->EnqueueViewAction(Script({Round(
      "attack", "p2", "e1",
      {{"ghost", true}, {"e1", true, false, false, 0.5f, {"poison|3", "broken", "shield|9|x"}}})}));
  // ghost has no view, so its hit is no completion to wait for (none would ever come).
  EXPECT_EQ(presenter->ExpectedTotal(), 2);
  Slot("p2").resultsMoment();
  EXPECT_EQ(Unit("e1").log.Count("Status(3,status)"), 1u);
  EXPECT_EQ(Unit("e1").log.Count("StatusA(9)"), 1u);
  // Two completions are expected but only p2's is given by hand, so e1's must already have been
  // counted when the results were applied.
  Slot("p2").Done();
  EXPECT_TRUE(presenter->ScriptFinished());
  EXPECT_TRUE(world.Logged(Engine::LogType::Warning, "ghost"));
  EXPECT_TRUE(world.Logged(Engine::LogType::Warning, "broken"));
  // The queue still runs.
  presenter->EnqueueViewAction(Script({}, "next"));
  EXPECT_EQ(settled, 2);
}

// No view exists that could ever report for "nobody", so the presenter has to complete the round
// itself. The three kinds are run separately because a kind that missed this would block
// everything queued behind it.
TEST_F(BoardQueueTest, ARoundOfAMissingActorCompletesInsteadOfStoppingTheQueue) {
  StartBoard();
  const char* kinds[] = {"attack", "guard", "wait"};
  for (const char* kind : kinds) {
    // Reset for each kind, so that 1 means this script settled exactly once.
    settled = 0;
    presenter->EnqueueViewAction(Script({Round(kind, "nobody", "e1", {})}, kind));
    EXPECT_TRUE(presenter->ScriptFinished()) << kind;
    EXPECT_EQ(settled, 1) << kind;
  }
}

// ---- the end ----

TEST_F(BoardQueueTest, ASecondEndIsIgnoredAndTheEndWaitsForTheScript) {
  StartBoard();
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {})}));
  presenter->BeginEnd(BoardEndRecord{"left", "win", 7});
  presenter->BeginEnd(BoardEndRecord{"right", "lose", 1});
  world.StepFrames(10);
  EXPECT_TRUE(ended.empty()) << "the script is still playing";
  Slot("p2").Done();
  EXPECT_EQ(settled, 0) << "while ending, a finished script does not settle";
  world.StepFrames(3);
  ASSERT_EQ(ended.size(), 1u);
  // The flag follows the outcome, true for "win" and false for "lose", and the number is the value
  // of the first record.
  EXPECT_EQ(ended[0], (std::pair<bool, std::int32_t>{true, 7}));
}

// Two waits run one after the other: 2 s for the script that never completes, then up to 15 s for
// the defeat animation that never stops, 17 s in all. The checks fall at 117 frames (1.95 s), 1007
// frames (16.8 s) and 1037 frames (17.3 s).
TEST_F(BoardQueueTest, TheEndComesWithinTheTimeOutPlusTheDefeatCap) {
  StartBoard();
  Tarv::Core::WaitDiagnostics::SetTimeoutSeconds(2.0f);
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {})}));  // never completes
  Unit("e3").defeated = true;
  Unit("e3").defeatAnimating = true;  // never stops
  presenter->BeginEnd(BoardEndRecord{"left", "lose", 0});
  world.StepFrames(60 * 2 - 3);
  EXPECT_TRUE(ended.empty());
  world.StepFrames(60 * 15 - 10);
  EXPECT_TRUE(ended.empty());
  world.StepFrames(30);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_FALSE(ended[0].first);
  EXPECT_TRUE(world.Logged(Engine::LogType::Warning, std::string(Texts::kWarnSettleTimeout)));
  // The time-out is a static setting, so it is put back to zero for the tests that follow.
  Tarv::Core::WaitDiagnostics::SetTimeoutSeconds(0.0f);
}

// Zero switches the time-out off. 2400 frames are 40 s, well beyond the 17 s of the timed case,
// and the end still appears only after p2 reports.
TEST_F(BoardQueueTest, WithoutATimeOutTheEndWaitsForTheBoard) {
  StartBoard();
  Tarv::Core::WaitDiagnostics::SetTimeoutSeconds(0.0f);
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {})}));
  presenter->BeginEnd(BoardEndRecord{"left", "win", 0});
  world.StepFrames(60 * 40);
  EXPECT_TRUE(ended.empty());
  Slot("p2").Done();
  world.StepFrames(2);
  EXPECT_EQ(ended.size(), 1u);
}

// ---- time bases ----

struct TimeBaseCase {
  const char* name;
  float timeScale;
  bool roundStarts;  // the 0.5 s gap is scaled: frozen at time scale 0
  bool endShown;     // the settle wait is unscaled: it runs at time scale 0
};

// Both cases run on one board. At scale 0 the second round must not start during 60 frames, a full
// second of unscaled time, though the gap is only 0.5 s.
TEST_F(BoardQueueTest, TheRoundGapIsScaledAndTheSettleWaitIsNot) {
  const TimeBaseCase cases[] = {{"scale 1", 1.0f, true, true}, {"scale 0", 0.0f, false, true}};
  StartBoard();
  for (const TimeBaseCase& c : cases) {
    ended.clear();
    Engine::Time::SetTimeScale(1.0f);
    presenter->EnqueueViewAction(
        Script({Round("attack", "p2", "e1", {}), Round("attack", "p1", "e2", {})}, c.name));
    Engine::Time::SetTimeScale(c.timeScale);
    // p1's log keeps growing over the cases, so the check compares with the count taken before the
    // gap.
    const std::size_t before = Slot("p1").log.Count("Animation(Attack)");
    Slot("p2").Done();
    world.StepFrames(60);
    EXPECT_EQ(Slot("p1").log.Count("Animation(Attack)") > before, c.roundStarts) << c.name;
    // The frozen round has to be played before the next case: at scale 1, 40 frames (0.67 s) let
    // the gap run out, and p1 can then complete the script.
    if (!c.roundStarts) {
      Engine::Time::SetTimeScale(1.0f);
      world.StepFrames(40);
      Engine::Time::SetTimeScale(c.timeScale);
    }
    Slot("p1").Done();
    EXPECT_TRUE(presenter->ScriptFinished()) << c.name;
  }
  // The end's settle wait at time scale 0.
  Engine::Time::SetTimeScale(0.0f);
  // No script is playing here, so the defeat animation that never stops is all the end waits for.
  // 960 frames are 16 s, one more than the cap.
  Unit("e3").defeated = true;
  Unit("e3").defeatAnimating = true;
  presenter->BeginEnd(BoardEndRecord{"left", "win", 0});
  world.StepFrames(60 * 16);
  EXPECT_EQ(ended.size(), 1u) << "the 15 s cap runs on unscaled time";
  Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Orlith::Testing::BoardPresenter
