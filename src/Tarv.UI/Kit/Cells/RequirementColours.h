#pragma once
// The two colours of requirement amounts, written as HTML colour texts so content can read
// them the same way: the shortfall colour (the player owns less than required) and the
// sufficient colour. Every requirement cell of the interface uses this pair.
// Owned by: constants. Thread: any.

#include <string_view>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/ColorUtility.h"

namespace Tarv::UI::RequirementColours {

inline constexpr std::string_view kShortfall = "#FF6E59";
inline constexpr std::string_view kSufficient = "#96FF78";

// The colour a text names; opaque white when it names none.
inline Engine::Color Parse(std::string_view text) {
  return Engine::ColorUtility::ParseHtmlString(text).value_or(Engine::Color(1.f, 1.f, 1.f, 1.f));
}

}  // namespace Tarv::UI::RequirementColours
