#pragma once
// Time-of-day tests: day is 06:00 to 17:59 UTC; night is after 18:59 or before 06:00
// of a given time, so the hour 18 is neither.
// Owned by: stateless (reads Engine::Clock). Thread: any.

#include "engine/runtime/DateTime.h"

namespace Tarv::Libs {

class TimeUtil {
 public:
  TimeUtil() = delete;

  // The current UTC hour is at least 6 and below 18.
  static bool IsDaytime();
  // The time's hour is above 18 or below 6.
  static bool IsNightHour(const Engine::DateTime& time);
};

}  // namespace Tarv::Libs
