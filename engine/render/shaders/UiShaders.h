#pragma once
// The property names of the UI's built-in shaders (UI/Default, UI/Text and the stencil-only
// pass of masks), set per draw by the canvas renderer (engine/ui/CanvasRendering.cpp) in the
// draw's property block. docs/render.md ("Canvases") describes how they are used.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Engine::UiShaders {

// Writes only the mask: the stencil of a mask whose graphic is hidden, and every pop.
inline constexpr std::string_view kStencilOnly = "Hidden/UI/StencilOnly";

// Above 0: fragments whose position in the root canvas's local space lies outside
// `_UIClipRect` are discarded. The canvas renderer sets it only where a scissor cannot give
// the clip exactly (a turned world canvas).
inline constexpr std::string_view kUseClipRect = "_UIUseClipRect";
// (xMin, yMin, xMax, yMax) in the root canvas's local space; minimum edges in, maximum out.
inline constexpr std::string_view kClipRect = "_UIClipRect";
// The mesh's object space to the root canvas's local space.
inline constexpr std::string_view kClipMatrix = "_UIClipMatrix";
// Stencil-only draws: above 0, fragments of alpha 0 leave the mask alone (a mask's shape);
// 0, the whole mesh is written (a pop clears every bit its push could have set).
inline constexpr std::string_view kStencilShape = "_UIStencilShape";

// The ids of `_MainTex` and of the properties above, interned on first use (stable for the
// program's life): what the programs and the canvas renderer look them up by.
struct PropertyIds {
  std::int32_t mainTex;
  std::int32_t useClipRect;
  std::int32_t clipRect;
  std::int32_t clipMatrix;
  std::int32_t stencilShape;
};
const PropertyIds& Ids();

}  // namespace Engine::UiShaders
