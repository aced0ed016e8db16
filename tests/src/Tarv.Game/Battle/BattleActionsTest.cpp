// The leader's commands (only while the command phase is open, refused on a wrong payload),
// the kinds and steps each command starts, a skill's cost, stand-in timings and numbers, and
// the surrender and victory calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/DamageFormula.h"
#include "tests/src/Tarv.Game/Battle/ActionTestSupport.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
using Tarv::Data::SkillRecord;
using Tarv::DataGame::BattleCommandPayload;
using Tarv::DataGame::BattleItemRecord;

// The key constants are string views while the commands, kinds and ids here are passed as
// std::string, so tests convert them through this.
std::string S(std::string_view text) { return std::string(text); }

std::shared_ptr<SkillRecord> Skill(std::int64_t power, std::int64_t cost = 0) {
  auto skill = std::make_shared<SkillRecord>();
  skill->SetSkillId(std::string("SkillWithoutEffect"));
  skill->SetName(std::string("Strike"));
  skill->SetPower(power);
  skill->SetCost(cost);
  return skill;
}

// Sets just the key and the value. The remaining numbers are 0 and the texts empty, so what a test
// sees comes from those two.
std::shared_ptr<Tarv::Data::EffectRecord> Effect(std::string_view key, float value) {
  return std::make_shared<Tarv::Data::EffectRecord>(std::string(key), 0, value, 0.0f, 0, 0, "", "");
}

// One leader against one opponent, with the battle started but no turn yet. A test that needs the
// command phase calls RunToCommandPhase itself, which leaves room to set energy, debuffs or buffs
// before the turn starts.
class BattleActionsTest : public ActionTest {
 protected:
  void SetUp() override {
    AddEquippedLeader();
    target_ = &AddOpponent();
    StartBattle();
  }
  // Starts the leader's turn and lets time run until the phase opens. The result must be above
  // zero because a pause lies between the two. ASSERT macros need a void function, and a failure
  // here ends the helper, not the test that called it.
  void RunToCommandPhase() {
    StartTurnOf(*leader_);
    ASSERT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }), 0.0);
  }
  // Nothing of an action started.
  void ExpectNoAction(const std::string& when) {
    EXPECT_FALSE(controller_->HasPendingHit()) << when;
    EXPECT_EQ(controller_->StepsExpected(), 0) << when;
    // The opponent begins with 1000 HP, so an unchanged value shows that no hit landed.
    EXPECT_EQ(target_->Hp, 1000) << when;
  }
  // Points at the opponent the fixture handed out in SetUp; the test does not own it.
  FakeUnit* target_ = nullptr;
};

// Walks one battle through three moments when the phase is closed, in the order they occur, and
// sends the same valid command at each. The refusal therefore comes from the timing and not from
// the payload.
TEST_F(BattleActionsTest, CommandsActOnlyWhileTheCommandPhaseIsOpen) {
  const std::string attack = S(Keys::AttackCommand);
  controller_->ExecutePlayerCommand(attack, {});
  ExpectNoAction("before the leader's turn");

  StartTurnOf(*leader_);
  // No time has passed since the turn started, so the pause before the phase is still running.
  controller_->ExecutePlayerCommand(attack, {});
  ExpectNoAction("during the turn start's pause");

  // The opening has to be awaited first. The phase is still closed here, so a wait for "not open"
  // alone would be met at once, before the countdown had even begun.
  ASSERT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }), 0.0);
  ASSERT_GT(SecondsUntil([&] { return !controller_->IsCommandPhaseOpen(); }, 30.0), 0.0)
      << "the countdown runs out";
  controller_->ExecutePlayerCommand(attack, {});
  ExpectNoAction("after the countdown ran out");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u) << "a late command is no error";
}

TEST_F(BattleActionsTest, NothingHappensOnceTheBattleIsOver) {
  RunToCommandPhase();
  // Marks the sole opponent as fallen by hand, so the battle ends without an action that could
  // leave a pending hit behind and blur the last check.
  target_->Defeated = true;
  controller_->CheckBattleEnd();
  ASSERT_TRUE(controller_->Finished());
  controller_->ExecutePlayerCommand(S(Keys::AttackCommand), {});
  EXPECT_FALSE(controller_->HasPendingHit());
}

