#pragma once
// A status with a start date and, when the backend gives one, an end date.
// Owned by: the screen that converted it. Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.Dto/DatedStatusRecord.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Models {

struct DatedStatus {
  std::optional<std::string> refA;
  std::optional<std::string> refB;
  bool flag = false;
  Engine::DateTime start;
  Engine::DateTime end;  // the default date-time when the record has no end text
  std::optional<std::string> extra;

  DatedStatus() = default;
  explicit DatedStatus(const Dto::DatedStatusRecord& record);
};

}  // namespace Tarv::Models
