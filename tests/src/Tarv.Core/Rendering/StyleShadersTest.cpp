// The kit's style shaders as pixels, on 16 x 16 art over 16 x 16 targets: the UI style's four
// layers, its fallback, and the preset style. Layer sizes are in texels.
#include "Tarv.Core/Rendering/KitShaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

const Color32 kClear{0, 0, 0, 0};
const Color32 kArt{102, 153, 204, 255};  // (0.4, 0.6, 0.8)
const Color32 kBlue{0, 0, 255, 255};

std::shared_ptr<Engine::Material> MaterialOf(std::string_view shader) {
  // A plain EXPECT, because an ASSERT needs a function that returns void and this one returns the
  // material.
  EXPECT_TRUE(KitShaders::StyleShadersDeclared());
  return Engine::Material::Create(Engine::Shader::Find(shader));
}

// Red climbs with x and green with y, so no two texels are alike and a shifted or mirrored draw
// shows up. The largest values stay in a byte (15 * 16 = 240), and alpha runs from 255 down to 255
// - 15 * 8 = 135, so partly transparent texels are tested too.
std::shared_ptr<Engine::Texture2D> Varied() {
  return KitShaderTests::MakeTexture(16, 16, [](int x, int y) {
    return Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 77,
                   static_cast<std::uint8_t>(255 - x * 8));
  });
}

void ExpectUnchanged(const KitShaderTests::Drawn& drawn, const Engine::Texture2D& art) {
  EXPECT_TRUE(KitShaderTests::DrawnAsItIs(drawn, KitShaderTests::Texels(art)));
}

// ---- The UI style ----
class UiStyleShaderTest : public testing::Test {
 protected:
  // Declared first, so it is constructed before the material and texture that follow and destroyed
  // after them. Keep it at the top.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ = MaterialOf(Texts::kUiStyleShader);
  // Texels 4..11 on both axes are kArt, since 12 is the exclusive end, and four clear texels lie
  // on each side. The pixel positions in the tests below are counted from these edges: x = 2 is
  // two texels left of the square, y = 13 two above it.
  std::shared_ptr<Engine::Texture2D> square_ = KitShaderTests::PaddedSquare(16, 4, 12, kArt);
};

// The art varies in every texel, so a layer that leaked through while switched off would change
// some pixel of the comparison.
TEST_F(UiStyleShaderTest, WithEveryLayerOffTheGraphicIsDrawnAsItIs) {
  // Settings of layers that are off change nothing.
  material_->SetFloat(Texts::kUiGreyProperty, 1.0f);
  material_->SetFloat(Texts::kUiGlowHollowProperty, 1.0f);
  const auto art = Varied();
  ExpectUnchanged(Draw(material_, art), *art);
  // The fallback is the plain look too.
  auto fallback = Engine::Material::Create(Engine::Shader::Find(Texts::kUiStyleFallbackShader));
  ExpectUnchanged(Draw(fallback, art), *art);
}

// The 16 pixels span 1.5 uv units from -0.25. Pixel 8 has its centre at 8.5 / 16 * 1.5 - 0.25 =
// 0.55, inside the graphic; pixel 1 lands at -0.11 and pixel 14 at 1.11, both outside. The art is
// solid, so clamped or repeated sampling would give kArt at those two, and only a real cut at the
// uv square leaves them clear.
TEST_F(UiStyleShaderTest, AMeshGrownBeyondTheGraphicReadsClearOutsideItsUvSquare) {
  // The style effect's inflation: the quad spans the target, uvs -0.25..1.25.
  const auto art = KitShaderTests::Solid(16, kArt);
  // Draw is bypassed here for the sake of the custom uvs, so the main texture has to be bound by
  // hand.
  material_->SetTexture(Engine::BuiltinShaders::kMainTex, Engine::Ref<Engine::Texture>(art.get()));
  auto target = Engine::RenderTexture::Create(16, 16, 0);
  // The outside pixels are expected to be clear, which proves something only if the target starts
  // out clear.
  RenderTests::Clear(target, Color::Clear());
  RenderTests::DrawPixels(target,
                          RenderTests::MakeMesh({{0, 0, 0}, {16, 0, 0}, {16, 16, 0}, {0, 16, 0}},
                                                {0, 1, 2, 0, 2, 3}, {},
                                                {{-0.25f, -0.25f}, {1.25f, -0.25f},
                                                 {1.25f, 1.25f}, {-0.25f, 1.25f}}),
                          material_);
  const auto pixels = RenderTests::ReadBack(target);
  EXPECT_TRUE(Near(RenderTests::PixelAt(pixels, 16, 8, 8), kArt, 0));
  EXPECT_TRUE(Near(RenderTests::PixelAt(pixels, 16, 1, 8), kClear, 0));
  EXPECT_TRUE(Near(RenderTests::PixelAt(pixels, 16, 8, 14), kClear, 0));
}

