// The kit's sprite shaders as pixels: a 16 x 16 art drawn over a 16 x 16 target, so each
// pixel centre reads one texel centre and radii of whole texels land on texel centres.
#include "Tarv.Core/Rendering/KitShaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "tests/src/Tarv.Core/Rendering/KitShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
using Engine::Color;
using Engine::Color32;
using KitShaderTests::Draw;
using KitShaderTests::Near;

constexpr float kTexel = 1.0f / 16.0f;
constexpr float kHalfPi = 1.57079633f;
const Color32 kClear{0, 0, 0, 0};
const Color32 kWhite{255, 255, 255, 255};
// (0.4, 0.6, 0.8) exactly as bytes.
const Color32 kArt{102, 153, 204, 255};

std::shared_ptr<Engine::Material> MaterialOf(std::string_view shader) {
  EXPECT_TRUE(KitShaders::SpriteShadersDeclared());
  return Engine::Material::Create(Engine::Shader::Find(shader));
}

// ---- The outline: an opaque square of texels 4..11 with clear padding around it ----
class SpriteOutlineShaderTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Texture2D> square_ = KitShaderTests::PaddedSquare(16, 4, 12, kWhite);
  std::shared_ptr<Engine::Material> material_ = MaterialOf(Texts::kSpriteOutlineShader);
};

TEST_F(SpriteOutlineShaderTest, DeclaresTheFivePropertiesTheOutlineComponentsShare) {
  for (std::string_view name :
       {Texts::kOutlineColorProperty, Texts::kOutlineWidthProperty, Texts::kOutlineAlphaProperty,
        Texts::kOutlineGainProperty, Texts::kOutlineAspectProperty}) {
    EXPECT_TRUE(material_->HasProperty(name)) << name;
  }
  // The second and third floats default to a full, plain outline, for components that set
  // only the width and the aspect.
  EXPECT_FLOAT_EQ(material_->GetFloat(Texts::kOutlineAlphaProperty), 1.0f);
  EXPECT_FLOAT_EQ(material_->GetFloat(Texts::kOutlineGainProperty), 1.0f);
}

TEST_F(SpriteOutlineShaderTest, TheSquareGrowsByTheWidthInTheOutlineColour) {
  material_->SetColor(Color(1, 0, 0, 1));
  material_->SetFloat(Texts::kOutlineWidthProperty, 2 * kTexel);
  const auto drawn = Draw(material_, square_);
  const Color32 red{255, 0, 0, 255};
  EXPECT_TRUE(Near(drawn.At(8, 8), red, 0));   // under the art
  EXPECT_TRUE(Near(drawn.At(3, 8), red, 0));   // one texel out on each side
  EXPECT_TRUE(Near(drawn.At(12, 8), red, 0));
  EXPECT_TRUE(Near(drawn.At(8, 2), red, 0));   // two texels out: the width
  EXPECT_TRUE(Near(drawn.At(8, 13), red, 0));
  EXPECT_TRUE(Near(drawn.At(1, 8), kClear, 0));  // three out: beyond it
  EXPECT_TRUE(Near(drawn.At(8, 15), kClear, 0));
  EXPECT_TRUE(Near(drawn.At(0, 0), kClear, 0));
}

TEST_F(SpriteOutlineShaderTest, TheAspectNarrowsTheOutlineAcrossSoItIsAsThickAsUpAndDown) {
  material_->SetFloat(Texts::kOutlineWidthProperty, 2 * kTexel);
  material_->SetFloat(Texts::kOutlineAspectProperty, 2.0f);  // a box twice as wide as high
  const auto drawn = Draw(material_, square_);
  EXPECT_EQ(drawn.At(3, 8).a, 255);   // one texel across: still inside the halved width
  EXPECT_EQ(drawn.At(2, 8).a, 0);     // two across: beyond it
  EXPECT_EQ(drawn.At(8, 13).a, 255);  // two up: the full width
}

struct OutlineAlphaCase {
  std::string name;
  Color32 art;
  float opacity;
  float gain;
  Color colour;
  std::uint8_t alpha;
};

