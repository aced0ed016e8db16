/*
 * Records command buffers, runs them and compares the resulting pixels with bytes worked out on
 * the CPU. Two small shaders are registered during static initialisation and looked up by name in
 * the tests. The first test draws silhouettes into one target, blurs them across into a second and
 * back down into the first, showing that the middle result is rounded to bytes. The second shows
 * which values a command takes when it is recorded and which when it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Material;
using Engine::RenderTexture;
using Engine::Shader;
using Engine::Vector4;
using RenderTests::PixelAt;

std::int32_t Id(const char* name) { return Shader::PropertyToID(name); }

// A test shader of the glow renderer's shape. Pass 0 draws a sprite's alpha as a silhouette,
// its vertices mapped from world positions by the material's `_DrawTransform` (cx, cy, sx,
// sy): clip = (world - c) * s, not by a camera; max blending unites the silhouettes. Pass 1
// blurs `_MainTex` along the global `_BlurDirection`: `_CentreWeight` times the centre plus
// `_TapCount` taps of `_Kernel` (x: offset in texels, y: weight) on either side.
const bool kGlowDeclared = [] {
  // The lambda runs once to initialise the constant, and the test asserts the registration result
  // before it looks the shader up.
  Engine::ShaderDeclaration declaration;
  // `_BlurDirection` is not declared here; its value comes from the global that the buffer sets
  // before each blit.
  declaration.properties = {Engine::ShaderProperty::Texture("_MainTex"),
                            Engine::ShaderProperty::Vector("_DrawTransform", Vector4(0, 0, 1, 1)),
                            Engine::ShaderProperty::VectorArray("_Kernel", 4),
                            Engine::ShaderProperty::Int("_TapCount", 0),
                            Engine::ShaderProperty::Float("_CentreWeight", 1.0f)};
  Engine::ShaderPass draw;
  draw.name = "Draw";
  draw.vertex = [](const Engine::ShaderContext& context) -> Engine::VertexProgram {
    // Matrix and vector are fetched once while the program is built and captured by value, so the
    // inner lambda needs no lookup per vertex.
    return [toWorld = context.ObjectToWorld(),
            transform = context.GetVector(Id("_DrawTransform"))](const Engine::VertexInput& in) {
      const Engine::Vector3 world = toWorld.MultiplyPoint3x4(in.position);
      Engine::Varyings out;
      out.position = Vector4((world.x - transform.x) * transform.z,
                             (world.y - transform.y) * transform.w, 0.0f, 1.0f);
      out.uv = in.uv;
      return out;
    };
  };
  draw.fragment = [](const Engine::ShaderContext& context) {
    return Engine::PerPixel([sprite = context.GetTexture(Id("_MainTex"))](Engine::Fragment& f) {
      const float alpha = sprite.Sample(f.uv).a;
      // Alpha goes into all four channels, so a pixel holds one value four times and the test can
      // compare whole colours with a single byte.
      return Color(alpha, alpha, alpha, alpha);
    });
  };
  draw.blend = Engine::BlendMode::Max;
  Engine::ShaderPass blur;
  blur.name = "Blur";
  blur.fragment = [](const Engine::ShaderContext& context) {
    const Engine::TextureSampler source = context.GetTexture(Id("_MainTex"));
    const Vector4 direction = context.GetVector(Id("_BlurDirection"));
    const std::vector<Vector4> kernel = context.GetVectorArray(Id("_Kernel"));
    // A negative count must become 0 before the cast: as an unsigned size it would be huge, and
    // the minimum would then select the whole kernel. The minimum keeps the loop within the array.
    const auto taps = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, context.GetInt(Id("_TapCount")))), kernel.size());
    const float centre = context.GetFloat(Id("_CentreWeight"));
    const Vector4 texel = source.TexelSize();
    return Engine::PerPixel([=](Engine::Fragment& f) {
      Color sum = source.Sample(f.uv) * centre;
      for (std::size_t i = 0; i < taps; ++i) {
        // Offsets are in texels, so they are scaled to texture coordinates: 2 texels across a 16
        // wide source is 0.125 in u, and the direction's zero component cancels the other axis.
        const Engine::Vector2 step(direction.x * kernel[i].x * texel.x,
                                   direction.y * kernel[i].x * texel.y);
        sum = sum + (source.Sample(f.uv + step) + source.Sample(f.uv - step)) * kernel[i].y;
      }
      return sum;
    });
  };
  // The second blit writes into the target that still holds the silhouettes, so the blur has to
  // overwrite; max blending would keep the old pixels wherever they are brighter.
  blur.blend = Engine::BlendMode::Replace;
  declaration.passes = {draw, blur};
  return Shader::Register("Tests/GlowShape", std::move(declaration));
}();

// `_Tint`, undeclared, so that a global reaches it.
const bool kTintDeclared = [] {
  Engine::ShaderDeclaration declaration;
  Engine::ShaderPass pass;
  pass.blend = Engine::BlendMode::Replace;
  pass.fragment = [](const Engine::ShaderContext& context) {
    return Engine::PerPixel(
        [tint = context.GetColor(Id("_Tint"))](Engine::Fragment&) { return tint; });
  };
  declaration.passes = {pass};
  return Shader::Register("Tests/GlobalTint", std::move(declaration));
}();

class CommandBufferTest : public testing::Test {
 protected:
  std::shared_ptr<RenderTexture> Target(int size) {
    auto target = RenderTexture::Create(size, size);
    // Point sampling makes each blur tap read a single texel, which is what Tap does on the CPU.
    target->SetFilterMode(Engine::FilterMode::Point);
    return target;
  }

  Orlith::Testing::TestWorld world_;
};

// What the blur does to one row or column of bytes, in the shader's float operations.
float Tap(const std::vector<std::uint8_t>& line, int i) {
  // Reads past either end repeat the edge value, as the sampled texture is expected to: in a line
  // of 16, index -2 reads 0 and 17 reads 15.
  const int clamped = std::clamp(i, 0, static_cast<int>(line.size()) - 1);
  return static_cast<float>(line[static_cast<std::size_t>(clamped)]) * (1.0f / 255.0f);
}

// The weights repeat the material's `_CentreWeight` and `_Kernel` and must change with them; 0.4 +
// 2 x 0.2 + 2 x 0.1 is 1, so a flat area keeps its value. The order of the additions also matches
// the shader's, since floats added in another order can differ in the last bit and tip a byte. A
// lone 255 among zeros gives 102 in its own place and 51 beside it.
std::vector<float> BlurLine(const std::vector<std::uint8_t>& line) {
  std::vector<float> out(line.size());
  for (int i = 0; i < static_cast<int>(line.size()); ++i) {
    float sum = Tap(line, i) * 0.4f;
    sum = sum + (Tap(line, i + 1) + Tap(line, i - 1)) * 0.2f;
    sum = sum + (Tap(line, i + 2) + Tap(line, i - 2)) * 0.1f;
    out[static_cast<std::size_t>(i)] = sum;
  }
  return out;
}

// Clamping first keeps the cast within 0 to 255. In the default rounding mode nearbyint takes
// exact halves to the even neighbour, so 12.5 becomes 12, where std::round would give 13.
std::uint8_t Quantise(float value) {
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

TEST_F(CommandBufferTest, ABlurPingPongReadsTheFirstPassesEightBitResult) {
  ASSERT_TRUE(kGlowDeclared);
  constexpr int kSize = 16;
  // A 4 x 4 sprite whose alpha differs texel by texel, drawn twice, overlapping.
  auto sprite = Engine::Texture2D::Create(4, 4, "sprite");
  sprite->SetFilterMode(Engine::FilterMode::Point);
  const std::uint8_t alphas[16] = {37,  200, 90,  255, 13, 180, 66, 121,
                                   250, 7,   143, 99,  77, 230, 18, 160};
  for (int i = 0; i < 16; ++i) sprite->SetPixel(i % 4, i / 4, Color32(255, 255, 255, alphas[i]));
  auto glow = Material::Create(Shader::Find("Tests/GlowShape"));
  glow->SetTexture("_MainTex", sprite.get());
  // Centre 8 and scale 1/8 map 0..16 to clip -1..1, so on the 16 pixel target one world unit is
  // one pixel.
  glow->SetVector("_DrawTransform", Vector4(8.0f, 8.0f, 1.0f / 8.0f, 1.0f / 8.0f));
  glow->SetVectorArray("_Kernel", {Vector4(1, 0.2f, 0, 0), Vector4(2, 0.1f, 0, 0)});
  glow->SetInt("_TapCount", 2);
  glow->SetFloat("_CentreWeight", 0.4f);
  auto quad = RenderTests::Quad(0, 0, 4, 4);
  // The squares cover x 2..5, y 3..6 and x 4..7, y 5..8, sharing four pixels. At (4, 5) the first
  // has alpha 143 and the second 37, so the union keeps 143.
  const std::array<Engine::Vector3, 2> places = {Engine::Vector3(2, 3, 0),
                                                 Engine::Vector3(4, 5, 0)};

  auto first = Target(kSize);
  auto second = Target(kSize);
  Engine::CommandBuffer buffer;
  buffer.SetName("glow");
  buffer.BeginSample("silhouettes");
  buffer.SetRenderTarget(first);
  // Max blending compares with what the target already holds, so it has to start at zero, like the
  // CPU grid below.
  buffer.ClearRenderTarget(true, true, Color::Clear());
  for (const Engine::Vector3& place : places) {
    buffer.DrawMesh(quad, Engine::Matrix4x4::Translate(place), glow, 0, 0);
  }
  buffer.EndSample("silhouettes");
  // The direction is set by a recorded command, so each blit sees the value placed before it.
  // Setting it directly on Shader while recording would leave both blits with the last one.
  buffer.SetGlobalVector("_BlurDirection", Vector4(1, 0, 0, 0));
  buffer.Blit(first.get(), second, glow, 1);
  buffer.SetGlobalVector("_BlurDirection", Vector4(0, 1, 0, 0));
  buffer.Blit(second.get(), first, glow, 1);
  Engine::Graphics::ExecuteCommandBuffer(buffer);
  const std::vector<Color32> result = RenderTests::ReadBack(first);

  // The same on the CPU: the silhouettes' union, then each pass rounded to bytes.
  std::vector<std::vector<std::uint8_t>> silhouette(kSize, std::vector<std::uint8_t>(kSize, 0));
  for (const Engine::Vector3& place : places) {
    for (int i = 0; i < 16; ++i) {
      // Rows come first: the grid is indexed [y][x], and i / 4 and i % 4 are the sprite's row and
      // column.
      auto& cell = silhouette[static_cast<std::size_t>(place.y) + i / 4]
                             [static_cast<std::size_t>(place.x) + i % 4];
      cell = std::max(cell, alphas[i]);
    }
  }
  std::vector<std::vector<std::uint8_t>> across(kSize, std::vector<std::uint8_t>(kSize));
  // The unrounded floats are kept beside the bytes only to work out what a float middle target
  // would have given.
  std::vector<std::vector<float>> acrossExact(kSize);
  for (int y = 0; y < kSize; ++y) {
    acrossExact[y] = BlurLine(silhouette[y]);
    for (int x = 0; x < kSize; ++x) across[y][x] = Quantise(acrossExact[y][x]);
  }
  int differsFromUnroundedMiddle = 0;
  for (int x = 0; x < kSize; ++x) {
    // BlurLine takes one contiguous line, so each column is copied out of the rounded rows first.
    std::vector<std::uint8_t> column(kSize);
    for (int y = 0; y < kSize; ++y) column[y] = across[y][x];
    const std::vector<float> down = BlurLine(column);
    for (int y = 0; y < kSize; ++y) {
      const std::uint8_t expected = Quantise(down[y]);
      EXPECT_EQ(PixelAt(result, kSize, x, y), Color32(expected, expected, expected, expected))
          << "pixel (" << x << ", " << y << ")";
      // Had the second pass read the first's floats, this pixel would differ.
      float exact = acrossExact[std::clamp(y, 0, kSize - 1)][x] * 0.4f;
      const auto at = [&](int row) { return acrossExact[std::clamp(row, 0, kSize - 1)][x]; };
      exact = exact + (at(y + 1) + at(y - 1)) * 0.2f;
      exact = exact + (at(y + 2) + at(y - 2)) * 0.1f;
      differsFromUnroundedMiddle += Quantise(exact) != expected ? 1 : 0;
    }
  }
  // If no pixel differed, the comparisons above would pass with a float middle target too and
  // prove nothing about the rounding.
  EXPECT_GT(differsFromUnroundedMiddle, 0);
}

TEST_F(CommandBufferTest, CommandsReadGlobalsAndReferencesWhenTheyRunAndKeepBlocksAsRecorded) {
  ASSERT_TRUE(kTintDeclared);
  auto material = Material::Create(Shader::Find("Tests/GlobalTint"));
  auto target = Target(2);
  // The quad is one pixel wide and two high, so each draw fills one column of the 2 x 2 target.
  auto quad = RenderTests::Quad(0, 0, 1, 2);
  Engine::MaterialPropertyBlock block;
  block.SetColor("_Tint", Color::Red());

  Engine::CommandBuffer buffer;
  buffer.SetRenderTarget(target);
  buffer.SetGlobalVector("_Tint", Vector4(0, 1, 0, 1));
  buffer.DrawMesh(quad, RenderTests::PixelsToClip(2, 2), material, 0, 0);  // reads the global
  // The translation is applied before the mapping to clip space, so it moves the quad by one
  // pixel, into column 1.
  buffer.DrawMesh(quad, RenderTests::PixelsToClip(2, 2) * Engine::Matrix4x4::Translate({1, 0, 0}),
                  material, 0, 0, &block);
  block.SetColor("_Tint", Color::Blue());                 // after recording: not what the draw uses
  Shader::SetGlobalVector("_Tint", Vector4(1, 1, 1, 1));  // replaced when the buffer runs
  // With no active target beforehand, the check after execution shows that the buffer's own
  // SetRenderTarget does not stay in force.
  Engine::RenderTexture::SetActive(nullptr);
  Engine::Graphics::ExecuteCommandBuffer(buffer);
  EXPECT_FALSE(Engine::RenderTexture::Active().IsAssigned());
  // A global set by the buffer does stay after it has run.
  EXPECT_EQ(Shader::GetGlobalVector("_Tint"), Vector4(0, 1, 0, 1));
  const std::vector<Color32> pixels = RenderTests::ReadBack(target);
  EXPECT_EQ(PixelAt(pixels, 2, 0, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(PixelAt(pixels, 2, 1, 1), Color32(255, 0, 0, 255));

  // A mesh destroyed before the buffer runs is passed over with a warning.
  RenderTests::Clear(target, Color::Clear());
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Mesh>(quad));
  Engine::Graphics::ExecuteCommandBuffer(buffer);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "DrawMesh of a destroyed mesh skipped"));
  EXPECT_EQ(RenderTests::ReadBack(target), std::vector<Color32>(4, Color32(0, 0, 0, 0)));

  // One target, one global and two draws: running the buffer twice has not consumed its commands;
  // only Clear empties it.
  EXPECT_EQ(buffer.Commands().size(), 4u);
  buffer.Clear();
  EXPECT_TRUE(buffer.Commands().empty());
  // Bad arguments throw at the recording call itself, before anything is executed.
  EXPECT_THROW(buffer.DrawMesh(nullptr, Engine::Matrix4x4::Identity(), material),
               Engine::ArgumentNullError);
  EXPECT_THROW(
      buffer.DrawMesh(RenderTests::Quad(0, 0, 1, 1), Engine::Matrix4x4::Identity(), material, 1),
      Engine::ArgumentOutOfRangeError);
}

}  // namespace
