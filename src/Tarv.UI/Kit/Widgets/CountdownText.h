#pragma once
// The one tick-and-format rule of the kit's countdowns: CountdownView's days, hours and
// minutes of a signed span, and the timed entry list's single "time left" text. Later
// countdown widgets use these rather than formatting spans of their own.
// Owned by: stateless. Thread: any.

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/TimeSpan.h"

namespace Tarv::UI::CountdownText {

// Days, hours within the day and minutes within the hour, as texts (no leading zeros, a
// minus sign when negative: -90 minutes gives 0, -1, -30).
std::array<std::string, 3> Parts(Engine::TimeSpan left);

// Whole seconds left of a count that stood at remainingAtFetch when it arrived elapsed
// seconds ago, truncated toward zero.
std::int64_t SecondsLeft(std::int64_t remainingAtFetch, double elapsed);

// Under a minute the seconds; else the minutes rounded up, as hours and minutes from 60 on
// (59 s, 1 m, 2 m for 61 s, 1 h 0 m for 3599 s, 1 h 2 m for 3661 s).
std::string Remaining(std::int64_t seconds);

}  // namespace Tarv::UI::CountdownText
