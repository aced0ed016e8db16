#pragma once
// A feature panel's slot entry with a copy of its extra part (the record's third number is
// not kept).
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/SlotRecord.h"

namespace Tarv::Models {

struct SlotExtra {
  std::optional<std::string> extraValue;
  bool flag = false;
};

struct SlotEntry {
  std::int32_t slot = 0;  // the record's fifth number
  std::int64_t key = 0;
  std::int32_t a = 0;
  std::optional<std::string> ref;
  std::int32_t b = 0;
  std::int32_t c = 0;  // the record's fourth number
  std::optional<SlotExtra> extra;

  SlotEntry() = default;
  explicit SlotEntry(const Dto::SlotRecord& record);
};

}  // namespace Tarv::Models