TEST_F(BattleActionsTest, AWrongPayloadIsRefusedAndThePhaseStaysOpen) {
  struct Case {
    std::string command;
    BattleCommandPayload payload;
  };
  // TargetKindDefault doubles as the command that starts a skill. The rows cover a skill command
  // with no payload, with a null skill and with an item, then an item command with no payload and
  // with a skill, and last an unknown command.
  const Case cases[] = {
      {S(Keys::TargetKindDefault), {}},
      {S(Keys::TargetKindDefault), std::shared_ptr<SkillRecord>()},
      {S(Keys::TargetKindDefault), std::make_shared<BattleItemRecord>()},
      {S(Keys::ItemKind), {}},
      {S(Keys::ItemKind), Skill(10)},
      {"NoSuchCommand", {}},
  };
  RunToCommandPhase();
  std::size_t errors = world_.LogCount(Engine::LogType::Error);
  for (const Case& c : cases) {
    controller_->ExecutePlayerCommand(c.command, c.payload);
    // The expected count grows by one per row, so a refusal must log exactly one error: with none
    // logged before, the third row expects 3. A row that logs nothing or logs twice fails.
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error), ++errors) << c.command << " is logged";
    EXPECT_TRUE(controller_->IsCommandPhaseOpen()) << c.command;
    // A refused command must not cost the leader its turn: the timer keeps running and a correct
    // command can still follow.
    EXPECT_TRUE(leader_->IsTurnTimerRunning()) << c.command << ": the countdown goes on";
    ExpectNoAction(c.command);
  }
}

// One row per command: the steps the action waits for once started, and whether the phase survives
// the command. Attack and skill wait for two, the actor's end and the target's reaction.
struct CommandCase {
  const char* name;
  std::string command;
  std::int32_t steps;
  bool phaseStaysOpen;
};

// GoogleTest finds this by its name and signature and prints the row's name in a failure, where it
// would otherwise dump the struct's bytes.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class BattleCommandTest : public BattleActionsTest,
                          public testing::WithParamInterface<CommandCase> {};

TEST_P(BattleCommandTest, EachCommandStartsItsActionAndClosesThePhase) {
  const CommandCase& c = GetParam();
  RunToCommandPhase();
  // Stays empty for attack, guard and escape, which need no payload; the skill and the item get
  // theirs below.
  BattleCommandPayload payload;
  if (c.command == Keys::TargetKindDefault) payload = Skill(50);
  if (c.command == Keys::ItemKind) {
    auto item = std::make_shared<BattleItemRecord>();
    item->Id = "potion";
    payload = item;
  }
  controller_->ExecutePlayerCommand(c.command, payload);
  // The attack is the one command here whose action kind has a key of its own; the others run
  // under the command's own name.
  EXPECT_EQ(controller_->CurrentAction().kind,
            c.command == Keys::AttackCommand ? S(Keys::AttackActionKind) : c.command);
  EXPECT_EQ(controller_->StepsExpected(), c.steps);
  EXPECT_EQ(controller_->IsCommandPhaseOpen(), c.phaseStaysOpen);
  if (c.phaseStaysOpen) {
    EXPECT_TRUE(leader_->TimerPaused()) << "an escape only pauses the countdown";
  } else {
    EXPECT_FALSE(leader_->IsTurnTimerRunning());
  }
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Commands, BattleCommandTest,
                         testing::Values(CommandCase{"Attack", S(Keys::AttackCommand), 2, false},
                                         CommandCase{"Skill", S(Keys::TargetKindDefault), 2, false},
                                         CommandCase{"Guard", S(Keys::GuardActionKind), 1, false},
                                         CommandCase{"Item", S(Keys::ItemKind), 1, false},
                                         CommandCase{"Escape", S(Keys::EscapeKind), 0, true}),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                           // The name becomes part of the test's name, so it must be unique among
                           // the rows and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// Waiting plays nothing that would report back later, so the checks follow the call directly, with
// no time run in between.
TEST_F(BattleActionsTest, WaitingEndsTheActionInsideTheCall) {
  RunToCommandPhase();
  controller_->ExecutePlayerCommand(S(Keys::WaitState), {});
  EXPECT_EQ(controller_->StepsExpected(), 0) << "the step and the end of the action ran";
  EXPECT_TRUE(controller_->CurrentActorId().empty());
  EXPECT_FALSE(timeline_->Paused()) << "the gauge runs again";
}

TEST_F(BattleActionsTest, ASkillWithoutItsEffectHitsAtHalfASecondAndEndsAtOne) {
  RunToCommandPhase();
  const double start = Engine::Time::ScaledTimeAsDouble();
  controller_->ExecutePlayerCommand(S(Keys::TargetKindDefault), Skill(100));
  EXPECT_EQ(controller_->StepsExpected(), 2);
  ASSERT_GE(SecondsUntil([&] { return target_->Hp < 1000; }, 5.0), 0.0);
  // Time advances in frames, so the hit may be seen up to one frame late. The small extra term
  // absorbs rounding in the double arithmetic.
  EXPECT_NEAR(Engine::Time::ScaledTimeAsDouble() - start, 0.5, kFrame + 1e-6);
  EXPECT_EQ(controller_->StepsExpected(), 2) << "one target: its reaction and the actor's end";
  // The first finished step is the actor's. The target's reaction stays open because nothing in
  // this test reports it.
  ASSERT_GE(SecondsUntil([&] { return controller_->StepsDone() >= 1; }, 5.0), 0.0);
  EXPECT_NEAR(Engine::Time::ScaledTimeAsDouble() - start, 1.0, kFrame + 1e-6);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u) << "a missing effect is no error";
}

