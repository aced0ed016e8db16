// Where a hit meets its target (the shown number, the HP lost, the rolls it draws, the rules
// that follow it) and the basic attack built on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.Game/Battle/ActionTestSupport.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
using Tarv::Data::EffectRecord;

// Only the key and the value matter to these tests; every other field is zero or empty.
std::shared_ptr<EffectRecord> Trait(std::string_view key, float value) {
  return std::make_shared<EffectRecord>(std::string(key), 0, value, 0.0f, 0, 0, "", "");
}

// Fixture with a leader and an ally on one side and a target on the other. SetUp starts the battle
// but no turn, so a test calls StartTurnOf before it applies damage; without an acting unit
// ApplyDamage throws.
class HitResolutionTest : public ActionTest {
 protected:
  void SetUp() override {
    AddEquippedLeader();
    ally_ = &AddAlly();
    target_ = &AddOpponent();
    StartBattle();
  }
  // Compares the whole recorded text, argument included, so "ShowDamageNumber:80" is not satisfied
  // by "ShowDamageNumber:800".
  bool Recorded(const FakeUnit& unit, const std::string& call) const {
    for (const std::string& made : unit.Calls) {
      if (made == call) return true;
    }
    return false;
  }
  // Plain pointers to units that the base fixture's helpers hand back by reference; nothing here
  // deletes them.
  FakeUnit* ally_ = nullptr;
  FakeUnit* target_ = nullptr;
};

TEST_F(HitResolutionTest, TheNumberShownIsReturnedWhateverHpWasLeft) {
  struct Case {
    std::int64_t damage;
    std::int64_t defence;
    std::int64_t hp;
    std::int64_t shown;
    std::int64_t hpAfter;
  };
  const Case cases[] = {
      {100, 20, 1000, 80, 920},  // the worked example
      {80, 0, 30, 80, 0},        // more than is left: still 80
      {10, 50, 1000, 0, 1000},   // defence never heals
  };
  StartTurnOf(*ally_);
  for (const Case& c : cases) {
    // The first two rows both show 80, so without this clear the second would pass on the call
    // recorded by the first.
    target_->Calls.clear();
    // The second row ends at 0 HP; a defeat noted there must not carry over into the third.
    target_->Defeated = false;
    target_->Hp = c.hp;
    target_->FlatDamageReduction = c.defence;
    // Passing false settles the critical beforehand, which keeps the expected numbers exact;
    // std::nullopt leaves it to a roll.
    const std::int64_t shown = controller_->ApplyDamage(c.damage, *target_, nullptr, false, 0);
    EXPECT_EQ(shown, c.shown) << c.damage << " on " << c.hp;
    EXPECT_EQ(target_->Hp, c.hpAfter) << c.damage << " on " << c.hp;
    EXPECT_TRUE(Recorded(*target_, "ShowDamageNumber:" + std::to_string(c.shown)));
  }
}

TEST_F(HitResolutionTest, RulesOfTheLostHpGetWhatWasReallyLost) {
  // A life-stealing skill user heals by the HP its hit took, not by the number shown.
  auto skill = std::make_shared<Tarv::Data::SkillRecord>();
  skill->SetPower(1);
  ally_->SourceCEffects = Tarv::Data::EffectRecordList{Trait(Keys::LifeStealTrait, 100.0f)};
  // Starts well below full so the heal has room to show. At 100 percent, the 30 HP lost give 530,
  // while healing by the shown 80 would give 580.
  ally_->Hp = 500;
  target_->Hp = 30;
  StartTurnOf(*ally_);
  controller_->UseSkill(*ally_, *target_, skill);
  EXPECT_EQ(controller_->ApplyDamage(80, *target_, skill.get(), false, 0), 80);
  EXPECT_EQ(target_->Hp, 0);
  EXPECT_EQ(ally_->Hp, 530) << "the steal takes the 30 HP lost";
}

