/*
 * Turns a computed damage into a finished hit on one target and returns the amount shown.
 * ApplyDamage takes the acting unit from currentActorId_ and the kind of action from
 * actionContext_, so both have to be set before the call. It leaves through one of three exits,
 * fixed damage, instant kill or the full path, and each passes through the same closing lambda. On
 * the full path the damage is adjusted, shown and subtracted, and then the EffectResolver
 * reactions run against the changed HP.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/DamageFormula.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

// Where an attack's or skill's computed damage meets its target. The order of the steps is the
// rule: instant kills and fixed damage bypass everything, a critical hit is rolled before the
// target's modifiers and defence, and the number shown is the one returned, whatever HP the
// target really had left; the on-hit rules that depend on the HP lost get that instead.

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;

// Damage that hits the actor back from outside the hit itself (a negated or countered hit),
// raised by a fifth (floored) while the actor is in a frenzy.
std::int64_t IntakeOf(std::int64_t amount, const DataGame::BattleUnit& unit) {
  // The same rule as EffectResolver::IntakeWithFrenzy, so the two have to change together. An
  // amount of 99 becomes 118.8 and is floored to 118.
  StatusTable& table = *StatusTable::Instance();
  if (amount <= 0 || !table.HasUnit(unit.GetId())) return amount;
  if (!table.FindBuff(unit.GetId(), std::string(K::Frenzy))) return amount;
  return Engine::SaturatingCast<std::int64_t>(std::floor(static_cast<double>(amount) * 1.2));
}

std::string NumberText(std::int64_t value) { return Engine::NumberFormat::ToString(value); }

}  // namespace

// Either of two buffs is enough. EnduredBuff is the one EffectResolver::CheckEndurance queues
// after a heavy hit.
bool BattleController::IsNegating(const std::string& unitId) {
  StatusTable& table = *StatusTable::Instance();
  if (!table.HasUnit(unitId)) return false;
  return table.FindBuff(unitId, std::string(K::EnduredBuff)) != nullptr ||
         table.FindBuff(unitId, std::string(K::NegationFullC)) != nullptr;
}

// A set forcedCritical replaces the critical roll, whether it holds true or false. The bonus is
// added on the fixed and full paths but plays no part in an instant kill.
std::int64_t BattleController::ApplyDamage(std::int64_t damage, DataGame::BattleUnit& target,
                                           const Data::SkillRecord* skill,
                                           std::optional<bool> forcedCritical, std::int64_t bonus) {
  DataGame::BattleUnit& actor = UnitOfId(currentActorId_);
  EffectResolver& resolver = *resolver_;
  // Cleared first, so the early exits don't leave the result of the previous hit behind.
  lastHitCritical_ = false;

  // Every exit has to go through here, or the opponent damage total and the actor's AfterAction
  // rules would miss the hit.
  const auto settle = [&](std::int64_t dealt) {
    if (IsOpponentSide(target.GetId())) {
      opponentDamage_ = Engine::SaturatingAdd(opponentDamage_, dealt);
    }
    resolver.AfterAction(actor, &actionContext_);
    return dealt;
  };

  // None of the on-hit reactions run for fixed damage; only AfterAction does.
  if (actionContext_.HasSkillFlag()) {
    damage = Engine::SaturatingAdd(damage, bonus);
    target.ShowDamageNumber(NumberText(damage));
    target.AddHp(Engine::SaturatingNegate(damage));
    return settle(damage);
  }

  if (actionContext_.IsAttackAction()) {
    // Both rules are asked (each may roll), then a protected target takes the normal path.
    const bool executable = resolver.IsExecutable(actor, target);
    // Both answers are stored before they are combined. Calling the two inside the condition would
    // skip this roll whenever the first rule already held.
    const bool rolled = resolver.RollsInstantKill(actor);
    if ((executable || rolled) && !IsNegating(target.GetId())) {
      damage = target.GetMaxHp();
      target.AddHp(Engine::SaturatingNegate(damage));
      target.ShowDamageNumber(NumberText(damage));
      return settle(damage);
    }
  }

  // Without a forced result, a damage below 1 isn't rolled at all and can't be critical.
  bool critical = false;
  if (forcedCritical.has_value()) {
    critical = *forcedCritical;
  } else if (damage >= 1) {
    critical = resolver.RollCritical(actor, skill);
  }
  lastHitCritical_ = critical;
  if (critical) damage = DamageFormula::CriticalDamage(damage, actor);

  // The bonus joins after the critical and category steps but before defence, so it is never
  // multiplied by a critical hit yet is still subject to defence.
  damage = Engine::SaturatingAdd(
      DamageFormula::ApplyDefenderCategoryModifiers(target, skill, damage), bonus);
  const DataGame::BattleUnitList allies = GetLivingAllies(target.GetId());
  damage = DamageFormula::ApplyDefense(damage, target, &allies);

  // The trait is asked even for a hit of 0, the second rule only for a hit that still has damage
  // and that the trait let through. A nullified hit reaches the next step as 0, so nothing is
  // thrown back at the actor.
  if (resolver.TraitNullifiesHit(actor, target) || (damage >= 1 && resolver.NullifiesHit(target))) {
    damage = 0;
    UnitPopups::ShowDefault(target, std::string(K::NegatedHitText));
  }

  // The full amount is kept aside, because the actor takes it after the target's number has been
  // shown.
  std::int64_t negated = 0;
  if (damage >= 1 && IsNegating(target.GetId())) {
    negated = damage;
    damage = 0;
  }

  // With the group effect the damage goes through the percent heal alone. Otherwise each absorbing
  // step gets only what the one before it left, so their order decides which one is used first.
  StatusTable& table = *StatusTable::Instance();
  if (table.HasUnit(target.GetId()) &&
      table.FindBuff(target.GetId(), std::string(K::GroupEffectC))) {
    damage = resolver.ApplyPercentHeal(target, damage);
  } else {
    damage = resolver.AbsorbAsHeal(target, damage);
    damage = resolver.ApplyManaShield(&actor, target, damage, &actionContext_);
    damage = resolver.ApplyManaGuard(&actor, target, damage, &actionContext_);
    damage = resolver.ApplyGuardStanceAbsorb(&actor, target, damage, &actionContext_);
  }

  if (critical) {
    target.ShowCriticalNumber(NumberText(damage));
  } else {
    target.ShowDamageNumber(NumberText(damage));
  }

  // The text shows the amount before the frenzy raise: 100 negated is announced as 100, but an
  // actor in a frenzy takes 120.
  if (negated >= 1) {
    UnitPopups::ShowDefault(actor, EffectKeys::AmountTextD(Engine::ClampToInt32(negated)));
    actor.TakeDamage(IntakeOf(negated, actor));
  }

  const std::int64_t hpBefore = std::max<std::int64_t>(0, target.GetHp());
  target.AddHp(Engine::SaturatingNegate(damage));
  // The HP that really went, kept between 0 and the damage. If 300 damage meets 50 HP and HP stops
  // at 0, lost is 50 while damage stays 300.
  const std::int64_t lost = std::min(std::max<std::int64_t>(0, damage),
                                     std::max<std::int64_t>(0, hpBefore - target.GetHp()));

  resolver.HealOnCritical(actor, lost, critical, &actionContext_);
  resolver.ApplyThorns(actor, target);
  resolver.LifeStealFromBuffs(actor, damage);
  resolver.SiphonFromDebuff(actor, target, damage);
  resolver.LifeStealOnSkill(actor, lost, &actionContext_);
  resolver.DrainStrike(actor, target, lost, &actionContext_);
  resolver.RetaliationHeal(actor, target);
  resolver.EnergyOnHit(target, damage);
  // A hit within one's own side grants no stance.
  if (IsOpponentSide(actor.GetId()) != IsOpponentSide(target.GetId())) {
    resolver.GrantStance(target, damage);
  }
  resolver.HealFromDamageTaken(target, damage);
  resolver.ReflectDamage(actor, target, damage);
  resolver.FireStatusTriggers(actor, target, skill);
  resolver.ApplyCounterStatuses(actor, target);
  resolver.ApplyBackfire(actor, target);
  resolver.CheckEndurance(target, damage);

  // The counter comes after the other reactions and is based on the damage shown. As above, the
  // popup gives the share before the frenzy raise.
  if (damage >= 1 && resolver.RollCounter(target)) {
    const std::int64_t share = DamageFormula::Share30(damage);
    actor.TakeDamage(IntakeOf(share, actor));
    UnitPopups::ShowDefault(actor, std::string(K::CounterDamagePrefix) + NumberText(share) +
                                       std::string(EffectKeys::AmountSuffix));
  }

  return settle(damage);
}

}  // namespace Tarv::Game
