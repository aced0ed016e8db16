#pragma once
// Fixed texts of the item visuals, the visual host and the material effects: shader and
// property names, the item visual's status texts and the log texts.
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"

namespace Tarv::UI::VisualsTexts {

// ---- Material swap cache ----
// The greyed shader's own properties: the base materials the caches are given are of that shader.
inline constexpr std::string_view kSwapTextureProperty = kGreyTextureProperty;
inline constexpr std::string_view kSwapAmountProperty = kGreyAmountProperty;
inline constexpr std::string_view kSwapNoGraphic =
    "MaterialSwapCache: no graphic was given; its look is not changed";
inline constexpr std::string_view kSwapNoBaseMaterial =
    "MaterialSwapCache: no base material is assigned; the look is not applied";

// ---- Spawned visual host ----
inline constexpr std::string_view kClipSwitchProperty = "_ClipEnabled";
inline constexpr std::string_view kClipPlaneProperty0 = "_ClipPlane0";
inline constexpr std::string_view kClipPlaneProperty1 = "_ClipPlane1";
inline constexpr std::string_view kClipPlaneProperty2 = "_ClipPlane2";
inline constexpr std::string_view kClipPlaneProperty3 = "_ClipPlane3";
// The three material shaders that have clip-capable counterparts, and those counterparts.
inline constexpr std::string_view kMaterialShaderOne = "Sprites/Default";
inline constexpr std::string_view kMaterialShaderTwo = "Particles/Alpha Blended";
inline constexpr std::string_view kMaterialShaderThree = "Lines/Default";
inline constexpr std::string_view kClipShaderOne = "Tarv/Clipped/Sprite";
inline constexpr std::string_view kClipShaderTwo = "Tarv/Clipped/Particles";
inline constexpr std::string_view kClipShaderThree = "Tarv/Clipped/Lines";
inline constexpr std::string_view kHostNoCamera =
    "SpawnedVisualHost: no camera to clip in; the visual is not adopted";
inline constexpr std::string_view kHostCannotClip =
    "SpawnedVisualHost: a renderer cannot be clipped (no material, or one without a clip "
    "shader); the visual is not adopted: ";

// ---- Rect size material ----
// The size property of the kit's shape shader, which draws in pixel units.
inline constexpr std::string_view kRectSizeProperty = kShapeRectSizeProperty;
inline constexpr std::string_view kRectSizeCopySuffix = " (rect size)";

// ---- Item visual status ----
inline constexpr std::string_view kVisualLoading = "Loading...";
inline constexpr std::string_view kVisualFailed = "Tap to retry";

}  // namespace Tarv::UI::VisualsTexts
