#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

Data::StatLine ParamsOf(const Data::EffectRecord& definition) {
  return Data::StatLine::Parse(std::string_view(definition.Params));
}

// Single precision, as the regeneration thresholds have always been compared.
float HpPercent(const EffectResolver::Unit& unit) {
  return static_cast<float>(unit.GetHp()) / static_cast<float>(unit.GetMaxHp()) * 100.0f;
}

float EnergyPercent(const EffectResolver::Unit& unit) {
  return static_cast<float>(unit.GetEnergy()) / static_cast<float>(unit.GetMaxEnergy()) * 100.0f;
}

enum class Pool { Hp, Energy };

// One regeneration kind: which pool it refills and how its amount reads.
struct RegenRow {
  std::string_view key;
  Pool pool;
  std::string_view mode;
};

constexpr RegenRow kRegenRows[] = {
    {K::RegenHpFlat, Pool::Hp, K::FlatMode},
    {K::RegenHpFlatLow, Pool::Hp, K::FlatMode},
    {K::RegenHpPercent, Pool::Hp, K::PercentMode},
    {K::RegenPoolFlat, Pool::Energy, K::FlatMode},
    {K::RegenPoolFlatLow, Pool::Energy, K::FlatMode},
    {K::RegenPoolPercent, Pool::Energy, K::PercentMode},
    {K::RegenPoolPercentLowPool, Pool::Energy, K::PercentMode},
    {K::RegenPoolPercentLowHp, Pool::Energy, K::PercentMode},
};

