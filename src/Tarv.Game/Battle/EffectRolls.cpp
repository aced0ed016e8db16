/*
 * Decides by chance whether a target evades, an attack is critical, or a struck unit, a recovery,
 * a party unit's follow-up or a turn-start trait gets its effect. Each roll starts from the unit's
 * own chance, moves it by the statuses held in the resolver's tables, and then draws from the
 * shared random_. Some outcomes are settled without a draw, so moving an early return also changes
 * which numbers later rolls receive. EvaluateSkill and RollRecovery also carry out the result,
 * with popups, the evade guard or the cleanse and heal, while the other rolls only report it.
 */
#include "Tarv.Game/Battle/EffectResolver.h"

#include <cmath>
#include <initializer_list>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Libs/RandomUtil.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;

using Finder = EffectResolver::EntryPtr (*)(const std::string&, std::string_view);

// Each held status moves the chance by its value, one key after the other: the order of the
// float additions is part of the result.
float PlusValues(float chance, const std::string& unitId, std::initializer_list<std::string_view> keys,
                 Finder find) {
  // The finder selects the kind of status that is searched, so the same key can count as a buff in
  // one call and a debuff in another. A status the unit does not hold leaves the chance unchanged.
  for (std::string_view key : keys) {
    if (EffectResolver::EntryPtr entry = find(unitId, key)) chance += entry->Value;
  }
  return chance;
}

// The subtracting twin of PlusValues. Values are taken off as stored, so a negative one would
// raise the chance.
float MinusValues(float chance, const std::string& unitId,
                  std::initializer_list<std::string_view> keys, Finder find) {
  for (std::string_view key : keys) {
    if (EffectResolver::EntryPtr entry = find(unitId, key)) chance -= entry->Value;
  }
  return chance;
}

std::vector<std::string> Keys(std::initializer_list<std::string_view> keys) {
  return {keys.begin(), keys.end()};
}

}  // namespace

// Returns true when the target evades, not when the skill lands. A null skill means a basic
// attack, which skips the unerring checks and is the only case where StanceBuff can count.
bool EffectResolver::EvaluateSkill(Unit& actor, Unit& target, const Data::SkillRecord* skill) {
  if (skill != nullptr) {
    if (skill->HasEffectKey(K::DispelComboD)) return false;
    // Only the first effect decides whether a skill is unerring.
    const auto& effects = skill->Effects();
    if (effects && !effects->empty() && effects->front() &&
        (effects->front()->Key == K::SureHitEffect || effects->front()->Key == K::PurgeEnergyDrain)) {
      return false;
    }
  }
  // Both key lists are built once, on the first call that gets this far, and reused afterwards.
  // Blind stands in the debuff list and also among the attacker's handicaps below: on the target
  // it lowers evasion, on the attacker it raises it.
  static const std::vector<std::string> kEvasionBuffs =
      Keys({K::GroupEffectB, K::EvasionUp, K::EvasionBuffB, K::PoolFlowBuffA, K::PoolFlowBuffB,
            K::PoolFlowBuffC, K::PoolFlowBuffD, K::RallyBuff, K::RenewalBuff});
  static const std::vector<std::string> kEvasionDebuffs =
      Keys({K::Hinder, K::Expose, K::EvasionDownB, K::BurnDebuffA, K::BurnDebuffB, K::BurnDebuffC,
            K::BurnDebuffD, K::DazeDebuff, K::Blind, K::Weaken, K::DispelB, K::EvasionDownDebuffC,
            K::LockGroup3});
  const std::string targetId = target.GetId();
  const std::string actorId = actor.GetId();

  float evasion = target.GetEvasionChance();
  evasion += SumBuffValues(targetId, kEvasionBuffs);
  evasion -= SumDebuffValues(targetId, kEvasionDebuffs);
  // The attacker's handicaps raise the target's evasion.
  evasion = PlusValues(evasion, actorId,
                       {K::AccuracyDown, K::GroupEffectA, K::AccuracyDownDebuffB, K::AccuracyKey,
                        K::Blind},
                       &FindDebuffOf);

  float accuracy = actor.GetAccuracy();
  // The tolerance treats a stored value of 100 as full despite float error. A stance of 40 just
  // adds 40 accuracy, while one of 100 adds 99999 and pushes the difference below far under zero.
  if (EntryPtr stance = FindBuffOf(actorId, K::PurgeStance)) {
    // A full purge stance is a sure hit in all but name.
    accuracy += std::fabs(stance->Value - 100.0f) < 0.0001f ? 99999.0f : stance->Value;
  }
  accuracy = PlusValues(accuracy, actorId,
                        {K::RenewalBuff, K::PrecisionBuff, K::AccuracyBuffA, K::AccuracyUp},
                        &FindBuffOf);
  if (skill == nullptr && !HasSuppression(actor)) {
    accuracy = PlusValues(accuracy, actorId, {K::StanceBuff}, &FindBuffOf);
  }
  accuracy = PlusValues(accuracy, actorId, {K::ChargedBuff}, &FindBuffOf);
  // AccuracyKey is looked up twice for the attacker: as a debuff it raised the target's evasion
  // above, and here, through FindThirdOf, it raises accuracy.
  accuracy = PlusValues(accuracy, actorId, {K::AccuracyKey}, &FindThirdOf);
  accuracy = MinusValues(accuracy, actorId, {K::DazeDebuff}, &FindDebuffOf);

  // Only the difference counts: evasion 35 against accuracy 15 is a 20 percent chance to evade.
  if (!Libs::RandomUtil::RollPercent(random_, evasion - accuracy)) return false;
  target.ShowPopup(std::string(EffectKeys::EvadeText), std::string(EffectKeys::StyleDefault));
  target.PlayEvade();
  ApplyEvadeGuard(actor, target);
  return true;
}

