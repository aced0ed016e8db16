#pragma once
// The mode lobby's own texts: the number format of every number it writes, the
// information popups' texts, the refill offer and the log prefix.

#include <string_view>

namespace Tarv::UI::ModeLobbyTexts {

inline constexpr std::string_view kNumberFormat = "{0:N0}";

}  // namespace Tarv::UI::ModeLobbyTexts
