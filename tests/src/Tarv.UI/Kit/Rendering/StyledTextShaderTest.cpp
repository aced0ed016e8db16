/*
 * Renders the styled text shader into a 16 x 16 target and compares pixels along chosen rows and
 * columns. The gradient test supplies uv2 by hand to stand for two glyphs of one block. The layer
 * tests draw Glyph(), a 4 x 4 opaque square, at one texel per pixel, so widths and offsets in
 * texels can be read off as columns. Properties give a layer its look but only its keyword makes
 * it appear, so each case names both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "engine/render/Texture2D.h"
#include "tests/src/Tarv.UI/Kit/Rendering/UiShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using UiShaderTests::Byte;
using UiShaderTests::DrawQuads;
using UiShaderTests::MaterialOf;
using UiShaderTests::Near;
using UiShaderTests::PixelQuad;

constexpr int kSize = 16;

class StyledTextShaderTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(StyledTextShaderTest, OneVerticalGradientRunsAcrossTheWholeTextBlock) {
  auto material = MaterialOf(Tarv::UI::kStyledTextShader);
  EXPECT_TRUE(material->Shader()->HasProperty(Tarv::UI::kStyledTextGradientProperty));
  EXPECT_TRUE(material->Shader()->HasProperty(Tarv::UI::kStyledTextPresenceProperty));
  // This property is the colour at the top of the block, where uv2.y is 1; the next one is the
  // colour at the bottom.
  material->SetColor(Tarv::UI::kStyledTextGradientProperty, Color::Blue());
  material->SetColor(Tarv::UI::kStyledTextGradientBottomProperty, Color::Red());
  // Two glyphs of one block: a tall one on the left and one half as tall on the right; uv2 is
  // each corner's place in the block (0..1 both ways), as the text component writes it.
  Engine::Raster::Target target(kSize, kSize);
  DrawQuads(target, *material,
            {PixelQuad{0, 0, 8, 16, Color::White(), {0.0f, 0.0f}, {0.5f, 1.0f}},
             PixelQuad{8, 0, 16, 8, Color::White(), {0.5f, 0.0f}, {1.0f, 0.5f}}});
  for (int y = 0; y < kSize; ++y) {
    // Height of the row's centre within the block. Row 0 gives 0.031, almost pure red (247, 0, 8);
    // row 7 gives 0.469, about (135, 0, 120), where a gradient confined to the short glyph would
    // already be at 0.94.
    const float t = (static_cast<float>(y) + 0.5f) / kSize;
    const Color32 expected(Byte(1.0f - t), 0, Byte(t), 255);
    EXPECT_TRUE(Near(target.Row(y)[3], expected)) << "row " << y;
    if (y < 8) {
      // The short glyph's top row is as far up the gradient as the tall glyph's row beside
      // it, not at the top colour as a gradient per glyph would be.
      EXPECT_TRUE(Near(target.Row(y)[12], expected)) << "row " << y;
    } else {
      EXPECT_EQ(target.Row(y)[12], Color32(0, 0, 0, 0));
    }
  }
}

// A 16 x 16 coverage image with one opaque glyph square on texels 6..9 both ways.
std::shared_ptr<Engine::Texture2D> Glyph() {
  auto texture = Engine::Texture2D::Create(kSize, kSize, "glyphs");
  // Point sampling keeps the square's edge hard; blended texels would blur the column limits the
  // cases rely on.
  texture->SetFilterMode(Engine::FilterMode::Point);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool inside = x >= 6 && x <= 9 && y >= 6 && y <= 9;
      // The colour is white everywhere and only the alpha carries the glyph's shape.
      texture->SetPixel(x, y, Color32(255, 255, 255, inside ? 255 : 0));
    }
  }
  texture->Apply();
  return texture;
}

struct LayerCase {
  std::string name;
  // Views that do not own their text; the cases fill them from the shader's keyword constants.
  std::vector<std::string_view> keywords;
  std::function<void(Engine::Material&)> setUp;
  std::vector<std::pair<int, Color32>> row7;  // column, expected pixel on row 7
};

TEST_F(StyledTextShaderTest, KeywordsSwitchTheLayersBehindTheGlyphs) {
  const Color32 white(255, 255, 255, 255);
  const Color32 red(255, 0, 0, 255);
  const Color32 blue(0, 0, 255, 255);
  const Color32 green(0, 255, 0, 255);
  const Color32 clear(0, 0, 0, 0);
  // These helpers set properties only and never a keyword, so a case can configure a layer and
  // leave it off. Two texels around columns 6..9 put the outline on 4..5 and 10..11.
  const auto outline = [](Engine::Material& m) {
    m.SetFloat(Tarv::UI::kOutlineWidthProperty, 2.0f);
    m.SetFloat(Tarv::UI::kOutlineSoftnessProperty, 0.0f);
    m.SetFloat(Tarv::UI::kOutlineAlphaProperty, 1.0f);
    m.SetColor(Tarv::UI::kOutlineColorProperty, Color::Red());
  };
  const auto underlay = [](Engine::Material& m) {
    // Moved by three, the glyph's columns 6..9 become 9..12; column 9 stays white because the face
    // covers it.
    m.SetVector(Tarv::UI::kUnderlayOffsetProperty, Engine::Vector4(3, 0, 0, 0));
    m.SetFloat(Tarv::UI::kUnderlayDilateProperty, 0.0f);
    m.SetColor(Tarv::UI::kUnderlayColorProperty, Color::Blue());
  };
  const auto glow = [](Engine::Material& m) {
    m.SetColor(Tarv::UI::kGlowColorProperty, Color::Green());
  };
  const LayerCase cases[] = {
      {"no keyword: the glyph alone",
       {},
       [&](Engine::Material& m) {
         // Both layers are fully configured here, yet nothing but the face may show.
         outline(m);
         underlay(m);
       },
       {{3, clear}, {5, clear}, {7, white}, {11, clear}, {12, clear}}},
      {"outline two texels wide",
       {Tarv::UI::kOutlineKeyword},
       outline,
       {{3, clear}, {4, red}, {5, red}, {6, white}, {9, white}, {10, red}, {11, red}, {12, clear}}},
      {"underlay three texels to the right, behind the face",
       {Tarv::UI::kUnderlayKeyword},
       underlay,
       {{5, clear}, {7, white}, {9, white}, {10, blue}, {12, blue}, {13, clear}}},
      {"outline over underlay",
       {Tarv::UI::kOutlineKeyword, Tarv::UI::kUnderlayKeyword},
       [&](Engine::Material& m) {
         // The outline reaches column 11 and the underlay column 12, so only column 12 is left
         // blue.
         outline(m);
         underlay(m);
       },
       {{4, red}, {11, red}, {12, blue}, {13, clear}}},
      // The halo's alpha falls by thirds: 2/3 one texel out, 1/3 two texels out (drawn over
      // transparent black, so the bytes are the colour times the alpha).
      {"glow two texels wide",
       {Tarv::UI::kGlowKeyword},
       [&](Engine::Material& m) {
         glow(m);
         // Column 3 is three texels out, where the fall by thirds reaches zero.
         m.SetFloat(Tarv::UI::kGlowWidthProperty, 2.0f);
       },
       {{3, clear}, {4, Color32(0, 85, 0, 85)}, {5, Color32(0, 170, 0, 170)}, {7, white}}},
      {"inner glow one texel wide",
       {Tarv::UI::kInnerGlowKeyword},
       [&](Engine::Material& m) {
         glow(m);
         // The inner glow lies on the glyph itself: one texel wide, it colours columns 6 and 9 and
         // leaves 7 and 8. Row 7 is not an edge row of the square, so only the left and right
         // edges reach it.
         m.SetFloat(Tarv::UI::kGlowWidthProperty, 1.0f);
       },
       {{5, clear}, {6, green}, {7, white}, {8, white}, {9, green}}},
  };
  // The materials are given a raw pointer, so the texture is held here for as long as the loop
  // draws with it.
  auto glyph = Glyph();
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new material for each case, because keywords enabled on a shared one would stay on for the
    // cases after it.
    auto material = MaterialOf(Tarv::UI::kStyledTextShader);
    material->SetTexture(Tarv::UI::kMainTexProperty, glyph.get());
    for (const std::string_view keyword : c.keywords) material->EnableKeyword(keyword);
    c.setUp(*material);
    Engine::Raster::Target target(kSize, kSize);
    DrawQuads(target, *material, {PixelQuad{0, 0, kSize, kSize}});
    for (const auto& [x, expected] : c.row7) {
      EXPECT_TRUE(Near(target.Row(7)[x], expected)) << "column " << x;
    }
  }
}

TEST_F(StyledTextShaderTest, TheOutlineTakesTheGradientByTheShareWhenItsKeywordIsOn) {
  auto material = MaterialOf(Tarv::UI::kStyledTextShader);
  auto glyph = Glyph();
  material->SetTexture(Tarv::UI::kMainTexProperty, glyph.get());
  material->EnableKeyword(Tarv::UI::kOutlineKeyword);
  material->SetFloat(Tarv::UI::kOutlineWidthProperty, 2.0f);
  material->SetColor(Tarv::UI::kOutlineColorProperty, Color::Red());
  // Both ends of the gradient are blue, so the expected outline colour does not depend on the row.
  material->SetColor(Tarv::UI::kStyledTextGradientProperty, Color::Blue());
  material->SetColor(Tarv::UI::kStyledTextGradientBottomProperty, Color::Blue());
  // A share of 1 replaces the outline's red by the gradient entirely.
  material->SetFloat(Tarv::UI::kOutlineGradientProperty, 1.0f);
  Engine::Raster::Target without(kSize, kSize);
  DrawQuads(without, *material, {PixelQuad{0, 0, kSize, kSize}});
  // Column 5 is one texel left of the glyph, inside the two-texel outline and clear of the face,
  // which the gradient colours too.
  EXPECT_EQ(without.Row(7)[5], Color32(255, 0, 0, 255))
      << "the share is read only with the keyword";
  // The keyword is the only change between the two draws, and the second goes to its own target so
  // that nothing of the first lies under it.
  material->EnableKeyword(Tarv::UI::kOutlineGradientKeyword);
  Engine::Raster::Target with(kSize, kSize);
  DrawQuads(with, *material, {PixelQuad{0, 0, kSize, kSize}});
  EXPECT_EQ(with.Row(7)[5], Color32(0, 0, 255, 255));
}

}  // namespace
