/*
 * Checks what follows a hit: life steal, drains, thorns, reflection, triggers, endurance and the
 * steps after the action. The attacker and the target write their popups to one shared log, so a
 * single comparison covers the text, the style, the receiver and the order across both units. The
 * action context tells the handlers whether a basic attack, a skill or another action is running,
 * and several of them act on one kind alone. Queued random numbers decide the rolls, and the
 * fixture fails a test that leaves one unused. The last test sends extreme numbers through most of
 * the handlers in a row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using Orlith::Testing::FakeUnit;

// One popup as the unit received it: the text and the style stay two values.
using Shown = Orlith::Testing::LoggedPopup;
// A fake unit that also writes its popups, as pairs, to a log shared by the units of a test.
using Orlith::Testing::LoggedUnit;

// Adds the SummonedMember base to an ordinary logged unit and nothing else. That base is all that
// separates it from the attacker in the critical heal test, where a summon must get no heal.
class SummonUnit : public LoggedUnit, public DataGame::SummonedMember {
 public:
  using LoggedUnit::LoggedUnit;
};

// The chance defaults to 100 here, and a chance of 100 draws nothing. Tests that do not name a
// chance therefore need no queued float.
constexpr Orlith::Testing::EffectEntryMaker<100.0f, 0> Definition{};

std::string Number(std::int64_t n) { return std::to_string(n); }

std::string StyleDefault() { return std::string(EffectKeys::StyleDefault); }
std::string StyleGain() { return std::string(EffectKeys::StyleHpGain); }

// Both units, the log and the context live as long as one test, so a loop over cases has to undo
// by itself whatever the previous case left behind.
class HitReactionsTest : public Orlith::Testing::BattleFixture {
 protected:
  HitReactionsTest() {
    table_->InitUnit(attacker_.Id);
    table_->InitUnit(target_.Id);
    attacker_.FindsEffects = true;
    target_.FindsEffects = true;
  }
  // Catches rolls that were expected but never made, which the result alone might not show. It
  // uses EXPECT because a fatal ASSERT returns from the function and cannot be used in a
  // destructor.
  ~HitReactionsTest() override { EXPECT_TRUE(random_.AllUsed()) << "queued draws left over"; }
  std::vector<Shown> PopupsOf(const FakeUnit& unit) const {
    std::vector<Shown> mine;
    for (const Shown& shown : log_) {
      if (shown.unit == unit.Id) mine.push_back(shown);
    }
    return mine;
  }

  // Stands before the units because members are built in the order of their declaration and
  // destroyed in reverse. The log thus exists before a unit gets it and outlives both of them.
  std::vector<Shown> log_;
  LoggedUnit attacker_{"unit-attacker", log_};
  LoggedUnit target_{"unit-target", log_};
  ActionContext context_;
};

// ---- life steal

struct LifeStealCase {
  const char* name;
  float percent;
  std::int64_t damage;
  // Points below the maximum before the heal, which is also the most that a heal can give back.
  std::int64_t missing;
  bool healBlocked;
  std::int64_t healed;
};

TEST_F(HitReactionsTest, LifeStealHealFloorsTheShareAndCapsItAtTheMissingHp) {
  // The result is the smaller of the floored share and the missing HP. Half of 100 is 50, but with
  // 20 points missing just 20 are healed and shown.
  const LifeStealCase cases[] = {
      {"10 % of 19 floors to 1", 10.0f, 19, 500, false, 1},
      {"10 % of 9 is below one", 10.0f, 9, 500, false, 0},
      {"capped at the missing HP", 50.0f, 100, 20, false, 20},
      {"nothing missing", 50.0f, 100, 0, false, 0},
      {"zero percent", 0.0f, 100, 500, false, 0},
      {"negative percent", -10.0f, 100, 500, false, 0},
      {"NaN percent", std::nanf(""), 100, 500, false, 0},
      {"heal-blocked", 50.0f, 100, 500, true, 0},
  };
  for (const LifeStealCase& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    attacker_.Hp = attacker_.MaxHp - c.missing;
    // The attacker is reused for each row, so a block from an earlier row has to be lifted before
    // the next one decides for itself.
    table_->RemoveDebuff(attacker_.Id, std::string(K::HealBlock));
    if (c.healBlocked) Debuff(attacker_, K::HealBlock, 1.0f);
    const std::int64_t before = attacker_.Hp;

    resolver_.LifeStealHeal(attacker_, c.damage, c.percent);

    EXPECT_EQ(attacker_.Hp - before, c.healed);
    // A heal of zero leaves no popup, whatever the cause. The siphon further down differs in this
    // and shows its zero.
    if (c.healed == 0) {
      EXPECT_TRUE(log_.empty());
    } else {
      EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id,
                                           std::string(K::LifeStealPrefix) + Number(c.healed) +
                                               std::string(EffectKeys::AmountSuffix),
                                           StyleGain()}}));
    }
  }
}

TEST_F(HitReactionsTest, LifeStealFromBothBuffsHealsTwiceAndShowsTwoPopups) {
  attacker_.Hp = 500;
  Buff(attacker_, K::LifeStealBuffA, 10.0f);
  Buff(attacker_, K::LifeStealBuffB, 20.0f);

  // The two buffs are worked out and truncated one by one. Adding the percentages first would give
  // 30 % of 99, that is 29 points, instead of 9 + 19 = 28.
  resolver_.LifeStealFromBuffs(attacker_, 99);

  // 9.9 and 19.8 are truncated.
  EXPECT_EQ(attacker_.Hp, 500 + 9 + 19);
  const std::string suffix(EffectKeys::AmountSuffix);
  const std::string prefix(K::LifeStealBuffPrefix);
  EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id, prefix + "9" + suffix, StyleDefault()},
                                      {attacker_.Id, prefix + "19" + suffix, StyleDefault()}}));
}

TEST_F(HitReactionsTest, LifeStealOnSkillAndDrainStrikeAnswerOnlyTheirOwnActionKind) {
  attacker_.Hp = 500;
  // Both traits stay on the attacker all the time, so the action kind in the context alone decides
  // which of them answers: 20 points after the attack, then 10 after the skill.
  attacker_.SourceCEffects = Data::EffectRecordList{Definition(K::LifeStealTrait, 10.0f),
                                                    Definition(K::DrainStrikeTrait, 20.0f)};

  context_.SetAttackAction();
  resolver_.LifeStealOnSkill(attacker_, 100, &context_);
  EXPECT_EQ(attacker_.Hp, 500) << "life steal on skill after a basic attack";
  resolver_.DrainStrike(attacker_, target_, 100, &context_);
  EXPECT_EQ(attacker_.Hp, 520);

  // Setting the skill action replaces the attack action, so the same calls now swap their roles.
  context_.SetSkillAction(std::make_shared<Data::SkillRecord>());
  resolver_.DrainStrike(attacker_, target_, 100, &context_);
  EXPECT_EQ(attacker_.Hp, 520) << "drain strike after a skill";
  resolver_.LifeStealOnSkill(attacker_, 100, &context_);
  EXPECT_EQ(attacker_.Hp, 530);
}

TEST_F(HitReactionsTest, DrainStrikeTakesAtMostTheTargetsEnergyAndGivesAtMostTheRoom) {
  // A value of 0 turns off the HP part of the strike and leaves the energy part, whose size comes
  // from the params.
  attacker_.SourceCEffects =
      Data::EffectRecordList{Definition(K::DrainStrikeTrait, 0.0f, 100.0f, 0, "A:15")};
  attacker_.Energy = 96;
  target_.Energy = 10;
  context_.SetAttackAction();

  resolver_.DrainStrike(attacker_, target_, 100, &context_);

  EXPECT_EQ(target_.Energy, 0);
  // The action counts the 10 points taken from the target, not the 4 that the attacker had room
  // for. The other 6 are lost, and the two popups show both figures.
  EXPECT_EQ(context_.amount, 10);
  EXPECT_EQ(attacker_.Energy, 100);
  const auto taken = EffectKeys::PoolChangePopup(-10);
  const auto given = EffectKeys::PoolChangePopup(4);
  EXPECT_EQ(log_, (std::vector<Shown>{{target_.Id, taken[0], taken[1]},
                                      {attacker_.Id, given[0], given[1]}}));
}

TEST_F(HitReactionsTest, SiphonAtFullHpStillShowsItsZero) {
  // The debuff sits on the struck unit, but the heal goes to whoever strikes it.
  Debuff(target_, K::SiphonDebuff, 50.0f);

  resolver_.SiphonFromDebuff(attacker_, target_, 100);

  EXPECT_EQ(attacker_.Hp, attacker_.MaxHp);
  EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id,
                                       std::string(K::SiphonHealPrefix) + "0" +
                                           std::string(EffectKeys::AmountSuffix),
                                       StyleDefault()}}));
}

// ---- heals on critical hits

TEST_F(HitReactionsTest, HealOnCriticalRollsEachTraitAndHealsFromEachSuccess) {
  attacker_.Hp = 100;
  // Each trait is judged by itself. The first heals 10 % of 200, the second fails its roll, and
  // the third heals 20 % of 200 without a draw because its chance is 100. The null record in
  // between must not disturb the order of the rolls.
  attacker_.SourceCEffects = Data::EffectRecordList{
      Definition(K::CritHealTrait, 10.0f, 50.0f), nullptr,
      Definition(K::CritHealTrait, 5.0f, 50.0f), Definition(K::CritHealTrait, 20.0f, 100.0f)};
  random_.QueueFloat(50.0).QueueFloat(60.0);  // 50 passes, 60 fails
  context_.SetAttackAction();

  resolver_.HealOnCritical(attacker_, 200, true, &context_);

  EXPECT_EQ(attacker_.Hp, 100 + 20 + 40);
  EXPECT_EQ(random_.Draws().size(), 2u);
}

TEST_F(HitReactionsTest, HealOnCriticalDoesNothingAndDrawsNothingOutsideItsCase) {
  std::vector<Shown> summonLog;
  SummonUnit summon("unit-summon", summonLog);
  table_->InitUnit(summon.Id);
  // A chance of 50 would force a draw as soon as the trait was reached, so an empty draw list
  // proves that each case was turned away before the roll.
  const Data::EffectRecordList traits{Definition(K::CritHealTrait, 10.0f, 50.0f)};

  struct Case {
    const char* name;
    // Puts in place the one condition that should stop the heal. It runs after the resets in the
    // loop, which would otherwise undo it.
    std::function<void()> arrange;
    bool critical;
    std::int64_t damage;
    FakeUnit* unit;
  };
  const Case cases[] = {
      {"not critical", [] {}, false, 200, &attacker_},
      {"no damage", [] {}, true, 0, &attacker_},
      {"defeated attacker", [this] { attacker_.Defeated = true; }, true, 200, &attacker_},
      {"summoned attacker", [] {}, true, 200, &summon},
      {"guard action", [this] { context_.SetFallbackAction(); }, true, 200, &attacker_},
      {"suppressed", [this] { Debuff(attacker_, K::Suppression, 1.0f); }, true, 200, &attacker_},
      {"heal-blocked", [this] { Debuff(attacker_, K::HealBlock, 1.0f); }, true, 200, &attacker_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Debuffs and the defeated flag persist between rows, so they are cleared to leave each row
    // with a single reason for doing nothing.
    for (std::string_view key : {K::Suppression, K::HealBlock}) {
      table_->RemoveDebuff(attacker_.Id, std::string(key));
    }
    attacker_.Defeated = false;
    context_.SetAttackAction();
    c.unit->Hp = 100;
    c.unit->SourceCEffects = traits;
    c.arrange();

    resolver_.HealOnCritical(*c.unit, c.damage, c.critical, &context_);

    EXPECT_EQ(c.unit->Hp, 100);
    EXPECT_TRUE(random_.Draws().empty());
  }
  // The last row left the heal block in place. Without removing it, the call below would stay
  // quiet for that reason and say nothing about the null context.
  table_->RemoveDebuff(attacker_.Id, std::string(K::HealBlock));
  resolver_.HealOnCritical(attacker_, 200, true, nullptr);
  EXPECT_TRUE(random_.Draws().empty()) << "no action context";
}

// ---- thorns, retaliation heals, energy and stance

TEST_F(HitReactionsTest, ThornsPutTheDetonableDebuffOnTheAttackerForTwoTurns) {
  // The debuff's strength of 7 comes from this buff, while its length is fixed by the handler and
  // does not depend on the buff's turns.
  Buff(target_, K::ThornBuff, 7.0f);

  resolver_.ApplyThorns(attacker_, target_);

  const auto debuff = FindDebuff(attacker_, K::DetonableB);
  ASSERT_NE(debuff, nullptr);
  EXPECT_EQ(debuff->Count, 3);
  EXPECT_FLOAT_EQ(debuff->Value, 7.0f);
  EXPECT_EQ(debuff->SourceA, target_.Id);
  EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id,
                                       table_->DebuffText(attacker_.Id, std::string(K::DetonableB)),
                                       StyleDefault()}}));

  log_.clear();
  table_->RemoveDebuff(attacker_.Id, std::string(K::DetonableB));
  // A defeated attacker must get neither the debuff nor the popup. The debuff from the first call
  // was removed above, so finding one now would mean that it was put on again.
  attacker_.Defeated = true;
  resolver_.ApplyThorns(attacker_, target_);
  EXPECT_EQ(FindDebuff(attacker_, K::DetonableB), nullptr);
  EXPECT_TRUE(log_.empty());
}

TEST_F(HitReactionsTest, RetaliationHealUsesTheAttackersMaximumHp) {
  // The two maximums differ by a factor of ten so that a mix-up would show: 10 % of the target's
  // own 1000 would heal 100 and leave it at 800.
  attacker_.MaxHp = 10000;
  target_.MaxHp = 1000;
  target_.Hp = 700;
  target_.EffectDefinitions = Data::EffectRecordList{Definition(K::RetaliationHealTrait, 10.0f)};

  resolver_.RetaliationHeal(attacker_, target_);

  // 10 % of 10000 is 1000, capped at the 300 the target misses.
  EXPECT_EQ(target_.Hp, 1000);
  const auto popup = EffectKeys::TraitHpPopup(300);
  EXPECT_EQ(log_, (std::vector<Shown>{{target_.Id, popup[0], popup[1]}}));
}

TEST_F(HitReactionsTest, EnergyOnHitAndHealFromDamageTakenAreCappedShares) {
  target_.EffectDefinitions = Data::EffectRecordList{Definition(K::PoolOnHitTrait, 10.0f)};
  target_.Energy = 97;
  target_.Hp = 990;
  Buff(target_, K::DamageHealBuff, 50.0f);

  // Both shares are truncated before the cap: 10 % of 57 is 5.7 and becomes 5, half of 57 is 28.5
  // and becomes 28. The popups then show the capped amounts, 3 and 10.
  resolver_.EnergyOnHit(target_, 57);
  resolver_.HealFromDamageTaken(target_, 57);

  EXPECT_EQ(target_.Energy, 100);  // 5 capped at 3
  EXPECT_EQ(target_.Hp, 1000);     // 28 capped at 10
  const auto energy = EffectKeys::PrefixedPoolPopupB(3);
  const auto hp = EffectKeys::HpEffectPopup(10);
  EXPECT_EQ(log_,
            (std::vector<Shown>{{target_.Id, energy[0], energy[1]}, {target_.Id, hp[0], hp[1]}}));

  log_.clear();
  target_.Hp = 500;
  resolver_.HealFromDamageTaken(target_, 1);  // half of 1 is below one
  EXPECT_EQ(target_.Hp, 500);
  EXPECT_TRUE(log_.empty());
}

TEST_F(HitReactionsTest, GrantStanceOnceAndTheNextBasicAttackUsesItUp) {
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::StanceBuff, 20.0f)};

  // The same grant twice in a row: the second call must neither renew the buff nor repeat its
  // popups.
  resolver_.GrantStance(target_, 5);
  resolver_.GrantStance(target_, 5);

  const auto stance = FindBuff(target_, K::StanceBuff);
  ASSERT_NE(stance, nullptr);
  EXPECT_EQ(stance->Count, 2);
  EXPECT_FLOAT_EQ(stance->Value, 20.0f);
  // One stance announces itself with two popups that borrow the texts of the attack and accuracy
  // buffs, so neither of them names the stance.
  EXPECT_EQ(log_,
            (std::vector<Shown>{
                {target_.Id, StatusTable::TextKeyFor(std::string(K::AttackUp)), StyleDefault()},
                {target_.Id, StatusTable::TextKeyFor(std::string(K::AccuracyUp)), StyleDefault()}}))
      << "the second grant finds the stance held";

  // Suppression on the holder stops the stance from being used up, and the same call succeeds once
  // it is lifted.
  Debuff(target_, K::Suppression, 1.0f);
  resolver_.ConsumeStance(target_);
  EXPECT_NE(FindBuff(target_, K::StanceBuff), nullptr) << "kept while suppressed";
  table_->RemoveDebuff(target_.Id, std::string(K::Suppression));
  resolver_.ConsumeStance(target_);
  EXPECT_EQ(FindBuff(target_, K::StanceBuff), nullptr);
}

// ---- reflected damage

TEST_F(HitReactionsTest, FullReflectionHitsTheAttackerWithTheWholeDamage) {
  struct Case {
    const char* name;
    bool frenzy;
    std::int64_t taken;
  };
  for (const Case& c : {Case{"plain", false, 57}, Case{"under Frenzy", true, 68}}) {
    SCOPED_TRACE(c.name);
    log_.clear();
    attacker_.DamageTaken.clear();
    table_->RemoveBuff(attacker_.Id, std::string(K::Frenzy));
    if (c.frenzy) Buff(attacker_, K::Frenzy, 1.0f);
    // The buff's value is 0 and the whole 57 still goes back, so this kind of reflection does not
    // scale with its value.
    Buff(target_, K::ReflectFull, 0.0f);

    resolver_.ReflectDamage(attacker_, target_, 57);

    EXPECT_EQ(attacker_.DamageTaken, (std::vector<std::int64_t>{c.taken}));
    // The popup shows what was reflected, not what the intake buff made of it.
    EXPECT_EQ(log_,
              (std::vector<Shown>{{attacker_.Id, EffectKeys::AmountTextC(-57), StyleDefault()}}));
  }
}

TEST_F(HitReactionsTest, ReflectionBuffsThenPermanentReflectionsInTheirOrder) {
  // The buffs are put on in the opposite order to the one expected below. The 50 % share comes
  // first in the results, so the order belongs to the handler and not to the time of application.
  Buff(target_, K::RegenBuffLarge, 10.0f);
  Buff(target_, K::RegenBuffSmall, 50.0f);
  table_->ApplyThird(target_.Id, std::string(K::ReflectThird), 20.0f, 40.0f, std::nullopt, "", "");
  // The permanent reflection rolls its chance only while its mode is the reflection's own.
  table_->ThirdTable(target_.Id).find(std::string(K::ReflectThird))->second->UnitText =
      std::string(K::ReflectThird);
  // Equal to the chance of 40, so the roll passes. The 41 queued further down is the first value
  // that fails.
  random_.QueueFloat(40.0);

  resolver_.ReflectDamage(attacker_, target_, 57);

  // 28.5 and 5.7 truncate; the permanent one returns 20 % of 57.
  EXPECT_EQ(attacker_.DamageTaken, (std::vector<std::int64_t>{28, 5, 11}));
  EXPECT_EQ(log_,
            (std::vector<Shown>{{attacker_.Id, EffectKeys::AmountTextA(-28), StyleDefault()},
                                {attacker_.Id, EffectKeys::AmountTextA(-5), StyleDefault()},
                                {attacker_.Id, EffectKeys::AmountTextB(-11), StyleDefault()}}));
  EXPECT_EQ(random_.Draws().size(), 1u);

  attacker_.DamageTaken.clear();
  // With both buffs gone the permanent reflection is the only source left, and an empty damage
  // list then has to come from its failed roll.
  table_->RemoveBuff(target_.Id, std::string(K::RegenBuffLarge));
  table_->RemoveBuff(target_.Id, std::string(K::RegenBuffSmall));
  random_.QueueFloat(41.0);
  resolver_.ReflectDamage(attacker_, target_, 57);
  EXPECT_TRUE(attacker_.DamageTaken.empty()) << "a failed roll skips the permanent reflection";
}

// ---- status triggers

TEST_F(HitReactionsTest, CurseReturnPicksOneOfFourCursesAndIsUsedUp) {
  // The order matters: the drawn number counts from 1 and picks its curse by position.
  const std::string_view curses[] = {K::PriorityDebuffA, K::IncapacitatingDebuffA,
                                     K::PriorityDebuffB, K::BaneC};
  for (std::int32_t pick = 1; pick <= 4; ++pick) {
    SCOPED_TRACE(pick);
    const std::string key(curses[pick - 1]);
    table_->RemoveDebuff(attacker_.Id, key);
    log_.clear();
    // The buff is used up by each firing and has to be put on again for the next pick. Its 2.9 is
    // cut to 2 turns, which are stored as a Count of 3.
    Buff(target_, K::CurseReturnBuff, 2.9f);
    random_.QueueInt(pick);

    resolver_.FireStatusTriggers(attacker_, target_, nullptr);

    const auto curse = FindDebuff(attacker_, key);
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->Count, 3) << "turns are the buff's value truncated";
    EXPECT_FLOAT_EQ(curse->Value, 1.0f);
    EXPECT_EQ(FindBuff(target_, K::CurseReturnBuff), nullptr);
    EXPECT_EQ(log_, (std::vector<Shown>{
                        {attacker_.Id, table_->DebuffText(attacker_.Id, key), StyleDefault()}}));
  }
  // One draw per firing, with the upper bound excluded, so the numbers 1 to 4 cover the four
  // curses exactly.
  EXPECT_EQ(random_.Draws(), (std::vector<std::string>(4, "int[1,5)")));
}

TEST_F(HitReactionsTest, RecoveryTriggerRespectsTheSkillTypesOfItsLine) {
  // kind|turns|mode|value|trigger chance|chance|target|types
  const std::string line = std::string(K::TriggerRecover) + "|0|0|10|0|0|" +
                           std::string(K::NoneMarker) + "|" + std::string(K::SkillTypeA);
  // The entry's chance of 100 means that firing draws nothing, so the skill type is left as the
  // one thing that can stop it.
  table_->ApplyThird(attacker_.Id, std::string(K::OnHitTrigger), 0.0f, 100.0f, std::nullopt, line,
                     "first");
  attacker_.Hp = 500;
  attacker_.Energy = 50;

  Data::SkillRecord otherType;
  otherType.SetTypeKey(std::string(K::SkillTypeB));
  Data::SkillRecord listedType;
  listedType.SetTypeKey(std::string(K::SkillTypeA));

  // Two rejections are needed: a call without a skill has no type to match, and the second skill
  // has one that is not on the list.
  resolver_.FireStatusTriggers(attacker_, target_, nullptr);
  resolver_.FireStatusTriggers(attacker_, target_, &otherType);
  EXPECT_EQ(attacker_.Hp, 500) << "no skill and another type are both rejected";

  resolver_.FireStatusTriggers(attacker_, target_, &listedType);
  // The line's value of 10 works as a percentage of both pools: 100 HP and 10 energy for the unit
  // that holds the trigger.
  EXPECT_EQ(attacker_.Hp, 600);
  EXPECT_EQ(attacker_.Energy, 60);
  const auto hp = EffectKeys::HpChangePopup(100);
  const auto energy = EffectKeys::PoolChangePopup(10);
  EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id, hp[0], hp[1]},
                                      {attacker_.Id, energy[0], energy[1]}}));
}

TEST_F(HitReactionsTest, TriggerEntriesRollTheirChanceAndSkipLinesThatDoNotParse) {
  // Seven parts without a list of types still form a valid line. The three-part line has to be
  // dropped without ending the walk, because the entry after it must still get its roll.
  const std::string recover =
      std::string(K::TriggerRecover) + "|0|0|10|0|0|" + std::string(K::NoneMarker);
  table_->ApplyThird(attacker_.Id, std::string(K::OnHitTrigger), 0.0f, 100.0f, std::nullopt,
                     "too|few|parts", "bad");
  table_->ApplyThird(attacker_.Id, std::string(K::OnHitTrigger), 0.0f, 30.0f, std::nullopt, recover,
                     "rolled");
  attacker_.Hp = 500;
  // Just above the chance of 30, so the trigger fails and the recovery does not happen.
  random_.QueueFloat(31.0);

  resolver_.FireStatusTriggers(attacker_, target_, nullptr);

  EXPECT_EQ(attacker_.Hp, 500);
  EXPECT_EQ(random_.Draws().size(), 1u) << "only the parsed line rolls";
}

TEST_F(HitReactionsTest, AttackerTriggersResolveTheirLineAgainstTheTarget) {
  const std::string none(K::NoneMarker);
  const std::string kind(K::IncapacitatingDebuffC);
  table_->ApplyThird(attacker_.Id, std::string(K::OnHitTrigger), 0.0f, 100.0f, std::nullopt,
                     kind + "|2|0|0|0|100|" + none + "|" + std::string(K::SkillTypeA), "typed");
  // A null skill stands for a basic attack. The typed line has nothing to compare with and stays
  // silent, so the debuff found further down can come only from the untyped line.
  resolver_.FireStatusTriggers(attacker_, target_, nullptr);
  EXPECT_EQ(FindDebuff(target_, kind), nullptr) << "a typed line never answers a basic attack";

  table_->ApplyThird(attacker_.Id, std::string(K::OnHitTrigger), 0.0f, 100.0f, std::nullopt,
                     kind + "|2|0|0|0|100|" + none, "untyped");
  resolver_.FireStatusTriggers(attacker_, target_, nullptr);
  const auto debuff = FindDebuff(target_, kind);
  ASSERT_NE(debuff, nullptr);
  // The line's second part gives 2 turns, stored as a Count of 3 like the turns of an effect
  // entry.
  EXPECT_EQ(debuff->Count, 3);
}

TEST_F(HitReactionsTest, OriginMarkTriggerIgnoresSkillTypesAndHandsOnTheSkillAsOrigin) {
  // The line lists a skill type on purpose. Other kinds would be rejected by it when no skill is
  // given, but this one must still leave its mark.
  const std::string line = std::string(K::OriginMark) + "|2|0|5|0|100|" +
                           std::string(K::NoneMarker) + "|" + std::string(K::SkillTypeA);
  table_->ApplyThird(attacker_.Id, std::string(K::OnHitTrigger), 0.0f, 100.0f, std::nullopt, line,
                     "mark");
  Data::SkillRecord fromOriginC;
  fromOriginC.SetSkillId(std::string(K::OriginC));

  // The mark is never laid by the skill that reads it.
  resolver_.FireStatusTriggers(attacker_, target_, &fromOriginC);
  EXPECT_EQ(FindDebuff(target_, K::OriginMark), nullptr);

  resolver_.FireStatusTriggers(attacker_, target_, nullptr);
  const auto mark = FindDebuff(target_, K::OriginMark);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Count, 3);
}

TEST_F(HitReactionsTest, StruckUnitsTriggersAnswerTheAttackerWithTheirSkillTypeCodes) {
  const std::string none(K::NoneMarker);
  const std::string types = std::string(K::SkillTypeC) + "," + std::string(K::SkillTypeE);
  // A trigger on the struck unit is an ordinary buff that carries its line, whereas the attacker's
  // triggers are put on with ApplyThird.
  table_->ApplyBuff(target_.Id, std::string(K::OnStruckTrigger), 5, 0.0f, "", std::nullopt,
                    std::string(K::ListedDebuff) + "|2|0|10|0|100|" + none + "|" + types, "a");
  table_->ApplyBuff(target_.Id, std::string(K::OnStruckTrigger), 5, 0.0f, "", std::nullopt,
                    std::string(K::TriggerRecover) + "|2|0|10|0|100|" + none, "b");
  target_.Hp = 500;

  resolver_.FireStatusTriggers(attacker_, target_, nullptr);

  const auto listed = FindDebuff(attacker_, K::ListedDebuff);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->Count, 3);
  // The list of types does not filter here. It is turned into codes and stored on the debuff, so
  // it applies even though no skill was given.
  EXPECT_EQ(listed->IdList, "3,5");
  EXPECT_EQ(target_.Hp, 500) << "other kinds on the struck unit do nothing";
}

// ---- backfire and endurance

TEST_F(HitReactionsTest, BackfireDrainsTheAttackersEnergyByEachBuffOfTheTarget) {
  attacker_.MaxEnergy = 200;
  attacker_.Energy = 200;
  // The value of 50 on the first two buffs must be ignored: one falls back to 10 %, the other
  // reads its params. The third does use its value. All shares are taken from the maximum of 200
  // and not from what is left.
  Buff(target_, K::CleansingHealBoostA, 50.0f);             // no params: 10 %
  Buff(target_, K::CleansingHealBoostB, 50.0f, 3, "A:20");  // 20 %
  Buff(target_, K::BackfireBuffC, 5.0f);                    // its value
  Buff(target_, K::CleansingStance, 2.7f);

  resolver_.ApplyBackfire(attacker_, target_);

  EXPECT_EQ(attacker_.Energy, 200 - 20 - 40 - 10);
  // The stance's 2.7 is truncated to 2. It shortens cooldowns of the struck unit and leaves the
  // attacker's energy alone.
  EXPECT_EQ(target_.CooldownCalls, (std::vector<std::string>{"Reduce:2,3"}));
  const auto a = EffectKeys::PoolChangePopup(-20);
  const auto b = EffectKeys::PoolChangePopup(-40);
  const auto c = EffectKeys::PoolChangePopup(-10);
  EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id, a[0], a[1]},
                                      {attacker_.Id, b[0], b[1]},
                                      {attacker_.Id, c[0], c[1]},
                                      {target_.Id, EffectKeys::ValueTextB(2), StyleDefault()}}));
}

TEST_F(HitReactionsTest, EnduranceQueuesOnlyTheFirstTraitBelowTheDamage) {
  std::vector<std::pair<std::string, EffectResolver::DeferredAction>> queued;
  // Keeps the deferred actions instead of running them, so the test can look at the state between
  // the hit and the moment when the action is due.
  resolver_.SetActionQueue([&queued](const std::string& id, EffectResolver::DeferredAction action) {
    queued.emplace_back(id, std::move(action));
  });
  target_.SourceAEffects =
      Data::EffectRecordList{nullptr, Definition(K::EnduranceTrait, 100.0f, 0, 4)};
  target_.SourceBEffects = Data::EffectRecordList{Definition(K::EnduranceTrait, 10.0f, 0, 2)};
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::EnduranceTrait, 20.0f, 0, 3)};

  // The lists are searched from A to C and the first trait whose value lies below the damage wins.
  // The 20 in the last list would qualify too but is not reached.
  resolver_.CheckEndurance(target_, 100);  // 100 is not below 100: source B's fires
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].first, target_.Id);
  EXPECT_EQ(FindBuff(target_, K::EnduredBuff), nullptr) << "waits for the next turn start";
  EXPECT_EQ(log_, (std::vector<Shown>{{target_.Id, std::string(K::EnduredText), StyleDefault()}}));

  // Running the action by hand stands in for the next turn start. The buff has a Count of 3, from
  // the 2 turns of the trait that fired, and a value of 0 instead of that trait's 10.
  queued[0].second();
  const auto endured = FindBuff(target_, K::EnduredBuff);
  ASSERT_NE(endured, nullptr);
  EXPECT_EQ(endured->Count, 3);
  EXPECT_FLOAT_EQ(endured->Value, 0.0f);
  EXPECT_EQ(endured->SourceA, target_.Id);

  // No trait value lies below a damage of 0, so nothing more is queued.
  resolver_.CheckEndurance(target_, 0);
  EXPECT_EQ(queued.size(), 1u);
}

TEST_F(HitReactionsTest, EnduranceWithoutAnActionQueueIsAClearError) {
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::EnduranceTrait, 10.0f, 0, 2)};
  // The error has to come before the popup. Otherwise the player would be told of an endurance
  // that is never going to be granted.
  EXPECT_THROW(resolver_.CheckEndurance(target_, 100), Engine::NullReferenceError);
  EXPECT_TRUE(log_.empty());
}

// ---- after the action

TEST_F(HitReactionsTest, ChargeTraitCountsBasicAttacksAndGrantsTheChargeOnTheLast) {
  // The S parameter sets how many basic attacks a charge needs, and the value of 30 becomes the
  // value of the buff.
  attacker_.EffectDefinitions =
      Data::EffectRecordList{Definition(K::ChargeTrait, 30.0f, 0.0f, 0, "S:3")};
  context_.SetAttackAction();
  const auto progress = [this](int k) {
    return Shown{attacker_.Id, "Charge " + std::to_string(k) + "/3", StyleDefault()};
  };

  resolver_.AfterAction(attacker_, &context_);
  resolver_.AfterAction(attacker_, &context_);
  // The skill in the middle must neither advance the count nor reset it: the next basic attack is
  // the third and completes the charge.
  context_.SetSkillAction(std::make_shared<Data::SkillRecord>());
  resolver_.AfterAction(attacker_, &context_);  // skills do not count
  EXPECT_EQ(FindBuff(attacker_, K::ChargedBuff), nullptr);
  context_.SetAttackAction();
  resolver_.AfterAction(attacker_, &context_);

  const auto charged = FindBuff(attacker_, K::ChargedBuff);
  ASSERT_NE(charged, nullptr);
  EXPECT_EQ(charged->Count, 2);
  EXPECT_FLOAT_EQ(charged->Value, 30.0f);
  resolver_.AfterAction(attacker_, &context_);  // the count starts again
  // The completing attack shows the buff's own text in place of a 3/3, and the attack after it
  // starts again at 1/3.
  EXPECT_EQ(log_, (std::vector<Shown>{
                      progress(1),
                      progress(2),
                      {attacker_.Id, table_->BuffText(attacker_.Id, std::string(K::ChargedBuff)),
                       StyleDefault()},
                      progress(1)}));
}

TEST_F(HitReactionsTest, AfterActionRefillsEnergyAndBurnsItInOrder) {
  // With 95 of 100 the refill of 10 is cut to 5 and the burns then take 28, which leaves 72.
  // Burning first would leave 67 and then 77, so the result depends on the order.
  attacker_.Energy = 95;
  attacker_.EffectDefinitions = Data::EffectRecordList{Definition(K::PoolOnActionTrait, 10.0f)};
  Debuff(attacker_, K::BurnDebuffA, 1.0f);             // no params: 8 %
  Debuff(attacker_, K::BurnDebuffC, 1.0f, 3, "A:20");  // its params: 20 %

  // No action kind has been set on the context, so the refill and the burns do not depend on one,
  // unlike the charge count.
  resolver_.AfterAction(attacker_, &context_);

  EXPECT_EQ(attacker_.Energy, 100 - 8 - 20);
  const auto gain = EffectKeys::PoolChangePopup(5);
  const auto first = EffectKeys::PoolLossPopup(8);
  const auto second = EffectKeys::PoolLossPopup(20);
  EXPECT_EQ(log_, (std::vector<Shown>{{attacker_.Id, gain[0], gain[1]},
                                      {attacker_.Id, first[0], first[1]},
                                      {attacker_.Id, second[0], second[1]}}));
}

// ---- stripped buffs

TEST_F(HitReactionsTest, StripResponseAnswersOnceBetweenTwoTurnsOfTheTarget) {
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::StripResponseTrait, 2.0f)};

  // The number of stripped buffs does not scale the answer: three at once still give a single
  // reduction by the trait's 2. The second strip comes before the target's next turn and gets
  // none.
  resolver_.OnBuffsStripped(attacker_, target_, 3);
  resolver_.OnBuffsStripped(attacker_, target_, 1);
  EXPECT_EQ(target_.CooldownCalls, (std::vector<std::string>{"Reduce:2,0"}));
  EXPECT_EQ(log_, (std::vector<Shown>{{target_.Id, EffectKeys::ValueTextB(2), StyleDefault()}}));

  // The target holds no guard reduction here. The call matters because it also marks the start of
  // the turn and lets the strip response answer again.
  resolver_.ExpireGuardReduction(target_.Id);  // the target's next turn starts
  resolver_.OnBuffsStripped(attacker_, target_, 1);
  EXPECT_EQ(target_.CooldownCalls.size(), 2u);
}

TEST_F(HitReactionsTest, StripResponseIgnoresNothingStrippedSelfDispelsAndDefeatedTargets) {
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::StripResponseTrait, 2.0f)};
  resolver_.OnBuffsStripped(attacker_, target_, 0);
  resolver_.OnBuffsStripped(target_, target_, 2);
  target_.Defeated = true;
  resolver_.OnBuffsStripped(attacker_, target_, 2);
  // The flag is taken back so that the trait's value of 0 is the only reason left for the last
  // call to do nothing.
  target_.Defeated = false;
  target_.SourceCEffects = Data::EffectRecordList{Definition(K::StripResponseTrait, 0.0f)};
  resolver_.OnBuffsStripped(attacker_, target_, 2);
  EXPECT_TRUE(target_.CooldownCalls.empty());
  EXPECT_TRUE(log_.empty());
}

// ---- content extremes

// Values content may hand unchecked: each must give a bounded result, never undefined
// arithmetic (the sanitizer build runs this).
TEST_F(HitReactionsTest, ExtremeValuesDamagesAndPoolsGiveBoundedResults) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // NaN, both infinities and numbers far beyond the 64-bit range: converting any of these to an
  // integer without a check is undefined behaviour in C++.
  const float values[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
  const std::int64_t damages[] = {1, kMax};
  std::vector<std::pair<std::string, EffectResolver::DeferredAction>> queued;
  resolver_.SetActionQueue([&queued](const std::string& id, EffectResolver::DeferredAction action) {
    queued.emplace_back(id, std::move(action));
  });
  for (float value : values) {
    for (std::int64_t damage : damages) {
      SCOPED_TRACE(testing::Message() << "value " << value << ", damage " << damage);
      for (FakeUnit* unit :
           {static_cast<FakeUnit*>(&attacker_), static_cast<FakeUnit*>(&target_)}) {
        unit->Defeated = false;
        unit->MaxHp = kMax;
        // Half of the largest value leaves room in both directions, so an unbounded gain could
        // overflow and an unbounded loss could drop below zero. The pools are set again in each
        // round to keep that room.
        unit->Hp = kMax / 2;
        unit->MaxEnergy = kMax;
        unit->Energy = kMax / 2;
      }
      const std::string params = "A:1e30,S:1e30";
      const Data::EffectRecordList definitions{
          Definition(K::CritHealTrait, value, 100.0f, 1, params),
          Definition(K::LifeStealTrait, value, 100.0f, 1, params),
          Definition(K::DrainStrikeTrait, value, 100.0f, 1, params),
          Definition(K::RetaliationHealTrait, value, 100.0f, 1, params),
          Definition(K::PoolOnHitTrait, value, 100.0f, 1, params),
          Definition(K::PoolOnActionTrait, value, 100.0f, 1, params),
          Definition(K::EnduranceTrait, value, 100.0f, 1, params)};
      attacker_.SourceCEffects = definitions;
      attacker_.EffectDefinitions = definitions;
      target_.SourceCEffects = definitions;
      target_.EffectDefinitions = definitions;
      // The target's buffs are put on again in each round, because the curse return is used up
      // when it fires.
      for (std::string_view key :
           {K::ThornBuff, K::LifeStealBuffA, K::DamageHealBuff, K::RegenBuffSmall,
            K::CurseReturnBuff, K::BackfireBuffC, K::CleansingStance}) {
        Buff(target_, key, value);
      }
      Buff(attacker_, K::LifeStealBuffA, value);
      Debuff(target_, K::SiphonDebuff, value);
      Debuff(attacker_, K::BurnDebuffA, 1.0f, 3, "A:1e30");
      // Picks the second curse. The fixture demands that all queued numbers are used, so the curse
      // return must fire in each round, even when its value is NaN or negative.
      random_.QueueInt(2);
      context_.SetAttackAction();

      // The handlers run back to back on the same two units, so each one starts from the pools and
      // statuses that the earlier ones left, not just from the prepared numbers.
      resolver_.HealOnCritical(attacker_, damage, true, &context_);
      resolver_.ApplyThorns(attacker_, target_);
      resolver_.LifeStealFromBuffs(attacker_, damage);
      resolver_.SiphonFromDebuff(attacker_, target_, damage);
      resolver_.DrainStrike(attacker_, target_, damage, &context_);
      resolver_.RetaliationHeal(attacker_, target_);
      resolver_.EnergyOnHit(target_, damage);
      resolver_.HealFromDamageTaken(target_, damage);
      resolver_.ReflectDamage(attacker_, target_, damage);
      resolver_.FireStatusTriggers(attacker_, target_, nullptr);
      resolver_.ApplyBackfire(attacker_, target_);
      resolver_.CheckEndurance(target_, damage);
      resolver_.AfterAction(attacker_, &context_);
      // Deferred actions run before the limits are checked, so their effect is covered as well.
      // Clearing the list keeps them out of the next round.
      for (auto& [id, action] : queued) action();
      queued.clear();

      for (const FakeUnit* unit :
           {static_cast<FakeUnit*>(&attacker_), static_cast<FakeUnit*>(&target_)}) {
        // No exact amounts are named, because the shares of such pools are not exact either. What
        // must hold is that HP and energy stay between zero and the unit's maximum.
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
