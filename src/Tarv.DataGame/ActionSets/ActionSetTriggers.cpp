/*
 * Turns a fall in a unit's hit points into unlocked entries or raised stats. Both behaviours fetch
 * the set's stats, stop when MaxHp is zero or less, and compare HealthPercent with thresholds held
 * in the trigger's declaration. Their results go into the set's entries, its stats and the
 * trigger's Fired mark. A static initialiser hands their function pointers to ActionSetBase, one
 * per trigger kind.
 */
#include "Tarv.DataGame/ActionSets/ActionSetTriggers.h"

#include <limits>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetBoostVisual.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame::ActionSets {

namespace {

// Raising a stat never overflows into undefined behaviour: it wraps as the 64-bit
// two's-complement sum would.
std::int64_t WrappingAdd(std::int64_t value, std::int64_t amount) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) +
                                   static_cast<std::uint64_t>(amount));
}

DefinitionEntry& EntryAt(ActionSetBase& set, std::size_t position) {
  auto& entries = set.Entries();
  if (position >= entries.size()) {
    throw Engine::ArgumentOutOfRangeError(
        "ActionSet unlock: the entry position is beyond the list");
  }
  if (!entries[position]) throw Engine::NullReferenceError("ActionSet unlock: empty entry");
  return *entries[position];
}

// The comma operator drops the void result and stores true, so the registration runs as part of
// static initialisation.
[[maybe_unused]] const bool kRegistered = (RegisterTriggerBehaviours(), true);

}  // namespace

std::int64_t HealthPercent(std::int64_t currentHp, std::int32_t maxHp) {
  // The cast precedes the multiplication, so the product is already 128-bit; 1 of 3 hit points
  // gives 100 / 3 = 33.
  const __int128 quotient = static_cast<__int128>(currentHp) * 100 / maxHp;
  if (quotient > std::numeric_limits<std::int64_t>::max()) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (quotient < std::numeric_limits<std::int64_t>::min()) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(quotient);
}

void StagedUnlock(ActionSetBase& set, const TriggerDecl& trigger, const TriggerInfo& info,
                  DefinitionTrigger& self) {
  const EnemyStats& stats = set.RequireStats("StagedUnlock");
  if (stats.MaxHp <= 0) return;
  const std::int64_t pct = HealthPercent(info.CurrentHp, stats.MaxHp);
  const bool atOrBelow = trigger.Kind == TriggerKind::StagedUnlockAtOrBelow;
  for (const UnlockStageDecl& stage : trigger.Stages) {
    const bool passes = atOrBelow ? pct <= stage.Threshold : pct < stage.Threshold;
    // Later stages wait and Fired stays false: with at-or-below thresholds 70 and 40, 50 percent
    // opens only the first stage.
    if (!passes) return;
    for (std::size_t i = 0; i < stage.Count; ++i) EntryAt(set, stage.Positions[i]).Locked = false;
  }
  if (atOrBelow) self.Fired = true;
}

void LowHpBoost(ActionSetBase& set, const TriggerDecl& trigger, const TriggerInfo& info,
                DefinitionTrigger& self) {
  EnemyStats& stats = set.RequireStats("LowHpBoost");
  if (stats.MaxHp <= 0) return;
  // Truncation counts here: 309 of 1000 becomes 30 and meets a threshold of 30.
  if (HealthPercent(info.CurrentHp, stats.MaxHp) > trigger.Boost.Threshold) return;
  stats.RecoveryChance = WrappingAdd(stats.RecoveryChance, trigger.Boost.FirstStat);
  stats.EvasionChance = WrappingAdd(stats.EvasionChance, trigger.Boost.FourthStat);
  stats.BaseValue = static_cast<decltype(stats.BaseValue)>(
      static_cast<std::uint32_t>(stats.BaseValue) + trigger.Boost.Base);
  // Set before the visual and the event, so the early return below, or a throw from either call,
  // still leaves the boost marked as done.
  self.Fired = true;
  if (set.Declaration().BoostVisual.Anim.empty()) return;
  ShowBoostVisualAfterBoost(set);
  Core::TypeEventBus::Publish(LowHpBoostEvent{std::string(ActionSetKeys::TextEmpty)});
}

void RegisterTriggerBehaviours() {
  ActionSetBase::RegisterTriggerBehaviour(TriggerKind::StagedUnlockBelow, &StagedUnlock);
  ActionSetBase::RegisterTriggerBehaviour(TriggerKind::StagedUnlockAtOrBelow, &StagedUnlock);
  ActionSetBase::RegisterTriggerBehaviour(TriggerKind::LowHpBoost, &LowHpBoost);
}

}  // namespace Tarv::DataGame::ActionSets
