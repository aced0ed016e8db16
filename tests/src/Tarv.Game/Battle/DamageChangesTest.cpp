/*
 * Checks how the resolver changes a hit: rolls that void it, outright kills, exposures and
 * reductions of the incoming amount, and absorbers that pay for damage with healing or energy. The
 * tests give fake units buffs, debuffs or trait records, queue the random numbers where a roll is
 * due, and compare the damage left with the unit's pools and popups. Because draws come from one
 * ordered sequence, several tests also assert how many were taken. The table-driven damage and
 * absorber tests make a new unit for each case, so effects held in one case cannot reach the next.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "tests/src/Tarv.Game/Battle/ResolverTestFixture.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::ScriptedRandomStream;

// NaN compares false with every number, so it can slip through an ordinary range check, and
// converting NaN or infinity to an integer is undefined in C++. The out-of-range tests below pin
// what the resolver makes of them instead.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

class DamageChangesTest : public Orlith::Testing::ResolverTest {
 protected:
  // A new unit entered in the status table: ids never repeat within a table's life.
  FakeUnit& FreshUnit() {
    // The id takes the count before the new unit is added, so the first one is fresh-0.
    units_.emplace_back("fresh-" + std::to_string(units_.size()));
    table_->InitUnit(units_.back().Id);
    units_.back().FindsEffects = true;
    return units_.back();
  }

  ActionContext context_;
  // A deque, because adding at its end keeps references to earlier elements valid; FreshUnit hands
  // out such references and target_ keeps one as a pointer.
  std::deque<FakeUnit> units_;
};

// ---- nullifying and outright kills

TEST_F(DamageChangesTest, TheHalfGuardNullifiesOnAFiftyPercentRoll) {
  EXPECT_FALSE(resolver_.NullifiesHit(unit_));
  Buff(unit_, K::GuardHalfBuff, 1.0f);
  // A roll passes when it is at or below the chance, so 50.0 nullifies and 50.1 does not.
  random_.QueueFloat(50.0).QueueFloat(50.1);
  EXPECT_TRUE(resolver_.NullifiesHit(unit_));
  EXPECT_FALSE(resolver_.NullifiesHit(unit_));
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(DamageChangesTest, TheLowHpNullifierRollsOnlyBelowItsHpPercent) {
  // The plain nullifier fails its roll first; then the HP test decides whether to roll.
  unit_.EffectDefinitions = Data::EffectRecordList{Effect(K::NullifyTrait, 0.0f, 30.0f),
                                                   Effect(K::LowHpNullifyTrait, 25.0f, 60.0f)};
  unit_.Hp = 250;  // exactly 25 %: not below
  // 31.0 fails the plain nullifier's 30 % chance. Only one number is queued because at exactly 25
  // % HP the second trait must not roll.
  random_.QueueFloat(31.0);
  EXPECT_FALSE(resolver_.TraitNullifiesHit(other_, unit_));
  EXPECT_EQ(random_.Draws().size(), 1u);
  unit_.Hp = 249;
  // One HP lower both traits roll: 31.0 fails against 30, then 60.0 just passes against 60. The
  // draw count is cumulative, so it goes from 1 to 3.
  random_.QueueFloat(31.0).QueueFloat(60.0);
  EXPECT_TRUE(resolver_.TraitNullifiesHit(other_, unit_));
  EXPECT_EQ(random_.Draws().size(), 3u);
  // The plain nullifier's success draws once and ends it.
  random_.QueueFloat(30.0);
  EXPECT_TRUE(resolver_.TraitNullifiesHit(other_, unit_));
  EXPECT_EQ(random_.Draws().size(), 4u);
  // With the arguments swapped, the traits sit on the first unit and no longer count: only the
  // second argument's traits can nullify the hit.
  EXPECT_FALSE(resolver_.TraitNullifiesHit(unit_, other_));
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(DamageChangesTest, ExecutionAtExactlyTheThresholdKillsAndDrawsNothing) {
  // The null entry must be skipped, and the 90 of the instant kill record must not be taken for
  // the execute threshold. That threshold is 10 %, so 100 of 1000 HP qualifies and 101 does not.
  unit_.SourceCEffects = Data::EffectRecordList{nullptr, Effect(K::InstantKillTrait, 90.0f),
                                                Effect(K::ExecuteTrait, 10.0f)};
  other_.MaxHp = 1000;
  other_.Hp = 100;
  EXPECT_TRUE(resolver_.IsExecutable(unit_, other_));
  other_.Hp = 101;
  EXPECT_FALSE(resolver_.IsExecutable(unit_, other_));
  EXPECT_FALSE(resolver_.IsExecutable(other_, unit_));
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(DamageChangesTest, EveryInstantKillDefinitionRollsUntilOneSucceeds) {
  unit_.SourceCEffects = Data::EffectRecordList{
      Effect(K::InstantKillTrait, 0.0f, 10.0f), Effect(K::ExecuteTrait, 0.0f, 100.0f), nullptr,
      Effect(K::InstantKillTrait, 0.0f, 20.0f), Effect(K::InstantKillTrait, 0.0f, 30.0f)};
  // 10.5 fails the 10 % record and 20.0 passes the 20 % one, so the 30 % record is not rolled. The
  // execute record between them draws nothing, even with a chance of 100.
  random_.QueueFloat(10.5).QueueFloat(20.0);
  EXPECT_TRUE(resolver_.RollsInstantKill(unit_));
  EXPECT_EQ(random_.Draws().size(), 2u);
  // Each roll is now just above its own chance, so all three instant kill records draw and the
  // total rises from 2 to 5.
  random_.QueueFloat(10.5).QueueFloat(20.5).QueueFloat(30.5);
  EXPECT_FALSE(resolver_.RollsInstantKill(unit_));
  EXPECT_EQ(random_.Draws().size(), 5u);
  EXPECT_FALSE(resolver_.RollsInstantKill(other_));
}

TEST_F(DamageChangesTest, TheExecuteTestAndTheInstantKillRollAreBothEvaluatedInThatOrder) {
  // An attacker whose execute already holds still rolls its instant kill: the hit resolution
  // asks both, and the draw belongs to the battle's sequence either way.
  unit_.SourceCEffects = Data::EffectRecordList{Effect(K::ExecuteTrait, 50.0f),
                                                Effect(K::InstantKillTrait, 0.0f, 40.0f)};
  other_.Hp = 400;
  random_.QueueFloat(70.0);
  // Both results are stored before any check. Joining the calls with || would skip the second one
  // once the first is true, and the queued 70.0, which fails against 40 %, would stay unused.
  const bool executable = resolver_.IsExecutable(unit_, other_);
  const bool instant = resolver_.RollsInstantKill(unit_);
  EXPECT_TRUE(executable);
  EXPECT_FALSE(instant);
  EXPECT_EQ(random_.Draws().size(), 1u);
  EXPECT_TRUE(random_.AllUsed());
}

// ---- incoming damage

class IncomingDamageTest : public DamageChangesTest {
 protected:
  // Each case sets up a fresh target through these.
  FakeUnit* target_ = &unit_;
  void AddBuff(std::string_view key, float value) { Buff(*target_, key, value); }
  void AddDebuff(std::string_view key, float value) { Debuff(*target_, key, value); }
  void AddTrait(float value, float chance) {
    target_->EffectDefinitions =
        Data::EffectRecordList{Effect(K::DamageReductionTrait, value, chance)};
  }

  struct Case {
    const char* name;
    std::function<void(IncomingDamageTest&)> setUp;
    std::int64_t amount;
    bool roll;
    std::int64_t expected;
  };
  // Runs one case with a random stream and resolver of its own, so the check for no draws covers
  // that case alone. The target must be replaced before setUp runs, since the Add helpers write
  // through target_. A case that combines a trait with roll set to true does not belong here;
  // rolled traits are tested separately with queued numbers.
  void Check(const Case& c) {
    ScriptedRandomStream random;
    EffectResolver resolver(random);
    target_ = &FreshUnit();
    c.setUp(*this);
    EXPECT_EQ(resolver.IncomingDamage(*target_, c.amount, c.roll), c.expected) << c.name;
    EXPECT_TRUE(random.Draws().empty()) << c.name;
  }

  using SetUp = std::function<void(IncomingDamageTest&)>;
  // The returned function keeps the string_view, not the characters, so the key must outlive the
  // case table. The key constants do; a temporary string would not.
  static SetUp WithBuff(std::string_view key, float value) {
    return [key, value](IncomingDamageTest& t) { t.AddBuff(key, value); };
  }
  static SetUp WithDebuffs(std::vector<std::pair<std::string_view, float>> debuffs) {
    return [debuffs](IncomingDamageTest& t) {
      for (const auto& [key, value] : debuffs) t.AddDebuff(key, value);
    };
  }
  static SetUp WithTrait(float value, float chance) {
    return [value, chance](IncomingDamageTest& t) { t.AddTrait(value, chance); };
  }
};

TEST_F(IncomingDamageTest, KnownAnswers) {
  // The exposures are added together before they apply: A gives 40 % and B 80 %, so 100 becomes
  // 220, and the chained debuff then doubles that whole result to 440. Fractions are dropped: 33 %
  // of 10 takes 3 and leaves 7, and 7 with 40 % more is 980 / 100, so 9. Dividing 7 by 100 first
  // would lose the increase entirely.
  const Case cases[] = {
      {"nothing held", [](IncomingDamageTest&) {}, 100, true, 100},
      {"negation buff", WithBuff(K::ValueTurnsSource, 0.0f), 100, true, 0},
      {"full negation", WithBuff(K::NegationFullC, 0.0f), 100, true, 0},
      {"reduction above 100 % is capped", WithBuff(K::DamageReductionBuff, 150.0f), 100, true, 0},
      {"reduction truncates what it takes", WithBuff(K::DamageReductionBuff, 33.0f), 10, true, 7},
      {"both exposures", WithDebuffs({{K::ExposedA, 0}, {K::ExposedB, 0}}), 100, true, 220},
      {"both exposures, chained",
       WithDebuffs({{K::ExposedA, 0}, {K::ExposedB, 0}, {K::ChainedDebuff, 0}}), 100, true, 440},
      {"disabling debuff adds its value truncated", WithDebuffs({{K::DisablingDebuffA, 25.9f}}),
       100, true, 125},
      {"vulnerability divides after multiplying", WithDebuffs({{K::ExposedA, 0}}), 7, true, 9},
      {"a preview counts a trait of chance 0", WithTrait(50.0f, 0.0f), 100, false, 50},
      {"a preview counts a certain trait", WithTrait(50.0f, 100.0f), 100, false, 50},
      {"a preview leaves out a chance trait", WithTrait(50.0f, 50.0f), 100, false, 100},
      {"a negative amount is no damage", WithDebuffs({{K::ExposedB, 0}}), -50, true, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(IncomingDamageTest, ARolledTraitAppliesOnlyWhenItsChancePasses) {
  AddTrait(50.0f, 40.0f);
  // 40.0 meets the 40 % chance and halves the hit; 40.5 misses it and the full 100 comes through.
  random_.QueueFloat(40.0).QueueFloat(40.5);
  EXPECT_EQ(resolver_.IncomingDamage(unit_, 100, true), 50);
  EXPECT_EQ(resolver_.IncomingDamage(unit_, 100, true), 100);
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(IncomingDamageTest, ContentValuesOutOfRangeSaturateInsteadOfOverflowing) {
  // Half the range is chosen so that the amount plus 80 % still fits in 64 bits while the amount
  // times 80 does not. The expected value therefore scales the hundreds and the remainder
  // separately.
  const std::int64_t half = kMax / 2;
  // These cases pass false for roll, so traits are judged as in a preview and no random number is
  // needed. In the saturating case the percentage stops at the 32-bit maximum, and since 1 % of
  // 1000 is 10, the hit grows by ten times that maximum.
  const Case cases[] = {
      {"NaN reduction is none", WithBuff(K::DamageReductionBuff, kNaN), 100, false, 100},
      {"infinite reduction is capped", WithBuff(K::DamageReductionBuff, kInf), 100, false, 0},
      {"NaN trait value is none", WithTrait(kNaN, 100.0f), 100, false, 100},
      {"NaN trait chance never previews", WithTrait(50.0f, kNaN), 100, false, 100},
      {"infinite trait value takes everything", WithTrait(kInf, 100.0f), 100, false, 0},
      {"huge trait value on a huge amount", WithTrait(1e30f, 100.0f), kMax, false, 0},
      {"negative trait value is none", WithTrait(-50.0f, 100.0f), 100, false, 100},
      {"huge disabling value saturates to 32 bits", WithDebuffs({{K::DisablingDebuffA, 1e30f}}),
       1000, false, 1000 + std::int64_t{std::numeric_limits<std::int32_t>::max()} * 10},
      {"NaN disabling value adds nothing", WithDebuffs({{K::DisablingDebuffA, kNaN}}), 100, false,
       100},
      {"negative disabling value cancels an exposure",
       WithDebuffs({{K::ExposedA, 0}, {K::DisablingDebuffA, -40.0f}}), 100, false, 100},
      {"the largest amount with every vulnerability",
       WithDebuffs({{K::ExposedA, 0},
                    {K::ExposedB, 0},
                    {K::DisablingDebuffA, 1e30f},
                    {K::ChainedDebuff, 0}}),
       kMax, false, kMax},
      {"the lowest amount", WithBuff(K::DamageReductionBuff, 100.0f), kMin, false, 0},
      // 80 % of half the range: the product would overflow, the share does not.
      {"a large exposed amount stays exact", WithDebuffs({{K::ExposedB, 0}}), half, false,
       half + half / 100 * 80 + half % 100 * 80 / 100},
  };
  for (const Case& c : cases) Check(c);
}

// ---- absorbers

TEST_F(DamageChangesTest, AnAbsorbingHealTakesTheWholeHitEvenAtFullHp) {
  // The return value is the damage still to be dealt, so without the trait all 100 remain.
  EXPECT_EQ(resolver_.AbsorbAsHeal(unit_, 100), 100);
  unit_.EffectDefinitions = Data::EffectRecordList{Effect(K::AbsorbHealTrait, 0.0f, 100.0f)};
  EXPECT_EQ(resolver_.AbsorbAsHeal(unit_, 100), 0);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(EffectKeys::HpChangePopup(0))});
  // The next check compares the whole call list, so the popup of 0 from the heal at full HP has to
  // go first. From 950 HP only 50 can be healed, and the popup shows that 50, not the 100
  // absorbed.
  unit_.Calls.clear();
  unit_.Hp = 950;
  EXPECT_EQ(resolver_.AbsorbAsHeal(unit_, 100), 0);
  EXPECT_EQ(unit_.Hp, 1000);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(EffectKeys::HpChangePopup(50))});
  // No damage, or blocked healing: the hit passes.
  EXPECT_EQ(resolver_.AbsorbAsHeal(unit_, 0), 0);
  Debuff(unit_, K::HealBlock, 1.0f);
  unit_.Hp = 500;
  EXPECT_EQ(resolver_.AbsorbAsHeal(unit_, 100), 100);
  EXPECT_EQ(unit_.Hp, 500);
}

TEST_F(DamageChangesTest, TheManaShieldPaysDamageFromEnergyAtItsRate) {
  Buff(unit_, K::BoonB, 4.0f);
  unit_.Energy = 10;
  // 25 energy needed, 10 paid, 15 × 4 left.
  EXPECT_EQ(resolver_.ApplyManaShield(nullptr, unit_, 100, &context_), 60);
  EXPECT_EQ(unit_.Energy, 0);
  EXPECT_EQ(context_.amount, 10);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(EffectKeys::PoolChangePopup(-10))});
  unit_.Energy = 50;
  // The context may be null. Here 100 damage at 4 per energy costs 25, which the 50 held covers,
  // so nothing is left and 25 energy remains.
  EXPECT_EQ(resolver_.ApplyManaShield(nullptr, unit_, 100, nullptr), 0);
  EXPECT_EQ(unit_.Energy, 25);
  EXPECT_EQ(resolver_.ApplyManaShield(nullptr, unit_, 0, &context_), 0);
  EXPECT_EQ(resolver_.ApplyManaShield(nullptr, other_, 100, &context_), 100);
}

TEST_F(DamageChangesTest, AManaShieldRateOfZeroOrBelowCountsAsNoShield) {
  // A rate is damage per energy, so zero would divide by zero and -4 would make 100 damage cost
  // -25 energy, which is a gain. NaN has to be ruled out as well, though it is neither zero nor
  // below it.
  for (float rate : {0.0f, -4.0f, -kInf, kNaN}) {
    Buff(unit_, K::BoonB, rate);
    unit_.Energy = 10;
    unit_.Calls.clear();
    EXPECT_EQ(resolver_.ApplyManaShield(nullptr, unit_, 100, &context_), 100) << rate;
    EXPECT_EQ(unit_.Energy, 10) << rate;
    EXPECT_EQ(context_.amount, 0) << rate;
    EXPECT_TRUE(unit_.Calls.empty()) << rate;
  }
}

TEST_F(DamageChangesTest, TheManaGuardAbsorbsItsShareOnlyWhenTheEnergyCoversHalfOfIt) {
  unit_.SourceCEffects = Data::EffectRecordList{Effect(K::ManaGuardTrait, 50.0f)};
  // Half of the 50 % share of 101 is 25.25, so 25 energy does not cover it and the guard takes
  // nothing at all, rather than a part.
  unit_.Energy = 25;
  EXPECT_EQ(resolver_.ApplyManaGuard(nullptr, unit_, 101, &context_), 101);
  EXPECT_EQ(unit_.Energy, 25);
  EXPECT_TRUE(unit_.Calls.empty());
  unit_.Energy = 30;
  // With 30 energy the share is truncated to 50 and costs 25, which leaves 51 damage and 5 energy.
  EXPECT_EQ(resolver_.ApplyManaGuard(nullptr, unit_, 101, &context_), 51);
  EXPECT_EQ(unit_.Energy, 5);
  EXPECT_EQ(context_.amount, 25);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(EffectKeys::PoolChangePopup(-25))});
  EXPECT_EQ(resolver_.ApplyManaGuard(nullptr, other_, 101, &context_), 101);
}

TEST_F(DamageChangesTest, TheGuardStancePaysTwoDamagePerEnergy) {
  Buff(unit_, K::GuardStanceBuff, 50.0f);
  unit_.Energy = 10;
  // Unlike the mana guard, the stance pays what it can: its share is 50, but 10 energy covers only
  // 20 of it, so 80 remain. With 100 energy the full 50 is absorbed for 25.
  EXPECT_EQ(resolver_.ApplyGuardStanceAbsorb(nullptr, unit_, 100, &context_), 80);
  EXPECT_EQ(unit_.Energy, 0);
  EXPECT_EQ(context_.amount, 10);
  EXPECT_EQ(resolver_.ApplyGuardStanceAbsorb(nullptr, unit_, 100, &context_), 100);
  unit_.Energy = 100;
  EXPECT_EQ(resolver_.ApplyGuardStanceAbsorb(nullptr, unit_, 100, &context_), 50);
  EXPECT_EQ(unit_.Energy, 75);
  // Less than one energy's worth absorbs nothing.
  EXPECT_EQ(resolver_.ApplyGuardStanceAbsorb(nullptr, unit_, 3, &context_), 3);
}

TEST_F(DamageChangesTest, AbsorbersTakeContentValuesOutOfRangeWithoutOverflow) {
  struct Case {
    const char* name;
    float shieldRate;
    float guardValue;
    float stanceValue;
    std::int64_t energy;
    std::int64_t amount;
  };
  // A NaN shield rate counts as no shield, so the last row lets the full amount reach the guard
  // and the stance, which the row before it may not do once its shield has paid.
  const Case cases[] = {
      {"infinite values", kInf, kInf, kInf, 100, 1000},
      {"NaN values", kNaN, kNaN, kNaN, 100, 1000},
      {"negative values", -3.0f, -50.0f, -50.0f, 100, 1000},
      {"huge values", 1e30f, 1e30f, 1e30f, 100, kMax},
      {"tiny rates", 1e-30f, 1e-30f, 1e-30f, 100, kMax},
      {"the largest pools", 2.0f, 150.0f, 150.0f, kMax, kMax},
      {"guard and stance on the largest pools", kNaN, 150.0f, 150.0f, kMax, kMax},
  };
  for (const Case& c : cases) {
    FakeUnit& target = FreshUnit();
    Buff(target, K::BoonB, c.shieldRate);
    Buff(target, K::GuardStanceBuff, c.stanceValue);
    target.SourceCEffects = Data::EffectRecordList{Effect(K::ManaGuardTrait, c.guardValue)};
    // The maximum is raised along with the energy, so the largest pools do not start above their
    // own limit.
    target.MaxEnergy = std::max<std::int64_t>(c.energy, 100);
    target.Energy = c.energy;
    ActionContext context;
    // Each absorber gets only what the one before it left, and all three report into the same
    // context. Its amount must therefore equal the total energy taken from the unit, not just the
    // last payment.
    std::int64_t left = resolver_.ApplyManaShield(nullptr, target, c.amount, &context);
    left = resolver_.ApplyManaGuard(nullptr, target, left, &context);
    left = resolver_.ApplyGuardStanceAbsorb(nullptr, target, left, &context);
    // Nothing is gained: the damage never grows and the energy paid is never negative.
    EXPECT_LE(left, c.amount) << c.name;
    EXPECT_LE(target.Energy, c.energy) << c.name;
    EXPECT_EQ(context.amount, c.energy - target.Energy) << c.name;
  }
}

}  // namespace
}  // namespace Tarv::Game
