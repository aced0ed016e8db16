#pragma once
// The names of the presentation kit's shaders and of the properties they read: the one place
// components of every unit take them from (a component and its shader must agree on each
// text). Some property names are shared on purpose between shaders of one family; they are
// marked where they are declared. docs/render.md ("The game's shaders") says what each does.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::RenderTexts {

// ---- Shared by several shaders of the family ----
// A rim colour and its strength: the UI style's glow layer, the preset style's glow and the
// item overlay's colour.
inline constexpr std::string_view kRimColorProperty = "_RimColor";
inline constexpr std::string_view kRimAmountProperty = "_RimAmount";

// ---- The sprite outline (one shader for every outline component) ----
// The sprite's alpha dilated by the width, drawn in the colour: a copy of a sprite drawn with
// it behind the sprite shows as an outline.
inline constexpr std::string_view kSpriteOutlineShader = "Tarv/SpriteOutline";
inline constexpr std::string_view kOutlineColorProperty = "_Color";  // the material's colour
// First float: the dilation radius in uv units of the texture's height.
inline constexpr std::string_view kOutlineWidthProperty = "_OutlineWidth";
// Second float: the outline's opacity.
inline constexpr std::string_view kOutlineAlphaProperty = "_OutlineAlpha";
// Third float: a gain on the dilated alpha (above 1 hardens soft sprite edges).
inline constexpr std::string_view kOutlineGainProperty = "_OutlineGain";
// Width over height of the sprite's box, so the outline is as thick across as up and down.
inline constexpr std::string_view kOutlineAspectProperty = "_OutlineAspect";

// ---- The sprite material style (twelve values, in their order of sending) ----
inline constexpr std::string_view kSpriteMaterialStyleShader = "Tarv/SpriteMaterialStyle";
inline constexpr std::string_view kStyleGreyProperty = "_Grey";  // also UI colour layer
inline constexpr std::string_view kStyleBrightnessProperty = "_Brightness";
inline constexpr std::string_view kStyleContrastProperty = "_Contrast";
inline constexpr std::string_view kStyleAlphaProperty = "_Alpha";
inline constexpr std::string_view kStyleTintProperty = "_Tint";
inline constexpr std::string_view kStyleEdgeWidthProperty = "_EdgeWidth";
inline constexpr std::string_view kStyleEdgeMixProperty = "_EdgeMix";  // also UI outline layer
inline constexpr std::string_view kStyleEdgeColorProperty =
    "_EdgeColor";                                                        // also UI outline, preset
inline constexpr std::string_view kStyleFlashMixProperty = "_FlashMix";  // also UI colour layer
inline constexpr std::string_view kStyleFlashColorProperty = "_FlashColor";
inline constexpr std::string_view kStyleFlashAddProperty = "_FlashAdd";
inline constexpr std::string_view kStyleInvertProperty = "_Invert";  // also UI colour layer

// ---- The self-animating sprite (its shimmer moves with the engine's `_Time`) ----
inline constexpr std::string_view kSpriteShimmerShader = "Tarv/SpriteShimmer";
inline constexpr std::string_view kShimmerTintProperty = "_ShimmerTint";          // colour 1
inline constexpr std::string_view kShimmerMinProperty = "_ShimmerMin";            // float 2
inline constexpr std::string_view kShimmerMaxProperty = "_ShimmerMax";            // float 3
inline constexpr std::string_view kShimmerWobbleProperty = "_ShimmerWobble";      // float 4
inline constexpr std::string_view kShimmerScaleProperty = "_ShimmerScale";        // float 5
inline constexpr std::string_view kShimmerPhaseProperty = "_ShimmerPhase";        // float 6 (angle)
inline constexpr std::string_view kShimmerHuePhaseProperty = "_ShimmerHuePhase";  // float 7 (angle)
inline constexpr std::string_view kShimmerRateProperty = "_ShimmerRate";          // float 8

