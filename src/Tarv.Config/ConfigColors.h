#pragma once
// Colours by name: three tints with a default for any other name, and six named colours
// without a default. Each is a fixed HTML colour text ("#RRGGBB"); a text that does not
// read as one gives opaque white.
// Owned by: stateless (constants). Thread: any.

#include <optional>
#include <string_view>

#include "engine/scene/Math/Color.h"

namespace Tarv::Config {

class ConfigColors {
 public:
  ConfigColors() = delete;

  // The tint of one of three names; any other name, none included, the default tint.
  static Engine::Color GetTint(std::optional<std::string_view> name);
  // One of six named colours; any other name, none included, is an
  // Engine::InvalidOperationError that names it.
  static Engine::Color GetNamedColor(std::optional<std::string_view> name);
  // The named colour of that name, none for any other name.
  static std::optional<Engine::Color> FindNamedColor(std::string_view name);
};

}  // namespace Tarv::Config
