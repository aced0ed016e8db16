// The turn flow: turn start, lost turns, the down path, the leader's command phase and its
// countdown, the automatic actor's target and pause, step completion and the escape.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/BattleBusEvents.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Battle/ControllerTestFixture.h"
#include "tests/src/Tarv.Game/Battle/RecordingSeams.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
using Tarv::Core::GameEventHub;

class BattleTurnsTest : public ControllerTest {
 protected:
  void SetUp() override {
    AddLeader();
    ally_ = &AddAlly();
    first_ = &AddOpponent();
    second_ = &AddOpponent();
    StartBattle();
  }
  // After the turn start's 0.6 s pause the leader's command phase is open.
  void RunToCommandPhase() {
    StartTurnOf(*leader_);
    ASSERT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }), 0.0);
  }
  FakeUnit* ally_ = nullptr;
  FakeUnit* first_ = nullptr;
  FakeUnit* second_ = nullptr;
};

TEST_F(BattleTurnsTest, TheStartAimsAtTheFirstOpponent) {
  EXPECT_EQ(controller_->SelectedTargetId(), first_->Id);
  EXPECT_EQ(controller_->CurrentTargetId(), "") << "no action has aimed yet";
}

TEST_F(BattleTurnsTest, ABattleWithoutOpponentsDoesNotStart) {
  controller_->ResetBattle();
  controller_->SetPlayerParty(party_);
  controller_->SetOpponents({});
  Engine::Task<void> begin = controller_->BeginBattleAsync();
  world_.RunUntil([&] { return begin.IsCompleted(); }, 5.0);
  ASSERT_TRUE(begin.IsCompleted());
  EXPECT_TRUE(begin.IsFaulted()) << "a clear error, no crash";
}

// The observers hear a battle unit's status changes from the table: given, counted down at
// the unit's turn start, gone; a unit that is not in the battle is not theirs to hear.
TEST_F(BattleTurnsTest, TheObserversHearTheStatusChangesOfTheBattlesUnits) {
  CallLog log;
  RecordingObserver observer(log);
  controller_->Seams().Observers().Add(&observer);
  const std::string haste(Keys::HasteBuff);
  table_->ApplyBuff(ally_->Id, haste, 1, 50.0f, "", std::nullopt, "", "");
  table_->InitUnit("stranger");
  table_->ApplyBuff("stranger", haste, 1, 50.0f, "", std::nullopt, "", "");
  StartTurnOf(*ally_);
  table_->RemoveBuff(ally_->Id, haste);
  controller_->Seams().Observers().Remove(&observer);
  std::vector<std::string> statuses;
  for (const auto& line : log) {
    if (line.rfind("status:", 0) == 0) statuses.push_back(line);
  }
  const std::string prefix = "status:" + ally_->Id + "|" + haste + "|";
  EXPECT_EQ(statuses, (std::vector<std::string>{prefix + "2", prefix + "1", prefix + "0"}));
}

// The flagged presentation's bus events reach the controller while it is enabled: for the
// intro's flag key the start hides every opponent and the end shows the standing ones again;
// another key, an event whose object is gone, or a disabled controller change nothing.
// The leader's first turn plays its intro: the intro effect is spawned while the leader is out
// of view, the leader comes back when the effect ends, and the command phase opens 0.3 s
// later; the leader's next turn has no intro.
TEST_F(BattleTurnsTest, TheLeadersFirstTurnPlaysTheIntroEffectOnce) {
  auto figureObject = world_.CreateObject("Leader figure");
  figureObject->GetTransform()->SetParent(leader_->GetTransform(), false);
  leader_->SetFigure(figureObject->AddComponent<RecordingFigure>());
  auto prefab = world_.CreateObject("Intro effect");
  prefab->SetActive(false);
  prefab->AddComponent<Tarv::Game::EffectDriver>()->SetDelays(0.2f, 1.0f);
  controller_->AddLoadedAsset(std::string(Keys::IntroSkillId), false,
                              Engine::Ref<Engine::Object>(prefab.Get()));
  auto state = world_.CreateObject("Intro state");
  controller_->SetIntroState(Engine::Ref<Engine::Object>(state.Get()));
  ASSERT_TRUE(controller_->ShouldPlayIntro(leader_->GetId()));

  StartTurnOf(*leader_);
  ASSERT_GE(SecondsUntil([&] { return !figureObject->ActiveSelf(); }, 2.0), 0.0)
      << "the leader steps out of view for its intro";
  const auto played =
      Engine::Object::FindObjectsByType<Tarv::Game::EffectDriver>(Engine::FindObjectsInactive::Include);
  EXPECT_EQ(played.size(), 2u) << "one intro effect spawned beside the prefab";
  const double opened = SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }, 5.0);
  EXPECT_GT(opened, 1.2) << "the effect's 1 s and the 0.3 s after it";
  EXPECT_LT(opened, 1.5);
  EXPECT_TRUE(figureObject->ActiveSelf());
  EXPECT_FALSE(controller_->ShouldPlayIntro(leader_->GetId()));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Without the intro's state (another special key) or without its effect the turn goes on as