TEST_F(BattleActionsTest, ASkillsEffectPlaysThroughTheDriverItCarries) {
  // The times are seconds after the command, and the warnings are those added by this row alone.
  struct Case {
    const char* name;
    bool driver;
    double hit;
    double end;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"driver", true, 0.25, 0.75, 0},
      {"no player", false, 0.5, 1.0, 1},  // played by the stand-ins, with a warning
  };
  for (const Case& c : cases) {
    Engine::Ref<Engine::GameObject> prefab = world_.CreateObject(std::string("Effect ") + c.name);
    if (c.driver) prefab->AddComponent<Tarv::Game::EffectDriver>()->SetDelays(0.25f, 0.75f);
    auto skill = Skill(100);
    skill->SetSkillId(std::string("Effect") + c.name);
    // The prefab is registered under the skill's own id, which is how the two are matched. The id
    // differs per row, so the second row cannot pick up the first row's driver.
    controller_->AddLoadedAsset(*skill->SkillId(), false, prefab);
    // The previous row's hit lowered the HP. Without the reset the wait for a value below 1000
    // would end at once and the hit time would be wrong.
    target_->Hp = 1000;
    const std::size_t warnings = world_.LogCount(Engine::LogType::Warning);
    RunToCommandPhase();
    const double start = Engine::Time::ScaledTimeAsDouble();
    controller_->ExecutePlayerCommand(S(Keys::TargetKindDefault), skill);
    ASSERT_GE(SecondsUntil([&] { return target_->Hp < 1000; }, 5.0), 0.0) << c.name;
    EXPECT_NEAR(Engine::Time::ScaledTimeAsDouble() - start, c.hit, kFrame + 1e-6) << c.name;
    ASSERT_GE(SecondsUntil([&] { return controller_->StepsDone() >= 1; }, 5.0), 0.0) << c.name;
    EXPECT_NEAR(Engine::Time::ScaledTimeAsDouble() - start, c.end, kFrame + 1e-6) << c.name;
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning) - warnings, c.warnings) << c.name;
    // The target's reaction is the last step of the action.
    controller_->CompleteStep(target_->Id);
    // The action must be over before the loop goes round, since the next row starts another turn
    // of the same leader.
    ASSERT_GE(SecondsUntil([&] { return controller_->CurrentActorId().empty(); }, 5.0), 0.0);
  }
}

TEST_F(BattleActionsTest, ASkillPaysItsCostAndAnnouncesItself) {
  leader_->SetEnergy(50);
  std::vector<std::string> announced;
  // Kept as a named object so that the same handler can be taken off the hub again. It writes into
  // a local vector and must not stay registered after the test.
  const Tarv::Core::GameEventHub::UnitHandler handler(
      [&](const std::string& name) { announced.push_back(name); });
  Tarv::Core::GameEventHub::AddEvent5(handler);
  RunToCommandPhase();
  const std::int64_t before = leader_->GetEnergy();  // the turn start may have added some
  ASSERT_GE(before, 30);
  controller_->ExecutePlayerCommand(S(Keys::TargetKindDefault), Skill(10, 30));
  Tarv::Core::GameEventHub::RemoveEvent5(handler);
  // Measured from the energy read after the turn start, not from the 50 set above: with 50 at that
  // point 20 remain, with 60 it is 30.
  EXPECT_EQ(leader_->GetEnergy(), before - 30);
  EXPECT_NE(std::find(announced.begin(), announced.end(), "Strike"), announced.end());
}

