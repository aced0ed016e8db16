#pragma once
// The fixed texts of the battle's sprite effect components: the copy object's name and the
// names of this unit's own shaders and their properties. The outline shader's names are the
// presentation kit's (Tarv.Core/Rendering/RenderTexts.h). docs/render.md lists them all.
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.Core/Rendering/RenderTexts.h"

namespace Tarv::Game::VisualsTexts {

// The child that holds a copy of the sprite (the outline copy's and the silhouette flash's).
inline constexpr std::string_view kOutlineCopyName = "Outline";

// ---- The sprite shader material: tint, brightness, contrast, saturation, scale ----
inline constexpr std::string_view kShaderMaterialShader = "Tarv/SpriteShaderMaterial";
inline constexpr std::string_view kTintProperty = "_Color";  // the material's colour
// The first float: brightness here, the silhouette's soft edge width there.
inline constexpr std::string_view kStrengthProperty = "_Strength";
inline constexpr std::string_view kContrastProperty = "_Contrast";
inline constexpr std::string_view kSaturationProperty = "_Saturation";
inline constexpr std::string_view kScaleProperty = "_Scale";

// ---- The sprite silhouette: the sprite's shape in one colour with a soft edge ----
inline constexpr std::string_view kSilhouetteShader = "Tarv/SpriteSilhouette";
inline constexpr std::string_view kSilhouetteColorProperty = "_Color";  // the main colour
inline constexpr std::string_view kSilhouetteEdgeProperty = kStrengthProperty;
inline constexpr std::string_view kSilhouetteAspectProperty =
    Tarv::Core::RenderTexts::kOutlineAspectProperty;

}  // namespace Tarv::Game::VisualsTexts
