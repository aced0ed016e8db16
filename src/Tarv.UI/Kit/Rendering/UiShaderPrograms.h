#pragma once
// Pieces the unit's shader programs share: the base looks they build on and small maths.
// Only the files beside it include this; the widgets find the shaders by name.
// Owned by: stateless functions. Thread: the programs' drawing threads (pure functions).

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::UI::ShaderPrograms {

inline std::int32_t Id(std::string_view name) { return Engine::Shader::PropertyToID(name); }

inline float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The texel at the fragment's uv times its vertex colour times tint: the engine's default
// sprite look (tint `_Color`) and, with a white tint, the default UI look.
inline Engine::Color BaseLook(const Engine::TextureSampler& texture, Engine::Color tint,
                              const Engine::Fragment& fragment) {
  return texture.Sample(fragment.uv) * (fragment.color * tint);
}

// As the engine's UI looks do: a fragment of alpha 0 is discarded rather than drawn clear, so
// that a mask drawn with the look marks only what shows.
inline Engine::Color DiscardIfClear(Engine::Fragment& fragment, Engine::Color colour) {
  if (colour.a <= 0.0f) fragment.discard = true;
  return colour;
}

// Straight colour `over` laid on straight colour `under` (the alpha blend, in floats).
inline Engine::Color Over(Engine::Color over, Engine::Color under) {
  const float alpha = over.a + under.a * (1.0f - over.a);
  if (alpha <= 0.0f) return Engine::Color::Clear();
  const float underWeight = under.a * (1.0f - over.a);
  return {(over.r * over.a + under.r * underWeight) / alpha,
          (over.g * over.a + under.g * underWeight) / alpha,
          (over.b * over.a + under.b * underWeight) / alpha, alpha};
}

// The engine's default vertex stage (object space through ObjectToWorld and ViewProjection)
// that also hands on custom.xy = the vertex's point in the viewport (0..1 across the area clip
// space maps onto), the space the clip planes are written in.
Engine::VertexStage ViewportVertexStage();

}  // namespace Tarv::UI::ShaderPrograms