// any other.
TEST_F(BattleTurnsTest, WithoutTheIntroItsStepGoesStraightOn) {
  controller_->SetIntroState(nullptr);
  EXPECT_FALSE(controller_->ShouldPlayIntro(leader_->GetId()));
  auto state = world_.CreateObject("Intro state");
  controller_->SetIntroState(Engine::Ref<Engine::Object>(state.Get()));
  ASSERT_TRUE(controller_->ShouldPlayIntro(leader_->GetId()));
  StartTurnOf(*leader_);
  // No intro prefab loaded: the step completes at once, 0.3 s and the usual pause later.
  const double opened = SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }, 5.0);
  EXPECT_GT(opened, 0.0);
  EXPECT_LT(opened, 1.0);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BattleTurnsTest, TheIntroBusEventsHideAndShowTheOpponents) {
  second_->Defeated = true;
  auto source = world_.CreateObject("Intro presentation");
  const std::string intro(Keys::IntroSkillId);
  const auto visuals = [](const FakeUnit& unit) {
    std::vector<std::string> calls;
    for (const auto& call : unit.Calls) {
      if (call == "ShowVisual" || call == "HideVisual") calls.push_back(call);
    }
    return calls;
  };
  struct Case {
    const char* name;
    std::function<void()> publish;
    std::vector<std::string> first;
    std::vector<std::string> second;
  };
  const Engine::Ref<Engine::Object> object(source.Get());
  const Case cases[] = {
      {"start",
       [&] {
         Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::FlaggedEventB{object, intro});
       },
       {"HideVisual"},
       {"HideVisual"}},
      {"end: only the standing one",
       [&] {
         Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::FlaggedEventA{object, intro});
       },
       {"ShowVisual"},
       {}},
      {"another key",
       [&] {
         Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::FlaggedEventB{object, "other"});
       },
       {},
       {}},
      {"no object",
       [&] {
         Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::FlaggedEventB{{}, intro});
       },
       {},
       {}},
      {"disabled",
       [&] {
         controller_->SetEnabled(false);
         Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::FlaggedEventB{object, intro});
         controller_->SetEnabled(true);
       },
       {},
       {}},
      {"enabled again, subscribed once",
       [&] {
         Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::FlaggedEventB{object, intro});
       },
       {"HideVisual"},
       {"HideVisual"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    first_->Calls.clear();
    second_->Calls.clear();
    c.publish();
    EXPECT_EQ(visuals(*first_), c.first);
    EXPECT_EQ(visuals(*second_), c.second);
  }
}

