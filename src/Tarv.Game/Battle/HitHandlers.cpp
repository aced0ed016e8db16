/*
 * Carries out what a hit, counter, guard or turn start does to HP, energy and statuses. Most
 * handlers walk an effect list, pick out the keys they know, change the unit and show a popup;
 * null entries and foreign keys are skipped, so one list can be passed through several handlers.
 * Energy taken from a target is added to the ActionContext, which holds the action's total.
 * Statuses are written to the shared table before their popup text is read back from it, and that
 * order has to stay.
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
#include "Tarv.Data/StatLine.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

namespace {

const std::string kNoText;

// What is left below the maximum, never negative (and never overflowing for odd pools).
std::int64_t RoomBelowMax(const DataGame::BattleUnit& unit) {
  return Engine::Headroom(unit.GetMaxHp(), unit.GetHp());
}

// A percent of the maximum HP taken off the current HP: floored, never below 0, never more
// than the unit has.
std::int64_t TakenOfMaxHp(const DataGame::BattleUnit& unit, double share) {
  // The share passed in is already an amount of HP, not a percentage. A share of 50.7 is floored
  // to 50, and a unit with 30 HP left loses 30; a negative share becomes 0.
  const double raw = std::floor(share);
  const std::int64_t taken = std::max<std::int64_t>(0, Engine::SaturatingCast<std::int64_t>(raw));
  return std::min(taken, std::max<std::int64_t>(0, unit.GetHp()));
}

// The loss text of the self-inflicted losses: the fixed text followed by the amount.
void ShowHpLoss(DataGame::BattleUnit& unit, std::int64_t taken) {
  ShowDefault(unit, std::string(K::HpLossText) + Engine::NumberFormat::ToString(taken));
}

}  // namespace

// ---- action hit handlers

std::int64_t EffectResolver::ApplyPercentHeal(Unit& receiver, std::int64_t amount) {
  const std::string id = receiver.GetId();
  const EntryPtr buff = FindBuffOf(id, K::GroupEffectC);
  // The result is the part of the amount that this method did not handle. Without the buff, or
  // with an amount below 1, it comes back unchanged.
  if (!buff || amount < 1) return amount;
  // From here on the buff has claimed the amount, so the result is 0 even if the heal is blocked
  // or the unit is already full. With a buff value of 50, an amount of 300 heals 150, or less if
  // there is less room below the maximum.
  if (HasBlockingDebuff(id)) return 0;
  const double share = static_cast<double>(buff->Value) / 100.0 * static_cast<double>(amount);
  std::int64_t heal = std::max<std::int64_t>(0, Engine::SaturatingCast<std::int64_t>(share));
  heal = std::min(heal, RoomBelowMax(receiver));
  if (heal >= 1) {
    receiver.AddHp(heal);
    Show(receiver, EffectKeys::HpChangePopup(Engine::ClampToInt32(heal)));
  }
  return 0;
}

// The leech is a share of the damage dealt, while the burn is a share of the target's maximum
// energy. The order of the list matters, because a blocked leech ends the whole walk and burns
// listed before it have already happened.
void EffectResolver::ApplyDamageLeech(Unit& source, Unit& target, const EffectList& entries,
                                      std::int64_t dealt, ActionContext* context) {
  for (const EffectPtr& entry : entries) {
    if (!entry) continue;
    if (entry->Key == K::LifeLeech) {
      // A heal-blocked source gets nothing from this list, the burns after it included.
      if (HasBlockingDebuff(source.GetId())) return;
      const std::int32_t gain =
          Engine::SaturatingCast<std::int32_t>(entry->Value / 100.0f * static_cast<float>(dealt));
      source.AddHp(gain);
      Show(source, EffectKeys::LeechPopup(gain));
    } else if (entry->Key == K::EnergyBurn) {
      // Each burn entry rolls on its own, and a failed roll skips only that entry.
      if (!Libs::RandomUtil::RollPercent(random_, entry->Chance)) continue;
      std::int64_t burn = Engine::SaturatingCast<std::int64_t>(
          entry->Value / 100.0f * static_cast<float>(target.GetMaxEnergy()));
      // A negative value would hand the target energy and take it off the action's total.
      burn = std::clamp<std::int64_t>(burn, 0, std::max<std::int64_t>(0, target.GetEnergy()));
      target.AddEnergy(-burn);
      Show(target, EffectKeys::PoolChangePopup(Engine::ClampToInt32(-burn)));
      if (context) context->AddAmount(burn);
    }
  }
}

// Everything here lands on the source itself. Some keys write straight to the status table without
// a roll, while the group effects go through ApplyEffectList one entry at a time.
void EffectResolver::ApplySelfEffects(Unit& source, Unit* /*other*/, const EffectList& entries) {
  StatusTable& table = Statuses();
  const std::string id = source.GetId();
  for (const EffectPtr& entry : entries) {
    if (!entry) continue;
    const std::string& key = entry->Key;
    if (key == K::ActorBuff) {
      table.ApplyBuff(id, std::string(K::ActorBuff), entry->Turns, entry->Value, id, std::nullopt,
                      kNoText, kNoText);
      ShowDefault(source, table.BuffText(id, std::string(K::ActorBuff)));
    } else if (key == K::GroupEffectB || key == K::GroupEffectC || key == K::GroupEffectD) {
      ApplyEffectList(source, &source, EffectList{entry}, kNoText, nullptr);
    } else if (key == K::DispelCleanse) {
      table.CleanseDebuffs(id);
      ShowDefault(source, EffectKeys::FixedTextB());
    } else if (key == K::MaxHpStrikeAttackUp) {
      // Turns and value are fixed at 5 and 15. The entry's own Value is not used for the buff,
      // because ApplyPercentDamageEffects reads it as the percentage of maximum HP to strike for.
      table.ApplyBuff(id, std::string(K::AttackUp), 5, 15.0f, id, std::nullopt, kNoText, kNoText);
      ShowDefault(source, table.BuffText(id, std::string(K::AttackUp)));
    } else if (key == K::DispelComboD) {
      // This key has two sides: BuildDerivedEntries turns it into a dispel, and here the source
      // gains evasion. A new record is built because the shared entry must keep its own key.
      auto evasion = std::make_shared<Data::EffectRecord>();
      evasion->Key = std::string(K::EvasionUp);
      evasion->Turns = entry->Turns;
      evasion->Value = entry->Value;
      evasion->Chance = entry->Chance;
      ApplyEffectList(source, &source, EffectList{evasion}, kNoText, nullptr);
    }
  }
}

