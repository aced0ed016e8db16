#pragma once
// Raster::Draw: one draw of a mesh with a material into a target: the passes' vertex stages
// run over the vertices, their fragment stages over the covered pixels, with the property
// lookup of ShaderContext (block, material, globals, shader defaults). The entry point of
// blits, command buffers and the camera and screen passes.
// DrawRecording: while one is open on a target, Draw runs the vertex stages and builds the
// fragment programs at once (reading materials, blocks and globals in order) but leaves the
// pixels for the scope's end, which draws the whole list in bands of rows on the render
// threads (raster/ThreadPool.h), each band every draw clipped to its rows: the bytes of
// drawing one by one on one thread. In a screen frame (raster/FrameDamage.h) the vertex
// programs, built at once, run later too, on the render threads over a copy of the
// vertices: a vertex program keeps what it reads of the context when it is built.
// Owned by: Draw is stateless (it sets the engine's globals before drawing); a DrawRecording
// by the scope that opened it. Thread: main thread.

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

// Records the target's draws and fills until its end, then draws them in bands. Scopes nest
// (the outermost end draws); a target below kBandedPixels (raster/Recording.h), or one
// render thread, draws at once instead. Reading or writing any target's pixels meanwhile
// (ReadPixels, blits, copies, captures) first draws what is recorded.
class DrawRecording {
 public:
  explicit DrawRecording(Target& target);
  // A fragment program that throws while the bands are drawn is logged here; the rest of the
  // list is drawn.
  ~DrawRecording();
  DrawRecording(const DrawRecording&) = delete;
  DrawRecording& operator=(const DrawRecording&) = delete;

 private:
  std::uint64_t id_ = 0;  // 0: the target draws at once
};

// Sets the globals the engine keeps for shaders: the time now and the target's size.
void SetEngineGlobals(const Target& target);

}  // namespace Engine::Raster
