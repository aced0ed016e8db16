#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Rendering/UiShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector4;
using RenderTests::PixelAt;
using UiShaderTests::Byte;
using UiShaderTests::MaterialOf;
using UiShaderTests::Near;

constexpr int kSize = 16;
const Color32 kClear(0, 0, 0, 0);

class UiShadersTest : public testing::Test {
 protected:
  std::shared_ptr<Engine::RenderTexture> Target(int width, int height = kSize) {
    auto target = Engine::RenderTexture::Create(width, height);
    target->SetFilterMode(Engine::FilterMode::Point);
    return target;
  }

  Orlith::Testing::TestWorld world_;
};

// ---- Clip shaders ----

struct ClipCase {
  std::string_view shader;
  Color vertexColour;
  Color32 drawn;  // what a kept pixel shows over transparent black
};

TEST_F(UiShadersTest, ClipShadersDrawTheirBaseLookAndDiscardWhatLiesOutsideThePlanes) {
  const ClipCase cases[] = {
      {Tarv::UI::kClipShaderOne, Color(1.0f, 0.6f, 0.2f, 1.0f), Color32(255, 153, 51, 255)},
      {Tarv::UI::kClipShaderTwo, Color(1.0f, 0.6f, 0.2f, 1.0f), Color32(255, 153, 51, 255)},
      // Additive weighs the colour by its alpha, then adds it to the target.
      {Tarv::UI::kClipShaderThree, Color(1.0f, 0.6f, 0.2f, 0.8f), Color32(204, 122, 41, 204)},
  };
  // The viewport's part u in [0.25, 0.75], v in [0.5, 1]: columns 4..11, rows 8..15.
  const Vector4 planes[4] = {Vector4(1, 0, -0.25f, 0), Vector4(-1, 0, 0.75f, 0),
                             Vector4(0, 1, -0.5f, 0), Vector4(0, -1, 1, 0)};
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(std::string(c.shader));
    auto material = MaterialOf(c.shader);
    for (int i = 0; i < 4; ++i) {
      const std::string name = "_ClipPlane" + std::to_string(i);
      EXPECT_TRUE(material->Shader()->HasProperty(name));
      material->SetVector(name, planes[i]);
    }
    auto target = Target(kSize);
    for (const float clipSwitch : {1.0f, 0.0f}) {
      RenderTests::Clear(target, Color::Clear());
      material->SetFloat(Tarv::UI::kClipSwitchProperty, clipSwitch);
      RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, kSize, kSize, c.vertexColour),
                              material);
      const std::vector<Color32> pixels = RenderTests::ReadBack(target);
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          const bool kept = clipSwitch == 0.0f || (x >= 4 && x < 12 && y >= 8);
          EXPECT_EQ(PixelAt(pixels, kSize, x, y), kept ? c.drawn : kClear)
              << "switch " << clipSwitch << ", pixel (" << x << ", " << y << ")";
        }
      }
    }
    // The planes of an empty viewport put every point outside.
    for (int i = 0; i < 4; ++i) {
      material->SetVector("_ClipPlane" + std::to_string(i), Vector4(0, 0, -1, 0));
    }
    material->SetFloat(Tarv::UI::kClipSwitchProperty, 1.0f);
    RenderTests::Clear(target, Color::Clear());
    RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, kSize, kSize, c.vertexColour),
                            material);
    EXPECT_EQ(RenderTests::ReadBack(target), std::vector<Color32>(kSize * kSize, kClear));
  }
}

TEST_F(UiShadersTest, ClipPlanesComeFromAPropertyBlockAsTheHostWritesThem) {
  auto material = MaterialOf(Tarv::UI::kClipShaderOne);
  material->SetColor(Tarv::UI::kColorProperty, Color(0, 1, 0, 1));
  Engine::MaterialPropertyBlock block;
  block.SetFloat(Tarv::UI::kClipSwitchProperty, 1.0f);
  block.SetVector(Tarv::UI::kClipPlane0Property, Vector4(-1, 0, 0.5f, 0));  // u <= 0.5
  auto target = Target(kSize);
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, kSize, kSize), material, -1, &block);
  const std::vector<Color32> pixels = RenderTests::ReadBack(target);
  EXPECT_EQ(PixelAt(pixels, kSize, 7, 3), Color32(0, 255, 0, 255));
  EXPECT_EQ(PixelAt(pixels, kSize, 8, 3), kClear);
}

