#pragma once
// Fixed texts of the shared widgets: log texts and labels.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::WidgetTexts {

inline constexpr std::string_view kShowUnderInactiveParent =
    "AnimatedShowHide: the panel cannot be shown while a parent object is inactive";

inline constexpr std::string_view kCountdownZero = "0";

}  // namespace Tarv::UI::WidgetTexts
