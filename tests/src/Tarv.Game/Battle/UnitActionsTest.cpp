// Units that act by themselves: the confused party unit, an enemy's self heal, support and
// offensive actions, the party skill's hit (the skill flag, the self cost), and the filters
// that decide who is living and who may be targeted.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/LevelScaling.h"
#include "Tarv.DataGame/Battle/DefinitionEntry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.Game/Battle/ActionKeys.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "tests/src/Tarv.DataGame/Battle/EnemyTestKit.h"
#include "tests/src/Tarv.Game/Battle/ActionTestSupport.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
namespace Actions = Tarv::Game::ActionKeys;
using Tarv::Data::SkillRecord;
using Tarv::DataGame::DefinitionEntry;

// Drives the battle controller through fixtures built on ActionTest and reads the outcome back
// from unit HP, the effect table, the current action and the number of steps expected. Each
// fixture puts its units in place before StartBattle; a turn is then opened with StartTurnOf,
// after which a party skill goes through UseSkill and RelayHit, while an enemy's action goes
// straight into EnemyHit. A step is one unit's share of an action, so a hit on one target counts
// two: the actor and the target. HP and table entries live on between the passes of a loop, so the
// table-driven tests set them back themselves. The filter tests call static checks on single
// units.
std::string S(std::string_view text) { return std::string(text); }

// ---- a party unit acting by itself

class PartyUnitActionTest : public ActionTest {
 protected:
  // No turn is opened here, unlike in the other two action fixtures: the tests put their debuffs
  // on the ally first and then start its turn.
  void SetUp() override {
    AddEquippedLeader();
    ally_ = &AddAlly();
    target_ = &AddOpponent();
    StartBattle();
  }
  FakeUnit* ally_ = nullptr;
  FakeUnit* target_ = nullptr;
};

TEST_F(PartyUnitActionTest, AConfusedUnitAttacksSevenTimesInTenAndOtherwiseGuards) {
  Debuff(*ally_, Keys::PriorityDebuffB);
  StartTurnOf(*ally_);
  std::int32_t attacks = 0;
  std::int32_t guards = 0;
  // With 400 runs at 70 % about 280 attacks are expected, and the bounds below accept 249 to 311.
  // For independent draws the standard deviation is about 9.2 (the root of 400 x 0.7 x 0.3), so
  // the margin is roughly three and a half of them. Fewer runs with the same percentages would
  // make chance failures more frequent.
  constexpr std::int32_t kRuns = 400;
  for (std::int32_t i = 0; i < kRuns; ++i) {
    // The turn is started once and the action is run again and again within it; the context is
    // fetched anew after each run, so every pass judges its own choice.
    controller_->RunPartyUnitAction(*ally_);
    const Tarv::Game::ActionContext& action = controller_->CurrentAction();
    EXPECT_FALSE(action.IsSkillAction());
    attacks += action.IsAttackAction() ? 1 : 0;
    guards += action.IsFallbackAction() ? 1 : 0;
  }
  // A run that is neither an attack nor the fallback leaves the sum short, so a third outcome
  // can't hide inside the percentage bounds.
  EXPECT_EQ(attacks + guards, kRuns);
  EXPECT_GT(attacks, kRuns * 62 / 100);
  EXPECT_LT(attacks, kRuns * 78 / 100);
}

TEST_F(PartyUnitActionTest, ASkippedOrDrainedTurnIsABasicAttack) {
  Debuff(*ally_, Keys::PriorityDebuffB);  // even when confused as well
  Debuff(*ally_, Keys::BaneC);            // the turn is skipped
  StartTurnOf(*ally_);
  // One run would prove little, since a confused unit attacks in 70 % of its turns anyway. Twenty
  // attacks in a row would happen by that rule with a chance of about 0.08 %, so the skipped turn
  // must have taken precedence over the confusion.
  for (std::int32_t i = 0; i < 20; ++i) {
    controller_->RunPartyUnitAction(*ally_);
    EXPECT_TRUE(controller_->CurrentAction().IsAttackAction());
  }
}

// ---- the party skill's hit

class PartySkillHitTest : public ActionTest {
 protected:
  void SetUp() override {
    AddEquippedLeader();
    target_ = &AddOpponent();
    StartBattle();
    StartTurnOf(*leader_);
  }
  FakeUnit* target_ = nullptr;
};