TEST_F(BattleTurnsTest, AnIncapacitatedUnitLosesItsTurn) {
  struct Case {
    const char* name;
    std::string_view key;
    float value;
  };
  const Case cases[] = {
      {"incapacitating debuff", Keys::IncapacitatingDebuffA, 1.0f},
      {"restricting debuff", Keys::RestrictingDebuff, 1.0f},
      {"scaled debuff at exactly 2", Keys::HpScaledDebuff, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debuff(*ally_, c.key, c.value, 3);
    StartTurnOf(*ally_);
    EXPECT_TRUE(timeline_->Paused());
    const double lost = SecondsUntil([&] { return !timeline_->Paused(); }, 5.0);
    EXPECT_NEAR(lost, 0.4, kFrame * 1.5);
    EXPECT_EQ(controller_->StepsDone(), 0);
    EXPECT_EQ(controller_->StepsExpected(), 0);
    timeline_->Pause();
    table_->RemoveDebuff(ally_->Id, std::string(c.key));
  }
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

// The command panel of slot 12, recording what the controller asks of it.
class RecordingCommandPanel final : public Tarv::Core::IFeaturePanelSlot {
 public:
  bool AllowsRestrictedTurn() override {
    calls.push_back("allows?");
    return allows;
  }
  void SetOpen(bool open) override { calls.push_back(open ? "open" : "close"); }
  bool allows = false;
  std::vector<std::string> calls;
};

// The leader's turn closes the panel first; a restricted leader acts only when the panel
// allows it (then the panel opens and the command phase follows), else it loses the turn, as
// it does without a panel. Nobody else's turn touches the panel.
TEST_F(BattleTurnsTest, TheCommandPanelIsClosedAtTheLeadersTurnAndMayAllowARestrictedOne) {
  struct Case {
    const char* name;
    bool withPanel;
    bool allows;
    bool leader;
    std::vector<std::string> calls;
    bool acts;
  };
  // Every case is a restricted turn; the one the panel allows comes last, since the leader's
  // command phase then stays open.
  const Case cases[] = {
      {"not allowed", true, false, true, {"close", "allows?"}, false},
      {"no panel", false, true, true, {}, false},
      {"another unit", true, true, false, {}, false},
      {"allowed", true, true, true, {"close", "allows?", "open"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = std::make_shared<RecordingCommandPanel>();
    panel->allows = c.allows;
    Tarv::Core::SceneReferenceRegistry::SetSlot12(
        c.withPanel ? Tarv::Core::SlotRef<Tarv::Core::IFeaturePanelSlot>(panel) : nullptr);
    const Tarv::DataGame::BattleUnit& unit =
        c.leader ? static_cast<const Tarv::DataGame::BattleUnit&>(*leader_) : *ally_;
    Debuff(unit, Keys::RestrictingDebuff, 1.0f, 3);
    StartTurnOf(unit);
    if (c.acts) {
      EXPECT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }, 2.0), 0.0);
    } else {
      EXPECT_GT(SecondsUntil([&] { return !timeline_->Paused(); }, 2.0), 0.0) << "the turn is lost";
      EXPECT_FALSE(controller_->IsCommandPhaseOpen());
      timeline_->Pause();
    }
    EXPECT_EQ(panel->calls, c.calls);
    table_->RemoveDebuff(unit.GetId(), std::string(Keys::RestrictingDebuff));
  }
  Tarv::Core::SceneReferenceRegistry::SetSlot12(nullptr);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleTurnsTest, DamageOverTimeKillsAtTheTurnStartAndTheUnitDoesNotAct) {
  Debuff(*first_, Keys::AfflictionB, 100.0f, 3, "", Keys::PercentMode);
  StartTurnOf(*first_);
  EXPECT_TRUE(first_->Defeated);
  EXPECT_EQ(controller_->StepsExpected(), 1) << "the defeat animation is the turn's one step";
  EXPECT_NE(std::find(first_->Calls.begin(), first_->Calls.end(), "PlayDefeat"),
            first_->Calls.end());
  EXPECT_EQ(controller_->SelectedTargetId(), second_->Id) << "the selection moved on";
  EXPECT_FALSE(controller_->Finished()) << "another opponent stands";
  world_.StepFrames(90);
  EXPECT_TRUE(timeline_->Paused()) << "no action was scheduled";

  // The defeat animation ends: the turn ends and the gauge runs on.
  controller_->CompleteStep(first_->Id);
  EXPECT_FALSE(timeline_->Paused());
  EXPECT_EQ(controller_->StepsExpected(), 0);
  EXPECT_EQ(controller_->OpponentDamage(), 1000);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleTurnsTest, TheLastOpponentFallingAtItsTurnStartWinsTheBattle) {
  second_->Defeated = true;
  Debuff(*first_, Keys::AfflictionB, 100.0f, 3, "", Keys::PercentMode);
  StartTurnOf(*first_);
  EXPECT_TRUE(controller_->Finished());
  EXPECT_TRUE(Finishes.empty()) << "told when the defeat animation ends";
  controller_->CompleteStep(first_->Id);
  ASSERT_EQ(Finishes.size(), 1u);
  EXPECT_EQ(Finishes.front(), std::make_pair(std::string(Keys::WinResult), std::int64_t{1000}));
  controller_->CompleteStep(first_->Id);  // a late step changes nothing
  world_.StepFrames(30);
  EXPECT_EQ(Finishes.size(), 1u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleTurnsTest, TheLeadersCommandPhase) {
  std::vector<int> events;
  const auto record = [&](int n) {
    return GameEventHub::Handler([&events, n] { events.push_back(n); });
  };
  const GameEventHub::Handler on8 = record(8);
  const GameEventHub::Handler on6 = record(6);
  const GameEventHub::Handler on1 = record(1);
  GameEventHub::AddEvent8(on8);
  GameEventHub::AddEvent6(on6);
  GameEventHub::AddEvent1(on1);
  struct Unhook {
    const GameEventHub::Handler& a;
    const GameEventHub::Handler& b;
    const GameEventHub::Handler& c;
    ~Unhook() {
      GameEventHub::RemoveEvent8(a);
      GameEventHub::RemoveEvent6(b);
      GameEventHub::RemoveEvent1(c);
    }
  } unhook{on8, on6, on1};
  StartTurnOf(*leader_);
  EXPECT_FALSE(controller_->IsCommandPhaseOpen()) << "not during the turn start's pause";
  const double pause = SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); });
  EXPECT_NEAR(pause, 0.6, kFrame * 1.5);
  EXPECT_EQ(events, (std::vector<int>{8, 6, 1}));
  EXPECT_TRUE(leader_->IsTurnTimerRunning());
  EXPECT_TRUE(controller_->IsPlayerLeaderTurn());

  // The player taps the second opponent: it becomes the selected and the current target.
  controller_->SelectTarget(*second_);
  EXPECT_EQ(controller_->SelectedTargetId(), second_->Id);
  EXPECT_EQ(controller_->CurrentTargetId(), second_->Id);
  first_->Defeated = false;
  second_->Defeated = true;
  controller_->SelectTarget(*first_);
  EXPECT_EQ(controller_->SelectedTargetId(), first_->Id);
}

