#pragma once
// StyledText: applies a style of its TextStyleSet, by name, to the text component on its
// object: the set's font, the style's material and colour, with the vertex gradient off. It
// applies its style again each time it is enabled, so a prefab's text shows its style. While
// enabled it also writes, before each text mesh is built, every visible glyph corner's place
// in the block of all visible characters (0..1 both ways) into the second texture
// coordinates, so the style shader draws one gradient across the whole text, not one per
// glyph; only for a material whose shader has the gradient property.
// Owned by: its GameObject. Thread: main thread only.

#include <string>
#include <string_view>

#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "engine/render/text/TextInfo.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

class StyledText final : public Engine::Behaviour {
  ENGINE_COMPONENT(StyledText, Engine::Behaviour)
  ENGINE_FIELDS(styleSet, styleName_)

 public:
  // The style a new styled text asks for (a set without it applies its first style).
  static constexpr std::string_view kDefaultStyleName = "Default";

  StyledText() = default;

  // The style shader's gradient colour property (the same as the UI kit's shader texts).
  static constexpr std::string_view kGradientProperty = "_GradientTop";
  // Narrowest block side the coordinates divide by, so one thin row of glyphs stays finite.
  static constexpr float kMinimumBlockSide = 0.001f;

  // Writes the block coordinates into info's second texture coordinates; nothing for a
  // material without the gradient property or a text without a visible character.
  static void WriteGradientCoordinates(Engine::TextInfo& info, const Engine::Material* material);

  Engine::Ref<TextStyleSet> styleSet;

  // A name the set does not know applies its first style; the name is kept either way and
  // nothing more happens without a set, a style or a text component. Answers whether a style
  // was applied.
  bool SetStyle(std::string_view name);
  bool ApplyStyle(std::string_view name) { return SetStyle(name); }
  // Another set, then its style of that name.
  bool SetStyle(const Engine::Ref<TextStyleSet>& set, std::string_view name);
  const std::string& StyleName() const { return styleName_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPreRender(Engine::TextInfo& info);

  std::string styleName_{kDefaultStyleName};
  Engine::Ref<Engine::Text> text_;
  Engine::EventToken preRenderToken_;
};

}  // namespace Tarv::Core
