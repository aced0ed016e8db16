#pragma once
// The small records of the player state: five 32-bit counters, five 64-bit amounts, one
// flag, the player's five attributes and the effect sources the player's character brings,
// each built new and loaded from its part of the state answer on every full load; screens
// read and write the values directly.
// Owned by: the player-state manager. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Managers {

struct CounterSet {
  std::int32_t Counter1 = 0;
  std::int32_t Counter2 = 0;
  std::int32_t Counter3 = 0;
  std::int32_t Counter4 = 0;
  std::int32_t Counter5 = 0;
  // NullReferenceError for no record.
  void LoadFrom(const Dto::CountersPartRecord* record);
  void Reset();
};

struct AmountSet {
  std::int64_t Amount1 = 0;
  std::int64_t Amount2 = 0;
  std::int64_t Amount3 = 0;
  std::int64_t Amount4 = 0;
  std::int64_t Amount5 = 0;
  void LoadFrom(const Dto::TotalsPartRecord* record);
};

struct StateFlag {
  bool Value = false;
  void LoadFrom(const Dto::FlagPartRecord* record);
};

// The player's own five attributes, slots 0 to 4 (the unit profile's AttributeA to
// AttributeE). The character sheet edits them in place.
struct AttributeRecord {
  std::int32_t Attribute0 = 0;
  std::int32_t Attribute1 = 0;
  std::int32_t Attribute2 = 0;
  std::int32_t Attribute3 = 0;
  std::int32_t Attribute4 = 0;
  // No record: all 0 (an account that never spent a point).
  void LoadFrom(const Dto::AttributePartRecord* record);
};

// One action of the player's effect sources: the effect entries {key, amount} it names.
struct EffectSourceEntry {
  std::optional<std::string> Key;
  std::int32_t Amount = 0;
};
struct EffectSourceRecord {
  std::vector<EffectSourceEntry> Effects;
};
using EffectSourceList = std::vector<EffectSourceRecord>;
// The list as the state answer holds it; no list gives an empty one.
EffectSourceList EffectSourcesFrom(const std::optional<std::vector<Dto::StateActionRecord>>& list);

}  // namespace Tarv::Managers
