#pragma once
// The small parts of the player state: five 32-bit counters, five 64-bit totals and the
// one-flag record, each loaded from its part of the state answer.
// Owned by: the player-state manager. Thread: main thread.

#include <array>
#include <cstdint>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Managers {

struct PlayerCounters {
  std::array<std::int32_t, 5> Values{};
  // NullReferenceError for no part.
  void LoadFrom(const Dto::CountersPartRecord* part);
};

struct PlayerTotals {
  std::array<std::int64_t, 5> Values{};
  void LoadFrom(const Dto::TotalsPartRecord* part);
};

struct PlayerFlagRecord {
  bool Flag = false;
  void LoadFrom(const Dto::FlagPartRecord* part);
};

}  // namespace Tarv::Managers