TEST_F(HitResolutionTest, AHitOfNothingDrawsNoRollButRunsTheOnHitRules) {
  // Chances of 50 are neither ruled out nor certain, so a hit that gets as far as these rolls has
  // to draw for them.
  ally_->CritChance = 50.0f;
  target_->ReflectChance = 50.0f;
  Buff(*target_, Keys::ThornBuff, 10.0f, 3, target_->Id);
  StartTurnOf(*ally_);

  // A copy of the stream marks its position. If the hit draws nothing, the copy and the
  // controller's own stream yield the same next number.
  Engine::RandomStream before = controller_->Random();
  EXPECT_EQ(controller_->ApplyDamage(0, *target_, nullptr, std::nullopt, 0), 0);
  EXPECT_EQ(controller_->Random().NextDouble(), before.NextDouble())
      << "no critical, nullify or counter roll for a hit of 0";
  // The thorn buff sits on the target, but its debuff is looked up on the ally, the unit that
  // struck.
  EXPECT_NE(table_->FindDebuff(ally_->Id, std::string(Keys::DetonableB)), nullptr)
      << "the thorns rule still ran";

  // A fresh copy is needed because the comparison above has itself advanced the controller's
  // stream by one draw.
  Engine::RandomStream again = controller_->Random();
  controller_->ApplyDamage(100, *target_, nullptr, std::nullopt, 0);
  EXPECT_NE(controller_->Random().NextDouble(), again.NextDouble()) << "a real hit rolls";
}

TEST_F(HitResolutionTest, OnlyDamageToTheOpponentSideCounts) {
  StartTurnOf(*ally_);
  // Measured against a starting value, so the test does not depend on the total being zero after
  // setup.
  const std::int64_t start = controller_->OpponentDamage();
  controller_->ApplyDamage(100, *leader_, nullptr, false, 0);
  EXPECT_EQ(controller_->OpponentDamage(), start);
  controller_->ApplyDamage(100, *target_, nullptr, false, 0);
  EXPECT_EQ(controller_->OpponentDamage(), start + 100);
}

TEST_F(HitResolutionTest, ANegatedHitShowsNothingAndHitsTheActorBack) {
  Buff(*target_, Keys::EnduredBuff, 1.0f, 3, target_->Id);
  StartTurnOf(*ally_);
  // The returned number is 0 and the target keeps its 1000 HP, while the full 100 comes off the
  // ally: 1000 - 100 = 900.
  EXPECT_EQ(controller_->ApplyDamage(100, *target_, nullptr, false, 0), 0);
  EXPECT_EQ(target_->Hp, 1000);
  EXPECT_EQ(ally_->Hp, 900) << "the negated amount comes back to the actor";
}

TEST_F(HitResolutionTest, AMissingActorIsAMissingKey) {
  // No turn started: nobody acts.
  EXPECT_THROW(controller_->ApplyDamage(10, *target_, nullptr, false, 0), Engine::KeyNotFoundError);
}

// ---- the basic attack

class BasicAttackTest : public HitResolutionTest {
 protected:
  // The content key comes into play when effectPrefab is true, where the test expects its load to
  // fail; by default the weapon has no effect prefab.
  void ArmLeader(std::int64_t base, bool effectPrefab = false) {
    Tarv::DataGame::WeaponRecord weapon;
    weapon.BaseDamage = base;
    weapon.WeaponKind = "WeaponKindB";
    weapon.HasEffectPrefab = effectPrefab;
    weapon.ContentKey = "Weapons/missing-effect";
    leader_->SetWeapon(weapon);
  }
  void RunToCommandPhase() {
    StartTurnOf(*leader_);
    // SecondsUntil has to report a positive time, so the phase must open after the turn starts
    // rather than be open already.
    ASSERT_GT(SecondsUntil([&] { return controller_->IsCommandPhaseOpen(); }), 0.0);
  }
};

