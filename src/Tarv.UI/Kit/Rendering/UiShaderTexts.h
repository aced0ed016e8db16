#pragma once
// The names of the shaders this unit draws with, their properties and keywords: the one place
// the widgets and the programs (UiShaders.cpp and its neighbours) take them from.
// Owned by: constants. Thread: any.

#include <string_view>

#include "engine/render/shaders/BuiltinShaders.h"

namespace Tarv::UI {

// ---- Shared by every shader of the unit ----
// The texture each look samples at uv (the graphic's or sprite's texture).
inline constexpr std::string_view kMainTexProperty = Engine::BuiltinShaders::kMainTex;
// The tint of the sprite-style looks (times the vertex colour), as the engine's default sprite.
inline constexpr std::string_view kColorProperty = Engine::BuiltinShaders::kColor;

// ---- Styled text ----
// Glyph coverage (`_MainTex` alpha) × vertex colour × a vertical gradient from the bottom
// colour to the top colour across the whole text block (uv2.y: 0 at the block's bottom, 1 at
// its top); outline, underlay and glow layers behind keywords.
inline constexpr std::string_view kStyledTextShader = "Tarv/UI/StyledText";
// The property whose presence tells the text component to write the block coordinates into
// uv2.
inline constexpr std::string_view kStyledTextGradientProperty = "_GradientTop";
inline constexpr std::string_view kStyledTextGradientBottomProperty = "_GradientBottom";
// The property whose presence tells the style gallery that the style values below exist.
inline constexpr std::string_view kStyledTextPresenceProperty = "_GradientBottom";
// The gallery's value A to E (PA, PB, PC, PD1, PD2, PE).
inline constexpr std::string_view kOutlineWidthProperty = "_OutlineWidth";        // PA, texels
inline constexpr std::string_view kOutlineSoftnessProperty = "_OutlineSoftness";  // PB, 0..1
inline constexpr std::string_view kOutlineAlphaProperty = "_OutlineAlpha";        // PC, 0..1
inline constexpr std::string_view kGlowWidthProperty = "_GlowWidth";              // PD1, texels
inline constexpr std::string_view kUnderlayDilateProperty = "_UnderlayDilate";    // PD2, texels
inline constexpr std::string_view kOutlineGradientProperty = "_OutlineGradient";  // PE, 0..1
inline constexpr std::string_view kOutlineColorProperty = "_OutlineColor";
inline constexpr std::string_view kUnderlayColorProperty = "_UnderlayColor";
// (x, y) in texels: where the underlay's glyph sits relative to the face's.
inline constexpr std::string_view kUnderlayOffsetProperty = "_UnderlayOffset";
inline constexpr std::string_view kGlowColorProperty = "_GlowColor";
// The gallery's keywords K1 to K5.
inline constexpr std::string_view kOutlineKeyword = "OUTLINE_ON";                // K1: PA, PB, PC
inline constexpr std::string_view kUnderlayKeyword = "UNDERLAY_ON";              // K2: PD2
inline constexpr std::string_view kGlowKeyword = "GLOW_ON";                      // K3: PD1
inline constexpr std::string_view kInnerGlowKeyword = "GLOW_INNER";              // K4: PD1
inline constexpr std::string_view kOutlineGradientKeyword = "OUTLINE_GRADIENT";  // K5: PE

// ---- Clipping of world renderers inside a scrolling viewport ----
// Each clip shader draws the look of the material shader of the same position, and while the
// clip switch is 1 discards the pixels outside the four planes. A plane (a, b, c, 0) keeps
// the viewport points (u, v) with a·u + b·v + c >= 0; u and v run 0..1 across the camera's
// viewport.
inline constexpr std::string_view kClipMaterialShaderOne = Engine::BuiltinShaders::kSpriteDefault;
inline constexpr std::string_view kClipMaterialShaderTwo = Engine::BuiltinShaders::kParticlesAlpha;
inline constexpr std::string_view kClipMaterialShaderThree =
    Engine::BuiltinShaders::kParticlesAdditive;
inline constexpr std::string_view kClipShaderOne = "Tarv/UI/ClippedSprite";
inline constexpr std::string_view kClipShaderTwo = "Tarv/UI/ClippedParticlesAlpha";
inline constexpr std::string_view kClipShaderThree = "Tarv/UI/ClippedParticlesAdditive";
inline constexpr std::string_view kClipSwitchProperty = "_ClipEnabled";
inline constexpr std::string_view kClipPlane0Property = "_ClipPlane0";
inline constexpr std::string_view kClipPlane1Property = "_ClipPlane1";
inline constexpr std::string_view kClipPlane2Property = "_ClipPlane2";
inline constexpr std::string_view kClipPlane3Property = "_ClipPlane3";

// ---- Shape ----
// A rounded rectangle or an ellipse of the shape size, centred in the graphic's rectangle
// (moved by the offset), filled with the graphic's look and bordered with the border colour.
// Lengths are in the rectangle's units.
inline constexpr std::string_view kShapeShader = "Tarv/UI/Shape";
inline constexpr std::string_view kShapeRectSizeProperty = "_ShapeRect";            // 0: (w, h)
inline constexpr std::string_view kShapeSizeProperty = "_ShapeSize";                // 1: (w, h)
inline constexpr std::string_view kShapeRadiusProperty = "_ShapeRadius";            // 2: value A
inline constexpr std::string_view kShapeCornerPowerProperty = "_ShapeCornerPower";  // 3: value B
inline constexpr std::string_view kShapeSoftnessProperty = "_ShapeSoftness";        // 4: value C
inline constexpr std::string_view kShapeBorderWidthProperty = "_ShapeBorderWidth";  // 5: value D
inline constexpr std::string_view kShapeBorderColorProperty = "_ShapeBorderColor";  // 6: tint
inline constexpr std::string_view kShapeModeProperty = "_ShapeMode";  // 7: 0 rectangle, 1 ellipse
inline constexpr std::string_view kShapeOffsetProperty = "_ShapeOffset";  // 8: (x, y)
inline constexpr std::string_view kShapeFillProperty = "_ShapeFill";      // 9: switch
inline constexpr std::string_view kShapeCutoffProperty = "_ShapeCutoff";  // 10: value E
inline constexpr std::string_view kShapeInsetProperty = "_ShapeInset";    // 11: value F

// ---- Garland bend ----
// Lifts each vertex by sin(u·π)·bend + sin(2u·π)·secondary, u = (x − min x) / width clamped
// to 0..1, in object space: the lift the garland's hangers get.
inline constexpr std::string_view kGarlandShader = "Tarv/UI/GarlandBend";
inline constexpr std::string_view kGarlandMinXProperty = "_BendMinX";
inline constexpr std::string_view kGarlandWidthProperty = "_BendWidth";
inline constexpr std::string_view kGarlandBendProperty = "_Bend";
inline constexpr std::string_view kGarlandSecondaryProperty = "_BendSecondary";

// ---- Grey and tint swap ----
// The image's look desaturated by the amount and darkened by half the amount.
inline constexpr std::string_view kGreyShader = "Tarv/UI/Greyed";
inline constexpr std::string_view kGreyTextureProperty = kMainTexProperty;
inline constexpr std::string_view kGreyAmountProperty = "_GreyAmount";

// ---- Rect size ----
// The graphic's look with a border of whole screen pixels: the size property holds the
// graphic's size in screen pixels.
inline constexpr std::string_view kRectSizeShader = "Tarv/UI/PixelBorder";
inline constexpr std::string_view kRectSizeProperty = "_RectPixelSize";
inline constexpr std::string_view kPixelBorderWidthProperty = "_BorderWidth";
inline constexpr std::string_view kPixelBorderColorProperty = "_BorderColor";

// ---- Keyword toggle ----
// The sprite look; while the keyword is on, a diagonal shine band sweeps across it.
inline constexpr std::string_view kShineShader = "Tarv/UI/Shine";
inline constexpr std::string_view kShineKeyword = "SHINE_ON";
inline constexpr std::string_view kShineColorProperty = "_ShineColor";
inline constexpr std::string_view kShineWidthProperty = "_ShineWidth";
inline constexpr std::string_view kShineSpeedProperty = "_ShineSpeed";
inline constexpr std::string_view kShineOffsetProperty = "_ShineOffset";

}  // namespace Tarv::UI
