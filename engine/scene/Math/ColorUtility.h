#pragma once
// Engine::ColorUtility: colours written as HTML colour texts, the form content gives them in:
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; a missing alpha is
// opaque) or one of the engine's colour names ("red", "cyan", "grey" ...; lower case).
// Owned by: stateless. Thread: any.

#include <optional>
#include <string_view>

#include "engine/scene/Math/Color.h"

namespace Engine {

class ColorUtility {
 public:
  ColorUtility() = delete;

  // The colour the text names; none for anything else (an empty text, other lengths,
  // a non-hex digit, an unknown name, surrounding spaces).
  static std::optional<Color> ParseHtmlString(std::string_view text);
};

}  // namespace Engine