TEST_F(BasicAttackTest, ABlockedAttackerGuardsInstead) {
  Debuff(*ally_, Keys::DisablingDebuffA);
  StartTurnOf(*ally_);
  controller_->BasicAttack(*ally_, *target_);
  EXPECT_TRUE(controller_->CurrentAction().IsFallbackAction());
  // Guarding takes one step, against the two expected of a real attack, and leaves no hit waiting
  // to be relayed.
  EXPECT_EQ(controller_->StepsExpected(), 1);
  EXPECT_TRUE(Recorded(*ally_, "PlayTurnSkipped"));
  EXPECT_FALSE(controller_->HasPendingHit());
}

TEST_F(BasicAttackTest, AnEvadedAttackStillSpendsThePayloadAndTheStance) {
  ArmLeader(100);
  RunToCommandPhase();
  table_->StorePayload(leader_->GetId(), 40);
  Buff(*leader_, Keys::StanceBuff, 0.0f, 3, leader_->GetId());
  Buff(*target_, Keys::EvasionUp, 500.0f, 3, target_->Id);
  // Read once the command phase is open, so energy changed by the start of the turn cannot be
  // mistaken for a gain from the attack.
  const std::int64_t energy = leader_->GetEnergy();
  controller_->ExecutePlayerCommand(std::string(Keys::AttackCommand), {});
  // The command only begins the attack; relaying the hit resolves it, so the checks on HP, payload
  // and stance come after.
  controller_->RelayHit();
  EXPECT_EQ(target_->Hp, 1000) << "evaded";
  // Taking a payload yields 0 when none is left, so this shows that the 40 stored above were used
  // up despite the miss.
  EXPECT_EQ(table_->TakePayload(leader_->GetId()), 0) << "the payload went with the attack";
  EXPECT_EQ(table_->FindBuff(leader_->GetId(), std::string(Keys::StanceBuff)), nullptr)
      << "the attack hook ran";
  EXPECT_EQ(leader_->GetEnergy(), energy) << "no pool for a miss";
}

TEST_F(BasicAttackTest, ThePeakIsTheAmountBeforeTheHit) {
  ArmLeader(200);
  target_->FlatDamageReduction = 30;
  RunToCommandPhase();
  controller_->ExecutePlayerCommand(std::string(Keys::AttackCommand), {});
  EXPECT_TRUE(controller_->CurrentAction().IsAttackAction());
  EXPECT_EQ(controller_->StepsExpected(), 2);
  EXPECT_EQ(leaderFigure_->States.empty(), false) << "the weapon kind's animation plays";
  controller_->RelayHit();
  // The amount is worked back from the HP lost instead of being fixed: a loss of 170 with a
  // reduction of 30 means a peak of 200. This holds only while the hit is neither reduced to 0 nor
  // cut short by the target's remaining HP.
  const std::int64_t lost = 1000 - target_->Hp;
  ASSERT_GT(lost, 0);
  EXPECT_EQ(controller_->CurrentAction().peak, lost + 30);
}

TEST_F(BasicAttackTest, AWeaponWhoseEffectCannotBeLoadedHitsAtHalfASecondAndEndsAtOne) {
  ArmLeader(100, true);
  RunToCommandPhase();
  const double start = Engine::Time::ScaledTimeAsDouble();
  controller_->ExecutePlayerCommand(std::string(Keys::AttackCommand), {});
  // No RelayHit is called here, so the hit has to arrive by time alone.
  ASSERT_GE(SecondsUntil([&] { return target_->Hp < 1000; }, 5.0), 0.0);
  const double hit = Engine::Time::ScaledTimeAsDouble() - start;
  ASSERT_GE(SecondsUntil([&] { return controller_->StepsDone() >= 1; }, 5.0), 0.0);
  const double end = Engine::Time::ScaledTimeAsDouble() - start;
  // The stand-ins start once the load has answered (a few frames of the asset cache).
  EXPECT_GE(hit, 0.5 - 1e-6);
  EXPECT_LE(hit, 0.5 + 4 * kFrame);
  // Measured from the hit rather than from the command, so the frames spent on the failed load
  // drop out and one frame of tolerance is enough.
  EXPECT_NEAR(end - hit, 0.5, kFrame + 1e-6);
}

}  // namespace
}  // namespace Orlith::Testing
