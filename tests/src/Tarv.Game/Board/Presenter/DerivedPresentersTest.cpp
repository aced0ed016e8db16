// The player and spectator board presenters.

#include <gtest/gtest.h>

#include "tests/src/Tarv.Game/Board/Presenter/BoardFixture.h"

namespace Orlith::Testing::BoardPresenter {
namespace {

// Drives the presenters through the shared fixture and checks what reaches the panel, the
// messages, the signals and the views. A player test starts as p1, pushes a state whose acting
// unit is p1 to open the turn, then judges TryChooseAction by the message or signal it leaves
// behind. The spectator tests run another presenter type over the same kind of fixture and read
// the messages raised after BeginEnd. Messages and signals pile up within a test, so loops over
// cases clear them between rounds.
class PlayerPresenterTest : public BoardFixture {
 protected:
  void StartPlayer() {
    auto task = presenter->StartAsync("p1", TeamA(), TeamB());
    ASSERT_TRUE(Finish(task));
    ASSERT_FALSE(task.IsFaulted());
  }
  // The own turn has settled: the panel is open and the countdown runs.
  void OwnTurnWith(BoardState state) {
    // The state is taken by value, so a test can go on changing and resending its own copy.
    state.actingUnitId = "p1";
    presenter->EnqueueStateUpdate(state);
  }
};

TEST_F(PlayerPresenterTest, TheOwnTurnOpensThePanelAndStartsTheCountdown) {
  StartPlayer();
  EXPECT_FALSE(presenter->Spectating());
  OwnTurnWith({});
  // No frame is stepped after the update, so an idle presenter has to apply the state inside
  // EnqueueStateUpdate for these checks to hold.
  EXPECT_TRUE(panel.open);
  EXPECT_TRUE(presenter->InputEnabled());
  EXPECT_EQ(Slot("p1").log.Count("StartCountdown"), 1u);
  // Expiry: target choice off, the panel hidden, the end-of-turn signal raised once.
  Slot("p1").countdownTimeout();
  EXPECT_FALSE(presenter->InputEnabled());
  EXPECT_FALSE(panel.open);
  // Signals are recorded as kind, colon, detail; the end of turn has no detail, so the text stops
  // at the colon.
  EXPECT_EQ(signals, std::vector<std::string>{std::string(Texts::kEndOfTurnKind) + ":"});
}

TEST_F(PlayerPresenterTest, NoTurnIsOpenedOffTurnOrWhenTheViewBlocksIt) {
  StartPlayer();
  presenter->EnqueueStateUpdate(StateFor("e1"));
  EXPECT_FALSE(panel.open);
  Slot("p1").turnBlocked = true;
  OwnTurnWith({});
  EXPECT_FALSE(panel.open);
  // The log is not cleared between the two halves, so this zero covers the opponent's turn as well
  // as the blocked one.
  EXPECT_EQ(Slot("p1").log.Count("StartCountdown"), 0u);
}

TEST_F(PlayerPresenterTest, ASkillOneBelowItsListedCostIsRefusedWithTheResourceMessage) {
  StartPlayer();
  BoardState state;
  // 4 against the listed 5 is refused, and the same choice passes once counterB is 5, so a counter
  // equal to the cost is enough.
  state.counterB = 4;
  state.secondPairs = {{"fire", 5}};
  OwnTurnWith(state);
  BoardSkillChoice fire{"fire", 1, false, ""};
  // The result is true for the refusal here and for the accepted choice below, so it cannot tell
  // them apart; the messages and signals do.
  EXPECT_TRUE(presenter->TryChooseAction(std::string(Texts::kSkillKind), &fire))
      << "a refusal answers what the popup text answered";
  EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(Texts::kMessageResource)});
  EXPECT_TRUE(signals.empty());
  EXPECT_EQ(Slot("p1").log.Count("PauseCountdown"), 0u) << "the countdown keeps running";
  state.counterB = 5;
  OwnTurnWith(state);
  EXPECT_TRUE(presenter->TryChooseAction(std::string(Texts::kSkillKind), &fire));
  EXPECT_EQ(signals, std::vector<std::string>{std::string(Texts::kSkillKind) + ":fire"});
  EXPECT_EQ(Slot("p1").log.Count("PauseCountdown"), 1u);
}

struct LockCase {
  std::string_view kind;
  // Null means that no skill choice is passed to TryChooseAction at all.
  const char* skillId;
  bool refused;
};

TEST_F(PlayerPresenterTest, TheFirstInputLockLeavesOnlyTheExemptKinds) {
  StartPlayer();
  // The skill kind appears twice, refused for "fire" and let through for the special id, so the
  // lock has to look at the skill id as well as the kind.
  const LockCase cases[] = {
      {Texts::kBasicActionKind, nullptr, true},
      {Texts::kKindC, nullptr, true},
      {Texts::kSkillKind, "fire", true},
      {Texts::kSkillKind, Texts::kSpecialSkillId.data(), false},
      {Texts::kKindD, nullptr, false},
      {Texts::kFurtherExemptKind, nullptr, false},
  };
  for (const LockCase& c : cases) {
    BoardState state;
    state.flags[0] = true;
    // A high counter keeps the resource check from being the reason for a refusal.
    state.counterB = 100;
    OwnTurnWith(state);
    panel.open = true;  // the panel shows although locked
    messages.texts.clear();
    signals.clear();
    BoardSkillChoice skill{c.skillId ? c.skillId : "", 0, false, ""};
    presenter->TryChooseAction(std::string(c.kind), c.skillId ? &skill : nullptr);
    EXPECT_EQ(messages.texts == std::vector<std::string>{std::string(Texts::kMessageLocked)},
              c.refused)
        << c.kind << " " << (c.skillId ? c.skillId : "");
    EXPECT_EQ(signals.size(), c.refused ? 0u : 1u) << c.kind;
  }
}

