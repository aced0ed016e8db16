/*
 * Carries out the effects that an attacker's own definitions add to a hit, and the answers of the
 * unit it struck. The attacker's side goes through its source C effects for flat regeneration, a
 * guard buff, debuffs chosen from a fixed table, and extra HP and energy losses. The defender's
 * side works from its status buffs and hands debuffs back with the roles swapped. Statuses go
 * through the shared status table and are applied before their popup text is read from it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

namespace {

const std::string kNoText;

// The debuff an on-hit definition puts on the struck unit, and whether the attacker is its
// source (the two kinds whose strength depends on who applied them).
struct OnHitDebuff {
  std::string_view Definition;
  std::string_view Debuff;
  bool FromAttacker;
};

// Maps a definition key to the debuff it causes. Most rows use one key for both; the last three
// turn a trait into a debuff with another key. The size has to match the number of rows, since a
// larger one would silently add rows with empty keys.
constexpr std::array<OnHitDebuff, 17> kOnHitDebuffs{{
    {K::AccuracyDown, K::AccuracyDown, false},
    {K::AfflictionA, K::AfflictionA, false},
    {K::AfflictionB, K::AfflictionB, false},
    {K::AfflictionC, K::AfflictionC, false},
    {K::RetaliationStance, K::RetaliationStance, false},
    {K::RecoveryDown, K::RecoveryDown, false},
    {K::AfflictionE, K::AfflictionE, false},
    {K::WardedDebuffC, K::WardedDebuffC, false},
    {K::DetonableC, K::DetonableC, false},
    {K::EvasionDownB, K::EvasionDownB, false},
    {K::VulnerabilityB, K::VulnerabilityB, false},
    {K::AfflictionF, K::AfflictionF, false},
    {K::AfflictionG, K::AfflictionG, false},
    {K::WardedDebuffA, K::WardedDebuffA, false},
    {K::HealBlockTrait, K::HealBlock, false},
    {K::ScorchTrait, K::EnergyScorch, true},
    {K::SuppressTrait, K::Suppression, true},
}};

}  // namespace

std::int64_t EffectResolver::IntakeWithFrenzy(std::int64_t amount, const Unit& unit) {
  // Zero and negative amounts pass through unchanged. An amount of 33 becomes 39.6 and is floored
  // to 39.
  if (amount <= 0 || !FindBuffOf(unit.GetId(), K::Frenzy)) return amount;
  return Engine::SaturatingCast<std::int64_t>(std::floor(static_cast<double>(amount) * 1.2));
}

// The values are flat amounts, not percentages of the damage. Each matching definition pays out
// separately and shows its popup even when the cap leaves nothing to gain.
void EffectResolver::ApplyHitRegen(Unit& attacker) {
  for (const EffectPtr& definition : attacker.GetSourceCEffects()) {
    if (!definition) continue;
    if (definition->Key == K::HitEnergyTrait) {
      const std::int32_t gain = EffectMath::CappedGainRounded(
          K::FlatMode, definition->Value, attacker.GetMaxEnergy(), attacker.GetEnergy());
      attacker.AddEnergy(gain);
      Show(attacker, EffectKeys::PoolChangePopup(gain));
    } else if (definition->Key == K::HitHpTrait) {
      // A blocking debuff stops only the HP part; energy is still gained.
      if (HasBlockingDebuff(attacker.GetId())) continue;
      const std::int32_t gain = EffectMath::CappedGain(K::FlatMode, definition->Value,
                                                       attacker.GetMaxHp(), attacker.GetHp());
      attacker.AddHp(gain);
      Show(attacker, EffectKeys::HpChangePopup(gain));
    }
  }
}

void EffectResolver::ApplyHitGuard(Unit& attacker) {
  const std::string id = attacker.GetId();
  StatusTable& table = Statuses();
  for (const EffectPtr& definition : attacker.GetSourceCEffects()) {
    if (!definition || definition->Key != K::HitGuardTrait) continue;
    // Each guard definition has its own roll, so one may fail and a later one still grant the
    // buff.
    if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
    table.ApplyBuff(id, std::string(K::DamageReduction), definition->Turns, definition->Value,
                    kNoText, std::nullopt, definition->Tag, kNoText);
    ShowDefault(attacker, table.BuffText(id, std::string(K::DamageReduction)));
  }
}

// Goes through the attacker's definitions in order and lands each one that passes its own roll, so
// a single hit can leave several debuffs.
void EffectResolver::ApplyOnHitDebuffs(Unit& attacker, Unit& target) {
  const std::string attackerId = attacker.GetId();
  const std::string targetId = target.GetId();
  StatusTable& table = Statuses();
  for (const EffectPtr& definition : attacker.GetSourceCEffects()) {
    if (!definition) continue;
    const auto found =
        std::find_if(kOnHitDebuffs.begin(), kOnHitDebuffs.end(),
                     [&](const OnHitDebuff& d) { return definition->Key == d.Definition; });
    if (found == kOnHitDebuffs.end()) continue;
    if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
    // Resistance is asked only after the chance has succeeded. Asking it earlier would change the
    // order of any rolls it makes.
    if (found->Definition == K::HealBlockTrait && ResistsHealBlock(target)) continue;
    const std::string debuff(found->Debuff);
    // A key of the buff table (the retaliation stance is one) has no debuff entry to fill;
    // applying it would fail the whole hit, so it lands on nobody.
    if (!StatusTable::IsDebuffKey(debuff)) continue;
    // Only these kinds store the attacker's id and the definition's parameters with the debuff.
    // The others are stored without a source.
    if (found->FromAttacker) {
      table.ApplyDebuff(targetId, debuff, definition->Turns, definition->Value, attackerId,
                        definition->Params, definition->Tag, kNoText);
    } else {
      table.ApplyDebuff(targetId, debuff, definition->Turns, definition->Value, kNoText,
                        std::nullopt, definition->Tag, kNoText);
    }
    ShowDefault(target, table.DebuffText(targetId, debuff));
  }
}

// Adds up all losses first and applies each total once. With 400 of 1000 HP, strikes of 10 percent
// of maximum and 10 percent of current HP take 100 + 40 = 140; applied one by one, the second
// would see 300 HP and take only 30.
void EffectResolver::ApplyOnHitDamage(Unit& attacker, Unit& target, ActionContext* context) {
  // Every term reads the target as it was before the hit took anything.
  const std::int64_t maxHp = target.GetMaxHp();
  const std::int64_t hp = target.GetHp();
  const std::int64_t maxEnergy = target.GetMaxEnergy();
  const std::int64_t energy = target.GetEnergy();
  std::int64_t energyLoss = 0;
  std::int64_t hpLoss = 0;

  // The two energy strikes need no roll, unlike the HP strikes below.
  if (const EffectPtr d = attacker.FindSourceCEffect(K::EnergyStrikeTrait)) {
    energyLoss = Engine::SaturatingAdd(
        energyLoss, EffectMath::CappedLoss(K::PercentMode, d->Value, maxEnergy, energy));
  }
  if (const EffectPtr d = attacker.FindSourceCEffect(K::EnergyStrikeFlatTrait)) {
    energyLoss = Engine::SaturatingAdd(
        energyLoss, EffectMath::CappedLoss(K::FlatMode, d->Value, maxEnergy, energy));
  }
  struct HpStrike {
    std::string_view Key;
    bool OfCurrent;
  };
  // Each strike rolls separately. OfCurrent chooses whether the percentage is taken of the current
  // or of the maximum HP, while the cap is the current HP in both cases.
  for (const HpStrike strike :
       {HpStrike{K::MaxHpStrikeTrait, false}, HpStrike{K::MaxHpStrikeTraitB, false},
        HpStrike{K::CurrentHpStrikeTrait, true}}) {
    const EffectPtr d = attacker.FindSourceCEffect(strike.Key);
    if (!d || !Libs::RandomUtil::RollPercent(random_, d->Chance)) continue;
    hpLoss = Engine::SaturatingAdd(
        hpLoss,
        EffectMath::CappedLoss(K::PercentMode, d->Value, strike.OfCurrent ? hp : maxHp, hp));
  }
  const std::string targetId = target.GetId();
  // These debuffs sit on the target, so they add losses even when the attacker has none of the
  // strike traits. One Value counts against both HP and energy.
  for (std::string_view key : {K::ExposedA, K::ExposedB}) {
    const EntryPtr exposed = FindDebuffOf(targetId, key);
    if (!exposed) continue;
    hpLoss = Engine::SaturatingAdd(
        hpLoss, EffectMath::CappedLoss(K::PercentMode, exposed->Value, maxHp, hp));
    energyLoss = Engine::SaturatingAdd(
        energyLoss, EffectMath::CappedLoss(K::PercentMode, exposed->Value, maxEnergy, energy));
  }

  if (energyLoss > 0) {
    target.AddEnergy(-energyLoss);
    Show(target, EffectKeys::PoolChangePopup(Engine::ClampToInt32(-energyLoss)));
    // Only the energy taken is reported to the context; the HP loss isn't.
    if (context) context->AddAmount(energyLoss);
  }
  if (hpLoss >= 1) {
    target.AddHp(-hpLoss);
    Show(target, EffectKeys::HpChangePopup(Engine::ClampToInt32(-hpLoss)));
  }
}

// Rewards the target with an attack buff that names the attacker as its source. There is no roll,
// so having the trait is enough.
void EffectResolver::ApplyEvadeGuard(Unit& attacker, Unit& target) {
  const EffectPtr d = target.FindEffect(K::EvadeGuardTrait);
  if (!d) return;
  const std::string targetId = target.GetId();
  StatusTable& table = Statuses();
  table.ApplyBuff(targetId, std::string(K::AttackUp), d->Turns, d->Value, attacker.GetId(),
                  std::nullopt, kNoText, kNoText);
  ShowDefault(target, table.BuffText(targetId, std::string(K::AttackUp)));
}

// FireStatusTriggers runs this before its own triggers. The four checks are independent, so a
// defender with several of these buffs answers with each of them.
void EffectResolver::ApplyDefenderReactions(Unit& attacker, Unit& defender) {
  const std::string defenderId = defender.GetId();
  // A unit that hits itself would otherwise spike and debuff itself.
  if (defenderId == attacker.GetId()) return;
  if (const EntryPtr spikes = FindBuffOf(defenderId, K::SpikeGuard)) {
    // The Value is a flat damage, unrelated to the size of the hit. The text shows it after the
    // frenzy raise, so 50 is announced and taken as 60.
    const std::int64_t damage =
        IntakeWithFrenzy(Engine::SaturatingCast<std::int64_t>(spikes->Value), attacker);
    attacker.TakeDamage(damage);
    ShowDefault(attacker, std::string(K::SpikeGuardText) + Engine::NumberFormat::ToString(damage) +
                              std::string(EffectKeys::AmountSuffix));
    ResolveSingleDebuff(defender, attacker, std::string(K::WardedDebuffA), 1, 40.0f);
  }
  // The defender is passed as the one applying the debuff and the attacker as the one receiving
  // it. The strength comes from the stance, the 3 turns are fixed.
  if (const EntryPtr stance = FindBuffOf(defenderId, K::RetaliationStance)) {
    ResolveSingleDebuff(defender, attacker, std::string(K::DetonableC), 3, stance->Value);
  }
  if (FindBuffOf(defenderId, K::RetaliationB)) {
    ResolveSingleDebuff(defender, attacker, std::string(K::PriorityDebuffA), 1, 0.0f);
  }
  if (const EntryPtr retaliation = FindBuffOf(defenderId, K::RetaliationC)) {
    ResolveSingleDebuff(defender, attacker, std::string(K::BaneE), 1, retaliation->Value);
  }
}

}  // namespace Tarv::Game
