#pragma once
// A counter with its reference and limit. Two models share the conversion: CounterEntry
// (menu panel answers) and PlayerCounterEntry (player data answers).
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/CounterRecord.h"

namespace Tarv::Models {

struct CounterEntry {
  std::int32_t count = 0;
  std::optional<std::string> ref;
  std::int32_t limit = 0;

  CounterEntry() = default;
  explicit CounterEntry(const Dto::CounterRecord& record)
      : count(record.count), ref(record.ref), limit(record.limit) {}
};

struct PlayerCounterEntry : CounterEntry {
  using CounterEntry::CounterEntry;
};

}  // namespace Tarv::Models
