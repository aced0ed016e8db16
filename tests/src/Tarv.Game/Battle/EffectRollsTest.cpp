/*
 * Pins down the battle rolls of EffectResolver by scripting the random stream. A test puts
 * chances, effects and statuses on fake units, queues the numbers to be drawn, calls a roll and
 * checks the outcome. Draws are often queued at the expected chance and just above it, so a pass
 * followed by a failure fixes the sum. The number of draws matters too, because a roll decided in
 * advance must leave the stream alone. Tests driven by a table build a stream and resolver per
 * row, while statuses stay in the fixture's table for the whole test.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Libs/RandomUtil.h"
#include "tests/src/Tarv.Game/Battle/ResolverTestFixture.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakePartyUnit;
using Orlith::Testing::FakeUnit;
using Orlith::Testing::ScriptedRandomStream;

// Comparisons with NaN are false, so the NaN rows show which way a roll's tests are written:
// ResistsBuffs asks for more than 0 and stops early, while RollPercent and RollCritical get past
// their early exits, draw and then fail.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class EffectRollsTest : public Orlith::Testing::ResolverTest {
 protected:
  // The resolver gets a raw pointer from get(), so the shared pointer must outlive the call; a
  // temporary inside the call expression lives just long enough.
  static std::shared_ptr<Data::SkillRecord> Skill(Data::EffectRecordList effects) {
    auto skill = std::make_shared<Data::SkillRecord>();
    skill->SetEffects(std::move(effects));
    return skill;
  }
};

// ---- the chance conventions side by side

enum class Convention { RollPercent, RollPercentInt, ResistsBuffs, RollCritical };

const char* Name(Convention convention) {
  switch (convention) {
    case Convention::RollPercent:
      return "RollPercent (counter roll)";
    case Convention::RollPercentInt:
      return "RollPercentInt";
    case Convention::ResistsBuffs:
      return "ResistsBuffs";
    case Convention::RollCritical:
      return "RollCritical";
  }
  return "";
}

struct ChanceCase {
  Convention convention;
  float chance;
  // The one draw the roll makes (integer or float by convention); none: no draw at all.
  std::optional<double> draw;
  bool succeeds;
};

// At a chance of 30 the integer conventions part ways: RollPercentInt and RollCritical pass on 0
// to 30, which is 31 of the 100 draws, while ResistsBuffs passes on 0 to 29, which is exactly 30.
TEST_F(EffectRollsTest, EachChanceConventionDrawsAndComparesItsOwnWay) {
  using C = Convention;
  const ChanceCase cases[] = {
      // Float draw in [0, 100]; at most the chance succeeds.
      {C::RollPercent, 0.0f, std::nullopt, false},
      {C::RollPercent, -5.0f, std::nullopt, false},
      {C::RollPercent, 100.0f, std::nullopt, true},
      {C::RollPercent, 250.0f, std::nullopt, true},
      {C::RollPercent, 30.0f, 30.0, true},
      {C::RollPercent, 30.0f, 30.5, false},
      {C::RollPercent, 0.001f, 0.0, true},
      {C::RollPercent, kNaN, 50.0, false},
      // Integer draw 0 to 99; exactly 0 and 100 draw nothing, other chances draw.
      {C::RollPercentInt, 0.0f, std::nullopt, false},
      {C::RollPercentInt, 100.0f, std::nullopt, true},
      {C::RollPercentInt, 30.0f, 30, true},
      {C::RollPercentInt, 30.0f, 31, false},
      {C::RollPercentInt, -5.0f, 0, false},
      {C::RollPercentInt, 150.0f, 99, true},
      // Value above an integer draw; 0 or less (and NaN) draws nothing; 100 still draws.
      {C::ResistsBuffs, 0.0f, std::nullopt, false},
      {C::ResistsBuffs, kNaN, std::nullopt, false},
      {C::ResistsBuffs, 0.5f, 0, true},
      {C::ResistsBuffs, 0.5f, 1, false},
      {C::ResistsBuffs, 30.0f, 29, true},
      {C::ResistsBuffs, 30.0f, 30, false},
      {C::ResistsBuffs, 100.0f, 99, true},
      // At least an integer draw; 0 or less and 100 or more draw nothing.
      {C::RollCritical, 0.0f, std::nullopt, false},
      {C::RollCritical, 100.0f, std::nullopt, true},
      {C::RollCritical, 50.5f, 50, true},
      {C::RollCritical, 50.5f, 51, false},
      {C::RollCritical, 30.0f, 30, true},
      {C::RollCritical, 30.0f, 31, false},
      {C::RollCritical, kNaN, 0, false},
  };
  for (const ChanceCase& c : cases) {
    ScriptedRandomStream random;
    EffectResolver resolver(random);
    FakeUnit unit("chance-unit");
    // The id is the same in each row while the table lives through the loop, so the unit is set up
    // once and a debuff left by an earlier ResistsBuffs row is cleared.
    if (!table_->HasUnit(unit.Id)) table_->InitUnit(unit.Id);
    table_->RemoveDebuff(unit.Id, std::string(K::BuffFailure));
    const bool integer = c.convention != Convention::RollPercent;
    if (c.draw) {
      if (integer) {
        random.QueueInt(static_cast<std::int32_t>(*c.draw));
      } else {
        random.QueueFloat(*c.draw);
      }
    }
    bool result = false;
    switch (c.convention) {
      case Convention::RollPercent:
        unit.ReflectChance = c.chance;
        result = resolver.RollCounter(unit);
        break;
      case Convention::RollPercentInt:
        // The cast drops a fraction, and casting NaN to an integer is undefined, so rows of this
        // convention hold whole numbers only.
        result = Libs::RandomUtil::RollPercentInt(random, static_cast<std::int32_t>(c.chance));
        break;
      case Convention::ResistsBuffs:
        Debuff(unit, K::BuffFailure, c.chance);
        result = resolver.ResistsBuffs(unit);
        break;
      case Convention::RollCritical:
        unit.CritChance = c.chance;
        // With no skill, the rule that makes some skills critical outright cannot step in, and the
        // chance alone decides.
        result = resolver.RollCritical(unit, nullptr);
        break;
    }
    const std::string what = std::string(Name(c.convention)) + " of " + std::to_string(c.chance) +
                             (c.draw ? " on " + std::to_string(*c.draw) : " without a draw");
    EXPECT_EQ(result, c.succeeds) << what;
    EXPECT_EQ(random.Draws().size(), c.draw ? 1u : 0u) << what;
    EXPECT_TRUE(random.AllUsed()) << what;
  }
}

// ---- evasion

TEST_F(EffectRollsTest, AnUnerringSkillIsDecidedByItsFirstEffectOrTheComboKeyAnywhere) {
  struct Case {
    const char* name;
    Data::EffectRecordList effects;
    bool rolls;
  };
  // A null entry still holds its place: with a destroyed effect in front, the sure hit behind it
  // is not first. The search for the combo key steps over nulls instead.
  const Case cases[] = {
      {"sure hit first", {Effect(K::SureHitEffect, 0)}, false},
      {"purge drain first", {Effect(K::PurgeEnergyDrain, 0), Effect(K::Weaken, 0)}, false},
      {"combo key anywhere", {Effect(K::Weaken, 0), nullptr, Effect(K::DispelComboD, 0)}, false},
      {"sure hit later", {Effect(K::Weaken, 0), Effect(K::SureHitEffect, 0)}, true},
      {"destroyed first", {nullptr, Effect(K::SureHitEffect, 0)}, true},
      {"no effects", {}, true},
  };
  other_.EvasionChance = 50.0f;
  for (const Case& c : cases) {
    ScriptedRandomStream random;
    EffectResolver resolver(random);
    // A draw of 60 against an evasion of 50 does not evade, so EvaluateSkill returns false in each
    // row and only the draw count tells an unerring skill from a lucky one.
    if (c.rolls) random.QueueFloat(60.0);
    EXPECT_FALSE(resolver.EvaluateSkill(unit_, other_, Skill(c.effects).get())) << c.name;
    EXPECT_EQ(random.Draws().size(), c.rolls ? 1u : 0u) << c.name;
  }
}

TEST_F(EffectRollsTest, EvasionGathersTheTargetsStatusesAndTheActorsHandicapsAgainstAccuracy) {
  // In the sum below, 8 is 5 + 3 from the target's buffs and 3.5 is 2 + 1.5 from its debuffs.
  // Blind works on both sides: it lowers the target's evasion, and on the actor it adds to the
  // chance, 4 + 1 = 5.
  other_.EvasionChance = 10.0f;
  Buff(other_, K::EvasionUp, 5.0f);
  Buff(other_, K::RenewalBuff, 3.0f);
  Debuff(other_, K::Hinder, 2.0f);
  Debuff(other_, K::Blind, 1.5f);
  Debuff(unit_, K::AccuracyDown, 4.0f);
  Debuff(unit_, K::Blind, 1.0f);
  // Statuses of the wrong unit or table count for nothing.
  Buff(unit_, K::EvasionUp, 40.0f);
  unit_.Accuracy = 5.0f;
  Buff(unit_, K::PrecisionBuff, 2.0f);
  Buff(unit_, K::StanceBuff, 3.0f);
  Buff(unit_, K::ChargedBuff, 1.0f);
  Debuff(unit_, K::DazeDebuff, 6.0f);
  // Evasion 10 + 8 - 3.5 + 5 = 19.5 against accuracy 5 + 2 + 3 + 1 - 6 = 5: a chance of 14.5.
  random_.QueueFloat(14.5);
  // True means the attack was evaded. A null skill is a basic attack, so the stance's 3 counts,
  // and a draw equal to the chance still evades.
  EXPECT_TRUE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  EXPECT_EQ(other_.Calls, (std::vector<std::string>{
                              Popup(EffectKeys::EvadeText, EffectKeys::StyleDefault), "PlayEvade"}));
  random_.QueueFloat(14.51);
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, nullptr));

  // The stance counts only for a basic attack, and not under suppression: 11.5 then.
  const auto skill = Skill({Effect(K::Weaken, 0)});
  // With a skill the stance's 3 drops out, leaving an accuracy of 2 and a chance of 19.5 - 2 =
  // 17.5, so 17.5 evades and 17.51 does not.
  random_.QueueFloat(17.5).QueueFloat(17.51);
  EXPECT_TRUE(resolver_.EvaluateSkill(unit_, other_, skill.get()));
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, skill.get()));
  Debuff(unit_, K::Suppression, 1.0f);
  random_.QueueFloat(17.51);
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(EffectRollsTest, AFullPurgeStanceAddsASureHitWithinATolerance) {
  struct Case {
    float stance;
    bool rolls;
  };
  // Evasion 150: only an accuracy below 50 leaves a chance to evade.
  const Case cases[] = {{100.0f, false}, {99.99995f, false}, {99.9f, true}, {120.0f, true}};
  // The stance's value also counts as accuracy: 99.9 leaves 150 - 99.9 = 50.1 and 120 leaves 30.
  // Only a value next to 100 is a sure hit: 99.99995 is 0.00005 off and qualifies, 99.9 is 0.1 off
  // and does not.
  other_.EvasionChance = 150.0f;
  for (const Case& c : cases) {
    ScriptedRandomStream random;
    EffectResolver resolver(random);
    Buff(unit_, K::PurgeStance, c.stance);
    if (c.rolls) random.QueueFloat(50.2);  // above the chance of 50.1 or 30
    EXPECT_FALSE(resolver.EvaluateSkill(unit_, other_, nullptr)) << c.stance;
    EXPECT_EQ(random.Draws().size(), c.rolls ? 1u : 0u) << c.stance;
  }
}

TEST_F(EffectRollsTest, EvasionBelowOrEqualToAccuracyNeverEvadesAndDrawsNothing) {
  other_.EvasionChance = 30.0f;
  // 30 - 30 gives a chance of 0 and, further down, 30 - 45 gives -15; a percent roll settles both
  // without a draw.
  unit_.Accuracy = 30.0f;
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  unit_.Accuracy = 45.0f;
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  EXPECT_TRUE(random_.Draws().empty());
}

TEST_F(EffectRollsTest, AHitDrawsOnceForEvasionThenOnceForTheCritical) {
  other_.EvasionChance = 30.0f;
  unit_.Accuracy = 10.0f;
  unit_.CritChance = 40.0f;
  Buff(unit_, K::CritUp, 5.0f);
  Debuff(unit_, K::Weaken, 3.0f);  // also lowers the critical chance, to 42
  // Evasion is 30 - 10 = 20, so 20.5 does not evade; the critical chance is 40 + 5 - 3 = 42, so a
  // draw of 42 passes.
  random_.QueueFloat(20.5).QueueInt(42);
  EXPECT_FALSE(resolver_.EvaluateSkill(unit_, other_, nullptr));
  EXPECT_TRUE(resolver_.RollCritical(unit_, nullptr));
  EXPECT_EQ(random_.Draws(), (std::vector<std::string>{"float[0.000000,100.000000]",
                                                       "int[0,100)"}));
  EXPECT_TRUE(random_.AllUsed());
}

// ---- critical

TEST_F(EffectRollsTest, ACriticalChanceOf50Point5SucceedsOn51OfTheHundredDraws) {
  // Draws 0 to 50 are at most 50.5 and pass, which makes 51. A chance of 50 would pass on the same
  // draws, so the half changes nothing.
  unit_.CritChance = 50.5f;
  int successes = 0;
  for (std::int32_t draw = 0; draw < 100; ++draw) {
    random_.QueueInt(draw);
    if (resolver_.RollCritical(unit_, nullptr)) ++successes;
  }
  EXPECT_EQ(successes, 51);
}

TEST_F(EffectRollsTest, TheCriticalChanceTakesBuffsFrenzyAndDebuffs) {
  unit_.CritChance = 10.0f;
  Buff(unit_, K::CritBuffB, 5.0f);
  Buff(unit_, K::RenewalBuff, 2.0f);
  // Taken at its value of 100, the sum would be 112 and no draw would be made.
  Buff(unit_, K::Frenzy, 100.0f);  // a flat 25, whatever its value
  Debuff(unit_, K::Expose, 4.0f);
  Debuff(unit_, K::CritDownDebuffB, 1.0f);
  // 10 + 5 + 2 + 25 - 4 - 1 = 37.
  random_.QueueInt(37).QueueInt(38);
  EXPECT_TRUE(resolver_.RollCritical(unit_, nullptr));
  EXPECT_FALSE(resolver_.RollCritical(unit_, nullptr));
}

TEST_F(EffectRollsTest, AFocusedSkillOfTheLockGroupIsAlwaysCritical) {
  const auto skill = Skill({Effect(K::Weaken, 0), Effect(K::LockGroup6, 0)});
  EXPECT_FALSE(resolver_.RollCritical(unit_, skill.get()));  // chance 0
  Buff(unit_, K::CleansingFocus, 1.0f);
  // Focus and lock group are both needed: the call before has no focus, the one after has no lock
  // group, and both fall back to the chance of 0.
  EXPECT_TRUE(resolver_.RollCritical(unit_, skill.get()));
  EXPECT_FALSE(resolver_.RollCritical(unit_, Skill({Effect(K::Weaken, 0)}).get()));
  EXPECT_TRUE(random_.Draws().empty());
}

// ---- counter, recovery, follow-up, traits

TEST_F(EffectRollsTest, TheCounterChanceTakesTheTraitDazeDebuffsAndBuffs) {
  unit_.ReflectChance = 30.0f;
  // The leading null must be skipped for the trait's 10 to count.
  unit_.SourceCEffects = Data::EffectRecordList{nullptr, Effect(K::ReflectChanceTrait, 10.0f)};
  Debuff(unit_, K::Daze, 50.0f);  // a flat 20
  Debuff(unit_, K::LockGroup6, 4.0f);
  Buff(unit_, K::ReflectChanceBuff, 1.5f);
  // 30 + 10 - 20 - 4 + 1.5 = 17.5.
  random_.QueueFloat(17.5).QueueFloat(17.6);
  EXPECT_TRUE(resolver_.RollCounter(unit_));
  EXPECT_FALSE(resolver_.RollCounter(unit_));
}

TEST_F(EffectRollsTest, RecoveryIsCertainUnderTheBoonWhileEnergyIsAtMostItsShare) {
  // 30 percent of the maximum of 100 is 30 energy, and holding exactly 30 still counts, so the
  // plain chance of 0 does not matter.
  Buff(unit_, K::BoonC, 30.0f);
  Debuff(unit_, K::Weaken, 1.0f);
  unit_.MaxEnergy = 100;
  unit_.Energy = 30;
  EXPECT_TRUE(resolver_.RollRecovery(unit_));
  EXPECT_TRUE(random_.Draws().empty());
  // Success is more than a returned true: the roll itself removes the debuff and shows the popup.
  EXPECT_EQ(table_->FindDebuff(unit_.Id, std::string(K::Weaken)), nullptr);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(K::CleanseHealText, EffectKeys::StyleDefault)});

  // One more point of energy: the plain chance (here 0) applies.
  unit_.Energy = 31;
  EXPECT_FALSE(resolver_.RollRecovery(unit_));
  unit_.CleanseChance = 40.0f;
  Debuff(unit_, K::Daze, 1.0f);  // a flat 15
  Debuff(unit_, K::RecoveryDown, 5.0f);
  random_.QueueFloat(20.0).QueueFloat(20.5);
  EXPECT_TRUE(resolver_.RollRecovery(unit_));
  // The chance was 40 - 15 - 5 = 20, and the successful recovery removed both debuffs. Without
  // putting them back it would be 40, and the draw of 20.5 would pass.
  Debuff(unit_, K::Daze, 1.0f);
  Debuff(unit_, K::RecoveryDown, 5.0f);
  EXPECT_FALSE(resolver_.RollRecovery(unit_));
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(EffectRollsTest, TheRecoveryHealFollowsTheCleanseUnlessHealingIsBlocked) {
  unit_.CleanseChance = 100.0f;
  unit_.Hp = 900;
  unit_.EffectDefinitions = Data::EffectRecordList{Effect(K::RecoveryHealTrait, 25.0f)};
  EXPECT_TRUE(resolver_.RollRecovery(unit_));
  // 100 is all that was missing to full HP, and the popup shows the HP gained after that limit. A
  // flat heal of 25 would stop at 925.
  EXPECT_EQ(unit_.Hp, 1000);
  EXPECT_EQ(unit_.Calls, (std::vector<std::string>{
                             Popup(K::CleanseHealText, EffectKeys::StyleDefault),
                             Popup(EffectKeys::HpChangePopup(100))}));
  // At full HP the heal of 0 still shows.
  unit_.Calls.clear();
  resolver_.ApplyRecoveryHeal(unit_);
  EXPECT_EQ(unit_.Calls, std::vector<std::string>{Popup(EffectKeys::HpChangePopup(0))});
  unit_.Calls.clear();
  unit_.Hp = 500;
  Debuff(unit_, K::HealBlock, 1.0f);
  resolver_.ApplyRecoveryHeal(unit_);
  EXPECT_EQ(unit_.Hp, 500);
  EXPECT_TRUE(unit_.Calls.empty());
}

TEST_F(EffectRollsTest, TheLeadersFollowUpAtAChanceOf100NeedsNoDraw) {
  FakePartyUnit leader("leader");
  table_->InitUnit(leader.Id);
  leader.FollowUpChance = 100.0f;
  EXPECT_TRUE(resolver_.RollLeaderFollowUp(leader));
  // 115 - 15 for the daze is exactly 100 again.
  leader.FollowUpChance = 115.0f;
  // Daze costs a flat 15 here, as for recovery, not the 20 it takes off the counter chance.
  Debuff(leader, K::Daze, 1.0f);
  EXPECT_TRUE(resolver_.RollLeaderFollowUp(leader));
  EXPECT_TRUE(random_.Draws().empty());
  // 50 - 15 - 5 - 2 + 7 = 35.
  leader.FollowUpChance = 50.0f;
  // The daze from the step above is still on the leader and supplies the 15.
  Debuff(leader, K::Weaken, 5.0f);
  Debuff(leader, K::LockGroup4, 2.0f);
  Buff(leader, K::RenewalBuff, 7.0f);
  random_.QueueFloat(35.0).QueueFloat(35.5);
  EXPECT_TRUE(resolver_.RollLeaderFollowUp(leader));
  EXPECT_FALSE(resolver_.RollLeaderFollowUp(leader));
  // A unit that is not of the party has no follow-up.
  EXPECT_FALSE(resolver_.RollLeaderFollowUp(unit_));
  EXPECT_TRUE(random_.AllUsed());
}

TEST_F(EffectRollsTest, TheTurnStartTraitChanceSumsTheFirstAndThirdSources) {
  EXPECT_FALSE(resolver_.RollTraitChance(unit_));
  EXPECT_TRUE(random_.Draws().empty());
  unit_.SourceAEffects = Data::EffectRecordList{Effect(K::TurnStartChanceTrait, 20.0f), nullptr};
  // Neither this 50 nor the third source's unrelated 50 may count; either would push the chance
  // past 35.5 and let the second draw pass. What remains is 20 + 15 = 35.
  unit_.SourceBEffects = Data::EffectRecordList{Effect(K::TurnStartChanceTrait, 50.0f)};
  unit_.SourceCEffects = Data::EffectRecordList{Effect(K::Weaken, 50.0f),
                                                Effect(K::TurnStartChanceTrait, 15.0f)};
  random_.QueueFloat(35.0).QueueFloat(35.5);
  EXPECT_TRUE(resolver_.RollTraitChance(unit_));
  EXPECT_FALSE(resolver_.RollTraitChance(unit_));
  EXPECT_TRUE(random_.AllUsed());
}

}  // namespace
}  // namespace Tarv::Game