void EffectResolver::ApplyEnergyDrainEffects(Unit& /*source*/, Unit& target,
                                             const EffectList& entries, ActionContext* context) {
  for (const EffectPtr& entry : entries) {
    if (!entry) continue;
    const bool byParams = entry->Key == K::EnergyDrainByParams;
    if (!byParams && entry->Key != K::EnergyDrainPercent) continue;
    // Every drain adds to the action's total; without a context that total would be lost.
    if (!context) {
      throw Engine::ArgumentNullError(
          "energy drain: no action context to add the drained energy to");
    }
    float percent = entry->Value;
    // For the key that works by Params, the first parsed parameter replaces Value; with empty
    // Params, Value still applies.
    if (byParams && !entry->Params.empty()) percent = Data::StatLine::Parse(entry->Params).A;
    const std::int32_t drained =
        EffectMath::CappedLoss(K::PercentMode, percent, target.GetMaxEnergy(), target.GetEnergy());
    // Widened before the sign change, since negating the smallest 32-bit integer would overflow.
    target.AddEnergy(-static_cast<std::int64_t>(drained));
    Show(target,
         EffectKeys::PoolChangePopup(Engine::ClampToInt32(-static_cast<std::int64_t>(drained))));
    context->AddAmount(drained);
  }
}

// Current HP is read again for each entry, so a later strike is limited by what earlier ones left,
// while its size still follows maximum HP. For the two strike combos this is only the damage part;
// their debuffs come from BuildDerivedEntries.
void EffectResolver::ApplyPercentDamageEffects(Unit& source, Unit& target,
                                               const EffectList& entries) {
  for (const EffectPtr& entry : entries) {
    if (!entry) continue;
    const std::string& key = entry->Key;
    if (key == K::Detonation) {
      Detonate(target);
      continue;
    }
    const bool lockGroup = key == K::LockGroup3;
    if (!lockGroup && key != K::MaxHpStrike && key != K::MaxHpStrikeAttackUp &&
        key != K::MaxHpStrikeB && key != K::StrikeComboA && key != K::StrikeComboB) {
      continue;
    }
    float percent = entry->Value;
    if (lockGroup) {
      // This key does damage only while the source holds PurgeStance, and then a fixed 8 percent
      // of maximum HP instead of its own Value.
      if (!FindBuffOf(source.GetId(), K::PurgeStance)) continue;
      percent = 8.0f;
    }
    const std::int32_t taken =
        EffectMath::CappedLoss(K::PercentMode, percent, target.GetMaxHp(), target.GetHp());
    target.AddHp(-static_cast<std::int64_t>(taken));
    Show(target, EffectKeys::HpLossPopupA(taken));
  }
}

