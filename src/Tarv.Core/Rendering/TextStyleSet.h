#pragma once
// TextStyleSet: the content asset of named text styles: one font that goes with every style,
// and per style its material and colour (and what the style gallery lists: a label, a group
// and a marker flag). A styled text applies a style by name, falling back to the first.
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
#include "engine/scene/SerializedFields.h"

namespace Tarv::Core {

struct TextStyle {
  ENGINE_STRUCT_FIELDS(name, label, group, marker, colour, material)

  std::string name;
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
  ENGINE_ASSET_FIELDS(font, styles)

 public:
  TextStyleSet() = default;

  // Given to the text with every style; empty: the text keeps its own font.
  Engine::Ref<Engine::FontAsset> font;
  std::vector<TextStyle> styles;

  std::int32_t Count() const { return static_cast<std::int32_t>(styles.size()); }
  // IndexOutOfRangeError outside 0 .. Count() - 1.
  const TextStyle& GetAt(std::int32_t index) const;
  // The style of that name (ordinal comparison), else the first; none when there is none.
  const TextStyle* Find(std::string_view name) const;
  const TextStyle* GetEntry(std::string_view name) const { return Find(name); }
  // Only the style of that name: no fallback.
  bool TryGetEntry(std::string_view name, const TextStyle*& entry) const;
};

}  // namespace Tarv::Core
