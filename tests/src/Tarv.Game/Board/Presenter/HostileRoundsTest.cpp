// Rounds and states a battle's service should never send, and the board's answer: units the
// battle does not have are skipped without holding the round, a round played again is ignored
// (and said once), and the player's turn comes back with the next state that gives it.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Debug.h"
#include "tests/src/Tarv.Game/Board/Presenter/BoardFixture.h"

namespace Orlith::Testing::BoardPresenter {
namespace {

class HostileRoundsTest : public BoardFixture {
 protected:
  void StartPlayer() {
    auto task = presenter->StartAsync("p1", TeamA(), TeamB());
    ASSERT_TRUE(Finish(task));
    ASSERT_FALSE(task.IsFaulted());
    AutoDone(true);
  }
  // Waits (in virtual time, which only the test moves) for the own turn's panel.
  bool TurnComesBack() { return world.RunUntil([&] { return panel.open; }, 5.0); }
  std::size_t Warnings(std::string_view fragment) const {
    const auto logs = world.Logs();
    return static_cast<std::size_t>(std::count_if(logs.begin(), logs.end(), [&](auto& entry) {
      return entry.type == Engine::LogType::Warning &&
             entry.text.find(fragment) != std::string::npos;
    }));
  }
};

TEST_F(HostileRoundsTest, UnknownUnitsAreSkippedAndTheNextStateGivesTheTurnBack) {
  StartPlayer();
  // A hit on a unit the battle lacks, then a round whose actor it lacks.
  presenter->EnqueueViewAction(Script({Round("guard", "p2", "p2", {{"ghost", true}}),
                                       Round("wait", "e1", "e1", {{"phantom", true, true}}),
                                       Round("attack", "nobody", "p1", {{"p1", true}})},
                                      "round-1"));
  BoardState state = StateFor("p1");
  state.units = {R{"ghost", false, false, false, 0.1f}, R{"p1", false, false, false, 0.9f}};
  state.moves = {{"ghost", 0.2f, 0.5f}, {"p1", 0.2f, 1.0f}};
  presenter->EnqueueStateUpdate(state);
  ASSERT_TRUE(TurnComesBack()) << "the round held the player's turn";
  EXPECT_TRUE(presenter->ScriptFinished());
  EXPECT_EQ(Slot("p1").log.Count("StartCountdown"), 1u);
  EXPECT_GE(Warnings(std::string(Texts::kWarnNoView) + ": ghost"), 1u);
  EXPECT_GE(Warnings(std::string(Texts::kWarnNoView) + ": nobody"), 1u);
  EXPECT_EQ(world.FailureCount(), 0u);
}

TEST_F(HostileRoundsTest, ARoundPlayedAgainIsIgnoredAndLoggedOnceWhateverItsDelay) {
  StartPlayer();
  const BoardRoundScript round = Script({Round("guard", "p2", "p2", {})}, "round-1");
  presenter->EnqueueViewAction(round);
  presenter->EnqueueStateUpdate(StateFor("p1"));
  ASSERT_TRUE(TurnComesBack());

  // Later than the client's 2 s duplicate filter, and again after that.
  world.StepFrames(180);
  presenter->EnqueueViewAction(round);
  world.StepFrames(600);
  presenter->EnqueueViewAction(round);
  EXPECT_TRUE(panel.open) << "the replay took the player's turn";
  EXPECT_FALSE(presenter->ScriptPlaying());
  EXPECT_EQ(Slot("p2").log.Count("PlayKindC"), 1u);
  EXPECT_EQ(Warnings(Texts::kWarnReplayedScript), 1u);

  // The battle goes on: the next round plays, and the next state gives the turn back.
  presenter->EnqueueViewAction(Script({Round("guard", "p2", "p2", {})}, "round-2"));
  EXPECT_FALSE(panel.open);
  presenter->EnqueueStateUpdate(StateFor("p1"));
  ASSERT_TRUE(TurnComesBack());
  EXPECT_EQ(Slot("p2").log.Count("PlayKindC"), 2u);

}

}  // namespace
}  // namespace Orlith::Testing::BoardPresenter
