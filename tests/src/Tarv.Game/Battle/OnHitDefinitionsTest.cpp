/*
 * Drives the battle resolver's on-hit steps one at a time and checks what each leaves behind. A
 * test puts effect definitions on a fake unit, or statuses into the shared table, calls one
 * resolver method, and then reads the unit's pools, its recorded calls and the table. Chance rolls
 * come from a scripted random stream whose queued numbers are used up in order, so the number of
 * draws shows which definitions rolled at all. Units have to be entered in the status table with
 * InitUnit before a step runs on them.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::Shown;
using Orlith::Testing::ShownDefault;

// A definition written without a chance passes without a draw, as the damage tests below show by
// expecting no draws. Write the chance out, such as 50.0f, where a test needs a roll, and queue
// one number for it.
constexpr Orlith::Testing::EffectEntryMaker<100.0f, 0> Definition{};

// The constructor enters just these two units in the status table. Tests that build their own
// units in a loop have to call InitUnit for them.
class OnHitDefinitionsTest : public Orlith::Testing::BattleFixture {
 protected:
  OnHitDefinitionsTest() {
    table_->InitUnit(attacker_.Id);
    table_->InitUnit(target_.Id);
    attacker_.FindsEffects = true;
    target_.FindsEffects = true;
  }

  FakeUnit attacker_{"unit-attacker"};
  FakeUnit target_{"unit-target"};
};

// ---- regeneration and guard of the attacker

TEST_F(OnHitDefinitionsTest, HitRegenGivesFlatEnergyAndHpCappedAtTheMaximum) {
  attacker_.MaxEnergy = 100;
  attacker_.Energy = 95;
  attacker_.MaxHp = 1000;
  attacker_.Hp = 990;
  // Fractions are cut off before the cap applies: 3.9 gives 3 energy (95 to 98) and 7.9 gives 7 HP
  // (990 to 997). The next two entries then find 2 energy and 3 HP of room. The null entry is
  // passed over without ending the walk.
  attacker_.SourceCEffects = Data::EffectRecordList{
      Definition(K::HitEnergyTrait, 3.9f), nullptr,
      Definition(K::HitHpTrait, 7.9f),     Definition(K::HitEnergyTrait, 3.0f),  // only 2 missing
      Definition(K::HitHpTrait, 7.0f),                                           // only 3 missing
      Definition(K::HitHpTrait, 7.0f),  // nothing missing: 0, still shown
  };

  resolver_.ApplyHitRegen(attacker_);

  EXPECT_EQ(attacker_.Energy, 100);
  EXPECT_EQ(attacker_.Hp, 1000);
  // The popups carry the amount gained, not the amount asked for, and follow the order of the
  // definitions. Grouping the gains by pool would break this expectation even with the same
  // totals.
  EXPECT_EQ(attacker_.Calls, (std::vector<std::string>{
                                 Shown(EffectKeys::PoolChangePopup(3)),
                                 Shown(EffectKeys::HpChangePopup(7)),
                                 Shown(EffectKeys::PoolChangePopup(2)),
                                 Shown(EffectKeys::HpChangePopup(3)),
                                 Shown(EffectKeys::HpChangePopup(0)),
                             }));
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(OnHitDefinitionsTest, HealBlockedAttackerStillRegainsEnergyButNoHp) {
  attacker_.Energy = 0;
  attacker_.Hp = 500;
  Debuff(attacker_, K::HealBlock);
  attacker_.SourceCEffects = Data::EffectRecordList{Definition(K::HitHpTrait, 10.0f),
                                                    Definition(K::HitEnergyTrait, 10.0f)};

  // The blocked HP definition stands first in the list, so this also shows that the block skips
  // one entry and does not end the walk.
  resolver_.ApplyHitRegen(attacker_);

  EXPECT_EQ(attacker_.Hp, 500);
  EXPECT_EQ(attacker_.Energy, 10);
  // A blocked heal shows no popup at all, unlike a heal on a full unit, which still shows 0.
  EXPECT_EQ(attacker_.Calls, std::vector<std::string>{Shown(EffectKeys::PoolChangePopup(10))});
}

TEST_F(OnHitDefinitionsTest, HitGuardRollsEachDefinitionForADamageReduction) {
  attacker_.SourceCEffects = Data::EffectRecordList{
      Definition(K::HitGuardTrait, 10.0f, 50.0f, 2, "", "first"),
      Definition(K::HitGuardTrait, 25.0f, 0.0f, 2, "", "never"),  // 0 fails without a draw
      Definition(K::HitGuardTrait, 30.0f, 50.0f, 1, "", "second"),
  };
  // The pass mark is inclusive: 50.0 against a chance of 50 passes, and 50.5 does not.
  random_.QueueFloat(50.0).QueueFloat(50.5);  // the first passes, the last fails

  resolver_.ApplyHitGuard(attacker_);

  // Three definitions make two draws. A draw spent on the one with chance 0 would take the 50.5
  // and shift the rolls after it.
  EXPECT_EQ(random_.Draws().size(), 2u);
  const auto reduction = FindBuff(attacker_, K::DamageReduction);
  ASSERT_NE(reduction, nullptr);
  // The stored count is one more than the definition's turns: 2 turns give 3. The same step shows
  // in the debuff and evade guard tests.
  EXPECT_EQ(reduction->Count, 3);
  EXPECT_FLOAT_EQ(reduction->Value, 10.0f);
  // The guard buff names no source unit, while the definition's last argument is kept in SourceB
  // and so tells which definition landed.
  EXPECT_EQ(reduction->SourceA, "");
  EXPECT_EQ(reduction->SourceB, "first");
  EXPECT_EQ(attacker_.Calls, std::vector<std::string>{ShownDefault(
                                 table_->BuffText(attacker_.Id, std::string(K::DamageReduction)))});
}

// ---- debuffs on the struck unit

TEST_F(OnHitDefinitionsTest, OnHitDefinitionsPutTheirDebuffOnTheTarget) {
  // Pairs a definition's key with the key of the debuff it leaves, since the two can differ. The
  // flag marks debuffs that record the attacker's id in SourceA; the others leave it empty.
  struct Case {
    std::string_view definition;
    std::string_view debuff;
    bool fromAttacker;
  };
  const Case cases[] = {
      {K::AccuracyDown, K::AccuracyDown, false},   {K::AfflictionA, K::AfflictionA, false},
      {K::AfflictionB, K::AfflictionB, false},     {K::AfflictionC, K::AfflictionC, false},
      {K::RecoveryDown, K::RecoveryDown, false},   {K::AfflictionE, K::AfflictionE, false},
      {K::WardedDebuffC, K::WardedDebuffC, false}, {K::DetonableC, K::DetonableC, false},
      {K::EvasionDownB, K::EvasionDownB, false},   {K::VulnerabilityB, K::VulnerabilityB, false},
      {K::AfflictionF, K::AfflictionF, false},     {K::AfflictionG, K::AfflictionG, false},
      {K::WardedDebuffA, K::WardedDebuffA, false}, {K::HealBlockTrait, K::HealBlock, false},
      {K::ScorchTrait, K::EnergyScorch, true},     {K::SuppressTrait, K::Suppression, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    // The case index comes from pointer distance, so the loop variable has to stay a reference; a
    // copy would not lie inside the array. Fresh ids keep the statuses of one case out of the
    // next.
    FakeUnit attacker("attacker-" + std::to_string(&c - cases));
    FakeUnit target("target-" + std::to_string(&c - cases));
    table_->InitUnit(attacker.Id);
    table_->InitUnit(target.Id);
    attacker.SourceCEffects =
        Data::EffectRecordList{Definition(c.definition, 6.0f, 100.0f, 2, "A:40", "tag")};

    resolver_.ApplyOnHitDebuffs(attacker, target);

    const auto debuff = FindDebuff(target, c.debuff);
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(debuff->Count, 3);
    EXPECT_FLOAT_EQ(debuff->Value, 6.0f);
    EXPECT_EQ(debuff->SourceB, "tag");
    EXPECT_EQ(debuff->SourceA, c.fromAttacker ? attacker.Id : "");
    // The params text is checked just for debuffs that carry the attacker's id. For the others
    // this test makes no claim about IdList.
    if (c.fromAttacker) {
      EXPECT_EQ(debuff->IdList, "A:40");
    }
    EXPECT_EQ(target.Calls, std::vector<std::string>{ShownDefault(
                                table_->DebuffText(target.Id, std::string(c.debuff)))});
  }
}

TEST_F(OnHitDefinitionsTest, OnHitDebuffsRollInListOrderAndAWardedTargetResistsHealBlock) {
  attacker_.SourceCEffects = Data::EffectRecordList{
      Definition(K::AfflictionA, 1.0f, 50.0f, 1),     // fails
      Definition(K::LifeLeech, 1.0f, 50.0f, 1),       // no on-hit debuff: no roll
      Definition(K::HealBlockTrait, 1.0f, 50.0f, 1),  // passes, then the ward holds
      Definition(K::AfflictionB, 1.0f, 50.0f, 1),     // passes
  };
  // The ward's own chance of 100 takes no draw, so it does not appear in the count of three below.
  target_.EffectDefinitions = Data::EffectRecordList{Definition(K::HealBlockWard, 0.0f, 100.0f)};
  // 75 is over 50 and fails the first entry, then 25 passes the heal block and 25 passes the last
  // affliction. The life leech entry takes nothing from the queue.
  random_.QueueFloat(75.0).QueueFloat(25.0).QueueFloat(25.0);

  resolver_.ApplyOnHitDebuffs(attacker_, target_);

  EXPECT_EQ(random_.Draws().size(), 3u);
  EXPECT_EQ(FindDebuff(target_, K::AfflictionA), nullptr);
  EXPECT_EQ(FindDebuff(target_, K::HealBlock), nullptr);
  EXPECT_NE(FindDebuff(target_, K::AfflictionB), nullptr);
}

TEST_F(OnHitDefinitionsTest, ABuffKeyAmongTheOnHitDebuffsLandsNowhereInsteadOfFailingTheHit) {
  attacker_.SourceCEffects =
      Data::EffectRecordList{Definition(K::RetaliationStance, 5.0f, 100.0f, 2),
                             Definition(K::AfflictionC, 1.0f, 100.0f, 2)};

  // The status table throws for a key it does not hold, but here a misplaced buff key must not
  // reach the caller as an error. The valid definition behind it still has to land.
  EXPECT_NO_THROW(resolver_.ApplyOnHitDebuffs(attacker_, target_));

  EXPECT_EQ(FindBuff(target_, K::RetaliationStance), nullptr);
  EXPECT_NE(FindDebuff(target_, K::AfflictionC), nullptr);
  // The single call belongs to the affliction that landed; the misplaced key shows no popup.
  EXPECT_EQ(target_.Calls.size(), 1u);
}

// ---- extra HP and energy damage

TEST_F(OnHitDefinitionsTest, OnHitDamageSumsTermsOfTheTargetAsItWasBeforeTheHit) {
  target_.MaxHp = 1000;
  target_.Hp = 500;
  target_.MaxEnergy = 100;
  target_.Energy = 10;
  attacker_.SourceCEffects = Data::EffectRecordList{
      Definition(K::EnergyStrikeTrait, 50.0f),       // 50 of 100 wanted, 10 there: 10
      Definition(K::EnergyStrikeFlatTrait, 8.0f),    // 8 of the same 10
      Definition(K::MaxHpStrikeTrait, 10.0f),        // 10 % of the maximum: 100
      Definition(K::CurrentHpStrikeTrait, 10.0f),    // 10 % of the current: 50
      Definition(K::MaxHpStrikeTraitB, 5.0f, 0.0f),  // its chance of 0 fails
  };
  ActionContext context;

  resolver_.ApplyOnHitDamage(attacker_, target_, &context);

  // Both energy terms are measured against the same 10 energy, giving 10 + 8 = 18, and the pool
  // then stops at 0 instead of going to -8.
  EXPECT_EQ(target_.Energy, 0);
  // The context receives the summed energy, not the 10 actually held, and the HP loss of 150 is
  // not part of it.
  EXPECT_EQ(context.amount, 18);
  EXPECT_EQ(target_.Hp, 350);
  // There is one popup per pool carrying the sum of its terms, with energy shown before HP.
  EXPECT_EQ(target_.Calls, (std::vector<std::string>{Shown(EffectKeys::PoolChangePopup(-18)),
                                                     Shown(EffectKeys::HpChangePopup(-150))}));
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(OnHitDefinitionsTest, ExposedTargetsLoseHpAndEnergyByTheDebuffsValue) {
  target_.MaxHp = 1000;
  target_.Hp = 1000;
  target_.MaxEnergy = 200;
  target_.Energy = 200;
  // The debuff's value works as a percentage of both pools, and no definition on the attacker is
  // needed. Both pools are full here, so the numbers do not tell whether the maximum or the
  // current amount is the base.
  Debuff(target_, K::ExposedA, 10.0f);
  Debuff(target_, K::ExposedB, 2.5f);
  ActionContext context;

  resolver_.ApplyOnHitDamage(attacker_, target_, &context);

  // 100 + 25 HP; 20 + 5 energy.
  EXPECT_EQ(target_.Hp, 875);
  EXPECT_EQ(target_.Energy, 175);
  EXPECT_EQ(context.amount, 25);
}

TEST_F(OnHitDefinitionsTest, OnHitDamageRollsOnlyTheHpStrikesInTheirFixedOrder) {
  attacker_.SourceCEffects = Data::EffectRecordList{
      Definition(K::CurrentHpStrikeTrait, 10.0f, 50.0f),
      Definition(K::MaxHpStrikeTraitB, 20.0f, 50.0f), Definition(K::MaxHpStrikeTrait, 30.0f, 50.0f),
      Definition(K::EnergyStrikeTrait, 10.0f, 50.0f),  // never rolled
  };
  target_.Energy = 50;
  // MaxHpStrikeTrait first, then MaxHpStrikeTraitB, then CurrentHpStrikeTrait.
  random_.QueueFloat(10.0).QueueFloat(90.0).QueueFloat(90.0);

  // A null context is accepted; the energy is still taken, there is just no running amount to add
  // it to.
  resolver_.ApplyOnHitDamage(attacker_, target_, nullptr);

  EXPECT_EQ(random_.Draws().size(), 3u);
  // The three strikes carry different values so that the result names the one that passed: 30
  // percent of 1000 leaves 700, while the others alone would leave 800 or 900.
  EXPECT_EQ(target_.Hp, 700);
  // The energy strike lands in spite of its written chance of 50, because that chance is not
  // consulted.
  EXPECT_EQ(target_.Energy, 40);
}

TEST_F(OnHitDefinitionsTest, NothingShownWhenTheOnHitDamageComesToNothing) {
  target_.Hp = 0;
  target_.Energy = 0;
  attacker_.SourceCEffects = Data::EffectRecordList{Definition(K::MaxHpStrikeTrait, 10.0f),
                                                    Definition(K::EnergyStrikeTrait, 10.0f)};

  resolver_.ApplyOnHitDamage(attacker_, target_, nullptr);

  // With both pools empty neither popup appears, not even a 0, which differs from the regeneration
  // step.
  EXPECT_TRUE(target_.Calls.empty());
}

// ---- evasion guard

TEST_F(OnHitDefinitionsTest, EvadingTargetWithTheGuardDefinitionGainsAttack) {
  // The chance of 0 is deliberate input: this step applies the definition without looking at its
  // chance. The definition is found in the target's SourceAEffects, not in the list the on-hit
  // steps use.
  target_.SourceAEffects = Data::EffectRecordList{Definition(K::EvadeGuardTrait, 12.0f, 0.0f, 2)};

  resolver_.ApplyEvadeGuard(attacker_, target_);

  const auto attackUp = FindBuff(target_, K::AttackUp);
  ASSERT_NE(attackUp, nullptr);
  EXPECT_EQ(attackUp->Count, 3);
  EXPECT_FLOAT_EQ(attackUp->Value, 12.0f);
  // The buff sits on the evading unit but names the attacker as its source.
  EXPECT_EQ(attackUp->SourceA, attacker_.Id);
  EXPECT_EQ(target_.Calls, std::vector<std::string>{ShownDefault(
                               table_->BuffText(target_.Id, std::string(K::AttackUp)))});

  // A unit without the definition gains nothing when it evades.
  FakeUnit plain("unit-plain");
  table_->InitUnit(plain.Id);
  resolver_.ApplyEvadeGuard(attacker_, plain);
  EXPECT_EQ(FindBuff(plain, K::AttackUp), nullptr);
}

// ---- the defender's reactions

TEST_F(OnHitDefinitionsTest, SpikeGuardHurtsTheAttackerMoreInAFrenzyAndWardsItsDebuff) {
  struct Case {
    bool frenzy;
    std::int64_t damage;
  };
  // 12.7 is cut to 12, and a frenzy on the attacker, who takes the damage, raises it to 14.
  // Separate ids per case keep the frenzy from carrying over in the shared table.
  for (const Case c : {Case{false, 12}, Case{true, 14}}) {
    SCOPED_TRACE(c.frenzy);
    FakeUnit attacker(c.frenzy ? "attacker-frenzy" : "attacker-calm");
    FakeUnit defender(c.frenzy ? "defender-frenzy" : "defender-calm");
    table_->InitUnit(attacker.Id);
    table_->InitUnit(defender.Id);
    Buff(defender, K::SpikeGuard, 12.7f);
    if (c.frenzy) Buff(attacker, K::Frenzy);

    resolver_.ApplyDefenderReactions(attacker, defender);

    EXPECT_EQ(attacker.DamageTaken, std::vector<std::int64_t>{c.damage});
    // Stops the case here if nothing was recorded, because front() on an empty vector is
    // undefined. The spike text has to be the first call.
    ASSERT_FALSE(attacker.Calls.empty());
    EXPECT_EQ(attacker.Calls.front(),
              ShownDefault(std::string(K::SpikeGuardText) + std::to_string(c.damage) +
                           std::string(EffectKeys::AmountSuffix)));
    // The debuff's value is 40 in both cases, so it depends neither on the spike value nor on the
    // frenzy.
    const auto warded = FindDebuff(attacker, K::WardedDebuffA);
    ASSERT_NE(warded, nullptr);
    EXPECT_FLOAT_EQ(warded->Value, 40.0f);
  }
}

TEST_F(OnHitDefinitionsTest, NonFiniteSpikesHurtByTheirNearestWholeAmount) {
  struct Case {
    float value;
    bool frenzy;
    std::int64_t damage;
  };
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), false, 0},
      {std::numeric_limits<float>::infinity(), false, kHuge},
      {std::numeric_limits<float>::infinity(), true, kHuge},  // the frenzy cannot overflow it
      {-std::numeric_limits<float>::infinity(), true, std::numeric_limits<std::int64_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.frenzy ? " in a frenzy" : ""));
    FakeUnit attacker("attacker-" + std::to_string(&c - cases));
    FakeUnit defender("defender-" + std::to_string(&c - cases));
    table_->InitUnit(attacker.Id);
    table_->InitUnit(defender.Id);
    Buff(defender, K::SpikeGuard, c.value);
    if (c.frenzy) Buff(attacker, K::Frenzy);

    resolver_.ApplyDefenderReactions(attacker, defender);

    // The hit is recorded even when its amount is 0 or negative; the Hp check that follows shows
    // that such an amount changes nothing.
    EXPECT_EQ(attacker.DamageTaken, std::vector<std::int64_t>{c.damage});
    // The lowest 64-bit amount must not heal the attacker or wrap into a loss: Hp stays at 1000.
    EXPECT_EQ(attacker.Hp, c.damage >= 1 ? 0 : 1000);
  }
}

TEST_F(OnHitDefinitionsTest, DefenderStancesEachPutTheirDebuffOnTheAttacker) {
  struct Case {
    std::string_view stance;
    std::string_view debuff;
    std::int32_t count;
    float value;
  };
  // The stance's own value of 7 passes to the debuff in two rows, while the middle one stores 0.
  // The counts are set by the stance too, 4 for the first and 2 for the others.
  const Case cases[] = {
      {K::RetaliationStance, K::DetonableC, 4, 7.0f},
      {K::RetaliationB, K::PriorityDebuffA, 2, 0.0f},
      {K::RetaliationC, K::BaneE, 2, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stance);
    FakeUnit attacker("attacker-" + std::to_string(&c - cases));
    FakeUnit defender("defender-" + std::to_string(&c - cases));
    table_->InitUnit(attacker.Id);
    table_->InitUnit(defender.Id);
    Buff(defender, c.stance, 7.0f);

    resolver_.ApplyDefenderReactions(attacker, defender);

    const auto debuff = FindDebuff(attacker, c.debuff);
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(debuff->Count, c.count);
    EXPECT_FLOAT_EQ(debuff->Value, c.value);
    EXPECT_EQ(debuff->SourceA, defender.Id);
    EXPECT_TRUE(attacker.DamageTaken.empty());
  }
}

TEST_F(OnHitDefinitionsTest, DefenderReactionsNeedAnotherUnitAndAStance) {
  Buff(target_, K::SpikeGuard, 10.0f);
  Buff(target_, K::RetaliationC, 10.0f);

  // The same unit stands on both sides, so its own stances must not fire against it.
  resolver_.ApplyDefenderReactions(target_, target_);

  EXPECT_TRUE(target_.DamageTaken.empty());
  EXPECT_EQ(FindDebuff(target_, K::BaneE), nullptr);
  EXPECT_TRUE(target_.Calls.empty());

  // Now the stances belong to the unit that attacks, and the defender has none. Stances on the
  // attacking side must not trigger.
  resolver_.ApplyDefenderReactions(target_, attacker_);
  EXPECT_TRUE(target_.DamageTaken.empty());
  EXPECT_TRUE(target_.Calls.empty());
  EXPECT_TRUE(table_->ActiveDebuffs(target_.Id).empty());
}

}  // namespace
}  // namespace Tarv::Game
