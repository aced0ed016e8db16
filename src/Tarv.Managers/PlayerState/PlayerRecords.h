#pragma once
// The three small records of the player state: five 32-bit counters, five 64-bit amounts
// and one flag, each built new and loaded from its part of the state answer on every full
// load; screens read and write the values directly.
// Owned by: the player-state manager. Thread: main thread.

#include <cstdint>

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

}  // namespace Tarv::Managers
