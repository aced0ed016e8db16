#include <algorithm>
#include <limits>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;

// Extra damage percents of the two exposure debuffs.

// percent × amount / 100 with truncating division, for amount >= 0 and percent > 0, exact
// wherever the result fits (split at the hundreds so the product itself cannot overflow first)
// and saturating beyond.
std::int64_t PercentOfAmount(std::int64_t percent, std::int64_t amount) {
  const std::int64_t hundreds = amount / 100;
  const std::int64_t rest = amount % 100;
  return Engine::SaturatingAdd(Engine::SaturatingMul(percent, hundreds),
                               Engine::SaturatingMul(percent, rest) / 100);
}

// Pays `paid` energy for the target, shows it and counts it to the action.
void PayEnergy(EffectResolver::Unit& target, std::int64_t paid, ActionContext* context) {
  target.AddEnergy(-paid);
  const EffectKeys::Popup popup = EffectKeys::PoolChangePopup(Engine::ClampToInt32(-paid));
  target.ShowPopup(popup[0], popup[1]);
  if (context != nullptr) context->AddAmount(paid);
}

}  // namespace

bool EffectResolver::NullifiesHit(Unit& target) {
  const std::string id = target.GetId();
  if (FindBuffOf(id, K::GroupEffectD)) return true;
  if (FindBuffOf(id, K::GuardHalfBuff)) return Libs::RandomUtil::RollPercent(random_, 50.0f);
  return false;
}

bool EffectResolver::TraitNullifiesHit(Unit&, Unit& target) {
  if (EffectPtr trait = target.FindEffect(K::NullifyTrait)) {
    if (Libs::RandomUtil::RollPercent(random_, trait->Chance)) return true;
  }
  EffectPtr lowHp = target.FindEffect(K::LowHpNullifyTrait);
  if (!lowHp) return false;
  const float hpPercent =
      static_cast<float>(target.GetHp()) / static_cast<float>(target.GetMaxHp()) * 100.0f;
  // The chance is rolled only once the HP test has passed.
  return lowHp->Value > hpPercent && Libs::RandomUtil::RollPercent(random_, lowHp->Chance);
}

bool EffectResolver::IsExecutable(Unit& attacker, Unit& target) {
  for (const EffectPtr& definition : attacker.GetSourceCEffects()) {
    if (!definition || definition->Key != K::ExecuteTrait) continue;
    const std::int32_t threshold = Engine::SaturatingCast<std::int32_t>(
        definition->Value / 100.0f * static_cast<float>(target.GetMaxHp()));
    if (threshold >= target.GetHp()) return true;
  }
  return false;
}

bool EffectResolver::RollsInstantKill(Unit& attacker) {
  for (const EffectPtr& definition : attacker.GetSourceCEffects()) {
    if (!definition || definition->Key != K::InstantKillTrait) continue;
    // A failed roll lets later definitions of the key roll too.
    if (Libs::RandomUtil::RollPercent(random_, definition->Chance)) return true;
  }
  return false;
}

std::int64_t EffectResolver::IncomingDamage(Unit& target, std::int64_t amount, bool roll) {
  const std::string id = target.GetId();
  if (FindBuffOf(id, K::ValueTurnsSource) || FindBuffOf(id, K::NegationFullC)) return 0;

  if (EntryPtr reduction = FindBuffOf(id, K::DamageReductionBuff);
      reduction && reduction->Value > 0.0f) {
    const float percent = std::min(100.0f, reduction->Value);
    amount = Engine::SaturatingSub(amount, Engine::SaturatingCast<std::int64_t>(
                                               percent * static_cast<float>(amount) / 100.0f));
  }

  if (EffectPtr trait = target.FindEffect(K::DamageReductionTrait)) {
    // A preview never rolls: only a certain trait (0 counts as certain here) is counted.
    const bool apply = roll ? Libs::RandomUtil::RollPercent(random_, trait->Chance)
                            : (trait->Chance == 0.0f || trait->Chance >= 100.0f);
    if (apply && trait->Value > 0.0f) {
      amount = Engine::SaturatingSub(
          amount,
          Engine::SaturatingCast<std::int64_t>(static_cast<float>(amount) * trait->Value / 100.0f));
    }
  }

  std::int64_t vulnerability = 0;
  if (FindDebuffOf(id, K::ExposedA))
    vulnerability += StageValueTable().at(std::string(K::ExposedA));
  if (FindDebuffOf(id, K::ExposedB))
    vulnerability += StageValueTable().at(std::string(K::ExposedB));
  if (EntryPtr disabling = FindDebuffOf(id, K::DisablingDebuffA)) {
    vulnerability += Engine::SaturatingCast<std::int32_t>(disabling->Value);
  }

  std::int64_t result = std::max<std::int64_t>(amount, 0);
  if (vulnerability > 0)
    result = Engine::SaturatingAdd(result, PercentOfAmount(vulnerability, result));
  if (FindDebuffOf(id, K::ChainedDebuff)) result = Engine::SaturatingMul(result, 2);
  return result;
}