TEST_F(BattleActionsTest, ASacrificeLeavesOneHpAndClearsTheDebuffs) {
  auto skill = Skill(10);
  skill->SetEffects(Tarv::Data::EffectRecordList{Effect(Keys::SacrificeEffect, 3.0f)});
  Debuff(*leader_, Keys::Hinder);
  RunToCommandPhase();
  controller_->ExecutePlayerCommand(S(Keys::TargetKindDefault), skill);
  EXPECT_EQ(leader_->GetHp(), 1);
  EXPECT_EQ(table_->FindDebuff(leader_->GetId(), S(Keys::Hinder)), nullptr);
}

// The skill's own power of 10 lies far below the range, so a result built on it would fail the
// lower bound. The seeds are fixed, which makes the 200 draws the same on each run.
TEST_F(BattleActionsTest, ASacrificePowerOfThreeLiesFromOneHundredToThreeHundred) {
  auto skill = Skill(10);
  skill->SetEffects(Tarv::Data::EffectRecordList{Effect(Keys::SacrificeEffect, 3.0f)});
  // Both start outside the range, so the first draw replaces them.
  std::int64_t low = 1000;
  std::int64_t high = 0;
  for (std::int32_t seed = 1; seed <= 200; ++seed) {
    controller_->SetRandomSeed(seed);
    const std::int64_t power = controller_->SkillBaseAmount(*leader_, *skill);
    ASSERT_GE(power, 100) << seed;
    ASSERT_LT(power, 300) << seed;
    low = std::min(low, power);
    high = std::max(high, power);
  }
  EXPECT_LT(low, 120) << "the whole range is reached";
  EXPECT_GT(high, 280);
}

// Runs the same check on the two ways an amount is made, the weapon attack and the skill's power.
// Both are expected to use up the leader's follow-up flag.
TEST_F(BattleActionsTest, TheFollowUpBonusMultipliesOneActionAndIsSpent) {
  Tarv::DataGame::WeaponRecord weapon;
  weapon.BaseDamage = 400;
  leader_->SetWeapon(weapon);
  auto skill = Skill(400);
  const auto attack = [&] {
    return controller_->BuildAttack(*leader_, *target_, leader_->GetWeapon());
  };
  const auto power = [&] { return controller_->SkillBaseAmount(*leader_, *skill); };
  for (const auto& amount :
       {std::function<std::int64_t()>(attack), std::function<std::int64_t()>(power)}) {
    leader_->SetFollowUpPending(true);
    controller_->SetRandomSeed(7);
    const std::int64_t boosted = amount();
    EXPECT_FALSE(leader_->GetFollowUpPending()) << "spent by the action";
    // The same seed gives both calls the same random draws, so the bonus is the one difference
    // between them. The first call has already cleared the flag, which makes this one the plain
    // amount.
    controller_->SetRandomSeed(7);
    const std::int64_t plain = amount();
    EXPECT_EQ(boosted, Tarv::Game::DamageFormula::Boost130(plain));
  }
}

// Conceding reports a loss with 0 damage, the victory a win with the damage done to the opponents.
// Since neither sets the finished state, the second call still reports after the first.
TEST_F(BattleActionsTest, ConcedingAndDeclaringVictoryFinishWithoutTheFinishedState) {
  controller_->ConcedeBattle();
  controller_->DeclareVictory();
  ASSERT_EQ(Finishes.size(), 2u);
  EXPECT_EQ(Finishes[0], std::make_pair(S(Keys::LoseResult), std::int64_t{0}));
  EXPECT_EQ(Finishes[1], std::make_pair(S(Keys::WinResult), controller_->OpponentDamage()));
  EXPECT_FALSE(controller_->Finished());
}