TEST_F(PartySkillHitTest, TheSkillFlagNeverMissesAndTakesItsAmountFromTheRemainingHp) {
  auto skill = std::make_shared<SkillRecord>();
  // The id alone selects the special hit; the power of 10 has no part in the expected amount
  // below.
  skill->SetSkillId(S(Keys::FixedDamageSkillId));
  skill->SetPower(10);
  // A buff of this size makes an ordinary hit miss, as the evading pass of the enemy's all-targets
  // test shows, so the HP lost here proves that the skill ignores evasion.
  Buff(*target_, Keys::EvasionUp, 500.0f, 3, target_->Id);
  target_->Hp = 800;
  controller_->UseSkill(*leader_, *target_, skill);
  controller_->RelayHit();
  // The share is worked out from the 800 HP held before the hit, not from target_->Hp, which is
  // already lowered by now. The scaling function returns the change as a negative number, hence
  // the minus sign.
  const std::int64_t expected =
      -Tarv::Core::LevelScaling::ShareOfAmountB(leader_->GetPowerValue(), 800, 1000);
  // Without this guard a share of zero would let the HP check pass for a hit that did nothing.
  ASSERT_GT(expected, 0);
  EXPECT_EQ(target_->Hp, 800 - expected);
  EXPECT_EQ(controller_->StepsExpected(), 2);
}

TEST_F(PartySkillHitTest, TheSelfCostIsFivePercentLessTheWardedShare) {
  struct Case {
    std::optional<float> ward;
    std::int64_t loss;
  };
  // Five percent of 1000 HP is 50. A ward of 40 takes 40 % off that, leaving 50 x 0.6 = 30, and a
  // ward of 100 leaves no cost at all.
  const Case cases[] = {{std::nullopt, 50}, {40.0f, 30}, {100.0f, 0}};
  for (const Case& c : cases) {
    leader_->SetHp(1000);
    if (c.ward) Third(*leader_, Keys::Third05, *c.ward);
    auto skill = std::make_shared<SkillRecord>();
    skill->SetTypeKey(S(Actions::SelfCostCategory));
    controller_->UseSkill(*leader_, *target_, skill);
    controller_->RelayHit();
    EXPECT_EQ(leader_->GetHp(), 1000 - c.loss) << (c.ward ? *c.ward : -1.0f);
    // The ward goes before the next case, which would otherwise run with both the old and the new
    // one on the leader.
    if (c.ward) table_->RemoveThird(leader_->GetId(), S(Keys::Third05));
  }
}

// The effect lands on the leader although the opponent is passed as the target. The opponent keeps
// its 1000 HP and takes no step, so the action waits for the actor alone.
TEST_F(PartySkillHitTest, ASupportiveSkillIsOneStepOnTheActor) {
  auto skill = std::make_shared<SkillRecord>();
  skill->SetTargetCount(1);
  skill->SetEffects(Tarv::Data::EffectRecordList{std::make_shared<Tarv::Data::EffectRecord>(
      S(Keys::EvasionUp), 2, 10.0f, 100.0f, 0, 0, "", "")});
  controller_->UseSkill(*leader_, *target_, skill);
  controller_->RelayHit();
  EXPECT_EQ(controller_->StepsExpected(), 1);
  EXPECT_NE(table_->FindBuff(leader_->GetId(), S(Keys::EvasionUp)), nullptr);
  EXPECT_EQ(target_->Hp, 1000);
}

// ---- enemies