bool EffectResolver::RollCritical(Unit& attacker, const Data::SkillRecord* skill) {
  const std::string id = attacker.GetId();
  // This pairing of skill effect and buff is a certain critical and returns before any chance is
  // read or number drawn.
  if (skill != nullptr && skill->HasEffectKey(K::LockGroup6) && FindBuffOf(id, K::CleansingFocus)) {
    return true;
  }
  float chance = attacker.GetCritChance();
  chance = PlusValues(chance, id,
                      {K::CritUp, K::CritBuffB, K::PrecisionBuff, K::CritUpB, K::RenewalBuff},
                      &FindBuffOf);
  // Frenzy adds a flat 25 and its stored value is ignored, unlike the keys around it.
  if (FindBuffOf(id, K::Frenzy)) chance += 25.0f;
  chance = MinusValues(chance, id, {K::Expose, K::Weaken, K::CritDown, K::CritDownDebuffB},
                       &FindDebuffOf);
  // The bounds must come before the draw: a chance of exactly 0 would otherwise still succeed on a
  // roll of 0, because the comparison below is inclusive.
  if (chance <= 0.0f) return false;
  if (chance >= 100.0f) return true;
  // An integer draw here, not the float draw of the other rolls: 50.5 succeeds on 0 to 50.
  const std::int32_t roll = Libs::RandomUtil::RangeInt(random_, 0, 100);
  return chance >= static_cast<float>(roll);
}

bool EffectResolver::RollCounter(Unit& struck) {
  const std::string id = struck.GetId();
  float chance = struck.GetReflectChance();
  if (EffectPtr trait = struck.FindEffect(K::ReflectChanceTrait)) chance += trait->Value;
  // Daze costs a flat 20 here, whatever value it holds; the recovery and follow-up rolls take off
  // 15 instead.
  if (FindDebuffOf(id, K::Daze)) chance -= 20.0f;
  chance = MinusValues(chance, id, {K::Weaken, K::LockGroup6}, &FindDebuffOf);
  chance = PlusValues(chance, id, {K::ReflectChanceBuff, K::RenewalBuff}, &FindBuffOf);
  return Libs::RandomUtil::RollPercent(random_, chance);
}