std::int64_t EffectResolver::AbsorbAsHeal(Unit& target, std::int64_t amount) {
  EffectPtr trait = target.FindEffect(K::AbsorbHealTrait);
  if (!trait) return amount;
  if (!Libs::RandomUtil::RollPercent(random_, trait->Chance) || amount < 1 ||
      HasBlockingDebuff(target.GetId())) {
    return amount;
  }
  const std::int64_t healed =
      std::min(amount, Engine::SaturatingSub(target.GetMaxHp(), target.GetHp()));
  target.AddHp(healed);
  const EffectKeys::Popup popup = EffectKeys::HpChangePopup(Engine::ClampToInt32(healed));
  target.ShowPopup(popup[0], popup[1]);
  // The whole hit is absorbed, even at full HP.
  return 0;
}

std::int64_t EffectResolver::ApplyManaShield(Unit*, Unit& target, std::int64_t amount,
                                             ActionContext* context) {
  if (amount < 1) return amount;
  EntryPtr shield = FindBuffOf(target.GetId(), K::BoonB);
  // The rate divides the damage: a rate of 0 or below (or NaN), which content can give a plain
  // buff entry, would make the energy needed infinite or negative, so it counts as no shield.
  if (!shield || !(shield->Value > 0.0f)) return amount;
  const float rate = shield->Value;
  std::int64_t needed = Engine::SaturatingCast<std::int64_t>(static_cast<float>(amount) / rate);
  // Energy below 0 pays nothing.
  const std::int64_t energy = std::max<std::int64_t>(0, target.GetEnergy());
  float rest = 0.0f;
  if (energy < needed) {
    rest = static_cast<float>(needed - energy) * rate;
    needed = energy;
  }
  PayEnergy(target, needed, context);
  return Engine::SaturatingCast<std::int64_t>(rest);
}

std::int64_t EffectResolver::ApplyManaGuard(Unit*, Unit& target, std::int64_t amount,
                                            ActionContext* context) {
  if (amount < 1) return amount;
  EffectPtr trait = target.FindSourceCEffect(K::ManaGuardTrait);
  if (!trait) return amount;
  const std::int32_t absorbed =
      Engine::SaturatingCast<std::int32_t>(trait->Value / 100.0f * static_cast<float>(amount));
  // A negative share (content can give the trait a negative value) would pay the target
  // energy and add damage: it absorbs nothing instead.
  if (absorbed < 0) return amount;
  const std::int32_t half = absorbed / 2;
  // Nothing is absorbed when the energy cannot pay the half.
  if (half >= target.GetEnergy()) return amount;
  const std::int32_t paid = EffectMath::CappedLoss(K::FlatMode, static_cast<float>(half),
                                                   target.GetMaxEnergy(), target.GetEnergy());
  PayEnergy(target, paid, context);
  return Engine::SaturatingSub(amount, absorbed);
}

std::int64_t EffectResolver::ApplyGuardStanceAbsorb(Unit*, Unit& target, std::int64_t amount,
                                                    ActionContext* context) {
  if (amount < 1) return amount;
  EntryPtr stance = FindBuffOf(target.GetId(), K::GuardStanceBuff);
  if (!stance) return amount;
  // Two points of damage per point of energy.
  const std::int64_t wanted =
      Engine::SaturatingCast<std::int64_t>(stance->Value / 100.0f * static_cast<float>(amount)) / 2;
  const std::int64_t paid = std::min(wanted, target.GetEnergy());
  if (paid < 1) return amount;
  PayEnergy(target, paid, context);
  return Engine::SaturatingSub(amount, Engine::SaturatingMul(paid, 2));
}

}  // namespace Tarv::Game