// ---- Greyed ----

TEST_F(UiShadersTest, TheGreyAmountDesaturatesAndDarkensTheImage) {
  auto texture = Engine::Texture2D::Create(1, 1, "icon");
  texture->SetPixel(0, 0, Color32(255, 102, 51, 255));  // (1, 0.4, 0.2)
  texture->Apply();
  auto material = MaterialOf(Tarv::UI::kGreyShader);
  material->SetTexture(Tarv::UI::kGreyTextureProperty, texture.get());
  const float luma = 1.0f * 0.299f + 0.4f * 0.587f + 0.2f * 0.114f;
  struct Case {
    float amount;
    Color32 expected;
  };
  const auto greyed = [luma](float channel, float amount) {
    return Byte((channel * (1.0f - amount) + luma * amount) * (1.0f - 0.5f * amount));
  };
  const Case cases[] = {
      {0.0f, Color32(255, 102, 51, 255)},
      {0.75f, Color32(greyed(1.0f, 0.75f), greyed(0.4f, 0.75f), greyed(0.2f, 0.75f), 255)},
      {0.9f, Color32(greyed(1.0f, 0.9f), greyed(0.4f, 0.9f), greyed(0.2f, 0.9f), 255)},
      {1.0f, Color32(Byte(luma * 0.5f), Byte(luma * 0.5f), Byte(luma * 0.5f), 255)},
  };
  auto target = Target(2, 2);
  for (const Case& c : cases) {
    material->SetFloat(Tarv::UI::kGreyAmountProperty, c.amount);
    RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 2, 2), material);
    EXPECT_TRUE(Near(PixelAt(RenderTests::ReadBack(target), 2, 1, 1), c.expected))
        << "amount " << c.amount;
  }
  // More grey is never brighter: 0.9 is darker than 0.75 in every channel.
  EXPECT_LT(cases[2].expected.r, cases[1].expected.r);
  // The vertex colour (the image's colour and the canvas alphas) still applies, alpha kept.
  material->SetFloat(Tarv::UI::kGreyAmountProperty, 0.0f);
  RenderTests::Clear(target, Color::Black());
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 2, 2, Color(1, 1, 1, 0.5f)), material);
  EXPECT_TRUE(Near(PixelAt(RenderTests::ReadBack(target), 2, 0, 0), Color32(128, 51, 26, 255)));
}

// ---- Pixel border ----

TEST_F(UiShadersTest, TheRectSizeGivesABorderOfWholePixels) {
  auto material = MaterialOf(Tarv::UI::kRectSizeShader);
  material->SetColor(Tarv::UI::kPixelBorderColorProperty, Color::Red());
  const Color32 red(255, 0, 0, 255);
  const Color32 white(255, 255, 255, 255);
  struct Case {
    Vector4 size;
    float width;
    int ring;  // pixels of border on each side
  };
  const Case cases[] = {
      {Vector4(8, 8, 0, 0), 1.0f, 1},
      {Vector4(8, 8, 0, 0), 2.0f, 2},
      {Vector4(0, 0, 0, 0), 1.0f, 0},  // the size not written yet: no border
  };
  auto target = Target(8, 8);
  for (const Case& c : cases) {
    material->SetVector(Tarv::UI::kRectSizeProperty, c.size);
    material->SetFloat(Tarv::UI::kPixelBorderWidthProperty, c.width);
    RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 8, 8), material);
    const std::vector<Color32> pixels = RenderTests::ReadBack(target);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool border = std::min({x, y, 7 - x, 7 - y}) < c.ring;
        EXPECT_EQ(PixelAt(pixels, 8, x, y), border ? red : white)
            << "width " << c.width << ", pixel (" << x << ", " << y << ")";
      }
    }
  }
  // The size is in screen pixels: an element drawn at twice its size (16 pixels) whose
  // property says 16 still has a one-pixel border.
  auto large = Target(16, 16);
  material->SetVector(Tarv::UI::kRectSizeProperty, Vector4(16, 16, 0, 0));
  material->SetFloat(Tarv::UI::kPixelBorderWidthProperty, 1.0f);
  RenderTests::DrawPixels(large, RenderTests::Quad(0, 0, 16, 16), material);
  const std::vector<Color32> pixels = RenderTests::ReadBack(large);
  EXPECT_EQ(PixelAt(pixels, 16, 0, 8), red);
  EXPECT_EQ(PixelAt(pixels, 16, 1, 8), white);
  EXPECT_EQ(PixelAt(pixels, 16, 15, 8), red);
  EXPECT_EQ(PixelAt(pixels, 16, 14, 8), white);
}

