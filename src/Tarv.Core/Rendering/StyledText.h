#pragma once
// StyledText: applies a style of its TextStyleSet, by name, to the text component on its
// object: the style's font, material and colour, with the vertex gradient off.
// Owned by: its GameObject. Thread: main thread only.

#include <string>
#include <string_view>

#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class StyledText final : public Engine::Behaviour {
  ENGINE_COMPONENT(StyledText, Engine::Behaviour)

 public:
  StyledText() = default;

  Engine::Ref<TextStyleSet> styleSet;

  // A name the set does not know applies its first style; nothing happens without a set, a
  // style or a text component. Answers whether a style was applied.
  bool SetStyle(std::string_view name);
  const std::string& StyleName() const { return styleName_; }

 private:
  std::string styleName_;
};

}  // namespace Tarv::Core
