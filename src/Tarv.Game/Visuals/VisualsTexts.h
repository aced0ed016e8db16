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

// ---- The outline copy's second and third floats ----
inline constexpr std::string_view kOutlineSecondProperty = "_OutlineSoftness";
inline constexpr std::string_view kOutlineThirdProperty = "_OutlineIntensity";

// ---- The sprite flipbook ----
inline constexpr std::string_view kFlipbookBadEntry =
    "SpriteFlipbook.Play: the entry is absent, has no sprite or an undefined kind (parameter "
    "'entry')";
inline constexpr std::string_view kFlipbookMissingReference =
    "SpriteFlipbook.Play: a reference, the visual, the renderer or the mesh builder is missing";
inline constexpr std::string_view kFlipbookInactive =
    "SpriteFlipbook.Play: the component is not active and enabled";
inline constexpr std::string_view kFlipbookNoStyle = "SpriteFlipbook: no current style";

// ---- The shader material and the silhouette flash ----
inline constexpr std::string_view kShaderNotFound = "SpriteShaderMaterial: shader not found: ";
inline constexpr std::string_view kSilhouetteNoRenderer =
    "SpriteSilhouetteFlash: the object has no sprite renderer";
inline constexpr std::string_view kSilhouetteNoMaterial =
    "SpriteSilhouetteFlash: the flash has no material or copy";
inline constexpr std::string_view kOutlineNoMaterial =
    "SpriteOutlineCopy: no source renderer or material";

}  // namespace Tarv::Game::VisualsTexts
