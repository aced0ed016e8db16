#pragma once
// The member card applies the group's half-hour regeneration when the local clock shows minute
// 0 or 30, so a test that happens to run near one sees the energy rise. This keeps the clock
// running at its own pace, shifted clear of both for the minutes a test takes. The static reset
// restores the system clock before the next test.

#include <chrono>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::UI::GroupTesting {

inline void KeepClockClearOfTheHalfHour() {
  const int minute = Engine::Clock::Now().Minute() % 30;
  // Minutes 5 to 25 of each half hour are clear; a start outside them moves 15 minutes on.
  const double shift = minute >= 5 && minute <= 25 ? 0.0 : 15.0;
  const Engine::DateTime base = Engine::Clock::UtcNow().AddMinutes(shift);
  const auto began = std::chrono::steady_clock::now();
  Engine::Clock::SetSource([base, began] {
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - began;
    return base.AddMilliseconds(elapsed.count());
  });
}

}  // namespace Tarv::UI::GroupTesting
