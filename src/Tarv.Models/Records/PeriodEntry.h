#pragma once
// A feature panel's period between two dates (both required).
// Owned by: the screen that converted it. Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.Dto/PeriodRecord.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Models {

struct PeriodEntry {
  std::optional<std::string> name;
  bool flag = false;
  Engine::DateTime start;
  Engine::DateTime end;
  std::optional<std::string> extra;

  PeriodEntry() = default;
  // ArgumentNullError for an absent date text, FormatError for one that does not parse.
  explicit PeriodEntry(const Dto::PeriodRecord& record);
};

}  // namespace Tarv::Models