// ---- Shine ----

TEST_F(UiShadersTest, TheShineBandShowsOnlyWhileTheKeywordIsOn) {
  auto material = MaterialOf(Tarv::UI::kShineShader);
  EXPECT_EQ(material->Shader()->Keywords(),
            std::vector<std::string>{std::string(Tarv::UI::kShineKeyword)});
  material->SetColor(Tarv::UI::kShineColorProperty, Color(1, 1, 1, 1));
  material->SetFloat(Tarv::UI::kShineWidthProperty, 0.25f);
  material->SetFloat(Tarv::UI::kShineSpeedProperty, 0.0f);
  material->SetFloat(Tarv::UI::kShineOffsetProperty, 0.5f);  // the band across the middle
  const Color grey(0.4f, 0.4f, 0.4f, 1.0f);
  const Color32 plain(102, 102, 102, 255);
  auto target = Target(kSize);
  const auto draw = [&] {
    RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, kSize, kSize, grey), material);
    return RenderTests::ReadBack(target);
  };

  std::vector<Color32> pixels = draw();
  EXPECT_EQ(pixels, std::vector<Color32>(kSize * kSize, plain)) << "keyword off: no band";

  material->EnableKeyword(Tarv::UI::kShineKeyword);
  pixels = draw();
  // On the diagonal through the centre the band is at full strength; the corners are beyond
  // its half-width (0.125 of the diagonal) and keep the plain look.
  EXPECT_EQ(PixelAt(pixels, kSize, 7, 8), Color32(255, 255, 255, 255));
  EXPECT_EQ(PixelAt(pixels, kSize, 8, 7), Color32(255, 255, 255, 255));
  EXPECT_EQ(PixelAt(pixels, kSize, 0, 0), plain);
  EXPECT_EQ(PixelAt(pixels, kSize, 15, 15), plain);
  EXPECT_EQ(PixelAt(pixels, kSize, 0, 15), Color32(255, 255, 255, 255));  // (u + v) / 2 = 0.5
  // Half-way to the band's edge: across = 0.5 + 1 / 16 ⇒ strength 0.5.
  EXPECT_TRUE(
      Near(PixelAt(pixels, kSize, 9, 8), Color32(Byte(0.4f + 0.5f), Byte(0.9f), Byte(0.9f), 255)));

  material->DisableKeyword(Tarv::UI::kShineKeyword);
  EXPECT_EQ(draw(), std::vector<Color32>(kSize * kSize, plain));
}