TEST_F(BattleActionsTest, AGuardedSkillTypeSchedulesTheDelayedBuffForTheNextTurn) {
  Buff(*leader_, Keys::CleansingGuard, 1.0f, 3, "");
  auto skill = Skill(10);
  skill->SetTypeKey(S(Keys::SkillTypeF));
  RunToCommandPhase();
  controller_->ExecutePlayerCommand(S(Keys::TargetKindDefault), skill);
  ASSERT_EQ(controller_->Seams().TurnHooks().PendingCount(leader_->GetId()), 1u);
  // Runs the leader's waiting hooks directly in place of playing on to its next turn; the buff is
  // looked up after that.
  controller_->Seams().TurnHooks().RunHooks(leader_->GetId());
  EXPECT_NE(table_->FindBuff(leader_->GetId(), S(Keys::Buff71)), nullptr);
}


// The leader's command covers the stage: the bystanders' figures are hidden while the leader
// and its target play the command, and every standing unit is shown again when the leader's
// step ends, or, after a turn lost to the countdown, when the next turn starts. A fallen unit
// stays hidden. (Without the cover coming down the next actor's figure plays nothing and the
// battle stops.)
class BattleCoverTest : public ActionTest {
 protected:
  // Each test here begins with the command phase already open. One opponent is marked as fallen
  // before the battle starts, while the other still stands and keeps the battle going.
  void SetUp() override {
    AddEquippedLeader();
    ally_ = &AddAlly();
    target_ = &AddOpponent();
    fallen_ = &AddOpponent();
    fallen_->Defeated = true;
    StartBattle();
    StartTurnOf(*leader_);
    ASSERT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }), 0.0);
  }
  // Searches the recorded calls from the newest back and skips unrelated ones, so a show followed
  // by a hide reads as hidden. "none" matches neither expectation, so a unit that was never shown
  // or hidden fails both.
  static std::string LastVisualCall(const FakeUnit& unit) {
    for (auto call = unit.Calls.rbegin(); call != unit.Calls.rend(); ++call) {
      if (*call == "ShowVisual" || *call == "HideVisual") return *call;
    }
    return "none";
  }
  void ExpectCovered(const std::string& when) {
    EXPECT_EQ(LastVisualCall(*ally_), "HideVisual") << when;
    EXPECT_EQ(LastVisualCall(*fallen_), "HideVisual") << when;
  }
  void ExpectUncovered(const std::string& when) {
    EXPECT_EQ(LastVisualCall(*ally_), "ShowVisual") << when;
    EXPECT_EQ(LastVisualCall(*target_), "ShowVisual") << when;
    EXPECT_EQ(LastVisualCall(*fallen_), "HideVisual") << when << ": the fallen stay hidden";
    // The leader is a real party unit and records no calls, so its figure's active flag is read
    // instead.
    EXPECT_TRUE(leader_->GetVisualObject()->ActiveSelf()) << when;
  }
  FakeUnit* ally_ = nullptr;
  FakeUnit* target_ = nullptr;
  FakeUnit* fallen_ = nullptr;
};

TEST_F(BattleCoverTest, TheLeadersAttackPlaysOnShownFiguresAndUncoversAtItsEnd) {
  controller_->ExecutePlayerCommand(S(Keys::AttackCommand), {});
  ExpectCovered("while the attack plays");
  EXPECT_TRUE(leader_->GetVisualObject()->ActiveSelf()) << "the attacker's figure plays it";
  EXPECT_EQ(LastVisualCall(*target_), "ShowVisual") << "the target plays its hurt";
  // Some state must have been played on the leader's figure before its callbacks are fired by hand
  // below.
  ASSERT_FALSE(leaderFigure_->States.empty());

  leaderFigure_->FireC();  // the hit frame
  ExpectCovered("between the hit and the end");
  // This callback ends the leader's step, and the cover may come down no earlier. It has to follow
  // the hit callback, as in a played attack.
  leaderFigure_->FireB();
  ExpectUncovered("after the leader's step");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(BattleCoverTest, ALostTurnUncoversWhenTheNextTurnStarts) {
  ASSERT_GT(SecondsUntil([&] { return !controller_->IsCommandPhaseOpen(); }, 30.0), 0.0)
      << "the countdown runs out";
  // No command was given, yet the stage is covered: the cover does not depend on an action having
  // started, so ending an action cannot be the only way to lift it.
  ExpectCovered("after the countdown");
  timeline_->Pause();
  // The opponent's turn is started, so the figures must come back without the leader acting again.
  StartTurnOf(*target_);
  ExpectUncovered("at the next turn's start");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace Orlith::Testing
