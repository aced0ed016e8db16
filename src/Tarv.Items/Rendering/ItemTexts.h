#pragma once
// The names of the item sprites' shaders and of the properties their bindings write into each
// renderer's property block: the UV frame, the colour effects, the mask and the overlay.
// Each group's names are distinct from the others'; the overlay's colour is the kit's shared
// rim colour. docs/render.md ("The game's shaders") says what the programs do with them.
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.Core/Rendering/RenderTexts.h"

namespace Tarv::Items::ItemTexts {

// ---- Shaders ----
// The item sprite: colour transform, colour matrix, spread and mask, on a quad grown by the
// UV frame's margins.
inline constexpr std::string_view kItemSpriteShader = "Tarv/ItemSprite";
// The overlay: the overlay sprite's alpha, grown and softened, in the overlay colour.
inline constexpr std::string_view kItemOverlayShader = "Tarv/ItemOverlay";

// ---- The UV frame (vectors; two-component values carry z = w = 0) ----
inline constexpr std::string_view kUvAxisAProperty = "_UvAxisA";
inline constexpr std::string_view kUvAxisBProperty = "_UvAxisB";
inline constexpr std::string_view kUvPerLocalXProperty = "_UvPerLocalX";
inline constexpr std::string_view kUvPerLocalYProperty = "_UvPerLocalY";
inline constexpr std::string_view kUvRectProperty = "_UvRect";  // (xMin, yMin, xMax, yMax)
inline constexpr std::string_view kUvMarginXProperty = "_UvMarginX";
inline constexpr std::string_view kUvMarginYProperty = "_UvMarginY";
inline constexpr std::string_view kWorldMarginXProperty = "_WorldMarginX";
inline constexpr std::string_view kWorldMarginYProperty = "_WorldMarginY";
inline constexpr std::string_view kUvInverseXProperty = "_UvInverseX";
inline constexpr std::string_view kUvInverseYProperty = "_UvInverseY";

// ---- The colour effects (in the binding's order of ids) ----
inline constexpr std::string_view kEffectMultiplyProperty = "_EffectMultiply";
inline constexpr std::string_view kEffectAddProperty = "_EffectAdd";
inline constexpr std::string_view kMatrixWeightProperty = "_MatrixWeight";
inline constexpr std::string_view kMatrixRowRProperty = "_MatrixRowR";
inline constexpr std::string_view kMatrixRowGProperty = "_MatrixRowG";
inline constexpr std::string_view kMatrixRowBProperty = "_MatrixRowB";
inline constexpr std::string_view kMatrixRowAProperty = "_MatrixRowA";
inline constexpr std::string_view kMatrixOffsetProperty = "_MatrixOffset";
inline constexpr std::string_view kSpreadXProperty = "_SpreadX";
inline constexpr std::string_view kSpreadYProperty = "_SpreadY";
inline constexpr std::string_view kSpreadCountProperty = "_SpreadCount";

// ---- The mask ----
inline constexpr std::string_view kMaskTextureProperty = "_MaskTex";
inline constexpr std::string_view kMaskTexelSizeProperty = "_MaskTexelSize";
inline constexpr std::string_view kWorldToMaskProperty = "_WorldToMask";
inline constexpr std::string_view kMaskUvRectProperty = "_MaskUvRect";
inline constexpr std::string_view kMaskAxisAProperty = "_MaskAxisA";
inline constexpr std::string_view kMaskAxisBProperty = "_MaskAxisB";

// ---- The overlay (in the overlay's order of ids) ----
inline constexpr std::string_view kOverlayColorProperty =
    Tarv::Core::RenderTexts::kRimColorProperty;
inline constexpr std::string_view kOverlayIntensityProperty = "_OverlayIntensity";
inline constexpr std::string_view kOverlaySizeProperty = "_OverlaySize";
inline constexpr std::string_view kOverlaySoftnessProperty = "_OverlaySoftness";
inline constexpr std::string_view kOverlayBorderProperty = "_OverlayBorder";

// ---- Overlay sprites ----
// The warning for a parent sprite the overlay map has no entry for: lead + sprite name +
// middle + overlay object name + tail.
inline constexpr std::string_view kOverlayUnmappedLead = "SpriteOverlay: no overlay sprite for '";
inline constexpr std::string_view kOverlayUnmappedMiddle = "' on '";
inline constexpr std::string_view kOverlayUnmappedTail = "'; the overlay shows nothing";
// An overlay style override animated by a controller whose name holds this text gives way to
// the next override above it.
inline constexpr std::string_view kSkippedOverrideController = "OverlayPreview";

}  // namespace Tarv::Items::ItemTexts
