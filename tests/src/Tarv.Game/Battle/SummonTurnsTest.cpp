// Summons in battle: taken in under their owner's id, a turn without a choice, an owner down,
// nobody left to fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/SummonState.h"
#include "Tarv.DataGame/Battle/SummonedUnit.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.Game/Battle/ActionTestSupport.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
using Tarv::DataGame::SummonActionView;
using Tarv::DataGame::SummonedUnit;

// Sets up one summon owned by owner_, facing opponent_, with the battle already begun and the
// summon taken in. This base class gives it no skill; the derived fixtures choose one by
// overriding WithSkill or WithStrike.
class SummonTurnsTest : public ActionTest {
 protected:
  void SetUp() override {
    AddEquippedLeader();
    owner_ = &AddAlly();
    opponent_ = &AddOpponent();
    definition_ = Engine::ScriptableObject::CreateInstance<Tarv::DataGame::SummonDefinition>();
    definition_->Id = "wisp";
    definition_->DisplayName = "Wisp";
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Summon");
    summon_ = object->AddComponent<SummonedUnit>();
    Engine::Ref<Engine::Transform> home = world_.CreateObject("Home")->GetTransform();
    home->SetParent(object->GetTransform(), false);
    summon_->SetHomeAnchor(home);
    view_ = world_.CreateObject("View")->AddComponent<SummonActionView>();
    // Keeps the view from running the action by itself, so a test can raise OnHit and OnFinished
    // by hand and check the state in between.
    view_->PlaysImmediately = false;
    summon_->SetView(view_);

    // One skill: a heal of its owner by 20 % of the owner's maximum HP, chance 0.
    healEffect_ = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectDefinition>();
    healEffect_->Key = std::string(Keys::HealEffect);
    healEffect_->Value = 20.0f;
    healEffect_->Chance = 0.0f;
    heal_ = Engine::ScriptableObject::CreateInstance<Tarv::DataGame::SummonSkillDefinition>();
    heal_->Number = 0;
    heal_->SkillName = "Mend";
    heal_->TargetStyle = std::string(Keys::TargetOwner);
    heal_->Effects = {healEffect_};
    // And a strike of one opponent: the summon's attack of 100, plus a fifth.
    strike_ = Engine::ScriptableObject::CreateInstance<Tarv::DataGame::SummonSkillDefinition>();
    strike_->Number = 1;
    strike_->SkillName = "Claw";
    strike_->ValueMultiplier = 0.2f;
    definition_->SkillDefinitions = {heal_, strike_};

    auto record = std::make_shared<Tarv::DataGame::SummonStateRecord>();
    record->SummonId = "wisp";
    record->Level = 1;
    // With neither switch on, the record lists no skills. If both were on, the strike would
    // replace the heal, because each line assigns the whole list.
    if (WithSkill()) record->SkillIds = std::vector<std::string>{heal_->SkillIdText()};
    if (WithStrike()) record->SkillIds = std::vector<std::string>{strike_->SkillIdText()};
    record->Attack = 100;
    record->MaxHp = 100;
    record->Speed = 10;
    state_ = std::make_shared<Tarv::DataGame::SummonState>();
    state_->Init(std::make_shared<int>(1), record, definition_);
    state_->SetHp(100);
    summon_->Bind(state_);
    stage_.Summons = {summon_.Get()};
    controller_->Seams().SetStage(&stage_);

    // The owner's id exists once the sides are in; the start takes the summons in.
    SetSides();
    state_->OwnerId = owner_->Id;
    Engine::Task<void> begin = controller_->BeginBattleAsync();
    ASSERT_TRUE(world_.RunUntil([&] { return begin.IsCompleted(); }, 5.0));
    // Completion alone does not mean success, so a start that ended in an error stops the test
    // here.
    ASSERT_FALSE(begin.IsFaulted());
    // From here on the tests decide who acts by calling StartTurnOf.
    timeline_->Pause();
  }
  // A unit may have no entry or an inactive one; both count as off the gauge.
  bool OnGauge() const {
    const auto* entry = timeline_->FindEntry(summon_->GetId());
    return entry != nullptr && entry->active;
  }
  bool MarkerShown() const {
    const auto* entry = timeline_->FindEntry(summon_->GetId());
    return entry != nullptr && entry->marker && entry->marker->ActiveSelf();
  }

