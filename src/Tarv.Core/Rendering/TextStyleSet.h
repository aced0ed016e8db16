#pragma once
// TextStyleSet: named text styles (font, material, colour) that a styled text applies by
// name. Only what the text style previews use: a style by name, else the first one.
// Owned by: whoever made or loaded it, through std::shared_ptr; users hold Ref<TextStyleSet>.
// Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/text/FontAsset.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

struct TextStyle {
  std::string name;
  // Empty: the text's own font (the engine's default).
  Engine::Ref<Engine::FontAsset> font;
  // Empty: the font's own material.
  Engine::Ref<Engine::Material> material;
  Engine::Color colour = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  // What the style gallery lists: a second name, the group it sits in, and a marker flag.
  std::string label{};
  std::string group{};
  std::int32_t marker = 0;
};

class TextStyleSet final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(TextStyleSet, Engine::ScriptableObject)

 public:
  TextStyleSet() = default;

  std::vector<TextStyle> styles;

  // The style of that name (ordinal comparison), else the first; none when there is none.
  const TextStyle* Find(std::string_view name) const;
};

}  // namespace Tarv::Core
