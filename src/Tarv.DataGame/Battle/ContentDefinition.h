#pragma once
// The action set on an enemy unit's visual: builds the unit's action entries from its stats
// (each unit kind may override how) and keeps the triggers its behaviour runs at each of the
// unit's turn steps. The base kind copies the entries content wrote into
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

// What a trigger sees of its unit when the turn step reaches it.
struct TriggerInfo {
  std::int64_t CurrentHp = 0;
  // Copied along for the callbacks; none of the action sets reads it.
  std::int64_t SecondValue = 0;
};

struct DefinitionTrigger {
  // The trigger scan skips a fired trigger; callbacks set it once they have acted.
  bool Fired = false;
  // Handed the info and the trigger itself.
  std::function<void(const TriggerInfo&, DefinitionTrigger&)> Callback;
};

// The pair every action set carries from construction; nothing reads it.
struct PairSetting {
  float X = 0.65f;
  float Y = 0.65f;
};

class ContentDefinition : public Engine::Behaviour {
  ENGINE_COMPONENT(ContentDefinition, Engine::Behaviour)
  ENGINE_FIELDS(entryTemplates_, baseValue_)

 public:
  using EntryList = std::vector<std::shared_ptr<DefinitionEntry>>;
  using TriggerList = std::vector<std::shared_ptr<DefinitionTrigger>>;

  ContentDefinition() = default;

  // Sets the stats' BaseValue and fills the entry list (replacing what it held): here a
  // copy of each template entry, in order. NullReferenceError without stats.
  virtual void BuildEntries();
  // The triggers in the order the turn step runs them; never cleared, so a set built twice
  // carries its trigger twice. The base kind has none unless added.
  virtual TriggerList& Triggers() { return triggers_; }
  virtual void SetTriggers(TriggerList triggers) { triggers_ = std::move(triggers); }
  virtual PairSetting GetPairSetting() const { return pairSetting_; }
  virtual void SetPairSetting(PairSetting value) { pairSetting_ = value; }
  // The entry value for a multiplier: the unsigned base value to float (round to nearest),
  // times m in float, truncated toward zero (saturating). NullReferenceError without stats.
  virtual std::int64_t ScaledBase(float multiplier) const;

  // The built entries, in list order.
  EntryList& Entries() { return entries_; }
  const EntryList& Entries() const { return entries_; }
  const std::shared_ptr<EnemyStats>& Stats() const { return stats_; }
  void SetStats(std::shared_ptr<EnemyStats> stats) { stats_ = std::move(stats); }

  // ---- Content of the base kind
  EntryList& EntryTemplates() { return entryTemplates_; }
  std::int32_t BaseValue() const { return baseValue_; }
  void SetBaseValue(std::int32_t value) { baseValue_ = value; }
  void AddTrigger(std::shared_ptr<DefinitionTrigger> trigger) {
    triggers_.push_back(std::move(trigger));
  }

 private:
  EntryList entryTemplates_;
  std::int32_t baseValue_ = 0;

  EntryList entries_;
  TriggerList triggers_;
  PairSetting pairSetting_;
  std::shared_ptr<EnemyStats> stats_;
};

}  // namespace Tarv::DataGame