TEST_F(BattleTurnsTest, TheCountdownRunsOutWithoutAStep) {
  RunToCommandPhase();
  const double countdown = SecondsUntil([&] { return !timeline_->Paused(); }, 25.0);
  EXPECT_NEAR(countdown, 20.0, kFrame * 2.5);
  EXPECT_FALSE(controller_->IsCommandPhaseOpen()) << "a late command finds the phase closed";
  EXPECT_EQ(controller_->StepsDone(), 0);
  EXPECT_EQ(controller_->StepsExpected(), 0);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleTurnsTest, NoCountdownWhileEitherFlagIsSet) {
  for (const bool timerOff : {true, false}) {
    SCOPED_TRACE(timerOff ? "command timer off" : "units kept alive");
    Tarv::Managers::SessionValues::SetCommandTimerOff(timerOff);
    Tarv::Managers::SessionValues::SetKeepUnitsAlive(!timerOff);
    RunToCommandPhase();
    EXPECT_FALSE(leader_->IsTurnTimerRunning());
    world_.StepFrames(60 * 25);
    EXPECT_TRUE(controller_->IsCommandPhaseOpen()) << "the turn waits for a command";
    EXPECT_TRUE(timeline_->Paused());
    controller_->CloseCommandPhase();
  }
}

TEST_F(BattleTurnsTest, AutomaticActorsPauseAndAimAtTheOtherSide) {
  // A fake opponent has no automatic action of its own: its turn is lost once its pause is
  // over, which shows when the action would have run.
  std::vector<double> delays;
  for (int turn = 0; turn < 2; ++turn) {
    world_.ClearLog();
    StartTurnOf(*first_);
    const double turnLength =
        SecondsUntil([&] { return world_.LogCount(Engine::LogType::Error) == 1; }, 3.0);
    // The turn start's 0.6 s pause, then the actor's own.
    delays.push_back(turnLength - 0.6);
    EXPECT_GE(delays.back(), 0.5 - kFrame);
    EXPECT_LE(delays.back(), 1.0 + 2 * kFrame);
    const std::string target = controller_->CurrentTargetId();
    EXPECT_TRUE(target == leader_->GetId() || target == ally_->Id) << target;
    ASSERT_GT(SecondsUntil([&] { return !timeline_->Paused(); }, 1.0), 0.0);
    timeline_->Pause();
  }
  EXPECT_NE(delays[0], delays[1]) << "each turn draws its own pause";
}

