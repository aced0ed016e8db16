#pragma once
// The action set on an enemy unit's visual: builds the unit's action entries from its stats
// (each unit kind may override how) and hands out the turn hooks its behaviour runs at the
// start of each of the unit's turns. The base kind copies the entries content wrote into
// its list and takes the base value content gave it.
// Owned by: its GameObject (the visual's root, beside the UnitBehaviour). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Tarv.DataGame/Battle/DefinitionEntry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

// What a turn hook sees of its unit.
struct HookSnapshot {
  std::int64_t Hp = 0;
  std::int64_t Energy = 0;
};

struct TurnHook {
  bool Disabled = false;
  // Handed the snapshot and the hook itself (a hook may disable itself).
  std::function<void(const HookSnapshot&, TurnHook&)> Callback;
};

class ContentDefinition : public Engine::Behaviour {
  ENGINE_COMPONENT(ContentDefinition, Engine::Behaviour)
  ENGINE_FIELDS(entryTemplates_, baseValue_)

 public:
  using EntryList = std::vector<std::shared_ptr<DefinitionEntry>>;
  using HookList = std::vector<std::shared_ptr<TurnHook>>;

  ContentDefinition() = default;

  // Sets the stats' BaseValue and fills the entry list (replacing what it held): here a
  // copy of each template entry, in order. NullReferenceError without stats.
  virtual void BuildEntries();
  // The hooks in the order they run; the base kind has none unless added.
  virtual HookList GetTurnHooks() const { return hooks_; }

  // The built entries, in list order.
  EntryList& Entries() { return entries_; }
  const EntryList& Entries() const { return entries_; }
  const std::shared_ptr<EnemyStats>& Stats() const { return stats_; }
  void SetStats(std::shared_ptr<EnemyStats> stats) { stats_ = std::move(stats); }

  // ---- Content of the base kind
  EntryList& EntryTemplates() { return entryTemplates_; }
  std::int32_t BaseValue() const { return baseValue_; }
  void SetBaseValue(std::int32_t value) { baseValue_ = value; }
  void AddTurnHook(std::shared_ptr<TurnHook> hook) { hooks_.push_back(std::move(hook)); }

 private:
  EntryList entryTemplates_;
  std::int32_t baseValue_ = 0;

  EntryList entries_;
  HookList hooks_;
  std::shared_ptr<EnemyStats> stats_;
};

}  // namespace Tarv::DataGame