// Size 2 on both axes takes the shape from 4..11 to 2..13, so pixels 2 and 13 are edge colour and
// pixel 1 is untouched. The sprite covers its own outline until the hollow flag removes it.
TEST_F(UiStyleShaderTest, TheOutlineLayerGrowsTheShapeInTheEdgeColourAndHollowDropsTheGraphic) {
  material_->SetFloat(Texts::kUiEdgeOnProperty, 1.0f);
  material_->SetFloat(Texts::kUiEdgeSizeXProperty, 2.0f);
  material_->SetFloat(Texts::kUiEdgeSizeYProperty, 2.0f);
  material_->SetColor(Texts::kUiEdgeColorProperty, Color(0, 0, 1, 1));
  auto drawn = Draw(material_, square_);
  EXPECT_TRUE(Near(drawn.At(2, 8), kBlue, 0));
  EXPECT_TRUE(Near(drawn.At(8, 13), kBlue, 0));
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));
  EXPECT_TRUE(Near(drawn.At(1, 8), kClear, 0));
  // Its percentage is the opacity.
  material_->SetFloat(Texts::kUiEdgeMixProperty, 0.5f);
  // Half of 255 is 127.5, hence the alpha of 128. The pixel chosen lies outside the square, so the
  // graphic adds nothing to it.
  EXPECT_TRUE(
      Near(Draw(material_, square_).At(2, 8), KitShaderTests::OverClear(Color32(0, 0, 255, 128))));
  // Back to the full mix first; otherwise the half opacity set above would carry over into the
  // hollow check.
  material_->SetFloat(Texts::kUiEdgeMixProperty, 1.0f);
  material_->SetFloat(Texts::kUiEdgeHollowProperty, 1.0f);
  // Blue at the centre shows that the outline layer is the whole grown shape, not merely a ring
  // around the square.
  EXPECT_TRUE(Near(Draw(material_, square_).At(8, 8), kBlue, 0));
}

// An offset of 2 and 2 moves the square from 4..11 on both axes to x 6..13 and y 2..9. Positive y
// goes down, while pixel rows count upwards. Pixels (13, 3) and (13, 8) therefore see shadow
// alone, and (8, 12) is above both the square and its shadow.
TEST_F(UiStyleShaderTest, TheShadowLayerIsTheShapeMovedRightAndDownAtHalfOpacity) {
  material_->SetFloat(Texts::kUiShadowOnProperty, 1.0f);
  material_->SetFloat(Texts::kUiShadowXProperty, 2.0f);
  material_->SetFloat(Texts::kUiShadowYProperty, 2.0f);
  auto drawn = Draw(material_, square_);
  EXPECT_TRUE(Near(drawn.At(13, 3), Color32(0, 0, 0, 128)));  // the square's corner, moved
  EXPECT_TRUE(Near(drawn.At(13, 8), Color32(0, 0, 0, 128)));
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));                 // under the graphic
  EXPECT_TRUE(Near(drawn.At(2, 8), kClear, 0));               // nothing left and up
  EXPECT_TRUE(Near(drawn.At(8, 12), kClear, 0));
  // Each level adds one more strength.
  material_->SetFloat(Texts::kUiShadowLevelProperty, 1.0f);
  // At level 0 the shadow has strength 0.5; level 1 makes it 0.5 * (1 + 1) = 1, so the same pixel
  // goes from alpha 128 to 255.
  EXPECT_TRUE(Near(Draw(material_, square_).At(13, 3), Color32(0, 0, 0, 255), 0));
}