// ---- The UI style and its fallback (four layers; 28 properties in the order written) ----
inline constexpr std::string_view kUiStyleShader = "Tarv/UIStyle";
// What a sprite renderer gets back when it had no material of its own: the plain sprite look.
inline constexpr std::string_view kUiStyleFallbackShader = "Tarv/UIStyleFallback";
// Layer 1: the drop shadow.
inline constexpr std::string_view kUiShadowOnProperty = "_ShadowOn";
inline constexpr std::string_view kUiShadowXProperty = "_ShadowX";
inline constexpr std::string_view kUiShadowYProperty = "_ShadowY";
inline constexpr std::string_view kUiShadowLevelProperty = "_ShadowLevel";
// Layer 2: the glow (colour and amount are the shared rim names).
inline constexpr std::string_view kUiGlowOnProperty = "_GlowOn";
inline constexpr std::string_view kUiGlowSizeXProperty = "_GlowSizeX";
inline constexpr std::string_view kUiGlowSizeYProperty = "_GlowSizeY";
inline constexpr std::string_view kUiGlowAmountProperty = kRimAmountProperty;
inline constexpr std::string_view kUiGlowColorProperty = kRimColorProperty;
inline constexpr std::string_view kUiGlowOverProperty = "_GlowOver";      // flag A
inline constexpr std::string_view kUiGlowHollowProperty = "_GlowHollow";  // flag B
inline constexpr std::string_view kUiGlowLevelProperty = "_GlowLevel";
// Layer 3: the outline (colour and opacity are the sprite material style's edge names).
inline constexpr std::string_view kUiEdgeOnProperty = "_EdgeOn";
inline constexpr std::string_view kUiEdgeSizeXProperty = "_EdgeSizeX";
inline constexpr std::string_view kUiEdgeSizeYProperty = "_EdgeSizeY";
inline constexpr std::string_view kUiEdgeValue1Property = "_EdgeValue1";
inline constexpr std::string_view kUiEdgeValue2Property = "_EdgeValue2";
inline constexpr std::string_view kUiEdgeMixProperty = kStyleEdgeMixProperty;
inline constexpr std::string_view kUiEdgeColorProperty = kStyleEdgeColorProperty;
inline constexpr std::string_view kUiEdgeHollowProperty = "_EdgeHollow";  // flag A
inline constexpr std::string_view kUiEdgeFlagBProperty = "_EdgeFlagB";
inline constexpr std::string_view kUiEdgeFlagCProperty = "_EdgeFlagC";
inline constexpr std::string_view kUiEdgeLevelProperty = "_EdgeLevel";
// Layer 4: the colour adjustments (the sprite material style's names).
inline constexpr std::string_view kUiColorOnProperty = "_ColorOn";
inline constexpr std::string_view kUiGreyProperty = kStyleGreyProperty;
inline constexpr std::string_view kUiColorLevelProperty = "_ColorLevel";
inline constexpr std::string_view kUiFlashProperty = kStyleFlashMixProperty;
inline constexpr std::string_view kUiInvertProperty = kStyleInvertProperty;

// ---- The preset style (23 values, in value order; the same look on sprites and graphics) ----
inline constexpr std::string_view kPresetStyleShader = "Tarv/PresetStyle";
// Value k's property is kPresetStyleProperties[k - 1]. Value 10 and 14 are the shared rim
// names, value 16 the sprite material style's edge colour.
inline constexpr std::string_view kPresetStyleProperties[23] = {
    "_PresetOutline",         // 1: outline width (uv units of the texture's height)
    "_PresetShimmerSpeed",    // 2: shimmer band speed (bands per second)
    "_PresetShimmerBands",    // 3: shimmer bands across the uv square
    "_PresetValue4",          // 4
    "_PresetValue5",          // 5
    "_PresetValue6",          // 6
    "_PresetValue7",          // 7
    "_PresetValue8",          // 8
    "_PresetValue9",          // 9
    kRimAmountProperty,       // 10: glow amount
    "_PresetGlowSize",        // 11: glow radius in texels
    "_PresetPulseSpeed",      // 12: glow pulse (radians per second)
    "_PresetPulseDepth",      // 13: share of the glow that pulses
    kRimColorProperty,        // 14: glow colour
    "_PresetShimmer",         // 15: shimmer amount
    kStyleEdgeColorProperty,  // 16: outline colour
    "_PresetValue17",         // 17
    "_PresetValue18",         // 18
    "_PresetValue19",         // 19
    "_PresetValue20",         // 20
    "_PresetValue21",         // 21
    "_PresetValue22",         // 22
    "_PresetValue23",         // 23
};

