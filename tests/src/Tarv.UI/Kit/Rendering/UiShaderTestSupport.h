#pragma once
// Helpers of the unit's shader tests: a material of a named shader, quads in target pixels
// drawn straight through the rasteriser (where a test needs uv2 or a mask state, which meshes
// and command buffers do not carry), and byte comparisons with a tolerance of one step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/Target.h"
#include "engine/scene/Math/Color32.h"

namespace UiShaderTests {

inline std::shared_ptr<Engine::Material> MaterialOf(std::string_view shader) {
  Engine::Ref<Engine::Shader> found = Engine::Shader::Find(shader);
  EXPECT_TRUE(found.IsAssigned()) << shader;
  return Engine::Material::Create(found);
}

// A quad from (x0, y0) to (x1, y1) in target pixels, uv 0..1 across it, uv2 as given.
struct PixelQuad {
  float x0, y0, x1, y1;
  Engine::Color colour = Engine::Color::White();
  Engine::Vector2 uv2Min{0.0f, 0.0f};
  Engine::Vector2 uv2Max{1.0f, 1.0f};
};

// Draws the quads with every pass of the material, the viewport the whole target.
inline void DrawQuads(Engine::Raster::Target& target, const Engine::Material& material,
                      const std::vector<PixelQuad>& quads,
                      std::optional<Engine::MaskState> mask = std::nullopt) {
  std::vector<Engine::VertexInput> vertices;
  std::vector<std::int32_t> indices;
  const float w = static_cast<float>(target.Width());
  const float h = static_cast<float>(target.Height());
  const auto clipX = [w](float x) { return x / w * 2.0f - 1.0f; };
  const auto clipY = [h](float y) { return y / h * 2.0f - 1.0f; };
  for (const PixelQuad& q : quads) {
    const auto first = static_cast<std::int32_t>(vertices.size());
    vertices.push_back({{clipX(q.x0), clipY(q.y0), 0}, q.colour, {0, 0}, {q.uv2Min.x, q.uv2Min.y}});
    vertices.push_back({{clipX(q.x1), clipY(q.y0), 0}, q.colour, {1, 0}, {q.uv2Max.x, q.uv2Min.y}});
    vertices.push_back({{clipX(q.x1), clipY(q.y1), 0}, q.colour, {1, 1}, {q.uv2Max.x, q.uv2Max.y}});
    vertices.push_back({{clipX(q.x0), clipY(q.y1), 0}, q.colour, {0, 1}, {q.uv2Min.x, q.uv2Max.y}});
    for (const std::int32_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
  }
  Engine::Raster::DrawRequest request;
  request.material = &material;
  request.vertices = vertices;
  request.indices = indices;
  request.viewport = Engine::Rect(0.0f, 0.0f, w, h);
  request.mask = mask;
  request.what = "ui shader test";
  Engine::Raster::Draw(target, request);
}

inline std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline Engine::Color32 Bytes(Engine::Color c) {
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Whether two pixels differ by at most one step in every channel (interpolated coordinates
// may land either side of a rounding boundary).
inline testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected) {
  const auto close = [](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) <= 1; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within one step of " << expected;
}

}  // namespace UiShaderTests