bool EffectResolver::RollRecovery(Unit& unit) {
  const std::string id = unit.GetId();
  float chance = unit.GetCleanseChance();
  chance = PlusValues(chance, id, {K::RecoveryBuff, K::RenewalBuff}, &FindBuffOf);
  chance = MinusValues(chance, id, {K::Hinder}, &FindDebuffOf);
  if (FindDebuffOf(id, K::Daze)) chance -= 15.0f;
  chance = MinusValues(chance, id, {K::Weaken, K::LockGroup5, K::RecoveryDown}, &FindDebuffOf);
  // Checked after all bonuses and penalties, so it overrides them. With a boon value of 30 and 200
  // maximum energy the limit is 60, and a unit with 60 energy or less gets a chance of 100.
  if (EntryPtr boon = FindBuffOf(id, K::BoonC)) {
    // Low on energy under the boon: the recovery is certain.
    if (boon->Value / 100.0f * static_cast<float>(unit.GetMaxEnergy()) >=
        static_cast<float>(unit.GetEnergy())) {
      chance = 100.0f;
    }
  }
  if (!Libs::RandomUtil::RollPercent(random_, chance)) return false;
  unit.ShowPopup(std::string(K::CleanseHealText), std::string(EffectKeys::StyleDefault));
  // The cleanse runs before the heal because ApplyRecoveryHeal gives up on a blocking debuff; it
  // has to see the debuffs as they stand after the cleanse.
  if (Statuses().HasUnit(id)) Statuses().CleanseDebuffs(id);
  ApplyRecoveryHeal(unit);
  return true;
}

void EffectResolver::ApplyRecoveryHeal(Unit& unit) {
  EffectPtr trait = unit.FindEffect(K::RecoveryHealTrait);
  if (!trait || HasBlockingDebuff(unit.GetId())) return;
  const std::int32_t healed =
      EffectMath::CappedGain(K::PercentMode, trait->Value, unit.GetMaxHp(), unit.GetHp());
  // Applied and shown even when nothing is healed.
  unit.AddHp(healed);
  const EffectKeys::Popup popup = EffectKeys::HpChangePopup(healed);
  unit.ShowPopup(popup[0], popup[1]);
}

bool EffectResolver::RollLeaderFollowUp(Unit& partyUnit) {
  const auto* member = dynamic_cast<const DataGame::PartyMember*>(&partyUnit);
  // Only a party unit has a follow-up chance.
  if (member == nullptr) return false;
  const std::string id = partyUnit.GetId();
  float chance = member->GetFollowUpChance();
  if (FindDebuffOf(id, K::Daze)) chance -= 15.0f;
  chance = MinusValues(chance, id, {K::Weaken, K::LockGroup4}, &FindDebuffOf);
  chance = PlusValues(chance, id, {K::RenewalBuff}, &FindBuffOf);
  // Tested after the penalties: a chance of 110 under Daze is 95 and still has to be rolled.
  if (chance >= 100.0f) return true;
  return Libs::RandomUtil::RollPercent(random_, chance);
}

// Adds up the matching traits of two source lists and rolls once: traits of 10 and 15 give one
// roll at 25 percent, not two separate rolls.
bool EffectResolver::RollTraitChance(Unit& unit) {
  float sum = 0.0f;
  for (const auto& list : {unit.GetSourceAEffects(), unit.GetSourceCEffects()}) {
    for (const EffectPtr& definition : list) {
      if (definition && definition->Key == K::TurnStartChanceTrait) sum += definition->Value;
    }
  }
  return Libs::RandomUtil::RollPercent(random_, sum);
}

}  // namespace Tarv::Game