TEST_F(UiStyleShaderTest, TheGlowLayerIsASoftHaloBehindTheGraphicOrOverItWithItsFlag) {
  material_->SetFloat(Texts::kUiGlowOnProperty, 1.0f);
  material_->SetFloat(Texts::kUiGlowSizeXProperty, 2.0f);
  material_->SetFloat(Texts::kUiGlowSizeYProperty, 2.0f);
  material_->SetColor(Texts::kUiGlowColorProperty, Color(0, 1, 0, 1));
  auto drawn = Draw(material_, square_);
  // The halo's exact alpha is not pinned down. The pixel's own alpha goes into the expected
  // colour, so the first check is about the hue alone, and the ones after it bound the strength.
  const Color32 halo = drawn.At(2, 8);
  EXPECT_TRUE(Near(halo, KitShaderTests::OverClear(Color32(0, 255, 0, halo.a)), 0));
  EXPECT_GT(halo.a, 0);
  EXPECT_LT(halo.a, 128);  // softened: only a few of the ring's taps reach the square
  // One texel out is stronger than two texels out: the glow fades with distance.
  EXPECT_GT(drawn.At(3, 8).a, halo.a);
  // Four texels from the square, beyond the reach of a size of 2.
  EXPECT_TRUE(Near(drawn.At(0, 8), kClear, 0));
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));
  // The flag moves the glow in front of the graphic. Pixel (8, 8) is deep enough inside the square
  // for the glow to be at full strength there, so it hides the art completely.
  material_->SetFloat(Texts::kUiGlowOverProperty, 1.0f);
  EXPECT_TRUE(Near(Draw(material_, square_).At(8, 8), Color32(0, 255, 0, 255), 0));
  // Without an amount there is no glow.
  material_->SetFloat(Texts::kUiGlowAmountProperty, 0.0f);
  // The over flag is still set, so an amount of 0 has to let the graphic through untouched instead
  // of covering it.
  EXPECT_TRUE(Near(Draw(material_, square_).At(8, 8), kArt, 0));
}

struct ColourLayerCase {
  std::string name;
  std::string_view property;
  float value;
  // Scales the value by one plus itself: 0.5 at level 1 acts as 0.5 * (1 + 1) = 1, the same as 1
  // at level 0.
  float level;
  Color32 expected;
};

// The grey is the luma of kArt: 0.299 * 102 + 0.587 * 153 + 0.114 * 204 = 143.6, so 144. Inverting
// takes each channel from 255 (255 - 102 = 153) and leaves alpha alone.
TEST_F(UiStyleShaderTest, TheColourLayerGreysFlashesOrInvertsTheGraphic) {
  const ColourLayerCase cases[] = {
      {"grey", Texts::kUiGreyProperty, 1.0f, 0.0f, {144, 144, 144, 255}},
      {"half grey at level 1 is full grey", Texts::kUiGreyProperty, 0.5f, 1.0f, {144, 144, 144, 255}},
      {"flash to white", Texts::kUiFlashProperty, 1.0f, 0.0f, {255, 255, 255, 255}},
      {"invert", Texts::kUiInvertProperty, 1.0f, 0.0f, {153, 102, 51, 255}},
  };
  for (const ColourLayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new material for each case, so the grey, flash or level of one case cannot leak into the
    // next. material_ only supplies the shader.
    auto material = Engine::Material::Create(material_->Shader());
    material->SetFloat(Texts::kUiColorOnProperty, 1.0f);
    material->SetFloat(Texts::kUiColorLevelProperty, c.level);
    material->SetFloat(c.property, c.value);
    EXPECT_TRUE(Near(Draw(material, KitShaderTests::Solid(16, kArt)).At(5, 5), c.expected));
  }
}