const RegenRow* RegenRowOf(std::string_view key) {
  for (const RegenRow& row : kRegenRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace

void EffectResolver::ApplyRegeneration(Unit& unit) {
  for (const EffectPtr& definition : unit.GetEffectDefinitions()) {
    if (!definition) continue;
    const RegenRow* row = RegenRowOf(definition->Key);
    if (row == nullptr) continue;

    float amount = definition->Value;
    if (row->key == K::RegenHpFlatLow || row->key == K::RegenPoolFlatLow) {
      // Below the threshold percent of HP the low-HP amount takes over.
      const Data::StatLine params = ParamsOf(*definition);
      if (params.A > HpPercent(unit)) amount = static_cast<float>(params.D);
    }
    // The Chance field of these two is a threshold percent, not a chance.
    if (row->key == K::RegenPoolPercentLowPool && EnergyPercent(unit) > definition->Chance)
      continue;
    if (row->key == K::RegenPoolPercentLowHp && HpPercent(unit) > definition->Chance) continue;

    if (row->pool == Pool::Hp) {
      if (HasBlockingDebuff(unit.GetId())) continue;
      const std::int32_t gained =
          EffectMath::CappedGain(row->mode, amount, unit.GetMaxHp(), unit.GetHp());
      unit.AddHp(gained);
      Show(unit, EffectKeys::HpChangePopup(gained));
    } else {
      const std::int32_t gained =
          EffectMath::CappedGainRounded(row->mode, amount, unit.GetMaxEnergy(), unit.GetEnergy());
      unit.AddEnergy(gained);
      Show(unit, EffectKeys::PoolChangePopup(gained));
    }
  }
}

void EffectResolver::ApplyAuraHeal(Unit& unit, const UnitList& units) {
  if (HasBlockingDebuff(unit.GetId())) return;
  float sum = 0.0f;
  for (const Unit* member : units) {
    if (member == nullptr) continue;
    for (const EffectPtr& definition : member->GetEffectDefinitions()) {
      if (definition && definition->Key == K::AuraHealTrait) sum += definition->Value;
    }
  }
  if (!(sum > 0.0f)) return;
  const std::int32_t healed =
      EffectMath::CappedGain(K::FlatMode, sum, unit.GetMaxHp(), unit.GetHp());
  if (healed < 1) return;
  unit.AddHp(healed);
  Show(unit, EffectKeys::HpChangePopup(healed));
}

void EffectResolver::LastBreathHeal(Unit& unit) {
  const EffectPtr trait = FindTrait(unit, K::LastBreathTrait);
  if (!trait || !(trait->Value > 0.0f)) return;
  if (unit.IsDefeated() || unit.GetMaxHp() < 1) return;
  const std::string id = unit.GetId();
  const std::string key(K::LastBreathTrait);
  if (IsMarked(id, key)) return;
  const float threshold = ParamsOf(*trait).A;
  if (!(threshold > 0.0f)) return;
  // Waits until the HP percent is strictly below the threshold.
  if (static_cast<double>(unit.GetHp()) * 100.0 >=
      static_cast<double>(unit.GetMaxHp()) * static_cast<double>(threshold)) {
    return;
  }
  if (HasBlockingDebuff(id)) return;
  const std::int32_t healed =
      EffectMath::CappedGain(K::PercentMode, trait->Value, unit.GetMaxHp(), unit.GetHp());
  if (healed < 1) return;
  Mark(id, key);
  unit.AddHp(healed);
  Show(unit, EffectKeys::HpChangePopup(healed));
}

void EffectResolver::ApplyTurnStartTraits(Unit& unit) {
  const std::string id = unit.GetId();
  // The result (the guard value still standing) is the damage rules' business, not ours.
  ExpireGuardReduction(id);
  LastBreathHeal(unit);

  for (const EffectPtr& definition : unit.GetEffectDefinitions()) {
    if (!definition) continue;
    const std::string& key = definition->Key;

    bool lifeSteal = key == K::LifeStealBuffA;
    if (key == K::LowHpLifeStealTrait) {
      if (HasSuppression(unit)) continue;
      // Only at or below A percent of the maximum HP.
      const double limit = static_cast<double>(ParamsOf(*definition).A) / 100.0 *
                           static_cast<double>(unit.GetMaxHp());
      if (!(limit >= static_cast<double>(unit.GetHp()))) continue;
      lifeSteal = true;
    }

    if (lifeSteal || key == K::SelfBuffTrait) {
      if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
      const std::string buff(lifeSteal ? K::LifeStealBuffA : K::SelfBuffTrait);
      // A trait whose buff has no kind in the status catalogue would fail the whole turn
      // start; it rolls as written and then lands nowhere.
      if (!StatusTable::IsBuffKey(buff)) continue;
      Statuses().ApplyBuff(id, buff, definition->Turns, definition->Value, id, std::nullopt,
                           definition->Tag, std::string(K::EmptyText));
      ShowDefault(unit, Statuses().BuffText(id, buff));
    } else if (key == K::PoolSealTrait) {
      if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
      const std::int32_t turns = Engine::SaturatingCast<std::int32_t>(definition->Value);
      unit.ReduceCooldowns(turns, 0);
      // Only an active drain can lose turns; asking first keeps a unit or key the status
      // table does not hold from being an error.
      if (FindDebuffOf(id, K::EnergyDrainPercent)) {
        Statuses().ReduceDebuffTurns(id, std::string(K::EnergyDrainPercent), turns);
      }
      ShowDefault(unit, EffectKeys::FixedTextI());
    } else if (key == K::PeriodicTrait) {
      const std::int32_t every = Engine::SaturatingCast<std::int32_t>(ParamsOf(*definition).T);
      if (every < 1) continue;
      const std::string counter(K::PeriodicTrait);
      if (IncrementCounter(id, counter) < every) continue;
      ResetCounter(id, counter);
      const EffectList haste = {std::make_shared<Data::EffectRecord>(
          std::string(K::HasteBuff), definition->Turns, definition->Value, 100.0f, 0, 0,
          std::string(K::EmptyText), std::string(K::EmptyText))};
      ApplyEffectList(unit, &unit, haste, std::string(K::EmptyText), nullptr);
      // The haste of a periodic trait starts one turn shorter than its definition says.
      if (FindBuffOf(id, K::HasteBuff))
        Statuses().ReduceBuffTurns(id, std::string(K::HasteBuff), 1);
    }
  }
}

}  // namespace Tarv::Game
