#include "engine/render/raster/Draw.h"

#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/raster/Damage.h"
#include "engine/render/raster/Rasterizer.h"
#include "engine/render/raster/Recording.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Time.h"

namespace Engine::Raster {
namespace {

Vector4 TimeVector(float t) { return {t / 20.0f, t, t * 2.0f, t * 3.0f}; }

void CheckIndices(const DrawRequest& request) {
  if (request.indices.size() % 3 != 0) {
    throw ArgumentError(std::string(request.what) + ": " + std::to_string(request.indices.size()) +
                        " indices do not make whole triangles");
  }
  const auto count = static_cast<std::int64_t>(request.vertices.size());
  for (std::size_t i = 0; i < request.indices.size(); ++i) {
    const std::int32_t index = request.indices[i];
    if (index < 0 || index >= count) {
      throw ArgumentError(std::string(request.what) + ": index " + std::to_string(index) + " (at " +
                          std::to_string(i) + ") is outside the " + std::to_string(count) +
                          " vertices");
    }
  }
}

}  // namespace

void SetEngineGlobals(const Target& target) {
  static const std::int32_t time = Shader::PropertyToID(BuiltinShaders::kTime);
  static const std::int32_t unscaled = Shader::PropertyToID(BuiltinShaders::kUnscaledTime);
  static const std::int32_t screen = Shader::PropertyToID(BuiltinShaders::kScreenParams);
  // The engine's own values for this draw, not a change of the scene: the redraw compares
  // what draws read of them.
  const SceneChanges::Quiet quiet;
  // Every draw of a frame sets the same values: one already held, bit for bit, is left.
  const auto set = [](std::int32_t id, const Vector4& value) {
    const ShaderPropertySheet::Value* held = Shader::Globals().Find(id);
    const Vector4* vector = held != nullptr ? std::get_if<Vector4>(held) : nullptr;
    if (vector != nullptr && std::memcmp(vector, &value, sizeof value) == 0) return;
    Shader::SetGlobalVector(id, value);
  };
  set(time, TimeVector(Time::ScaledTime()));
  set(unscaled, TimeVector(Time::UnscaledTime()));
  const auto w = static_cast<float>(target.Width());
  const auto h = static_cast<float>(target.Height());
  set(screen, Vector4(w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h));
}

void Draw(Target& target, const DrawRequest& request) {
  if (request.material == nullptr)
    throw ArgumentNullError(std::string(request.what) + ": no material");
  const Material& material = *request.material;
  const Shader& shader = material.DrawingShader();
  if (request.pass < -1 || request.pass >= shader.PassCount()) {
    throw ArgumentOutOfRangeError(
        std::string(request.what) + ": pass " + std::to_string(request.pass) + " is outside -1.." +
        std::to_string(shader.PassCount() - 1) + " of shader '" + shader.Name() + "'");
  }
  CheckIndices(request);
  target.Touch();
  const bool recording = IsRecording(target);
  const bool tracked = recording && IsTrackedFrame(target);
  if (!recording) SettleRecordings();
  SetEngineGlobals(target);

  ShaderContext::Sources sources;
  sources.shader = &shader;
  sources.block = request.block;
  sources.material = &material.Properties();
  sources.globals = &Shader::Globals();
  sources.keywords = &material.ShaderKeywords();
  sources.objectToWorld = request.objectToWorld;
  sources.viewProjection = request.viewProjection;
  sources.targetSize = {target.Width(), target.Height()};
  const ShaderContext context(sources);

  PixelRect clip = target.Bounds().Intersect(PixelRect::Covering(request.viewport));
  if (request.scissor) clip = clip.Intersect(*request.scissor);
  if (clip.IsEmpty() || request.indices.empty()) return;

  const std::int32_t first = request.pass < 0 ? 0 : request.pass;
  const std::int32_t last = request.pass < 0 ? shader.PassCount() - 1 : request.pass;
  // A screen frame's vertices are made on the render threads before its list is drawn.
  VaryingsList transformed(tracked ? 0 : request.vertices.size());
  for (std::int32_t index = first; index <= last; ++index) {
    const ShaderPass& pass = shader.Pass(index);
    ReadLog log;
    const ReadLogScope logging(tracked ? &log : nullptr);
    VertexProgram vertex = pass.vertex(context);
    RasterState state;
    state.blend = pass.blend;
    state.mask = request.mask.value_or(pass.mask);
    state.colorWrite = pass.colorWrite;
    state.viewport = request.viewport;
    state.clip = clip;
    if (tracked) {
      FragmentProgram fragment = pass.fragment(context);
      // Everything else that decides the pixels: the pass, the matrices the programs may
      // have kept, the states and the clip; the vertices as the vertex stage leaves them and
      // the indices are added where the stage runs.
      Digest& digest = log.digest;
      digest.AddValue(shader.GetInstanceID());
      digest.AddValue(index);
      digest.AddValue(sources.objectToWorld);
      digest.AddValue(sources.viewProjection);
      digest.AddValue(sources.targetSize);
      digest.AddValue(static_cast<std::int32_t>(state.blend));
      digest.AddValue(static_cast<std::int32_t>(state.mask.compare));
      digest.AddValue(state.mask.reference);
      digest.AddValue(state.mask.readMask);
      digest.AddValue(state.mask.writeMask);
      digest.AddValue(static_cast<std::int32_t>(state.mask.operation));
      digest.AddValue(state.colorWrite);
      digest.AddValue(state.viewport);
      digest.AddValue(state.clip);
      if (!vertex) throw std::bad_function_call();  // as running it here would
      RecordTrackedDraw(target, state, std::move(vertex), request.vertices, request.indices,
                        std::move(fragment), log);
      continue;
    }
    // Each vertex is made in its place: the program's result is the element itself, where
    // an assignment would go through a temporary whose wide reloads wait on the program's
    // narrow stores (a store-forwarding stall a vertex, most of this loop's time).
    static_assert(std::is_trivially_destructible_v<Varyings>);
    for (std::size_t i = 0; i < request.vertices.size(); ++i) {
      ::new (static_cast<void*>(&transformed[i])) Varyings(vertex(request.vertices[i]));
    }
    if (recording) {
      RecordDraw(target, state, transformed, request.indices, pass.fragment(context));
    } else {
      DrawTriangles(target, state, transformed, request.indices, pass.fragment(context));
    }
  }
}

}  // namespace Engine::Raster
