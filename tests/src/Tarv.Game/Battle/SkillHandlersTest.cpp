/*
 * Runs an EffectResolver's skill and on-hit routines on fake units and checks what they leave
 * behind: HP, energy, statuses, the stored shield and the popups. A test sets pools and effect
 * lists, queues the random draws it expects, calls the resolver, then compares the units and one
 * shared popup log, so the order of popups across both units counts too. The fixture's destructor
 * fails a test that leaves queued draws unused. Table-driven tests keep the same units and status
 * table for their cases, so a case has to reset what the one before it may have left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;

// One popup as a unit received it, text and style apart.
using Shown = Orlith::Testing::LoggedPopup;
using Orlith::Testing::On;
using Orlith::Testing::OnDefault;
// A fake unit whose popups go, as pairs, to one log for all units of a test.
using Orlith::Testing::LoggedUnit;

// A party unit: its profile raises the heals of healing skills.
class PartyUnit : public LoggedUnit, public DataGame::HealBonusHolder {
 public:
  using LoggedUnit::LoggedUnit;
  // Percent added to a heal before the cap: 25 turns a power of 40 into 50.
  std::int32_t GetHealBonusPercent() const override { return HealBonus; }
  std::int32_t HealBonus = 0;
};

// Arguments run key, value, chance, turns, params and tag. Calls that stop after the value leave
// chance and turns to the maker, set up here with 100 and 0, whereas the shared Effect helper uses
// 0 and 0.
constexpr Orlith::Testing::EffectEntryMaker<100.0f, 0> Definition{};

// Without a type the skill carries no type key, which the heal cases use to show that boosts then
// stay off. The effect list may hold null entries, and the resolver has to pass over them.
Data::SkillRecord SkillWith(Data::EffectRecordList effects, std::optional<std::string> type = {}) {
  Data::SkillRecord skill;
  skill.SetEffects(std::move(effects));
  skill.SetTypeKey(std::move(type));
  skill.SetSkillId(std::string("skill-1"));
  return skill;
}

// Both units are entered in the status table before a test body runs, because statuses are applied
// and looked up by unit id. Units that a test creates itself need their own InitUnit call.
class SkillHandlersTest : public Orlith::Testing::BattleFixture {
 protected:
  SkillHandlersTest() {
    table_->InitUnit(source_.Id);
    table_->InitUnit(target_.Id);
    source_.FindsEffects = true;
    target_.FindsEffects = true;
  }
  // Runs before the base fixture is torn down, so random_ is still alive. A draw that was queued
  // but not taken fails the test, which turns each QueueFloat or QueueInt into a check that the
  // roll really happened.
  ~SkillHandlersTest() override { EXPECT_TRUE(random_.AllUsed()) << "queued draws left over"; }

  // Declared ahead of the units because members are built in this order: the log exists before the
  // units receive it and outlives them on teardown.
  std::vector<Shown> log_;
  LoggedUnit source_{"unit-source", log_};
  PartyUnit target_{"unit-target", log_};
  ActionContext context_;
};

// ---- healing skills

struct HealCase {
  const char* name;
  std::string_view effect;
  std::int64_t power;
  std::int32_t bonus;
  // HP short of the maximum before the heal. It limits the heal with its profile bonus, but not
  // the boosts added afterwards.
  std::int64_t missing;
  std::optional<std::string> type;
  float boostA;  // 0: not held
  float boostB;
  bool healBlocked;
  // Expected return value of HealSkill. It can be true without any heal: a blocked full heal
  // counts as handled, a blocked plain one does not.
  bool handled;
  std::optional<std::int64_t> healed;  // the amount the heal popup shows; none: no heal
};

// The cases pin down the order of the arithmetic. The profile bonus comes first, then the cap at
// the missing HP, then the boosts: power 200 with bonus 25 is 250, capped to 100, and a 50 % boost
// makes it 150. The second boost works on the amount already boosted, so 100 becomes 150 and then
// 165, not 160. The full heal ignores its power of 5 and restores the missing 321.
TEST_F(SkillHandlersTest, HealSkillAmountsBonusesCapsAndBoosts) {
  const std::string typeE(K::SkillTypeE);
  // clang-format off
  const HealCase cases[] = {
      // name, effect, power, bonus, missing, type, boost A, boost B, blocked, handled, healed
      {"bonus 25 on 200, missing 100", K::HealEffect, 200, 25, 100, {}, 0, 0, false, true, 100},
      {"bonus below one is none", K::HealEffect, 50, 0, 100, {}, 0, 0, false, true, 50},
      {"bonus on an uncapped heal", K::HealEffect, 40, 25, 100, {}, 0, 0, false, true, 50},
      {"boost after the cap", K::HealEffect, 200, 25, 100, typeE, 50, 0, false, true, 150},
      {"both boosts, on the sum", K::HealEffect, 100, 0, 500, typeE, 50, 10, false, true, 165},
      {"boosts need the type", K::HealEffect, 200, 0, 100, {}, 50, 0, false, true, 100},
      {"full heal", K::GroupEffectE, 5, 0, 321, {}, 0, 0, false, true, 321},
      {"blocked full heal is handled", K::GroupEffectE, 5, 0, 321, {}, 0, 0, true, true, {}},
      {"blocked plain heal is not", K::HealEffect, 200, 0, 100, {}, 0, 0, true, false, {}},
      {"not a healing skill", K::ComboM, 200, 0, 100, {}, 0, 0, false, false, {}},
  };
  // clang-format on
  for (const HealCase& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    // The table outlives a case and statuses are applied below only when a row asks for them, so a
    // boost or block left from an earlier row would change the next result.
    for (std::string_view key : {K::CleansingHealBoostA, K::CleansingHealBoostB}) {
      table_->RemoveBuff(target_.Id, std::string(key));
    }
    table_->RemoveDebuff(target_.Id, std::string(K::HealBlock));
    if (c.boostA > 0) Buff(target_, K::CleansingHealBoostA, c.boostA);
    if (c.boostB > 0) Buff(target_, K::CleansingHealBoostB, c.boostB);
    if (c.healBlocked) Debuff(target_, K::HealBlock, 1.0f);
    target_.HealBonus = c.bonus;
    target_.Hp = target_.MaxHp - c.missing;
    Data::SkillRecord skill = SkillWith({nullptr, Definition(c.effect, 0.0f)}, c.type);
    skill.SetPower(c.power);

    EXPECT_EQ(resolver_.HealSkill(target_, skill), c.handled);

    if (c.healed) {
      EXPECT_EQ(log_, (std::vector<Shown>{On(
                          target_, EffectKeys::HealPopup(static_cast<std::int32_t>(*c.healed)))}));
      // The popup shows the whole amount while HP stops at the maximum: with 100 missing, a
      // boosted heal of 150 is shown as 150 but adds 100.
      EXPECT_EQ(target_.Hp, std::min(target_.MaxHp, target_.MaxHp - c.missing + *c.healed));
    } else {
      EXPECT_TRUE(log_.empty());
      EXPECT_EQ(target_.Hp, target_.MaxHp - c.missing);
    }
  }
}

// This unit does not implement HealBonusHolder, so the power of 40 arrives unchanged and 500
// becomes 540.
TEST_F(SkillHandlersTest, HealSkillGivesNoBonusToAUnitWithoutAProfile) {
  FakeUnit plain("unit-plain");
  table_->InitUnit(plain.Id);
  plain.Hp = 500;
  Data::SkillRecord skill = SkillWith({Definition(K::HealEffect, 0.0f)});
  skill.SetPower(40);
  EXPECT_TRUE(resolver_.HealSkill(plain, skill));
  EXPECT_EQ(plain.Hp, 540);
}

// ---- traits of one skill type

TEST_F(SkillHandlersTest, SkillTraitsRollEveryDefinitionInOrderWhateverItsKey) {
  // A definition is rolled even if its key has no effect here, so the first entry uses up a draw.
  // A roll passes when the draw is not above the chance, hence 70 against 70 succeeds. Chances of
  // 0 and 100 are settled without a draw, and the null entry is skipped, so six entries take three
  // draws.
  source_.EffectDefinitions = Data::EffectRecordList{
      Definition(K::RegenHpFlat, 1.0f, 50.0f),           // draws 10: passes, no effect
      Definition(K::SkillGuardTraitA, 5.0f, 30.0f, 2),   // draws 40: fails
      nullptr,                                           // destroyed: skipped
      Definition(K::SkillGuardTraitB, 6.0f, 0.0f, 2),    // no draw, fails
      Definition(K::SkillGuardTraitB, 7.0f, 100.0f, 2),  // no draw, passes
      Definition(K::SkillGuardTraitA, 8.0f, 70.0f, 1),   // draws 70: passes
  };
  random_.QueueFloat(10.0).QueueFloat(40.0).QueueFloat(70.0);
  const Data::SkillRecord skill = SkillWith({}, std::string(K::SkillTypeB));

  resolver_.ApplySkillTraits(source_, &target_, skill);

  EXPECT_EQ(random_.Draws(), (std::vector<std::string>(3, "float[0.000000,100.000000]")));
  const auto attack = FindBuff(source_, K::AttackUp);
  const auto guard = FindBuff(source_, K::DamageReduction);
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(guard, nullptr);
  EXPECT_FLOAT_EQ(attack->Value, 8.0f);
  // The definition gives 1 turn and the stored count is 2; in the HP drain test 2 turns likewise
  // become 3.
  EXPECT_EQ(attack->Count, 2);
  EXPECT_FLOAT_EQ(guard->Value, 7.0f);
  EXPECT_EQ(guard->SourceA, source_.Id);
  EXPECT_EQ(log_,
            (std::vector<Shown>{
                OnDefault(source_, table_->BuffText(source_.Id, std::string(K::DamageReduction))),
                OnDefault(source_, table_->BuffText(source_.Id, std::string(K::AttackUp)))}));
}

TEST_F(SkillHandlersTest, SkillTraitsDrawNothingForOtherSkills) {
  // A chance of 30 needs a draw, so the empty draw list proves that the definition was not rolled
  // at all. The first skill has another type; the second has the right type but the alternative
  // target kind, and either difference is enough.
  source_.EffectDefinitions = Data::EffectRecordList{Definition(K::SkillGuardTraitA, 5.0f, 30.0f)};
  Data::SkillRecord otherType = SkillWith({}, std::string(K::SkillTypeA));
  Data::SkillRecord otherTarget = SkillWith({}, std::string(K::SkillTypeB));
  otherTarget.SetTargetKindAlt();
  resolver_.ApplySkillTraits(source_, nullptr, otherType);
  resolver_.ApplySkillTraits(source_, nullptr, otherTarget);
  EXPECT_TRUE(random_.Draws().empty());
  EXPECT_EQ(FindBuff(source_, K::AttackUp), nullptr);
}

// ---- drains

TEST_F(SkillHandlersTest, EnergyDrainTakesWhatTheTargetHasAndGivesWhatTheSourceLacks) {
  // The 30 asked for exceeds the 10 the target holds, so 10 is taken. The source has room for 4
  // and the other 6 are lost. The context still records the 10 taken, not the 4 gained.
  target_.MaxEnergy = 100;
  target_.Energy = 10;
  source_.Energy = 96;
  const Data::SkillRecord skill = SkillWith(
      {Definition(K::PoolDrainEffectA, 30.0f, 0.0f), Definition(K::HpDrainEffect, 30.0f)});

  EXPECT_TRUE(resolver_.DrainEnergySkill(source_, target_, skill, &context_));

  EXPECT_EQ(target_.Energy, 0);
  EXPECT_EQ(source_.Energy, 100);
  EXPECT_EQ(context_.amount, 10);
  EXPECT_EQ(log_, (std::vector<Shown>{On(target_, EffectKeys::PoolChangePopup(-10)),
                                      On(source_, EffectKeys::PoolChangePopup(4))}));
  EXPECT_EQ(target_.Hp, target_.MaxHp) << "other effects of the skill are not drains of energy";
}

// The share is of the target's current HP, 20 % of 500, not of its maximum. The source has room
// for 50, and its popup shows that capped gain. The accuracy statuses carry 50, not the
// definition's 20.
TEST_F(SkillHandlersTest, HpDrainMovesHpAndTradesAccuracy) {
  target_.Hp = 500;
  source_.Hp = 950;
  const Data::SkillRecord skill = SkillWith({Definition(K::HpDrainEffect, 20.0f, 0.0f, 2)});

  resolver_.DrainHpSkill(source_, target_, skill);

  EXPECT_EQ(target_.Hp, 400);
  EXPECT_EQ(source_.Hp, 1000);
  const auto up = FindBuff(source_, K::AccuracyUp);
  const auto down = FindDebuff(target_, K::AccuracyDown);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_FLOAT_EQ(up->Value, 50.0f);
  EXPECT_FLOAT_EQ(down->Value, 50.0f);
  EXPECT_EQ(up->Count, 3);
  EXPECT_EQ(down->SourceA, source_.Id);
  EXPECT_EQ(log_,
            (std::vector<Shown>{
                On(target_, EffectKeys::HpChangePopup(-100)),
                On(source_, EffectKeys::LeechPopup(50)),
                OnDefault(source_, table_->BuffText(source_.Id, std::string(K::AccuracyUp))),
                OnDefault(target_, table_->DebuffText(target_.Id, std::string(K::AccuracyDown)))}));
}

// The heal block and the failed buff each cancel just their own step: the target still loses 100
// HP and still gets the accuracy debuff. Without a leech popup the log has three entries instead
// of four, and the resisted text moves up to index 1.
TEST_F(SkillHandlersTest, HpDrainOfAHealBlockedSourceWhoResistsBuffs) {
  target_.Hp = 500;
  source_.Hp = 500;
  Debuff(source_, K::HealBlock, 1.0f);
  Debuff(source_, K::BuffFailure, 50.0f);
  random_.QueueInt(49);  // 50 > 49: the buff fails
  const Data::SkillRecord skill = SkillWith({Definition(K::HpDrainEffect, 20.0f, 0.0f, 2)});

  resolver_.DrainHpSkill(source_, target_, skill);

  EXPECT_EQ(target_.Hp, 400);
  EXPECT_EQ(source_.Hp, 500);
  EXPECT_EQ(FindBuff(source_, K::AccuracyUp), nullptr);
  EXPECT_NE(FindDebuff(target_, K::AccuracyDown), nullptr);
  ASSERT_EQ(log_.size(), 3u);
  EXPECT_EQ(log_[1], OnDefault(source_, EffectKeys::ResistedText()));
}

// Both shares come from the current pools: 25 % of 1000 HP is 250 and 25 % of 80 energy is 20. The
// source gains the 10 it lacks in each. HP is settled and shown before energy, and the context
// receives the 20 energy taken, not the 250 HP.
TEST_F(SkillHandlersTest, DualDrainTakesHpAndEnergyAndCapsEachGain) {
  target_.Hp = 1000;
  target_.Energy = 80;
  source_.Hp = 990;
  source_.Energy = 90;
  const Data::SkillRecord skill = SkillWith({Definition(K::DualDrainEffect, 25.0f)});

  EXPECT_TRUE(resolver_.DrainBothSkill(source_, target_, skill, &context_));

  EXPECT_EQ(target_.Hp, 750);
  EXPECT_EQ(target_.Energy, 60);
  EXPECT_EQ(source_.Hp, 1000);
  EXPECT_EQ(source_.Energy, 100);
  EXPECT_EQ(context_.amount, 20);
  EXPECT_EQ(log_, (std::vector<Shown>{On(target_, EffectKeys::HpChangePopup(-250)),
                                      On(source_, EffectKeys::LeechPopup(10)),
                                      On(target_, EffectKeys::PoolChangePopup(-20)),
                                      On(source_, EffectKeys::PoolChangePopup(10))}));
}

// ---- shields

struct ShieldCase {
  const char* name;
  float value;
  float chance;
  std::int64_t total;
  // Queued when set. A row that sets it without causing a roll fails on the leftover draw.
  std::optional<double> draw;
  std::int64_t stored;  // 0: none
};

// A chance of 0 means no condition here and grants the shield without a draw, unlike the skill
// traits, where 0 fails. A draw equal to the chance passes, 50 against 50, while 50.5 fails. A NaN
// chance uses up its draw and then fails, even against a draw of 0.
TEST_F(SkillHandlersTest, ShieldIsAFlooredShareOfTheTotalDamage) {
  const ShieldCase cases[] = {
      {"10 % of 9 floors to nothing", 10.0f, 0.0f, 9, {}, 0},
      {"10 % of 100", 10.0f, 0.0f, 100, {}, 10},
      {"chance 100 needs no draw", 10.0f, 100.0f, 100, {}, 10},
      {"a chance that passes", 10.0f, 50.0f, 100, 50.0, 10},
      {"a chance that fails", 10.0f, 50.0f, 100, 50.5, 0},
      {"a NaN chance draws and fails", 10.0f, std::nanf(""), 100, 0.0, 0},
      {"no damage", 10.0f, 0.0f, 0, {}, 0},
  };
  for (const ShieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    table_->TakePayload(source_.Id);
    if (c.draw) random_.QueueFloat(*c.draw);

    resolver_.ApplyShieldEffects(source_, {nullptr, Definition(K::ComboM, c.value, c.chance)},
                                 c.total);

    // Reading takes the payload out: the 0 expected right after rows that stored 10 also shows
    // that nothing stays behind.
    EXPECT_EQ(table_->TakePayload(source_.Id), c.stored);
    if (c.stored > 0) {
      EXPECT_EQ(log_, (std::vector<Shown>{OnDefault(source_, std::string(K::ShieldGainedText))}));
    } else {
      EXPECT_TRUE(log_.empty());
    }
  }
}

// ---- retaliation, leader energy

TEST_F(SkillHandlersTest, ThirdRetaliationReturnsAShareOfTheActionsTotal) {
  // The roles turn around here: damage and curse land on source_, with target_ recorded as the
  // curse's origin. 10 % of the action's total of 57 is 5.7, truncated to 5. The curse has a
  // chance of 40, and a draw of exactly 40 still passes.
  table_->ApplyThird(target_.Id, std::string(K::RetaliationThird), 10.0f, 0.0f, std::nullopt, "",
                     "");
  table_->ApplyThird(target_.Id, std::string(K::RetaliationCurseThird), 0.0f, 40.0f, std::nullopt,
                     "", "");
  context_.AddAmount(57);
  random_.QueueFloat(40.0);

  resolver_.ApplyThirdRetaliation(source_, target_, &context_);

  EXPECT_EQ(source_.Hp, source_.MaxHp - 5);
  const auto curse = FindDebuff(source_, K::PriorityDebuffA);
  ASSERT_NE(curse, nullptr);
  EXPECT_EQ(curse->Count, 2);
  EXPECT_EQ(curse->SourceA, target_.Id);
  EXPECT_EQ(log_, (std::vector<Shown>{On(source_, EffectKeys::StatusHpLossPopup(5)),
                                      On(source_, EffectKeys::DebuffAppliedPopup())}));

  log_.clear();
  // A fresh context has a total of 0. Then neither the damage nor the curse shows a popup, though
  // both statuses are still held, and no draw is queued for the curse.
  ActionContext nothingDone;
  resolver_.ApplyThirdRetaliation(source_, target_, &nothingDone);
  EXPECT_TRUE(log_.empty());
}

// 5 % of 150 is 7.5, truncated to 7; at 147 only 3 fit below the maximum; 5 % of 10 is 0.5 and
// becomes 0. The popup appears even for the gain of 0.
TEST_F(SkillHandlersTest, LeaderEnergyIsFivePercentTruncatedAndCapped) {
  struct Case {
    std::int64_t max;
    std::int64_t energy;
    std::int32_t gained;
  };
  for (const Case& c : {Case{150, 0, 7}, Case{150, 147, 3}, Case{10, 0, 0}}) {
    SCOPED_TRACE(c.max);
    log_.clear();
    source_.MaxEnergy = c.max;
    source_.Energy = c.energy;
    resolver_.RegenLeaderEnergy(source_);
    EXPECT_EQ(source_.Energy, c.energy + c.gained);
    EXPECT_EQ(log_, (std::vector<Shown>{On(source_, EffectKeys::PoolChangePopup(c.gained))}));
  }
}

// ---- the on-hit routine of a basic attack

TEST_F(SkillHandlersTest, AttackHitUnderSuppressionChangesNothingAtAll) {
  // Suppression on the attacker ends the routine before any roll: the strip's chance of 50 would
  // need a draw, yet the draw list stays empty. The source starts below its maximum so that a gain
  // would be visible.
  source_.SourceCEffects = Data::EffectRecordList{Definition(K::StripTrait, 0.0f, 50.0f),
                                                  Definition(K::HitHpTrait, 10.0f),
                                                  Definition(K::TransfuseTrait, 50.0f)};
  source_.Hp = 500;
  Buff(target_, K::AttackUp, 5.0f);
  Debuff(source_, K::Suppression, 1.0f);

  resolver_.OnAttackHit(source_, target_, &context_, {});

  EXPECT_EQ(source_.Hp, 500);
  EXPECT_EQ(target_.Hp, target_.MaxHp);
  EXPECT_NE(FindBuff(target_, K::AttackUp), nullptr);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(random_.Draws().empty());
}

// The expected log fixes the order of the steps. The target's answer follows the strip it responds
// to, and transfusion comes after the strike traits. That last step moves 100 HP, a tenth of the
// target's, and with no candidates passed in the source itself receives it.
TEST_F(SkillHandlersTest, AttackHitRunsItsStepsInOrder) {
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::StripResponseTrait, 1.0f)};
  source_.SourceCEffects = Data::EffectRecordList{
      Definition(K::StripTrait, 0.0f),
      Definition(K::HitEnergyTrait, 5.0f),
      Definition(K::HitGuardTrait, 10.0f, 100.0f, 1),
      Definition(K::AccuracyDown, 10.0f, 100.0f, 1),
      Definition(K::EnergyStrikeFlatTrait, 3.0f),
      Definition(K::StrikeSetterTrait, 1.0f),
      Definition(K::TransfuseTrait, 10.0f),
  };
  source_.Hp = 100;
  target_.Energy = 50;
  Buff(target_, K::AttackUp, 5.0f);

  resolver_.OnAttackHit(source_, target_, &context_, {});

  const std::vector<Shown> expected = {
      OnDefault(target_, EffectKeys::FixedTextE()),   // buffs stripped
      OnDefault(target_, EffectKeys::ValueTextB(1)),  // the target answers
      On(source_, EffectKeys::PoolChangePopup(5)),    // hit regeneration
      OnDefault(source_, table_->BuffText(source_.Id, std::string(K::DamageReduction))),
      OnDefault(target_, table_->DebuffText(target_.Id, std::string(K::AccuracyDown))),
      On(target_, EffectKeys::PoolChangePopup(-3)),     // on-hit damage
      OnDefault(source_, EffectKeys::ValueTextB(1)),    // strike traits
      On(target_, EffectKeys::LeechPopup(-100)),  // transfusion
      On(source_, EffectKeys::HealPopup(100)),
  };
  // Further popups are tolerated, so only the leading ones are compared. The assertion stops the
  // test before the range below could run past the end of the log.
  ASSERT_GE(log_.size(), expected.size());
  EXPECT_EQ(std::vector<Shown>(log_.begin(), log_.begin() + static_cast<long>(expected.size())),
            expected);
  EXPECT_EQ(FindBuff(target_, K::AttackUp), nullptr);
  // The popups for the two cooldown changes carry the same text; the recorded calls tell them
  // apart.
  EXPECT_EQ(source_.CooldownCalls, (std::vector<std::string>{"Reduce:1,2"}));
  EXPECT_EQ(target_.CooldownCalls, (std::vector<std::string>{"Reduce:1,0"}));
}

TEST_F(SkillHandlersTest, StrikeCurseCarriesTheDefinitionTagAsItsDetail) {
  // The last argument is the tag. It ends up in the debuff's IdList, while the value of 4 is
  // passed on unchanged.
  source_.SourceCEffects =
      Data::EffectRecordList{Definition(K::StrikeCurseTrait, 4.0f, 100.0f, 2, "", "skill-9")};

  resolver_.ApplyStrikeTraits(source_, target_);

  const auto curse = FindDebuff(target_, K::PriorityDebuffB);
  ASSERT_NE(curse, nullptr);
  EXPECT_EQ(curse->IdList, "skill-9");
  EXPECT_EQ(curse->SourceA, source_.Id);
  EXPECT_FLOAT_EQ(curse->Value, 4.0f);
  EXPECT_EQ(log_, (std::vector<Shown>{OnDefault(
                      target_, table_->DebuffText(target_.Id, std::string(K::PriorityDebuffB)))}));
}

// ---- transfusion

TEST_F(SkillHandlersTest, TransfusionGoesToTheWeakestLivingCandidate) {
  // These units write to a log of their own, which keeps their popups out of log_.
  std::vector<Shown> others;
  LoggedUnit ally("unit-ally", others);
  LoggedUnit fallen("unit-fallen", others);
  LoggedUnit tied("unit-tied", others);
  for (FakeUnit* unit : {&ally, &fallen, &tied}) table_->InitUnit(unit->Id);
  // First in the candidate list and lowest in HP, this unit would win if defeated units were not
  // passed over.
  fallen.Defeated = true;
  fallen.Hp = 0;

  struct Case {
    const char* name;
    std::int64_t allyHp;
    std::int64_t tiedHp;
    std::int64_t sourceHp;
    const char* params;
    FakeUnit* receiver;
    std::int64_t taken;
  };
  // The source competes although it is not in the list passed in. 20 % of the target's 1000 HP is
  // 200; with C at 50, both the loss and the gain drop to 50.
  const Case cases[] = {
      {"the source itself is the weakest", 900, 900, 100, "", &source_, 200},
      {"an ally is weaker", 300, 900, 500, "", &ally, 200},
      {"a tie goes to the earlier candidate", 300, 300, 500, "", &ally, 200},
      {"C caps the amount taken", 900, 900, 100, "C:50", &source_, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source_.SourceCEffects =
        Data::EffectRecordList{Definition(K::TransfuseTrait, 20.0f, 0.0f, 0, c.params)};
    target_.Hp = 1000;
    ally.Hp = c.allyHp;
    tied.Hp = c.tiedHp;
    source_.Hp = c.sourceHp;
    // Read after the case has set the HP, because receiver points at one of the units just
    // changed.
    const std::int64_t before = c.receiver->Hp;

    resolver_.TransfuseToWeakest(source_, target_, {&fallen, &ally, &tied});

    EXPECT_EQ(target_.Hp, 1000 - c.taken);
    EXPECT_EQ(c.receiver->Hp, before + c.taken);
  }
}

// ---- content extremes

// Values content may hand unchecked: each must give a bounded result, never undefined
// arithmetic (the sanitizer build runs this).
TEST_F(SkillHandlersTest, ExtremeValuesAndPoolsGiveBoundedResults) {
  // As a float this maximum rounds up to 2^63, which no longer fits a signed 64-bit integer, so a
  // result must be limited before it is converted back. 1e30 lies far outside that range too, and
  // NaN makes ordered comparisons false, so a clamp built on them alone can let it through.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const float values[] = {std::nanf(""),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          1e30f,
                          -1e30f,
                          -50.0f};
  struct Pools {
    std::int64_t max;
    std::int64_t current;
  };
  const Pools pools[] = {{1000, 500}, {kMax, kMax / 2}, {kMax, 1}};
  for (float value : values) {
    for (const Pools& p : pools) {
      SCOPED_TRACE(testing::Message() << "value " << value << ", max " << p.max);
      // The braces hold pointers to two different classes; the casts give them one type, without
      // which the list's type could not be deduced.
      for (FakeUnit* unit : {static_cast<FakeUnit*>(&source_), static_cast<FakeUnit*>(&target_)}) {
        // A drain in the previous round may have defeated a unit, and defeated units are passed
        // over as transfusion candidates.
        unit->Defeated = false;
        unit->MaxHp = p.max;
        unit->Hp = p.current;
        unit->MaxEnergy = p.max;
        unit->Energy = p.current;
      }
      target_.HealBonus = std::numeric_limits<std::int32_t>::max();
      Data::SkillRecord skill = SkillWith(
          {Definition(K::PoolDrainEffectA, value, 0.0f, 1),
           Definition(K::HpDrainEffect, value, 0.0f, 1),
           Definition(K::DualDrainEffect, value, 0.0f, 1), Definition(K::HealEffect, value)},
          std::string(K::SkillTypeE));
      skill.SetPower(kMax);
      ActionContext context;
      context.AddAmount(kMax / 4);
      table_->ApplyThird(target_.Id, std::string(K::RetaliationThird), value, 0.0f, std::nullopt,
                         "", "");
      Buff(target_, K::CleansingHealBoostA, value);
      source_.SourceCEffects = Data::EffectRecordList{
          Definition(K::TransfuseTrait, value, 100.0f, 1, "C:1e30,D:2147483647")};

      resolver_.DrainEnergySkill(source_, target_, skill, &context);
      resolver_.DrainHpSkill(source_, target_, skill);
      resolver_.DrainBothSkill(source_, target_, skill, &context);
      resolver_.ApplyShieldEffects(source_, {Definition(K::ComboM, value, 0.0f)}, kMax);
      resolver_.ApplyThirdRetaliation(source_, target_, &context);
      resolver_.RegenLeaderEnergy(source_);
      resolver_.HealSkill(target_, skill);
      resolver_.TransfuseToWeakest(source_, target_, {&target_});
      // Takes out the shield computed from a total of kMax, so the next round does not start with
      // it.
      table_->TakePayload(source_.Id);

      // The bounds are checked once after the whole run of calls. A failure therefore names the
      // value and the pool size through the trace, but not the call that broke the bound.
      for (const FakeUnit* unit :
           {static_cast<FakeUnit*>(&source_), static_cast<FakeUnit*>(&target_)}) {
        EXPECT_GE(unit->Hp, 0);
        EXPECT_LE(unit->Hp, unit->MaxHp);
        EXPECT_GE(unit->Energy, 0);
        EXPECT_LE(unit->Energy, unit->MaxEnergy);
      }
    }
  }
}

}  // namespace
}  // namespace Tarv::Game