// Uses up the unit's detonable debuffs and turns their number into damage. The debuffs are gone
// even if the loss comes out as 0.
std::int64_t EffectResolver::Detonate(Unit& unit) {
  const std::string id = unit.GetId();
  std::int32_t count = 0;
  for (std::string_view key : {K::DetonableA, K::DetonableB, K::DetonableC}) {
    if (!FindDebuffOf(id, key)) continue;
    ++count;
    Statuses().RemoveDebuff(id, std::string(key));
  }
  // None found still costs 1 percent; one, two or three cost 5, 10 or 15. With 1000 maximum HP and
  // two debuffs the loss is 100, and with 99 maximum HP and none it is 0.99, floored to 0, so
  // nothing is shown.
  const std::int32_t percent = count == 0 ? 1 : 5 * count;
  const std::int64_t taken =
      TakenOfMaxHp(unit, percent / 100.0 * static_cast<double>(unit.GetMaxHp()));
  if (taken < 1) return 0;
  unit.AddHp(-taken);
  ShowHpLoss(unit, taken);
  return taken;
}

void EffectResolver::ApplySkillTypeDebuff(Unit& source, Unit& target,
                                          const Data::SkillRecord& skill) {
  if (skill.TypeKey() != K::SkillTypeG) return;
  const std::string sourceId = source.GetId();
  // The debuff has no roll of its own: the skill type and the source's buff decide alone, and it
  // is applied for one turn.
  if (!FindBuffOf(sourceId, K::CleansingFocus)) return;
  const std::string targetId = target.GetId();
  StatusTable& table = Statuses();
  table.ApplyDebuff(targetId, std::string(K::PriorityDebuffA), 1, 1.0f, sourceId, std::nullopt,
                    kNoText, kNoText);
  ShowDefault(target, table.DebuffText(targetId, std::string(K::PriorityDebuffA)));
}