class EnemyActionTest : public ActionTest {
 protected:
  // The enemy comes from EnemyKit and not from AddOpponent, so it has to be entered in opponents_
  // by hand before the battle starts. Its key selects the low HP healing rule, and entry 1 is
  // marked basic so that the test of the controlled enemy can tell it from entry 2.
  void SetUp() override {
    AddEquippedLeader();
    first_ = &AddAlly();
    second_ = &AddAlly();
    auto data = EnemyKit::Data(1000);
    data.Key = S(Actions::LowHpHealKind);
    auto basic = EnemyKit::Entry(1);
    basic->Basic = true;
    enemy_ = EnemyKit::MakeEnemy(world_, data, {basic, EnemyKit::Entry(2, 2)}, nullptr);
    opponents_.push_back(enemy_.unit.Get());
    controller_->Seams().SetStage(&stage_);
    StartBattle();
    StartTurnOf(*enemy_.unit);
  }
  // Builds an action with one effect, the heal effect, whatever its kind and scope. Without
  // maxValue the upper amount stays unset, which the healing rule treats differently from a given
  // one.
  static DefinitionEntry Action(std::string kind, std::string scope, std::int64_t value,
                                std::optional<std::int64_t> maxValue = std::nullopt) {
    DefinitionEntry action;
    action.KindKey = std::move(kind);
    action.TagKey = std::move(scope);
    action.Value = value;
    action.UpperValue = maxValue;
    action.NameKey = "Test action";
    Tarv::DataGame::EntryRequirement heal;
    heal.Key = S(Keys::HealEffect);
    action.Effects = std::vector<Tarv::DataGame::EntryRequirement>{heal};
    return action;
  }
  Tarv::DataGame::EnemyUnit& Enemy() { return *enemy_.unit; }

  RecordingStage stage_;
  EnemyKit::HeadlessEnemy enemy_;
  FakeUnit* first_ = nullptr;
  FakeUnit* second_ = nullptr;
};

TEST_F(EnemyActionTest, TheLowHpKindHealsMoreBelowAQuarterAndNeverAboveTheMaximum) {
  struct Case {
    std::int64_t hp;
    std::optional<std::int64_t> maxValue;
    std::int64_t healed;
  };
  // All cases heal with a value of 100 on a maximum of 1000. They end at 540, 380, 350 and 1000
  // HP: exactly 25 % no longer counts as low, and 950 + 100 is cut at the maximum, so 50 is
  // healed.
  const Case cases[] = {
      {240, 300, 300},           // 24 %: the upper amount
      {240, std::nullopt, 140},  // 24 % without one: value x 1.4
      {250, 300, 100},           // 25 %: the value
      {950, 300, 50},            // never above the maximum
  };
  for (const Case& c : cases) {
    Enemy().SetRawHp(c.hp);
    controller_->EnemyHit(Enemy(),
                          Action(S(Actions::SelfKind), S(Actions::HealScope), 100, c.maxValue));
    EXPECT_EQ(Enemy().GetHp(), c.hp + c.healed) << c.hp;
    EXPECT_EQ(controller_->StepsExpected(), 1);
  }
}

TEST_F(EnemyActionTest, ABlockedHealAppliesTheEffectsInsteadInOneStep) {
  Debuff(Enemy(), Keys::HealBlock);
  // 200 HP is below a quarter, so an unblocked heal would add 140 here; unchanged HP shows that
  // the block came first.
  Enemy().SetRawHp(200);
  controller_->EnemyHit(Enemy(), Action(S(Actions::SelfKind), S(Actions::HealScope), 100));
  EXPECT_EQ(Enemy().GetHp(), 200);
  EXPECT_EQ(controller_->StepsExpected(), 1);
}

TEST_F(EnemyActionTest, ASelfActionOfAnotherScopeWarnsAndDoesNothing) {
  Enemy().SetRawHp(200);
  controller_->EnemyHit(Enemy(), Action(S(Actions::SelfKind), "elsewhere", 100));
  EXPECT_EQ(Enemy().GetHp(), 200);
  // Even an action that does nothing expects the actor's own step, as a working self heal does.
  EXPECT_EQ(controller_->StepsExpected(), 1);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
}

TEST_F(EnemyActionTest, AnActionOnAllTargetsHitsEveryOneAndThePayloadOnlyTheFirst) {
  // The evading pass has to come second, because its buff is not taken off the leader again.
  for (const bool firstEvades : {false, true}) {
    leader_->SetHp(1000);
    first_->Hp = second_->Hp = 1000;
    if (firstEvades) Buff(*leader_, Keys::EvasionUp, 500.0f, 3, leader_->GetId());
    // The payload is stored anew in each pass, since the hit before used it up.
    table_->StorePayload(Enemy().GetId(), 70);
    controller_->EnemyHit(Enemy(), Action("offensive", S(Actions::AllTargetsScope), 100));
    EXPECT_EQ(controller_->StepsExpected(), 4) << "three targets and the actor";
    // The last target serves as the measure of a plain hit, so the test needs no damage figure of
    // its own; the leader, hit first, must lose exactly 70 more.
    const std::int64_t lost = 1000 - second_->Hp;
    ASSERT_GT(lost, 0);
    EXPECT_EQ(1000 - first_->Hp, lost) << "no payload past the first target";
    if (firstEvades) {
      EXPECT_EQ(leader_->GetHp(), 1000);
    } else {
      EXPECT_EQ(1000 - leader_->GetHp(), lost + 70) << "the payload goes with the first hit";
    }
    // Nothing is left even when the first target evaded: the payload is spent with the first hit
    // and not handed on to the next target.
    EXPECT_EQ(table_->TakePayload(Enemy().GetId()), 0);
  }
}

