#pragma once
// A menu panel's scheduled entry: two values, five numbers and the time it is scheduled
// for, in local time, or none when the backend gave no date.
// Owned by: the screen that converted it. Thread: main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/ScheduleRecord.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Models {

struct ScheduleEntry {
  std::optional<std::string> name;
  std::optional<std::string> detail;
  std::array<std::int32_t, 5> numbers{};

  ScheduleEntry() = default;
  // An absent or empty date text gives no time; any other must parse (FormatError).
  explicit ScheduleEntry(const Dto::ScheduleRecord& record);

  const std::optional<Engine::DateTime>& Time() const { return time_; }
  void SetTime(std::optional<Engine::DateTime> time) { time_ = time; }

 private:
  std::optional<Engine::DateTime> time_;
};

}  // namespace Tarv::Models