void EffectResolver::ApplyCounterStatuses(Unit& attacker, Unit& defender) {
  struct CounterStatus {
    std::string_view Definition;
    std::string_view Debuff;
  };
  // Pairs a trait key on the defender with the debuff its attacker receives. The two differ for
  // most rows, and two traits lead to DetonableC, which Detonate later counts.
  static constexpr std::array<CounterStatus, 7> kCounters{{
      {K::VulnerabilityA, K::VulnerabilityA},
      {K::CounterTraitB, K::DetonableC},
      {K::CounterTraitC, K::WardedDebuffA},
      {K::CounterTraitD, K::HealBlock},
      {K::BaneF, K::BaneF},
      {K::CounterTraitF, K::DetonableC},
      {K::CounterTraitG, K::PriorityDebuffB},
  }};
  StatusTable& table = Statuses();
  const std::string attackerId = attacker.GetId();
  for (const EffectList& list :
       {defender.GetSourceAEffects(), defender.GetSourceBEffects(), defender.GetSourceCEffects()}) {
    for (const EffectPtr& definition : list) {
      if (!definition) continue;
      const auto counter = std::find_if(kCounters.begin(), kCounters.end(), [&](const auto& c) {
        return definition->Key == c.Definition;
      });
      if (counter == kCounters.end()) continue;
      // The roll comes before the resistance check, so a resisted heal block has still used a
      // random number; swapping the two would shift the rolls that follow.
      if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
      if (counter->Definition == K::CounterTraitD && ResistsHealBlock(attacker)) continue;
      const std::string debuff(counter->Debuff);
      table.ApplyDebuff(attackerId, debuff, definition->Turns, definition->Value, kNoText,
                        std::nullopt, definition->Tag, kNoText);
      ShowDefault(attacker, table.DebuffText(attackerId, debuff));
    }
  }
  const std::string defenderId = defender.GetId();
  // The second pass rewards the defender instead of punishing the attacker. The CritUpB buff it
  // grants is one of those RollCritical adds to the chance.
  for (const EffectPtr& definition : defender.GetEffectDefinitions()) {
    if (!definition || definition->Key != K::CounterCritTrait) continue;
    if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
    table.ApplyBuff(defenderId, std::string(K::CritUpB), definition->Turns, definition->Value,
                    defenderId, std::nullopt, definition->Tag, kNoText);
    ShowDefault(defender, table.BuffText(defenderId, std::string(K::CritUpB)));
  }
}

std::int64_t EffectResolver::ApplyTurnStartBurn(Unit& unit) {
  if (!FindBuffOf(unit.GetId(), K::RageBuff)) return 0;
  // Adding 0.5 before the floor rounds to the nearest whole: 2 percent of 1240 is 24.8 and costs
  // 25, 2 percent of 1220 is 24.4 and costs 24. The loss is capped only by current HP, so it can
  // take the last of it.
  const std::int64_t taken = TakenOfMaxHp(unit, static_cast<double>(unit.GetMaxHp()) * 0.02 + 0.5);
  if (taken <= 0) return 0;
  unit.AddHp(-taken);
  ShowHpLoss(unit, taken);
  return taken;
}

void EffectResolver::ApplyGuardReduction(Unit& unit) {
  const EffectPtr trait = FindTrait(unit, K::GuardReductionTrait);
  // Written as a negated comparison so that a NaN value is turned away together with zero and
  // negative ones.
  if (!trait || !(trait->Value > 0.0f) || trait->Turns < 1) return;
  const std::string id = unit.GetId();
  StatusTable& table = Statuses();
  table.ApplyBuff(id, std::string(K::DamageReduction), trait->Turns, trait->Value, id, std::nullopt,
                  kNoText, kNoText);
  // The next turn start removes exactly this buff, unless something replaced it meanwhile.
  unitStoredValues_[id] = trait->Value;
  ShowDefault(unit, table.BuffText(id, std::string(K::DamageReduction)));
}

// Same conditions as ApplyGuardReduction, but nothing is recorded in unitStoredValues_, so that
// entry keeps belonging to the damage reduction alone.
void EffectResolver::ApplyGuardStance(Unit& unit) {
  const EffectPtr trait = FindTrait(unit, K::GuardStanceTrait);
  if (!trait || !(trait->Value > 0.0f) || trait->Turns < 1) return;
  const std::string id = unit.GetId();
  StatusTable& table = Statuses();
  table.ApplyBuff(id, std::string(K::GuardStanceBuff), trait->Turns, trait->Value, id, std::nullopt,
                  kNoText, kNoText);
  ShowDefault(unit, table.BuffText(id, std::string(K::GuardStanceBuff)));
}

}  // namespace Tarv::Game
