#pragma once
// The fixed texts of the small visual components: the outline copy's object name, the
// outline shader's name and the two float properties it reads. docs/render.md lists them.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Game::VisualsTexts {

inline constexpr std::string_view kOutlineCopyName = "Outline";
inline constexpr std::string_view kOutlineShader = "Tarv/SpriteOutline";
inline constexpr std::string_view kOutlineWidthProperty = "_OutlineWidth";
inline constexpr std::string_view kOutlineAspectProperty = "_OutlineAspect";

}  // namespace Tarv::Game::VisualsTexts