TEST_F(UiShadersTest, TheShineBandSweepsWithGameTime) {
  auto material = MaterialOf(Tarv::UI::kShineShader);
  material->EnableKeyword(Tarv::UI::kShineKeyword);
  material->SetColor(Tarv::UI::kShineColorProperty, Color(1, 1, 1, 1));
  material->SetFloat(Tarv::UI::kShineWidthProperty, 0.25f);
  material->SetFloat(Tarv::UI::kShineSpeedProperty, 0.5f);  // one sweep every 2 s
  auto target = Target(kSize);
  const auto bandColumnOnRow8 = [&] {
    RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, kSize, kSize, Color::Black()),
                            material);
    const std::vector<Color32> pixels = RenderTests::ReadBack(target);
    int brightest = -1;
    int best = 0;
    for (int x = 0; x < kSize; ++x) {
      if (PixelAt(pixels, kSize, x, 8).r > best) {
        best = PixelAt(pixels, kSize, x, 8).r;
        brightest = x;
      }
    }
    return brightest;
  };
  // Start the sweep at phase 0 whatever the clock says now: the whole band then lies before
  // the sprite's lower left corner.
  const float now = Engine::Time::ScaledTime();
  material->SetFloat(Tarv::UI::kShineOffsetProperty, -now * 0.5f);
  const int before = bandColumnOnRow8();
  world_.StepFrames(10, 0.1);  // half a sweep later the centre line is at (u + v) / 2 = 0.5
  ASSERT_NEAR(Engine::Time::ScaledTime() - now, 1.0f, 1e-3f);
  const int after = bandColumnOnRow8();
  EXPECT_EQ(before, -1) << "no band on the sprite at phase 0";
  EXPECT_EQ(after, 7) << "row 8 (v = 8.5 / 16) meets the centre line at u = 7.5 / 16";
}

// ---- Garland bend ----

// A strip of 16 columns of quads from y0 to y1, x 0..16, in target pixels.
std::shared_ptr<Engine::Mesh> Strip(float y0, float y1) {
  std::vector<Engine::Vector3> positions;
  std::vector<std::int32_t> triangles;
  for (int i = 0; i <= kSize; ++i) {
    positions.emplace_back(static_cast<float>(i), y0, 0.0f);
    positions.emplace_back(static_cast<float>(i), y1, 0.0f);
  }
  for (int i = 0; i < kSize; ++i) {
    const int a = 2 * i;
    for (const int k : {a, a + 2, a + 3, a, a + 3, a + 1}) triangles.push_back(k);
  }
  return RenderTests::MakeMesh(std::move(positions), std::move(triangles));
}

TEST_F(UiShadersTest, TheGarlandBendLiftsVerticesAlongX) {
  struct Case {
    float bend;
    float secondary;
    std::vector<std::pair<int, int>> drawn;
    std::vector<std::pair<int, int>> empty;
  };
  // The strip lies on rows 2..3 (y 2 to 4); minX 0, width 16.
  const Case cases[] = {
      {0.0f, 0.0f, {{0, 3}, {8, 3}, {15, 2}}, {{8, 9}}},
      // The middle rises by the full bend; the ends stay (nearly) where they are.
      {6.0f, 0.0f, {{0, 3}, {8, 8}, {8, 9}, {15, 3}}, {{8, 3}, {8, 2}}},
      // The secondary bend lifts the first half and lowers the second, the middle unmoved.
      {0.0f, 4.0f, {{4, 7}, {7, 3}, {8, 2}}, {{4, 3}, {12, 3}}},
  };
  auto material = MaterialOf(Tarv::UI::kGarlandShader);
  material->SetFloat(Tarv::UI::kGarlandMinXProperty, 0.0f);
  material->SetFloat(Tarv::UI::kGarlandWidthProperty, 16.0f);
  auto target = Target(kSize);
  for (const Case& c : cases) {
    Engine::MaterialPropertyBlock block;  // as the sway component writes them
    block.SetFloat(Tarv::UI::kGarlandBendProperty, c.bend);
    block.SetFloat(Tarv::UI::kGarlandSecondaryProperty, c.secondary);
    RenderTests::Clear(target, Color::Clear());
    RenderTests::DrawPixels(target, Strip(2.0f, 4.0f), material, -1, &block);
    const std::vector<Color32> pixels = RenderTests::ReadBack(target);
    for (const auto& [x, y] : c.drawn) {
      EXPECT_EQ(PixelAt(pixels, kSize, x, y), Color32(255, 255, 255, 255))
          << "bend " << c.bend << ", secondary " << c.secondary << ", pixel (" << x << ", " << y
          << ")";
    }
    for (const auto& [x, y] : c.empty) {
      EXPECT_EQ(PixelAt(pixels, kSize, x, y), kClear)
          << "bend " << c.bend << ", secondary " << c.secondary << ", pixel (" << x << ", " << y
          << ")";
    }
  }
}

}  // namespace
