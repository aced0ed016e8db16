#pragma once
// Raster::Draw: one draw of a mesh with a material into a target: the passes' vertex stages
// run over the vertices, their fragment stages over the covered pixels, with the property
// lookup of ShaderContext (block, material, globals, shader defaults). The entry point of
// blits, command buffers and the camera and screen passes.
// Owned by: stateless (it sets the engine's globals before drawing). Thread: main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/raster/Target.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"

namespace Engine::Raster {

struct DrawRequest {
  const Material* material = nullptr;
  // -1: every pass of the shader, in order.
  std::int32_t pass = -1;
  const ShaderPropertySheet* block = nullptr;
  Matrix4x4 objectToWorld = Matrix4x4::Identity();
  Matrix4x4 viewProjection = Matrix4x4::Identity();
  std::span<const VertexInput> vertices;
  std::span<const std::int32_t> indices;
  // In target pixels; clip space -1..1 maps onto it and nothing outside it is drawn.
  Rect viewport;
  std::optional<PixelRect> scissor;
  // Replaces the passes' own mask state (UI masks, sprite mask interaction).
  std::optional<MaskState> mask;
  // Names the draw in errors ("CommandBuffer 'glow': DrawMesh 'quad'").
  std::string_view what = "draw";
};

// ArgumentError when the index count is not a multiple of 3 or an index lies outside the
// vertices, ArgumentOutOfRangeError for a pass the shader does not have; nothing is drawn
// then. ArgumentNullError without a material.
void Draw(Target& target, const DrawRequest& request);

// Sets the globals the engine keeps for shaders: the time now and the target's size.
void SetEngineGlobals(const Target& target);

}  // namespace Engine::Raster
