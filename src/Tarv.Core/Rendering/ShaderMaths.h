#pragma once
// The small colour and sampling steps the game's shader programs share: straight-alpha
// layering, grey, contrast, and the 17-tap ring that dilates or softens a sprite's alpha.
// Every step is a plain function of its arguments, so a program that uses them still reads
// nothing but what it captured (programs run on several rows at once).
// Owned by: nothing (free functions). Thread: any.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector4.h"

namespace Tarv::Core::ShaderMaths {

inline constexpr float kTwoPi = 6.28318531f;

// A declaration takes names as strings; the names headers hold views.
inline std::string Name(std::string_view text) { return std::string(text); }

// The sprite's texture, the one texture property every program here declares.
inline Engine::ShaderProperty MainTex() {
  return Engine::ShaderProperty::Texture(Name(Engine::BuiltinShaders::kMainTex));
}

// The id of the sprite's texture, the one texture property every program here samples.
inline std::int32_t MainTexId() {
  static const std::int32_t id = Engine::Shader::PropertyToID(Engine::BuiltinShaders::kMainTex);
  return id;
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Engine::Color LerpRgb(Engine::Color a, Engine::Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), a.a};
}
inline Engine::Color WithAlpha(Engine::Color colour, float alpha) {
  return {colour.r, colour.g, colour.b, alpha};
}

// Rec. 601 luma.
inline float Luma(Engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Straight-alpha "top over bottom": what alpha blending the two in turn onto a clear target
// would leave, so a program can stack layers in one pass.
// Nothing below, or an opaque top, answers the top as it is.
inline Engine::Color Over(Engine::Color top, Engine::Color bottom) {
  if (bottom.a <= 0.0f || top.a >= 1.0f) return top;
  const float below = bottom.a * (1.0f - top.a);
  const float a = top.a + below;
  if (a <= 0.0f) return Engine::Color::Clear();
  return {(top.r * top.a + bottom.r * below) / a, (top.g * top.a + bottom.g * below) / a,
          (top.b * top.a + bottom.b * below) / a, a};
}

// The ring: the centre, then eight directions (every 45 degrees) at half and at full length,
// each direction d mapped to d.x * axisA + d.y * axisB (an ellipse with those semi-axes).
// Dilation takes the largest alpha of the 17 samples, softening their mean.
inline constexpr std::size_t kRingTaps = 17;
inline std::array<Engine::Vector2, kRingTaps> RingOffsets(Engine::Vector2 axisA,
                                                          Engine::Vector2 axisB) {
  constexpr float kDiagonal = 0.70710678f;
  const Engine::Vector2 directions[8] = {{1, 0},           {kDiagonal, kDiagonal},
                                         {0, 1},           {-kDiagonal, kDiagonal},
                                         {-1, 0},          {-kDiagonal, -kDiagonal},
                                         {0, -1},          {kDiagonal, -kDiagonal}};
  std::array<Engine::Vector2, kRingTaps> offsets{};
  offsets[0] = {0.0f, 0.0f};
  for (std::size_t i = 0; i < 8; ++i) {
    const Engine::Vector2 d = directions[i];
    const Engine::Vector2 full = {d.x * axisA.x + d.y * axisB.x, d.x * axisA.y + d.y * axisB.y};
    offsets[1 + i] = {full.x * 0.5f, full.y * 0.5f};
    offsets[9 + i] = full;
  }
  return offsets;
}
// The axis-aligned ellipse of radii (rx, ry).
inline std::array<Engine::Vector2, kRingTaps> RingOffsets(Engine::Vector2 radius) {
  return RingOffsets({radius.x, 0.0f}, {0.0f, radius.y});
}

// `alphaAt(uv)` answers one sample's alpha.
template <class AlphaAt>
float DilatedAlpha(const AlphaAt& alphaAt, Engine::Vector2 uv,
                   const std::array<Engine::Vector2, kRingTaps>& offsets) {
  float best = 0.0f;
  for (const Engine::Vector2& o : offsets) best = std::max(best, alphaAt({uv.x + o.x, uv.y + o.y}));
  return best;
}
template <class AlphaAt>
float SoftenedAlpha(const AlphaAt& alphaAt, Engine::Vector2 uv,
                    const std::array<Engine::Vector2, kRingTaps>& offsets) {
  float sum = 0.0f;
  for (const Engine::Vector2& o : offsets) sum += alphaAt({uv.x + o.x, uv.y + o.y});
  return sum / static_cast<float>(kRingTaps);
}

// A sampler's alpha, and 0 outside the uv rectangle (xMin, yMin, xMax, yMax): what a mesh
// grown beyond its sprite reads there, rather than the clamped edge texels.
inline float AlphaInside(const Engine::TextureSampler& sampler, Engine::Vector2 uv,
                         Engine::Vector4 rect) {
  if (uv.x < rect.x || uv.y < rect.y || uv.x > rect.z || uv.y > rect.w) return 0.0f;
  return sampler.Sample(uv).a;
}
inline Engine::Color SampleInside(const Engine::TextureSampler& sampler, Engine::Vector2 uv,
                                  Engine::Vector4 rect) {
  if (uv.x < rect.x || uv.y < rect.y || uv.x > rect.z || uv.y > rect.w) {
    return Engine::Color::Clear();
  }
  return sampler.Sample(uv);
}

}  // namespace Tarv::Core::ShaderMaths