TEST_F(SpriteOutlineShaderTest, OpacityGainAndTheColoursAlphaScaleTheOutline) {
  const OutlineAlphaCase cases[] = {
      {"half opacity", kWhite, 0.5f, 1.0f, Color(1, 0, 0, 1), 128},
      {"a colour at half alpha", kWhite, 1.0f, 1.0f, Color(1, 0, 0, 0.5f), 128},
      {"a quarter-alpha art doubled by the gain", Color32(255, 255, 255, 64), 1.0f, 2.0f,
       Color(1, 0, 0, 1), 128},
      {"a gain never goes beyond opaque", Color32(255, 255, 255, 128), 1.0f, 8.0f,
       Color(1, 0, 0, 1), 255},
  };
  for (const OutlineAlphaCase& c : cases) {
    SCOPED_TRACE(c.name);
    material_->SetColor(c.colour);
    material_->SetFloat(Texts::kOutlineWidthProperty, 2 * kTexel);
    material_->SetFloat(Texts::kOutlineAlphaProperty, c.opacity);
    material_->SetFloat(Texts::kOutlineGainProperty, c.gain);
    const auto drawn = Draw(material_, KitShaderTests::PaddedSquare(16, 4, 12, c.art));
    EXPECT_TRUE(Near(drawn.At(2, 8), KitShaderTests::OverClear(Color32(255, 0, 0, c.alpha))));
  }
}

// ---- The material style on one colour, value by value ----
class SpriteMaterialStyleShaderTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ = MaterialOf(Texts::kSpriteMaterialStyleShader);
};

TEST_F(SpriteMaterialStyleShaderTest, TheNeutralValuesDrawTheSpriteAsItIs) {
  const auto art = KitShaderTests::MakeTexture(16, 16, [](int x, int y) {
    return Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 77,
                   static_cast<std::uint8_t>(255 - x * 8));
  });
  EXPECT_TRUE(KitShaderTests::DrawnAsItIs(Draw(material_, art), KitShaderTests::Texels(*art)));
}

struct StyleCase {
  std::string name;
  std::string_view property;
  float value;
  Color32 expected;
};

TEST_F(SpriteMaterialStyleShaderTest, EachValueChangesTheColourItsOwnWay) {
  const StyleCase cases[] = {
      {"grey 1 gives the luma", Texts::kStyleGreyProperty, 1.0f, {144, 144, 144, 255}},
      {"brightness halves", Texts::kStyleBrightnessProperty, 0.5f, {51, 77, 102, 255}},
      {"contrast doubles about the middle", Texts::kStyleContrastProperty, 2.0f, {77, 179, 255, 255}},
      {"alpha", Texts::kStyleAlphaProperty, 0.5f, {102, 153, 204, 128}},
      {"flash mix halfway to white", Texts::kStyleFlashMixProperty, 0.5f, {179, 204, 230, 255}},
      {"flash added", Texts::kStyleFlashAddProperty, 0.5f, {230, 255, 255, 255}},
      {"invert", Texts::kStyleInvertProperty, 1.0f, {153, 102, 51, 255}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto material = Engine::Material::Create(material_->Shader());
    material->SetFloat(c.property, c.value);
    EXPECT_TRUE(Near(Draw(material, KitShaderTests::Solid(16, kArt)).At(5, 5),
                     KitShaderTests::OverClear(c.expected)));
  }
  // The tint multiplies colour and alpha.
  material_->SetColor(Texts::kStyleTintProperty, Color(1, 0.5f, 0, 0.5f));
  EXPECT_TRUE(Near(Draw(material_, KitShaderTests::Solid(16, kArt)).At(5, 5),
                   KitShaderTests::OverClear(Color32(102, 77, 0, 128))));
}

TEST_F(SpriteMaterialStyleShaderTest, TheEdgeDrawsTheGrownShapeBehindTheSpriteInTheEdgeColour) {
  material_->SetFloat(Texts::kStyleEdgeWidthProperty, 2 * kTexel);
  material_->SetColor(Texts::kStyleEdgeColorProperty, Color(0, 0, 1, 1));
  const auto art = KitShaderTests::PaddedSquare(16, 4, 12, kArt);
  // Without a mix the edge is not drawn.
  EXPECT_EQ(Draw(material_, art).At(2, 8).a, 0);
  material_->SetFloat(Texts::kStyleEdgeMixProperty, 1.0f);
  const auto drawn = Draw(material_, art);
  EXPECT_TRUE(Near(drawn.At(2, 8), Color32(0, 0, 255, 255), 0));
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));  // the sprite lies over its edge
  EXPECT_EQ(drawn.At(1, 8).a, 0);
}