  // Called from SetUp and not from a constructor, so the override of a derived fixture takes
  // effect.
  virtual bool WithSkill() const { return false; }
  virtual bool WithStrike() const { return false; }

  RecordingStage stage_;
  std::shared_ptr<Tarv::Data::EffectDefinition> healEffect_;
  std::shared_ptr<Tarv::DataGame::SummonSkillDefinition> heal_;
  std::shared_ptr<Tarv::DataGame::SummonSkillDefinition> strike_;
  FakeUnit* owner_ = nullptr;
  FakeUnit* opponent_ = nullptr;
  std::shared_ptr<Tarv::DataGame::SummonDefinition> definition_;
  Engine::Ref<SummonedUnit> summon_;
  Engine::Ref<SummonActionView> view_;
  std::shared_ptr<Tarv::DataGame::SummonState> state_;
};

TEST_F(SummonTurnsTest, ASummonJoinsOnceUnderItsOwnersId) {
  const std::string id = std::string(Keys::SummonIdPrefix) + owner_->Id;
  EXPECT_EQ(summon_->GetId(), id);
  EXPECT_EQ(controller_->Units().count(id), 1u);
  EXPECT_TRUE(table_->HasUnit(id));
  EXPECT_EQ(summon_->GetSlotIndex(), owner_->SlotIndex);
  EXPECT_TRUE(OnGauge());
  // Whichever side the owner is on, the summon has to be on the same one.
  EXPECT_TRUE(controller_->IsOpponentSide(id) == controller_->IsOpponentSide(owner_->Id));

  const std::size_t units = controller_->Units().size();
  // The battle start already added the summon, so this second call must add nothing and log no
  // warning or error.
  controller_->AddSummonedUnits();
  EXPECT_EQ(controller_->Units().size(), units) << "a known summon is skipped";
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

TEST_F(SummonTurnsTest, ASummonCountsAmongTheLivingAlliesButIsNoTarget) {
  const auto allies = controller_->GetLivingAllies(owner_->Id);
  EXPECT_NE(std::find(allies.begin(), allies.end(), summon_.Get()), allies.end());
  // The opponent acts, so the targets asked for are those on the summon's side; the summon counts
  // as an ally there but is left out as a target.
  StartTurnOf(*opponent_);
  const auto targets = controller_->GetOpponentIdsOfActor();
  EXPECT_EQ(std::find(targets.begin(), targets.end(), summon_->GetId()), targets.end());
}

TEST_F(SummonTurnsTest, WithoutAChoiceTheTurnEndsAtOnceAndTheSummonStaysOnTheGauge) {
  // The summon knows no skill: its behaviour has nothing to choose.
  StartTurnOf(*summon_);
  EXPECT_TRUE(controller_->CurrentActorId().empty()) << "the turn ended";
  EXPECT_EQ(controller_->StepsExpected(), 0);
  EXPECT_TRUE(OnGauge());
  EXPECT_TRUE(MarkerShown());
}

TEST_F(SummonTurnsTest, ASummonWhoseOwnerIsDownLosesEveryTurnAndLeavesTheGauge) {
  owner_->Defeated = true;
  // The second round starts a turn for a summon that is already off the gauge, to show that it
  // loses that turn as well and is not put back.
  for (int turn = 0; turn < 2; ++turn) {
    StartTurnOf(*summon_);
    EXPECT_TRUE(controller_->CurrentActorId().empty()) << turn;
    EXPECT_FALSE(OnGauge()) << turn;
    EXPECT_FALSE(MarkerShown()) << turn;
  }
}

TEST_F(SummonTurnsTest, WithNobodyToFightTheSummonAimsAtItsOwner) {
  opponent_->Defeated = true;
  // The summon has no skill here, yet a target is still set: with opponent_ down, the choice falls
  // back to the owner.
  StartTurnOf(*summon_);
  EXPECT_EQ(controller_->CurrentTargetId(), owner_->Id);
}

class SummonSkillTurnTest : public SummonTurnsTest {
 protected:
  bool WithSkill() const override { return true; }
};

TEST_F(SummonSkillTurnTest, AHealOfChanceZeroAlwaysLandsAndHitsOncePerTurn) {
  // Leaves room below the maximum of 1000, so the heal of 200 is not cut off and a second one
  // would show as 900.
  owner_->Hp = 500;
  StartTurnOf(*summon_);
  ASSERT_TRUE(view_->OnHit) << "the turn chose the heal and plays it";
  EXPECT_EQ(controller_->CurrentTargetId(), owner_->Id);
  // The view raises the hit; a second hit event of the same action changes nothing.
  view_->OnHit();
  view_->OnHit();
  EXPECT_EQ(owner_->Hp, 700) << "20 % of 1000, once";
  EXPECT_EQ(controller_->StepsExpected(), 1) << "a heal is the summon's own step only";
  // The hit pays out the heal, but ending the turn is left to this callback.
  view_->OnFinished();
  EXPECT_TRUE(controller_->CurrentActorId().empty()) << "the end closure ended the turn";
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

class SummonStrikeTurnTest : public SummonTurnsTest {
 protected:
  bool WithStrike() const override { return true; }
};

// A summon skill has no power of its own: its amount is the summon's attack scaled by the
// skill's multiplier, estimated without the spread and dealt with it.
TEST_F(SummonStrikeTurnTest, TheAmountIsTheSummonsAttackScaledByTheSkill) {
  struct Case {
    std::int64_t attack;
    float multiplier;
    double estimate;
  };
  // The estimate is attack * (1 + multiplier), floored at 0: 100 * 1.2 = 120, 250 * 1 = 250, 100 *
  // 0 = 0, and -40 * 1.2 = -48 becomes 0.
  const Case cases[] = {
      {100, 0.2f, 120.0}, {250, 0.0f, 250.0}, {100, -1.0f, 0.0}, {0, 0.5f, 0.0}, {-40, 0.2f, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    // Copies the record so that changing the attack leaves the state bound in SetUp as it was.
    auto record = std::make_shared<Tarv::DataGame::SummonStateRecord>(*state_->GetStateData());
    record->Attack = c.attack;
    // The multiplier belongs to the shared skill definition, not to the record, so it stays
    // changed until the next row sets it.
    strike_->ValueMultiplier = c.multiplier;
    auto state = std::make_shared<Tarv::DataGame::SummonState>();
    state->Init(std::make_shared<int>(1), record, definition_);
    state->OwnerId = owner_->Id;
    summon_->SetState(state);
    ASSERT_EQ(state->Skills().size(), 1u);
    const auto snapshot = controller_->SnapshotUnit(opponent_);
    EXPECT_DOUBLE_EQ(controller_->EstimateAutoDamage(*summon_, *state->Skills().front(), *snapshot),
                     c.estimate);
  }
}

TEST_F(SummonStrikeTurnTest, TheStrikeDealsTheSpreadOfTheScaledAttackOnce) {
  StartTurnOf(*summon_);
  ASSERT_TRUE(view_->OnHit) << "the turn chose the strike and plays it";
  EXPECT_EQ(controller_->CurrentTargetId(), opponent_->Id);
  view_->OnHit();
  // The repeated hit must add nothing: two hits of at least 114 would lose 228 or more and break
  // the upper bound below.
  view_->OnHit();
  const std::int64_t lost = opponent_->MaxHp - opponent_->Hp;
  // 120 spread over [95 %, 115 %).
  EXPECT_GE(lost, 114);
  // 120 * 1.15 = 138 is excluded, while 120 * 0.95 = 114 is included.
  EXPECT_LT(lost, 138);
  EXPECT_EQ(controller_->StepsExpected(), 2) << "the summon's step and the target's reaction";
  // The action keeps the damage of its one hit as the peak, so it equals the HP lost.
  EXPECT_EQ(controller_->CurrentAction().peak, lost);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace Orlith::Testing