TEST_F(EnemyActionTest, AControlledEnemyUsesItsBasicAction) {
  Debuff(Enemy(), Keys::PriorityDebuffB);
  controller_->ChooseEnemyAction(Enemy());
  ASSERT_EQ(stage_.Moves.size(), 1u);
  // Action1 is the move of entry 1, the one SetUp marked as basic.
  EXPECT_EQ(stage_.Moves.front(), "Action1");
  EXPECT_EQ(controller_->StepsExpected(), 2);
  EXPECT_TRUE(controller_->CurrentAction().IsEnemyAction());
}

TEST_F(EnemyActionTest, AfterItsOwnActionTheEnemysReactionsStillCountAsSteps) {
  // The enemy's turn as the flow runs it: its action, its end, then its target's reaction.
  ASSERT_GE(SecondsUntil([&] { return controller_->StepsDone() >= 1; }, 10.0), 0.0);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
  controller_->CompleteStep(controller_->CurrentTargetId());  // a fake target reports nothing
  // An empty actor id marks the end of an action: the enemy's own step and the one reported by
  // hand were the two it waited for.
  ASSERT_TRUE(controller_->CurrentActorId().empty()) << "the enemy's action is over";
  // Paused so that the next turn is the one given to the leader below.
  timeline_->Pause();

  // Later the leader hits it: the enemy's hurt reaction ends through the same end callback.
  StartTurnOf(*leader_);
  ASSERT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }), 0.0);
  controller_->ExecutePlayerCommand(S(Keys::AttackCommand), {});
  controller_->RelayHit();
  leaderFigure_->FireB();  // the leader's attack animation ends
  // One of two steps is done, the leader's. The second is not reported by hand this time: it has
  // to come from the enemy's own reaction, or the wait below runs out.
  EXPECT_EQ(controller_->StepsDone(), 1);
  EXPECT_GE(SecondsUntil([&] { return controller_->CurrentActorId().empty(); }, 5.0), 0.0)
      << "the enemy's reaction was the action's last step";
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

// ---- filters

class UnitFiltersTest : public ActionTest {};

TEST_F(UnitFiltersTest, SummonsAreLivingAlliesButNeverTargets) {
  AddEquippedLeader();
  FakeUnit& opponent = AddOpponent();
  StartBattle();
  OwnedSummonUnit summon("summon");
  summon.OwnerId = leader_->GetId();
  EXPECT_TRUE(Tarv::Game::BattleController::IsLiving(&summon));
  EXPECT_FALSE(Tarv::Game::BattleController::IsLivingNonSummoned(&summon));
  // Both units get the same slot, so the different answers come from one being a summon and not
  // from where it stands.
  summon.SlotIndex = 2;
  EXPECT_FALSE(Tarv::Game::BattleController::IsFrontNonSummoned(&summon));
  opponent.SlotIndex = 2;
  EXPECT_TRUE(Tarv::Game::BattleController::IsFrontNonSummoned(&opponent));
}

TEST_F(UnitFiltersTest, ADownedUnitAwaitingItsRevivalIsNotLiving) {
  FakeUnit down("down");
  down.Defeated = true;
  EXPECT_FALSE(Tarv::Game::BattleController::IsLiving(&down));
  EXPECT_FALSE(Tarv::Game::BattleController::IsLivingNonSummoned(&down));
  // A null unit is answered with false, so callers may ask about an empty slot.
  EXPECT_FALSE(Tarv::Game::BattleController::IsLiving(nullptr));
}

}  // namespace
}  // namespace Orlith::Testing