// ---- The self-animating sprite ----
class SpriteShimmerShaderTest : public testing::Test {
 protected:
  SpriteShimmerShaderTest() {
    // Still, unless a case moves it: no sway, no band across the sprite, no rate.
    material_->SetFloat(Texts::kShimmerWobbleProperty, 0.0f);
    material_->SetFloat(Texts::kShimmerScaleProperty, 0.0f);
    material_->SetFloat(Texts::kShimmerRateProperty, 0.0f);
  }
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ = MaterialOf(Texts::kSpriteShimmerShader);
  std::shared_ptr<Engine::Texture2D> art_ = KitShaderTests::Solid(16, kArt);
};

struct ShimmerCase {
  std::string name;
  float phase;     // of the brightness band
  float huePhase;  // of the tint wave
  Color32 expected;
};

TEST_F(SpriteShimmerShaderTest, TheTwoWavesScaleTheBrightnessAndMixInTheTint) {
  material_->SetFloat(Texts::kShimmerMinProperty, 0.5f);
  material_->SetFloat(Texts::kShimmerMaxProperty, 1.0f);
  material_->SetColor(Texts::kShimmerTintProperty, Color(0, 1, 0.5f, 1));
  const ShimmerCase cases[] = {
      {"band low, no tint", -kHalfPi, -kHalfPi, {51, 77, 102, 255}},
      {"band high, no tint", kHalfPi, -kHalfPi, {102, 153, 204, 255}},
      {"band high, full tint", kHalfPi, kHalfPi, {0, 153, 102, 255}},
      {"band halfway, tint halfway", 0.0f, 0.0f, {38, 115, 115, 255}},
  };
  for (const ShimmerCase& c : cases) {
    SCOPED_TRACE(c.name);
    material_->SetFloat(Texts::kShimmerPhaseProperty, c.phase);
    material_->SetFloat(Texts::kShimmerHuePhaseProperty, c.huePhase);
    EXPECT_TRUE(Near(Draw(material_, art_).At(3, 3), c.expected));
  }
}

TEST_F(SpriteShimmerShaderTest, TheWavesMoveWithTheEnginesTime) {
  material_->SetFloat(Texts::kShimmerMinProperty, 0.0f);
  material_->SetFloat(Texts::kShimmerMaxProperty, 1.0f);
  material_->SetColor(Texts::kShimmerTintProperty, Color::White());
  material_->SetFloat(Texts::kShimmerPhaseProperty, -kHalfPi);  // dark at time 0
  material_->SetFloat(Texts::kShimmerRateProperty, kHalfPi);    // a quarter turn a second
  auto level = [](float seconds) { return 0.5f + 0.5f * std::sin(-kHalfPi + kHalfPi * seconds); };
  auto expected = [&](float seconds) {
    return Color32(KitShaderTests::Byte(0.4f * level(seconds)),
                   KitShaderTests::Byte(0.6f * level(seconds)),
                   KitShaderTests::Byte(0.8f * level(seconds)), 255);
  };
  // Every draw reads the time the engine sets as it draws.
  const auto before = Draw(material_, art_);
  const float start = Engine::Shader::GetGlobalVector(Engine::BuiltinShaders::kTime).y;
  EXPECT_TRUE(Near(before.At(3, 3), expected(start)));
  world_.StepFrames(30);
  const auto drawn = Draw(material_, art_);
  const float later = Engine::Shader::GetGlobalVector(Engine::BuiltinShaders::kTime).y;
  EXPECT_GT(later, start + 0.25f);
  EXPECT_TRUE(Near(drawn.At(3, 3), expected(later)));
  EXPECT_GT(drawn.At(3, 3).r, before.At(3, 3).r);
}

}  // namespace
}  // namespace Tarv::Core