// ---- The preset style ----
class PresetStyleShaderTest : public testing::Test {
 protected:
  // Values are numbered from 1 and the array from 0, so Set(1, v) writes element 0 and a value of
  // 0 is not allowed. This is for the floats; the two colours, values 14 and 16, are set through
  // SetColor with the index itself.
  void Set(int value, float v) { material_->SetFloat(Texts::kPresetStyleProperties[value - 1], v); }
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ = MaterialOf(Texts::kPresetStyleShader);
  std::shared_ptr<Engine::Texture2D> square_ = KitShaderTests::PaddedSquare(16, 4, 12, kArt);
};

TEST_F(PresetStyleShaderTest, DeclaresTwentyOneFloatsAndTwoColoursAndItsDefaultsDrawTheSprite) {
  const auto shader = Engine::Shader::Find(Texts::kPresetStyleShader);
  int colours = 0;
  int floats = 0;
  for (std::string_view name : Texts::kPresetStyleProperties) {
    // Stops at the first missing name, since the type lookup that follows needs a declared
    // property.
    ASSERT_TRUE(shader->HasProperty(name)) << name;
    const auto type = shader->PropertyType(Engine::Shader::PropertyToID(name));
    // Counting by type over the whole list means that adding a float or colour to it, or changing
    // a property's type, has to be matched in the totals below.
    colours += type == Engine::ShaderPropertyType::Color ? 1 : 0;
    floats += type == Engine::ShaderPropertyType::Float ? 1 : 0;
  }
  EXPECT_EQ(colours, 2);
  EXPECT_EQ(floats, 21);
  const auto art = Varied();
  ExpectUnchanged(Draw(material_, art), *art);
}

TEST_F(PresetStyleShaderTest, ValueOneOutlinesTheSpriteInValueSixteensColour) {
  // The width is a fraction of the sprite here, not a count of texels as in the UI style: 2 / 16
  // is two texels of this art.
  Set(1, 2.0f / 16.0f);
  // Index 15 is value sixteen.
  material_->SetColor(Texts::kPresetStyleProperties[15], Color(0, 0, 1, 1));
  const auto drawn = Draw(material_, square_);
  EXPECT_TRUE(Near(drawn.At(2, 8), kBlue, 0));
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));
  EXPECT_TRUE(Near(drawn.At(1, 8), kClear, 0));
}

TEST_F(PresetStyleShaderTest, ValueTenGlowsInValueFourteensColourAndValueFifteenShimmers) {
  Set(10, 1.0f);
  Set(11, 2.0f);
  // With a pulse the halo would depend on the time of the draw.
  Set(13, 0.0f);  // no pulse
  material_->SetColor(Texts::kPresetStyleProperties[13], Color(0, 1, 0, 1));
  auto drawn = Draw(material_, square_);
  const Color32 halo = drawn.At(2, 8);
  EXPECT_GT(halo.a, 0);
  EXPECT_TRUE(Near(halo, KitShaderTests::OverClear(Color32(0, 255, 0, halo.a)), 0));
  EXPECT_TRUE(Near(drawn.At(0, 8), kClear, 0));
  EXPECT_TRUE(Near(drawn.At(8, 8), kArt, 0));

  // The shimmer adds the rim colour times the amount times the band (0.5 with no bands).
  auto shimmer = Engine::Material::Create(material_->Shader());
  // The array is indexed directly from here on: 14 is value fifteen, 1 and 2 are values two and
  // three, and 13 is value fourteen, the colour the glow used above. The material is new, so that
  // glow is not part of the result.
  shimmer->SetFloat(Texts::kPresetStyleProperties[14], 0.4f);
  shimmer->SetFloat(Texts::kPresetStyleProperties[1], 0.0f);  // still
  shimmer->SetFloat(Texts::kPresetStyleProperties[2], 0.0f);  // one band over the whole sprite
  shimmer->SetColor(Texts::kPresetStyleProperties[13], Color(0.2f, 0.2f, 0.2f, 1));
  // 0.2 * 0.4 * 0.5 = 0.04, about 10 of 255, is added to each channel: 102, 153 and 204 become
  // 112, 163 and 214.
  EXPECT_TRUE(Near(Draw(shimmer, KitShaderTests::Solid(16, kArt)).At(5, 5),
                   Color32(112, 163, 214, 255)));
}

}  // namespace
}  // namespace Tarv::Core
