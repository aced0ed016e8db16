#pragma once
// Helpers of the game shaders' pixel tests: a small texture drawn by pixel rule, a material's
// quad drawn over a whole render texture of the texture's size (so every pixel centre reads
// one texel centre), and byte comparisons with the renderer's one-step rounding allowed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Math/Color32.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace KitShaderTests {

using Rule = std::function<Engine::Color32(int x, int y)>;

inline std::shared_ptr<Engine::Texture2D> MakeTexture(int width, int height, const Rule& rule) {
  auto texture = Engine::Texture2D::Create(width, height, "test art");
  std::vector<Engine::Color32> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(rule(x, y));
  }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return texture;
}

// `colour` inside the texels [lo, hi) on both axes, clear around it.
inline std::shared_ptr<Engine::Texture2D> PaddedSquare(int size, int lo, int hi,
                                                       Engine::Color32 colour) {
  return MakeTexture(size, size, [=](int x, int y) {
    return x >= lo && x < hi && y >= lo && y < hi ? colour : Engine::Color32(0, 0, 0, 0);
  });
}

inline std::shared_ptr<Engine::Texture2D> Solid(int size, Engine::Color32 colour) {
  return MakeTexture(size, size, [=](int, int) { return colour; });
}

// The material's quad (uv 0..1, vertex colour `vertex`) over a cleared target of the
// texture's size, read back. The passes blend by alpha, so over the clear target a pixel's
// colour reads multiplied by its alpha: expectations go through OverClear.
struct Drawn {
  std::vector<Engine::Color32> pixels;
  int width = 0;
  Engine::Color32 At(int x, int y) const { return RenderTests::PixelAt(pixels, width, x, y); }
};

inline Drawn Draw(const std::shared_ptr<Engine::Material>& material,
                  const std::shared_ptr<Engine::Texture2D>& texture,
                  Engine::Color vertex = Engine::Color::White(),
                  const Engine::MaterialPropertyBlock* block = nullptr,
                  Engine::Color background = Engine::Color::Clear()) {
  material->SetTexture(Engine::BuiltinShaders::kMainTex, Engine::Ref<Engine::Texture>(texture.get()));
  auto target = Engine::RenderTexture::Create(texture->Width(), texture->Height(), 0);
  RenderTests::Clear(target, background);
  RenderTests::DrawPixels(
      target,
      RenderTests::Quad(0, 0, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height()), vertex),
      material, -1, block);
  return {RenderTests::ReadBack(target), texture->Width()};
}

// Every texel of level 0, bottom row first.
inline std::vector<Engine::Color32> Texels(const Engine::Texture2D& texture) {
  return texture.GetPixels32();
}

inline std::string Show(Engine::Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

// Each channel within `tolerance` of the expected byte.
inline testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected,
                                     int tolerance = 1) {
  const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                    actual.a - expected.a};
  for (int v : d) {
    if (std::abs(v) > tolerance) {
      return testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
    }
  }
  return testing::AssertionSuccess();
}

// A float in 0..1 as the byte the renderer writes (round to nearest).
inline std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
}

// What a shader's straight colour leaves on a clear target under alpha blending.
inline Engine::Color32 OverClear(Engine::Color32 straight) {
  const float a = straight.a / 255.0f;
  return {Byte(straight.r / 255.0f * a), Byte(straight.g / 255.0f * a),
          Byte(straight.b / 255.0f * a), straight.a};
}
inline std::vector<Engine::Color32> OverClear(std::vector<Engine::Color32> straight) {
  for (Engine::Color32& c : straight) c = OverClear(c);
  return straight;
}

// Every pixel within one step of the art drawn as it is (over clear).
inline testing::AssertionResult DrawnAsItIs(const Drawn& drawn,
                                            const std::vector<Engine::Color32>& texels) {
  const std::vector<Engine::Color32> expected = OverClear(texels);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    testing::AssertionResult near = Near(drawn.pixels[i], expected[i]);
    if (!near) return near << " at pixel " << i;
  }
  return testing::AssertionSuccess();
}

}  // namespace KitShaderTests
