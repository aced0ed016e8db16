#pragma once
// The looping effects' own texts: the warnings of a configuration that makes no loop.

#include <string_view>

namespace Tarv::UI::LoopingEffectTexts {

// {0}: the component's object.
inline constexpr std::string_view kPulseTimes =
    "PulseEffect on {0}: the duration must be above 0 and the delay not negative; no pulse";
inline constexpr std::string_view kSweepTimes =
    "ShineSweep on {0}: the sweep duration and the pause must not be negative; no sweep";
inline constexpr std::string_view kToggleTimes =
    "PeriodicKeywordToggle on {0}: the interval must be above 0 and the time on not negative; "
    "the keyword stays off";
inline constexpr std::string_view kToggleWithoutRenderer =
    "PeriodicKeywordToggle on {0}: no renderer beside it; nothing to switch";

}  // namespace Tarv::UI::LoopingEffectTexts