struct RestrictionCase {
  // Counted from one: flag 5 sets flags[4].
  int flag;
  std::string_view kind;
  std::string_view message;
};

TEST_F(PlayerPresenterTest, RestrictionsRefuseTheirKindsWithTheirMessages) {
  StartPlayer();
  // Flag 5 is paired with three kinds and expects a different message for each, so the text
  // depends on flag and kind together.
  const RestrictionCase cases[] = {
      {5, Texts::kSkillKind, Texts::kMessageSkillsBlocked},
      {3, Texts::kSkillKind, Texts::kMessageSkillKind},
      {4, Texts::kKindC, Texts::kMessageKindCBlocked},
      {6, Texts::kKindC, Texts::kMessageKindCBlocked},
      {5, Texts::kKindC, Texts::kMessageKindCBlocked},
      {7, Texts::kBasicActionKind, Texts::kMessageAttackBlocked},
      {5, Texts::kBasicActionKind, Texts::kMessageAttackRestricted},
  };
  for (const RestrictionCase& c : cases) {
    BoardState state;
    state.flags[c.flag - 1] = true;
    state.counterB = 100;
    OwnTurnWith(state);
    messages.texts.clear();
    BoardSkillChoice skill{"fire", 0, true, "attack"};
    presenter->TryChooseAction(std::string(c.kind), &skill);
    // Comparing the whole list also proves that a refusal shows one message and not several.
    EXPECT_EQ(messages.texts, std::vector<std::string>{std::string(c.message)})
        << c.flag << " " << c.kind;
  }
}

TEST_F(PlayerPresenterTest, SettlingRaisesEndedWithAnEndRecordAndSettledWithout) {
  StartPlayer();
  presenter->EnqueueViewAction(Script({}));
  EXPECT_EQ(settled, 1);
  presenter->BeginEnd(BoardEndRecord{"left", std::string(Texts::kWinningOutcome), 12});
  world.StepFrames(3);
  ASSERT_EQ(ended.size(), 1u);
  // The 12 of the end record arrives unchanged as the second half of the pair.
  EXPECT_EQ(ended[0], (std::pair<bool, std::int32_t>{true, 12}));
  EXPECT_FALSE(presenter->HasPendingEnd());
}

TEST_F(PlayerPresenterTest, ATeamWithoutTheOwnUnitFailsAfterTheSessionStarted) {
  auto task = presenter->StartAsync("zz", TeamA(), TeamB());
  ASSERT_TRUE(Finish(task));
  // Finish reports that the task ended, which a faulted one does too; the stored error comes out
  // when Result is read.
  EXPECT_THROW(task.Result(), Engine::InvalidOperationError);
  EXPECT_TRUE(presenter->GetView("p1")) << "the session had started";
}

TEST_F(PlayerPresenterTest, ASecondPresenterDestroysItself) {
  auto second = world.CreateWith<PlayerBoardPresenter>("Second");
  // The duplicate goes away during this step, after which its reference tests false while both
  // Instance accessors still give the first presenter.
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(PlayerBoardPresenter::Instance(), presenter);
  EXPECT_EQ(BattleBoardPresenter::Instance(), Engine::Ref<BattleBoardPresenter>(presenter));
}

class SpectatorPresenterTest : public BoardFixtureT<SpectatorBoardPresenter> {};

TEST_F(SpectatorPresenterTest, WatchingAnnouncesTheWinningTeam) {
  auto task = presenter->StartAsync(
      {Party("p1", "Ann"), Companion("c1", "p1", "Cat"), Party("p2", "Bob")}, TeamB());
  ASSERT_TRUE(Finish(task));
  ASSERT_FALSE(task.IsFaulted());
  EXPECT_TRUE(presenter->Spectating());
  // No unit id was passed to StartAsync; the presenter took p1 from the first team.
  EXPECT_EQ(presenter->OwnUnitId(), "p1");
  // Settling without an end record raises nothing.
  presenter->EnqueueViewAction(Script({}));
  EXPECT_TRUE(messagesRaised.empty());
  EXPECT_EQ(settled, 0);
  presenter->BeginEnd(BoardEndRecord{"left", "win", 0});
  world.StepFrames(3);
  EXPECT_EQ(messagesRaised, std::vector<std::string>{"Ann, Bob"}) << "two names, one separator";
  EXPECT_TRUE(ended.empty());
  // Reading with at also fails if c1 was never spawned through SpawnInSlotAsync, so a missing
  // entry cannot pass as false.
  EXPECT_FALSE(source->ownCompanion.at("c1")) << "no own companion while watching";
}

TEST_F(SpectatorPresenterTest, TheSecondSideKeyNamesTeamB) {
  auto task = presenter->StartAsync({Party("p1", "Ann")}, TeamB());
  ASSERT_TRUE(Finish(task));
  presenter->BeginEnd(BoardEndRecord{"right", "win", 0});
  world.StepFrames(3);
  EXPECT_EQ(messagesRaised, std::vector<std::string>{"Eve, Fay, Gus"});
}

TEST_F(SpectatorPresenterTest, ATeamOfCompanionsOnlyFailsBeforeTheSessionStarts) {
  auto task = presenter->StartAsync({Companion("c1", "p1")}, TeamB());
  ASSERT_TRUE(Finish(task));
  EXPECT_THROW(task.Result(), Engine::InvalidOperationError);
  // An empty list means no view was even requested, unlike the player case above, where p1's view
  // exists after the failure.
  EXPECT_TRUE(source->started.empty());
}

}  // namespace
}  // namespace Orlith::Testing::BoardPresenter
