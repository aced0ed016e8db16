#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/render/text/Font.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

using Engine::Font;
using Orlith::Testing::DejaVuBytes;
using Orlith::Testing::DejaVuFont;

std::int32_t AdvanceSum(const std::vector<Engine::ShapedGlyph>& glyphs) {
  return std::accumulate(
      glyphs.begin(), glyphs.end(), 0,
      [](std::int32_t sum, const Engine::ShapedGlyph& g) { return sum + g.advance; });
}

// The numbers the text model was decided with. A new font release changes them: this is
// the one place that says so, and the other text tests take their expectations from
// these fonts through the same calls.
TEST(FontTest, DejaVuSansIsTheReleaseTheTextModelWasMeasuredWith) {
  auto font = DejaVuFont("DejaVuSans.ttf");
  EXPECT_NEAR(font->Revision(), 2.37, 1e-4);
  EXPECT_EQ(font->FamilyName(), "DejaVu Sans");
  EXPECT_EQ(font->UnitsPerEm(), 2048);
  EXPECT_EQ(font->Ascender(), 1901);
  EXPECT_EQ(font->Descender(), -483);
  EXPECT_EQ(font->LineGap(), 0);

  struct Case {
    std::u32string text;
    std::int32_t nominal, kerned;
  };
  for (const Case& c : {Case{U"AVATAR", 8278, 7698}, Case{U"Hello, World", 12482, 12362}}) {
    EXPECT_EQ(AdvanceSum(font->Shape(c.text, false)), c.nominal);
    EXPECT_EQ(AdvanceSum(font->Shape(c.text, true)), c.kerned);
  }
}

TEST(FontTest, ShapingKeepsOneGlyphPerCharacterAndPlacesMarksOnlyWithFeatures) {
  auto font = DejaVuFont("DejaVuSans.ttf");
  // DejaVu Sans has an ffi ligature; ligatures stay off.
  const auto ffi = font->Shape(U"ffi", true);
  ASSERT_EQ(ffi.size(), 3u);
  EXPECT_EQ(ffi[0].glyph, font->GlyphIndex(U'f'));
  EXPECT_EQ(ffi[2].glyph, font->GlyphIndex(U'i'));

  // e + combining acute stays two glyphs (the font has a precomposed é); the mark is
  // moved onto the e only while the features apply.
  const auto shaped = font->Shape(U"e\u0301", true);
  ASSERT_EQ(shaped.size(), 2u);
  EXPECT_EQ(shaped[0].glyph, font->GlyphIndex(U'e'));
  EXPECT_EQ(shaped[1].glyph, font->GlyphIndex(U'\u0301'));
  EXPECT_EQ(shaped[1].advance, 0);
  EXPECT_NE(shaped[1].xOffset, 0);
  const auto nominal = font->Shape(U"e\u0301", false);
  EXPECT_EQ(nominal[1].xOffset, 0);
  EXPECT_EQ(nominal[0].advance, font->GlyphAdvance(font->GlyphIndex(U'e')));

  // A character the font lacks is its missing-glyph box, glyph 0, with the box's advance.
  const auto missing = font->Shape(U"\u4e00", true);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].glyph, 0u);
  EXPECT_FALSE(font->HasCharacter(U'\u4e00'));
  EXPECT_EQ(missing[0].advance, font->GlyphAdvance(0));
  EXPECT_TRUE(font->Shape(U"", true).empty());
}

TEST(FontTest, AFileThatCannotBeReadFailsNamingTheFile) {
  std::vector<std::uint8_t> truncated = DejaVuBytes("DejaVuSans.ttf");
  truncated.resize(600);
  const std::vector<std::vector<std::uint8_t>> broken = {
      {}, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, truncated};
  for (const auto& bytes : broken) {
    try {
      Font::FromBytes(bytes, "Fonts/Broken.ttf");
      ADD_FAILURE() << "a font of " << bytes.size() << " bytes was read";
    } catch (const Engine::FormatError& error) {
      EXPECT_NE(std::string(error.what()).find("Fonts/Broken.ttf"), std::string::npos)
          << error.what();
    }
  }
}

TEST(FontTest, RendersGlyphCoverageForWhoeverDraws) {
  auto font = DejaVuFont("DejaVuSans.ttf");
  const Engine::GlyphCoverage a = font->RenderGlyph(font->GlyphIndex(U'A'), 32.0f);
  // 'A' at 32 px: about as wide as its advance (1401 units = 21.9 px), up to cap height.
  EXPECT_GE(a.width, 19);
  EXPECT_LE(a.width, 24);
  EXPECT_GE(a.top, 22);
  EXPECT_LE(a.top, 25);
  ASSERT_EQ(a.alpha.size(), static_cast<std::size_t>(a.width * a.height));
  EXPECT_EQ(*std::max_element(a.alpha.begin(), a.alpha.end()), 255);

  const Engine::GlyphCoverage space = font->RenderGlyph(font->GlyphIndex(U' '), 32.0f);
  EXPECT_EQ(space.width * space.height, 0);
  EXPECT_THROW(font->RenderGlyph(1, 0.0f), Engine::ArgumentOutOfRangeError);
}

}  // namespace