// ---- The sprite glow: the glow builder's three shaders and its fixed names ----
// Silhouettes of a sprite group drawn straight into a square texture (no camera), blurred in
// two passes and laid over the scene tinted. docs/presentation-kit.md ("Glow renderer").
inline constexpr std::string_view kGlowDrawShader = "Tarv/GlowDraw";
inline constexpr std::string_view kGlowBlurShader = "Tarv/GlowBlur";
inline constexpr std::string_view kGlowCompositeShader = "Tarv/GlowComposite";
// Draw: the sprite's colour alpha (1 when the builder ignores it), in the draw's block.
inline constexpr std::string_view kGlowSpriteAlphaProperty = "_SpriteAlpha";
// Draw: (centre x, centre y, 2 / s, 2 / s): world to clip space of the square drawn into.
inline constexpr std::string_view kGlowDrawTransformProperty = "_DrawTransform";
// Blur: the texture-space step of a kernel offset of 1 (a global, one axis per pass).
inline constexpr std::string_view kGlowBlurDirectionProperty = "_BlurDirection";
// Blur: 32 taps (offset in x, weight in y), how many are used, and the centre's weight.
inline constexpr std::string_view kGlowBlurKernelProperty = "_BlurKernel";
inline constexpr std::string_view kGlowBlurTapsProperty = "_BlurTaps";
inline constexpr std::string_view kGlowBlurCentreProperty = "_BlurCentre";
// Composite: the output's colour (its alpha already times strength and opacity), the gain on
// the glow's alpha and how far the alpha is eased into a soft edge (0..1).
inline constexpr std::string_view kGlowTintProperty = "_GlowTint";
inline constexpr std::string_view kGlowFactorProperty = "_GlowFactor";
inline constexpr std::string_view kGlowSoftnessProperty = "_GlowSoftness";

// Names of what the glow components make for themselves, and their messages.
inline constexpr std::string_view kGlowCommandBufferName = "SpriteGlow";
inline constexpr std::string_view kGlowProfilerMarker = "SpriteMeshBuilder.RenderToTexture";
inline constexpr std::string_view kGlowSampleName = "SpriteGlow.Render";
inline constexpr std::string_view kGlowOutputObject = "Glow Output";
inline constexpr std::string_view kGlowQuadMesh = "Glow Quad";
inline constexpr std::string_view kGlowMainTexture = "Glow Main";
inline constexpr std::string_view kGlowScratchTexture = "Glow Scratch";
inline constexpr std::string_view kGlowSpriteMesh = "Glow Sprite Mesh";
inline constexpr std::string_view kGlowStaleMaskWarning =
    "SpriteMeshBuilder: the triangle mask was made for other geometry of this sprite; the whole "
    "sprite glows";
inline constexpr std::string_view kOverlayShadersMissing =
    "SpriteGroupOverlay: a glow shader is missing; the overlay shows nothing";
inline constexpr std::string_view kBackdropShadersMissing =
    "SpriteGroupBackdrop: a glow shader is missing; the backdrop shows nothing";
inline constexpr std::string_view kTrailShadersMissing =
    "SpriteGroupTrail: a glow shader is missing; the trail shows nothing";
inline constexpr std::string_view kTrailSnapshotTexture = "Trail Snapshot";
inline constexpr std::string_view kTrailContainerObject = "Trail Snapshots";
inline constexpr std::string_view kTrailSnapshotObject = "Trail Snapshot";
inline constexpr std::string_view kTrailQuadMesh = "Trail Quad";
// The group outline's four copies, and its message.
inline constexpr std::string_view kOutlineCopyUp = "Outline Up";
inline constexpr std::string_view kOutlineCopyDown = "Outline Down";
inline constexpr std::string_view kOutlineCopyLeft = "Outline Left";
inline constexpr std::string_view kOutlineCopyRight = "Outline Right";
inline constexpr std::string_view kOutlineShaderMissing =
    "SpriteGroupOutline: the outline shader is not available; no outline is made";

}  // namespace Tarv::Core::RenderTexts