TEST_F(BattleTurnsTest, AnAutomaticActorWithNobodyToHitTakesNoAction) {
  // Both party units are down: the opponent's turn decides the battle instead of acting on
  // an empty target.
  ally_->Defeated = true;
  leader_->SetDefeated(true);
  StartTurnOf(*first_);
  ASSERT_GT(SecondsUntil([&] { return !Finishes.empty(); }, 3.0), 0.0);
  EXPECT_EQ(Finishes.front().first, Keys::LoseResult);
  EXPECT_EQ(controller_->CurrentTargetId(), "");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleTurnsTest, StepsEndTheActionAndStrayStepsAreRefused) {
  StartTurnOf(*ally_);
  world_.StepFrames(36);
  // A step nobody expects is refused (and logged) instead of running the end of an action.
  controller_->CompleteStep(ally_->Id);
  EXPECT_EQ(controller_->StepsDone(), 0);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 1u);
}

TEST_F(BattleTurnsTest, AnActionThatAchievedNothingIsNotFollowedUp) {
  // The ally could strike again (buff, passive and effect all present), but its guard hit
  // nobody: the action ends with its one step and the gauge runs on at once.
  Buff(*ally_, Keys::ActorBuff);
  ally_->FindsEffects = true;
  ally_->EffectDefinitions =
      Tarv::Data::EffectRecordList{std::make_shared<Tarv::Data::EffectRecord>(
          std::string(Tarv::Game::BattleController::FollowUpId), 0, 150.0f, 0.0f, 0, 0, "", "")};
  Engine::Ref<Engine::GameObject> prefab = world_.CreateObject("Follow-up effect");
  prefab->AddComponent<Tarv::Game::EffectDriver>()->SetDelays(0.1f, 0.2f);
  controller_->AddLoadedAsset(std::string(Tarv::Game::BattleController::FollowUpId), true, prefab);

  StartTurnOf(*ally_);
  controller_->Guard(*ally_);
  controller_->CompleteStep(ally_->Id);
  EXPECT_FALSE(timeline_->Paused());
  EXPECT_EQ(controller_->CurrentActorId(), "");
  world_.StepFrames(120);  // the turn start's pause runs out on an ended turn: nothing happens
  EXPECT_EQ(first_->Hp, 1000);
  EXPECT_EQ(second_->Hp, 1000);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleTurnsTest, AnEscapeEndsTheBattleAtTheNextStep) {
  RunToCommandPhase();
  controller_->Guard(*leader_);
  controller_->RequestEscape();
  EXPECT_TRUE(Finishes.empty());
  leaderFigure_->FireB();  // the guard's animation ends
  ASSERT_EQ(Finishes.size(), 1u);
  EXPECT_EQ(Finishes.front(), std::make_pair(std::string(Keys::EscapeKind), std::int64_t{0}));
  EXPECT_TRUE(controller_->Finished());
  world_.StepFrames(120);
  EXPECT_EQ(Finishes.size(), 1u);
}

}  // namespace
}  // namespace Orlith::Testing
