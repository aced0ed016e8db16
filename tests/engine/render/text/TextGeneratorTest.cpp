/*
 * Pins the layout of text: measured sizes, per-character and per-line records, meshes, wrapping,
 * alignment, auto sizing, ellipsis, font fallback and rich text. Each test builds
 * TextGenerationSettings, passes them to TextGenerator, and compares the returned TextInfo with
 * numbers worked out from DejaVu font units or with widths that GetPreferredValues reports. The
 * metrics test ties those widths to the font first, and the layout and fitting tests then use them
 * as their ruler. Fallback and rich text have fixtures of their own, which also write to the
 * shared TextSettings instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/render/text/TextSettings.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

using Engine::FontAsset;
using Engine::Rect;
using Engine::TextAlignmentOptions;
using Engine::TextGenerationSettings;
using Engine::TextGenerator;
using Engine::TextInfo;
using Engine::Vector2;
using Orlith::Testing::DejaVuAsset;

// Joins the characters as laid out, so line feeds and an added ellipsis appear, while tags that
// were taken as tags do not.
std::u32string Characters(const TextInfo& info) {
  std::u32string text;
  for (const auto& c : info.characterInfo) text += c.character;
  return text;
}

// Cuts the character list by each line's first index and count. Line feeds and trailing spaces
// stay in their line's text, and a line with no characters gives an empty string.
std::vector<std::u32string> LineTexts(const TextInfo& info) {
  std::vector<std::u32string> lines;
  for (const auto& line : info.lineInfo) {
    std::u32string text;
    for (std::int32_t i = 0; i < line.characterCount; ++i) {
      text += info.characterInfo[static_cast<std::size_t>(line.firstCharacterIndex + i)].character;
    }
    lines.push_back(text);
  }
  return lines;
}

// GoogleTest builds a new fixture object for each test, so a test may change the features or the
// fallback table of its font assets without affecting the next one.
class TextGeneratorTest : public testing::Test {
 protected:
  // Fields not set here keep their defaults, and the tests lean on them: text wraps, tags are
  // read, and lines start at the top left.
  TextGenerationSettings Settings(std::string text, float size = 24.0f) const {
    TextGenerationSettings settings;
    settings.text = std::move(text);
    settings.fontAsset = sans_;
    settings.fontSize = size;
    return settings;
  }
  // DejaVu Sans font units at a size, as the text model scales them.
  static float Units(float units, float size) { return units * (size / 2048.0f); }
  // A given width of 0 sets no limit, so this is the width of the text on a single line: "Hello,
  // World" at 24 gives 12362 x 24 / 2048 = 144.87 without breaking at its space.
  float WidthOf(std::string text, float size = 24.0f) const {
    return TextGenerator::GetPreferredValues(Settings(std::move(text), size), 0, 0).x;
  }

  std::shared_ptr<FontAsset> sans_ = DejaVuAsset("DejaVuSans");
};

// ---- Metrics ------------------------------------------------------------------------------

TEST_F(TextGeneratorTest, KerningOnAndOffChangesPreferredWidthsAsTheFontSays) {
  // Font units of DejaVu Sans 2.37 (FontTest checks the release): kerned and nominal.
  const float lineHeight = Units(1901 + 483, 24);
  // In pixels this is 7698 x 24 / 2048 = 90.21 wide and 2384 x 24 / 2048 = 27.94 high.
  EXPECT_EQ(TextGenerator::GetPreferredValues(Settings("AVATAR"), 0, 0),
            Vector2(Units(7698, 24), lineHeight));
  EXPECT_FLOAT_EQ(WidthOf("Hello, World"), Units(12362, 24));

  sans_->SetFontFeatures(false);  // measurements made with the option on are not reused
  EXPECT_FLOAT_EQ(WidthOf("AVATAR"), Units(8278, 24));
  EXPECT_FLOAT_EQ(WidthOf("Hello, World"), Units(12482, 24));
  sans_->SetFontFeatures(true);
  // Turning the features back on must bring the kerned width back, not the nominal one measured in
  // between.
  EXPECT_FLOAT_EQ(WidthOf("AVATAR"), Units(7698, 24));

  // Character spacing: hundredths of an em, on every advance (9.112's size x -0.15).
  TextGenerationSettings spaced = Settings("AVATAR");
  // The spacing is -3.6, which is -3.6 x 0.01 x 24 = -0.864 pixels per advance. All six letters
  // get it, the last one included, so the width shrinks by 5.184.
  spaced.characterSpacing = 24.0f * -0.15f;
  EXPECT_NEAR(TextGenerator::GetPreferredValues(spaced, 0, 0).x,
              Units(7698, 24) + 6 * (24.0f * -0.15f * 0.01f * 24.0f), 1e-4);

  // Lines stack at (ascender - descender + line gap) x scale; margins are added.
  TextGenerationSettings twoLines = Settings("AVATAR\nAV");
  // The order is left, top, right, bottom. The width grows by 3 + 5 = 8 and the height by 4 + 6 =
  // 10.
  twoLines.margin = Engine::Vector4(3, 4, 5, 6);
  EXPECT_EQ(TextGenerator::GetPreferredValues(twoLines, 0, 0),
            Vector2(Units(7698, 24) + 8, 2 * lineHeight + 10));
  // Empty text measures zero in height as well; it does not count as one empty line.
  EXPECT_EQ(TextGenerator::GetPreferredValues(Settings(""), 0, 0), Vector2(0, 0));
}

TEST_F(TextGeneratorTest, CharacterInfoHasCornersUtf16IndicesAndLines) {
  // The text mixes a character outside the basic plane, a line feed and an accented letter, so
  // that positions in the UTF-16 string and positions in the character list drift apart.
  const TextInfo info =
      TextGenerator::Generate(Settings("A\U0001F600b\n\u00e9", 20.0f), Rect(0, 0, 500, 100));
  ASSERT_EQ(Characters(info), U"A\U0001F600b\n\u00e9");
  struct Expected {
    std::int32_t index, length, line;
    bool visible;
  };
  // The emoji takes two UTF-16 units, which moves "b" to index 3 although it is the third
  // character. The line feed is a character of the line it ends, but it is not visible.
  const Expected expected[] = {
      {0, 1, 0, true}, {1, 2, 0, true}, {3, 1, 0, true}, {4, 1, 0, false}, {5, 1, 1, true}};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& c = info.characterInfo[i];
    EXPECT_EQ(c.index, expected[i].index) << i;
    EXPECT_EQ(c.stringLength, expected[i].length) << i;
    EXPECT_EQ(c.lineNumber, expected[i].line) << i;
    EXPECT_EQ(c.isVisible, expected[i].visible) << i;
    EXPECT_EQ(c.elementType, Engine::TextElementType::Character);
  }

  // 'A' sits at the top-left: its baseline one ascender below the top, its quad the
  // glyph's ink box from the font.
  const Engine::Font& face = *sans_->Face();
  const auto& a = info.characterInfo[0];
  const float scale = 20.0f / 2048.0f;
  const Engine::GlyphExtents ext = face.GetGlyphExtents(face.GlyphIndex(U'A'));
  // The y axis points up and the rect's top is at 100, so the baseline is 100 - 1901 x 20 / 2048 =
  // 81.44.
  EXPECT_FLOAT_EQ(a.baseLine, 100.0f - 1901 * scale);
  EXPECT_FLOAT_EQ(a.origin, 0.0f);
  EXPECT_FLOAT_EQ(a.bottomLeft.x, ext.xBearing * scale);
  EXPECT_FLOAT_EQ(a.topLeft.y, a.baseLine + ext.yBearing * scale);
  EXPECT_FLOAT_EQ(a.topRight.x, (ext.xBearing + ext.width) * scale);
  // The extents' height is negative, running down from the top bearing, so adding it gives the
  // bottom edge.
  EXPECT_FLOAT_EQ(a.bottomRight.y, a.baseLine + (ext.yBearing + ext.height) * scale);
  // The advance is stored as a pen position in the line, not as a width. A character's own width
  // is xAdvance - origin, which later tests rely on.
  EXPECT_FLOAT_EQ(a.xAdvance, info.characterInfo[1].origin);
  EXPECT_FLOAT_EQ(a.pointSize, 20.0f);

  ASSERT_EQ(info.LineCount(), 2);
  EXPECT_EQ(info.lineInfo[0].firstCharacterIndex, 0);
  // Line indices count entries of the character list, not UTF-16 units: the first line holds
  // entries 0 to 3, and the second starts at entry 4, whose string index is 5.
  EXPECT_EQ(info.lineInfo[0].lastCharacterIndex, 3);
  EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 4);
  EXPECT_EQ(info.lineInfo[1].visibleCharacterCount, 1);
  EXPECT_FLOAT_EQ(info.lineInfo[0].baseline - info.lineInfo[1].baseline, (1901 + 483) * scale);
  // The line's extent ends where "b" ends, so the line feed adds no width.
  EXPECT_FLOAT_EQ(info.lineInfo[0].lineExtents.max.x, info.characterInfo[2].xAdvance);

  // The mesh holds one quad per visible character, in character order, at the corners.
  const auto& mesh = info.meshInfo[0];
  EXPECT_EQ(mesh.fontAsset, Engine::Ref<FontAsset>(sans_));
  // Four of the five characters are visible, with 4 vertices and 6 triangle indices each: 16 and
  // 24.
  ASSERT_EQ(mesh.vertices.size(), 16u);
  EXPECT_EQ(mesh.uv1.size(), 16u);
  EXPECT_EQ(mesh.triangles.size(), 24u);
  // "b" is the third visible character, so its quad starts at vertex 2 x 4 = 8. A character
  // without a quad has -1.
  EXPECT_EQ(info.characterInfo[2].vertexIndex, 8);
  EXPECT_EQ(info.characterInfo[3].vertexIndex, -1);
  // Within a quad, vertex 0 is the bottom left corner and vertex 2 the top right one.
  EXPECT_EQ(mesh.vertices[8], info.characterInfo[2].bottomLeft);
  EXPECT_EQ(mesh.vertices[10], info.characterInfo[2].topRight);
  // Rendered bounds: the visible corners' box.
  EXPECT_FLOAT_EQ(info.textBounds.Min().x, a.bottomLeft.x);
  float top = a.topLeft.y;
  for (const auto& c : info.characterInfo) {
    if (c.isVisible) top = std::max({top, c.topLeft.y, c.topRight.y});
  }
  EXPECT_FLOAT_EQ(info.textBounds.Max().y, top);
  EXPECT_FLOAT_EQ(info.textBounds.Min().y, info.characterInfo[4].bottomLeft.y);  // é, below
}

TEST_F(TextGeneratorTest, InvalidUtf8ShowsTheReplacementCharacter) {
  // The literal is split because a hex escape takes as many hex digits as follow it; joined up,
  // the letters "b" and "c" would become part of the escapes. A stray byte gives one replacement
  // character, and so does the cut-off two-byte sequence at the end.
  const TextInfo info = TextGenerator::Generate(Settings("a\xff"
                                                         "b\xe2\x82\xac"
                                                         "c\xe2\x82"),
                                                Rect(0, 0, 500, 50));
  EXPECT_EQ(Characters(info), U"a\uFFFDb\u20ACc\uFFFD");
  std::vector<std::int32_t> indices;
  for (const auto& c : info.characterInfo) indices.push_back(c.index);
  // Indices count the decoded text: the three bytes of the euro sign and the two bytes of the
  // broken tail each take up one unit.
  EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(info.characterInfo[1].isVisible);
}

// ---- Layout -------------------------------------------------------------------------------

TEST_F(TextGeneratorTest, WrapsAtSpacesAfterHyphensAndInsideWordsLongerThanTheLine) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::u32string> lines;
  };
  // Wide enough for either half of the hyphenated word but not for both, so the only break that
  // fits inside it is the one after the hyphen.
  const float hyphenWidth = std::max(WidthOf("well-"), WidthOf("known")) + 1;
  // Room for one accented letter plus half a pixel, so the second letter has to move to the next
  // line together with its mark.
  const float markWidth = WidthOf("e\u0301") + 0.5f;
  // Widths are measured, then given a little slack against rounding. In the first case the space
  // after "beta" stays in its line's text. The text that ends in a line feed gets a last, empty
  // line.
  const std::vector<Case> cases = {
      {"alpha beta gamma", WidthOf("alpha beta") + 1, {U"alpha beta ", U"gamma"}},
      {"alpha  beta", WidthOf("alpha") + 1, {U"alpha  ", U"beta"}},  // spaces hang
      {"well-known fact", hyphenWidth, {U"well-", U"known ", U"fact"}},
      {"one\ntwo\n", 1000, {U"one\n", U"two\n", U""}},
      // A mark stays with its base even when the line is only one character wide.
      {"e\u0301e\u0301", markWidth, {U"e\u0301", U"e\u0301"}},
  };
  for (const Case& c : cases) {
    const TextInfo info = TextGenerator::Generate(Settings(c.text), Rect(0, 0, c.width, 500));
    EXPECT_EQ(LineTexts(info), c.lines) << c.text;
    // Hanging spaces must not count in the line's width, or the lines that end in spaces would
    // exceed the limit here.
    for (const auto& line : info.lineInfo) EXPECT_LE(line.width, c.width + 0.001f) << c.text;
  }

  // A word longer than the line breaks between characters, each line as full as it gets.
  const float narrow = WidthOf("abcd") + 0.5f;
  const TextInfo word =
      TextGenerator::Generate(Settings("abcdefghijklmnop"), Rect(0, 0, narrow, 500));
  ASSERT_GT(word.LineCount(), 2);
  std::u32string joined;
  for (std::size_t i = 0; i < word.lineInfo.size(); ++i) {
    const auto& line = word.lineInfo[i];
    EXPECT_LE(line.width, narrow + 0.001f);
    // The last line is exempt, since it may end early. For the others, adding the next line's
    // first character has to overflow the limit, which shows that no line broke too soon.
    if (i + 1 < word.lineInfo.size()) {
      const auto& next =
          word.characterInfo[static_cast<std::size_t>(word.lineInfo[i + 1].firstCharacterIndex)];
      EXPECT_GT(line.width + (next.xAdvance - next.origin), narrow);
    }
    joined += LineTexts(word)[i];
  }
  // Joining the lines again shows that breaking inside a word neither drops nor repeats a
  // character.
  EXPECT_EQ(joined, U"abcdefghijklmnop");

  // Wrapping off: only line feeds end lines; preferred widths ignore the given width then.
  TextGenerationSettings noWrap = Settings("alpha beta gamma");
  noWrap.textWrappingMode = Engine::TextWrappingModes::NoWrap;
  EXPECT_EQ(TextGenerator::Generate(noWrap, Rect(0, 0, 10, 500)).LineCount(), 1);
  // The given width of 50 is narrower than the text, yet the full one-line width comes back.
  EXPECT_FLOAT_EQ(TextGenerator::GetPreferredValues(noWrap, 50, 0).x, WidthOf("alpha beta gamma"));
  // With wrapping, the preferred width is the widest wrapped line within the width.
  EXPECT_FLOAT_EQ(
      TextGenerator::GetPreferredValues(Settings("alpha beta gamma"), WidthOf("alpha beta") + 1, 0)
          .x,
      WidthOf("alpha beta"));
}

TEST_F(TextGeneratorTest, AlignsWithinTheRectMinusTheMargins) {
  const float w = WidthOf("Hi");
  const float h = Units(1901 + 483, 24);
  const Rect rect(-100, -50, 300, 200);
  const Engine::Vector4 margin(10, 5, 20, 8);  // left, top, right, bottom
  // The rect spans x -100 to 200 and y -50 to 150. The margins take 10 and 20 off the sides, 5 off
  // the top and 8 off the bottom.
  const float left = -90, right = 180, top = 145, bottom = -42;
  struct Case {
    TextAlignmentOptions alignment;
    float x, lineTop;
  };
  // With a single line the text block is w by h, so centring shifts it by half of each. The middle
  // is at y = (145 - 42) / 2 = 51.5, which puts the line's top at 51.5 + 13.97 = 65.47.
  const Case cases[] = {
      {TextAlignmentOptions::TopLeft, left, top},
      {TextAlignmentOptions::Top, (left + right) / 2 - w / 2, top},
      {TextAlignmentOptions::TopRight, right - w, top},
      {TextAlignmentOptions::Left, left, (top + bottom) / 2 + h / 2},
      {TextAlignmentOptions::Center, (left + right) / 2 - w / 2, (top + bottom) / 2 + h / 2},
      {TextAlignmentOptions::Right, right - w, (top + bottom) / 2 + h / 2},
      {TextAlignmentOptions::BottomLeft, left, bottom + h},
      {TextAlignmentOptions::Bottom, (left + right) / 2 - w / 2, bottom + h},
      {TextAlignmentOptions::BottomRight, right - w, bottom + h},
  };
  for (const Case& c : cases) {
    TextGenerationSettings settings = Settings("Hi");
    settings.alignment = c.alignment;
    settings.margin = margin;
    const TextInfo info = TextGenerator::Generate(settings, rect);
    const auto value = static_cast<int>(c.alignment);
    EXPECT_NEAR(info.characterInfo[0].origin, c.x, 1e-3) << value;
    EXPECT_NEAR(info.lineInfo[0].ascender, c.lineTop, 1e-3) << value;
    EXPECT_NEAR(info.lineInfo[0].lineExtents.min.x, c.x, 1e-3) << value;
  }
  // The package's numbering: centre is 514.
  EXPECT_EQ(static_cast<int>(TextAlignmentOptions::Center), 514);

  // A margin narrows the line the text wraps in.
  TextGenerationSettings wrapped = Settings("alpha beta");
  wrapped.margin = Engine::Vector4(30, 0, 30, 0);
  // The margins take 60 in total. A rect 40 wider than the text leaves it 20 short and forces a
  // break, while one 61 wider leaves a single pixel to spare.
  EXPECT_EQ(
      TextGenerator::Generate(wrapped, Rect(0, 0, WidthOf("alpha beta") + 40, 100)).LineCount(), 2);
  EXPECT_EQ(
      TextGenerator::Generate(wrapped, Rect(0, 0, WidthOf("alpha beta") + 61, 100)).LineCount(), 1);
}

// ---- Fitting ------------------------------------------------------------------------------

TEST_F(TextGeneratorTest, AutoSizePicksTheLargestSizeThatFits) {
  struct Case {
    std::string text;
    bool wrap;
    Rect rect;
  };
  const Case cases[] = {
      {"Hello, World", false, Rect(0, 0, 150, 100)},
      {"the quick brown fox jumps over the lazy dog", true, Rect(0, 0, 120, 90)},
      {"x", true, Rect(0, 0, 500, 500)},       // everything fits: the largest size
      {"wide text", false, Rect(0, 0, 5, 5)},  // nothing fits: the smallest
  };
  for (const Case& c : cases) {
    TextGenerationSettings settings = Settings(c.text);
    settings.textWrappingMode =
        c.wrap ? Engine::TextWrappingModes::Normal : Engine::TextWrappingModes::NoWrap;
    // What fits, found the slow way: every size from 10 to 40 in steps of 0.1.
    float expected = 10.0f;
    // The last size that fits wins, so the expected value is the largest one even if some smaller
    // size does not fit. "Hello, World" is 6.036 times its size in width, so 150 pixels hold 24.8
    // but not 24.9.
    for (int k = 0; k <= 300; ++k) {
      TextGenerationSettings at = settings;
      // The size is computed in double and rounded to float once, so that the steps do not gather
      // error.
      at.fontSize = static_cast<float>(10.0 + k / 10.0);
      const Vector2 size = TextGenerator::GetPreferredValues(at, c.rect.Width(), 0);
      // Wrapped text is judged by height alone, because it already keeps to the width; unwrapped
      // text is judged by width alone. When nothing fits, the starting value of 10 remains.
      if (c.wrap ? size.y <= c.rect.Height() : size.x <= c.rect.Width()) expected = at.fontSize;
    }
    settings.enableAutoSizing = true;
    settings.fontSizeMin = 10;
    settings.fontSizeMax = 40;
    // The fontSize of 24 from the fixture gives way to the range: the lone "x" comes out at 40 and
    // the text that fits nowhere at 10.
    const TextInfo info = TextGenerator::Generate(settings, c.rect);
    EXPECT_FLOAT_EQ(info.fontSize, expected) << c.text;
    EXPECT_FLOAT_EQ(info.characterInfo[0].pointSize, expected) << c.text;
  }
}

TEST_F(TextGeneratorTest, EllipsisCutsTheLastLineThatFitsWhereTheEllipsisStillFits) {
  // One line, too wide: cut after the last character that leaves room for the ellipsis.
  TextGenerationSettings settings = Settings("Hello, World");
  settings.textWrappingMode = Engine::TextWrappingModes::NoWrap;
  // Laid out with room to spare and before the ellipsis mode is set, so its advances give the
  // uncut position of each character.
  const TextInfo whole = TextGenerator::Generate(settings, Rect(0, 0, 1000, 100));
  const float ellipsis = WidthOf("\u2026");
  // Entry 7 is the "W". The half pixel covers rounding but is too little for the "o" that follows.
  const float width = whole.characterInfo[7].xAdvance + ellipsis + 0.5f;  // room for "Hello, W…"
  settings.overflowMode = Engine::TextOverflowModes::Ellipsis;
  TextInfo cut = TextGenerator::Generate(settings, Rect(0, 0, width, 100));
  EXPECT_EQ(Characters(cut), U"Hello, W\u2026");
  EXPECT_TRUE(cut.isTruncated);
  // The ellipsis has no place of its own in the source string, so it takes the index of the first
  // character it replaces, the "o" at 8.
  EXPECT_EQ(cut.characterInfo[8].index, 8);  // where the cut text began
  EXPECT_TRUE(cut.characterInfo[8].isVisible);
  EXPECT_LE(cut.lineInfo[0].width, width);

  // A space before the cut does not stay before the ellipsis.
  const float afterComma = whole.characterInfo[5].xAdvance + ellipsis + 0.5f;
  EXPECT_EQ(Characters(TextGenerator::Generate(settings, Rect(0, 0, afterComma + 1, 100))),
            U"Hello,\u2026");

  // Wrapped lines below the rect go; the last line that fits ends with the ellipsis.
  TextGenerationSettings wrapped = Settings("one two three four five six seven eight");
  wrapped.overflowMode = Engine::TextOverflowModes::Ellipsis;
  const float lineHeight = Units(1901 + 483, 24);
  // Two lines and half a pixel high, so a third line cannot fit: 56.4 pixels are available and
  // three lines need 83.8.
  const Rect box(0, 0, WidthOf("three four") + 1, 2 * lineHeight + 0.5f);
  cut = TextGenerator::Generate(wrapped, box);
  ASSERT_EQ(cut.LineCount(), 2);
  const std::u32string text = Characters(cut);
  EXPECT_EQ(text.back(), U'\u2026');
  EXPECT_NE(text[text.size() - 2], U' ');
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // before the ellipsis is a prefix of the source.
  EXPECT_EQ(std::u32string(U"one two three four five six seven eight")
                .rfind(text.substr(0, text.size() - 1), 0),
            0u);
  for (const auto& line : cut.lineInfo) EXPECT_LE(line.width, box.Width());

  // A text that fits is left whole.
  const TextInfo fits = TextGenerator::Generate(wrapped, Rect(0, 0, 2000, 100));
  EXPECT_FALSE(fits.isTruncated);
  EXPECT_EQ(Characters(fits), U"one two three four five six seven eight");
  // Overflow mode 0 keeps every line, below the rect too.
  wrapped.overflowMode = Engine::TextOverflowModes::Overflow;
  EXPECT_GT(TextGenerator::Generate(wrapped, box).LineCount(), 2);
}

// ---- Fonts --------------------------------------------------------------------------------

class TextFallbackTest : public TextGeneratorTest {
 protected:
  // Of these three DejaVu faces only Sans has Alef (U+05D0), Serif lacks the star (U+2605)
  // that Mono and Sans have, and none has U+4E00.
  std::shared_ptr<FontAsset> serif_ = DejaVuAsset("DejaVuSerif");
  std::shared_ptr<FontAsset> mono_ = DejaVuAsset("DejaVuSansMono");

  // The text's own font is Serif here, and the box is wide enough to keep these short texts on one
  // line.
  TextInfo Generate(std::string text) {
    TextGenerationSettings settings = Settings(std::move(text));
    settings.fontAsset = serif_;
    return TextGenerator::Generate(settings, Rect(0, 0, 1000, 100));
  }
  // A character points to its sub-mesh through materialReferenceIndex, and the sub-mesh names the
  // font asset that drew it. This is how the tests see which fallback was chosen.
  static Engine::Ref<FontAsset> FontOf(const TextInfo& info, std::size_t character) {
    const auto& c = info.characterInfo[character];
    return info.meshInfo[static_cast<std::size_t>(c.materialReferenceIndex)].fontAsset;
  }
};

TEST_F(TextFallbackTest, MissingCharactersComeFromTheTableThenTheGlobalListDepthFirst) {
  // The tables form a chain from Serif to Mono to Sans, so each character of the text stops at a
  // different link, and the last one at none.
  serif_->SetFallbackFontAssetTable({mono_});
  mono_->SetFallbackFontAssetTable({sans_});
  TextInfo info = Generate("a\u2605\u05d0\u4e00");
  // Four characters share three sub-meshes, because the one that no font has goes back to Serif's.
  ASSERT_EQ(info.meshInfo.size(), 3u);  // one sub-mesh per font asset drawn
  EXPECT_EQ(FontOf(info, 0), Engine::Ref<FontAsset>(serif_));
  EXPECT_EQ(FontOf(info, 1), Engine::Ref<FontAsset>(mono_));
  EXPECT_EQ(FontOf(info, 2), Engine::Ref<FontAsset>(sans_));  // through Mono's own table
  // Nobody has it: the text's own missing-glyph box, drawn.
  EXPECT_EQ(FontOf(info, 3), Engine::Ref<FontAsset>(serif_));
  EXPECT_EQ(info.characterInfo[3].glyphIndex, 0u);
  EXPECT_TRUE(info.characterInfo[3].isVisible);
  for (const auto& mesh : info.meshInfo) EXPECT_FALSE(mesh.vertices.empty());

  // Depth first: Mono, reached through the first entry's table, comes before Sans.
  auto serifB = DejaVuAsset("DejaVuSerif", "SerifB");
  serifB->SetFallbackFontAssetTable({mono_});
  mono_->SetFallbackFontAssetTable({});
  // Sans has the star too and stands in Serif's own table. A walk that tried the whole table
  // before going deeper would choose Sans.
  serif_->SetFallbackFontAssetTable({serifB, sans_});
  EXPECT_EQ(FontOf(Generate("\u2605"), 0), Engine::Ref<FontAsset>(mono_));
  // A changed table is seen at once (earlier choices are not reused).
  serif_->SetFallbackFontAssetTable({sans_});
  EXPECT_EQ(FontOf(Generate("\u2605"), 0), Engine::Ref<FontAsset>(sans_));

  // Then the global list of the text settings, with the same walk.
  serif_->SetFallbackFontAssetTable({});
  // With an empty table the star falls back to Serif's missing-glyph box, which shows that the
  // next result comes from the global list.
  EXPECT_EQ(FontOf(Generate("\u2605"), 0), Engine::Ref<FontAsset>(serif_));
  Engine::TextSettings::Instance()->SetFallbackFontAssets({serifB});
  serifB->SetFallbackFontAssetTable({mono_});
  EXPECT_EQ(FontOf(Generate("\u2605"), 0), Engine::Ref<FontAsset>(mono_));
  // A destroyed fallback counts as absent.
  Engine::Object::DestroyImmediate(Engine::Ref<FontAsset>(mono_));
  // SerifB's table still lists the destroyed asset, and the fixture still holds a pointer to it.
  // The lookup has to skip it and may not reuse the earlier choice.
  EXPECT_EQ(FontOf(Generate("\u2605"), 0), Engine::Ref<FontAsset>(serif_));
}

TEST_F(TextFallbackTest, AFallbackCycleIsWalkedOnceAndBoldUsesTheBoldFace) {
  auto other = DejaVuAsset("DejaVuSerif", "SerifOther");
  serif_->SetFallbackFontAssetTable({other});
  // The two assets refer to each other, one also to itself, and the global list names both again.
  // As neither has the character, the walk must visit everything reachable and still end.
  other->SetFallbackFontAssetTable({serif_, other});
  Engine::TextSettings::Instance()->SetFallbackFontAssets({other, serif_});
  const TextInfo info = Generate("\u4e00");
  EXPECT_EQ(info.characterInfo[0].glyphIndex, 0u);
  EXPECT_EQ(FontOf(info, 0), Engine::Ref<FontAsset>(serif_));

  const TextInfo bold = Generate("<b>a</b>a");
  EXPECT_TRUE(bold.characterInfo[0].boldFace);
  EXPECT_FALSE(bold.characterInfo[1].boldFace);
  // Glyph indices belong to one font file, so a bold character's index has to be looked up in the
  // Bold face.
  EXPECT_EQ(bold.characterInfo[0].glyphIndex, serif_->BoldFace()->GlyphIndex(U'a'));
  EXPECT_NE(bold.characterInfo[0].xAdvance - bold.characterInfo[0].origin,
            bold.characterInfo[1].xAdvance - bold.characterInfo[1].origin);
}

// ---- Rich text ----------------------------------------------------------------------------

class TextRichTextTest : public TextGeneratorTest {
 protected:
  // The coin fills the left half of the texture and the gem the lower right quarter, 32 x 16.
  // Setting the asset as the default lets a sprite tag find a sprite by name alone.
  void SetUp() override {
    auto texture = Engine::Texture2D::Create(64, 32, "icons");
    sprites_ = Engine::TextSpriteAsset::Create(
        "Icons", {{"coin", Engine::Sprite::Create(texture, Rect(0, 0, 32, 32))},
                  {"gem", Engine::Sprite::Create(texture, Rect(32, 0, 32, 16))}});
    Engine::TextSettings::Instance()->SetDefaultSpriteAsset(sprites_);
  }
  TextInfo Generate(std::string text, bool richText = true) {
    TextGenerationSettings settings = Settings(std::move(text));
    settings.richText = richText;
    // Half alpha makes it visible whether a colour tag replaces the text's alpha or is multiplied
    // by it.
    settings.color = Engine::Color(1, 1, 1, 0.5f);
    return TextGenerator::Generate(settings, Rect(0, 0, 1000, 100));
  }
  std::shared_ptr<Engine::TextSpriteAsset> sprites_;
};

TEST_F(TextRichTextTest, TagsStyleWhatTheyEncloseAndUnknownOnesShowAsTyped) {
  using Engine::Color32;
  using Engine::FontStyles;
  struct Case {
    std::string text;
    std::u32string shown;
  };
  // Pairs of source and shown text. A tag that is taken vanishes, and one that is refused stays as
  // typed, down to its brackets. In the last case the first bracket opens no tag and is shown,
  // while the tag right behind it is still read.
  const Case cases[] = {
      {"<b>B</b>b", U"Bb"},
      {"<B>B</B>", U"B"},
      {"<i>I</i>", U"I"},
      {"<color=#FF000080>r</color>w", U"rw"},
      {"<color=\"#00ff00\">g", U"g"},
      {"<size=14.4>S</size>s", U"Ss"},
      {"</b></color>x", U"x"},                    // known closing tags, nothing open
      {"<foo>x", U"<foo>x"},                      // unknown
      {"<color=#GG0000>x", U"<color=#GG0000>x"},  // malformed
      {"<size=big>x", U"<size=big>x"},
      {"<sprite name=\"nope\">", U"<sprite name=\"nope\">"},
      {"a<b", U"a<b"},
      {"<<b>x", U"<x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Characters(Generate(c.text)), c.shown) << c.text;

  TextInfo info = Generate("<b>B</b>b");
  EXPECT_EQ(info.characterInfo[0].style, FontStyles::Bold);
  EXPECT_EQ(info.characterInfo[1].style, FontStyles::Normal);
  // Indices count the source string with its tags: the tagged letter before it takes up 8 units.
  EXPECT_EQ(info.characterInfo[1].index, 8);
  info = Generate("<i>I</i>");
  EXPECT_GT(info.characterInfo[0].topLeft.x, info.characterInfo[0].bottomLeft.x);  // slanted
  info = Generate("<color=#FF000080>r</color>w");
  // The tag's alpha is 0x80 = 128, and half of that is 64. The untagged letter gets half of 255,
  // rounded to 128.
  EXPECT_EQ(info.characterInfo[0].color, Color32(255, 0, 0, 64));  // tag alpha x text alpha
  EXPECT_EQ(info.characterInfo[1].color, Color32(255, 255, 255, 128));
  EXPECT_EQ(info.meshInfo[0].colors32[0], Color32(255, 0, 0, 64));
  info = Generate("<size=14.4>S</size>s");
  EXPECT_FLOAT_EQ(info.characterInfo[0].pointSize, 14.4f);
  // The closing tag brings back the size that the settings gave.
  EXPECT_FLOAT_EQ(info.characterInfo[1].pointSize, 24.0f);

  // Rich text off: every tag as typed.
  EXPECT_EQ(Characters(Generate("<b>x</b>", false)), U"<b>x</b>");
}

TEST_F(TextRichTextTest, InlineSpritesComeFromTheSpriteAssetInTheirOwnSubMesh) {
  const TextInfo info = Generate("a<sprite name=\"gem\">b");
  ASSERT_EQ(Characters(info), U"a\uFFFCb");
  const auto& sprite = info.characterInfo[1];
  EXPECT_EQ(sprite.elementType, Engine::TextElementType::Sprite);
  EXPECT_EQ(sprite.index, 1);
  // The single placeholder character stands for the whole tag, 19 units long, so the "b" after it
  // has index 1 + 19 = 20.
  EXPECT_EQ(sprite.stringLength, 19);
  EXPECT_EQ(info.characterInfo[2].index, 20);
  EXPECT_TRUE(sprite.isVisible);
  // The line's box in height, the sprite's aspect (2:1) in width; the advance follows it.
  const float height = Units(1901 + 483, 24);
  EXPECT_FLOAT_EQ(sprite.topLeft.y - sprite.bottomLeft.y, height);
  // The gem is 32 x 16, so at a line height of 27.94 it is 55.88 wide.
  EXPECT_FLOAT_EQ(sprite.topRight.x - sprite.topLeft.x, 2 * height);
  EXPECT_FLOAT_EQ(info.characterInfo[2].origin, sprite.topRight.x);

  ASSERT_EQ(info.meshInfo.size(), 2u);
  const auto& mesh = info.meshInfo[static_cast<std::size_t>(sprite.materialReferenceIndex)];
  EXPECT_EQ(mesh.spriteAsset, Engine::Ref<Engine::TextSpriteAsset>(sprites_));
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // The gem's rect starts at (32, 0), which is 32 / 64 = 0.5 across, and its top right corner is
  // at (64, 16), giving 1 and 16 / 32 = 0.5.
  EXPECT_EQ(mesh.uv0[0], Vector2(0.5f, 0.0f));  // the sprite's rect in the 64 x 32 texture
  EXPECT_EQ(mesh.uv0[2], Vector2(1.0f, 0.5f));
  EXPECT_EQ(mesh.colors32[0], Engine::Color32(255, 255, 255, 128));
  EXPECT_EQ(info.meshInfo[0].vertices.size(), 8u);  // a and b
}

TEST_F(TextRichTextTest, ANestingBombIsCappedAndTheRestShowsAsTyped) {
  std::string text;
  // All the opening tags come before the letter, so the nesting would reach 5000 if nothing
  // stopped it.
  for (int i = 0; i < 5000; ++i) text += "<b>";
  text += "x";
  for (int i = 0; i < 5000; ++i) text += "</b>";
  const TextInfo info = Generate(text);
  // 32 levels are taken as tags; from the 33rd on, everything is shown as typed.
  ASSERT_EQ(info.CharacterCount(), (5000 - 32) * 3 + 1 + 5000 * 4);
  EXPECT_EQ(info.characterInfo[0].character, U'<');
  // The 32 accepted tags take three units each, so the first character shown is at index 96. It is
  // bold because those tags are still open; the closing tags come out as text as well.
  EXPECT_EQ(info.characterInfo[0].index, 32 * 3);
  EXPECT_EQ(info.characterInfo[0].style, Engine::FontStyles::Bold);
}

// ---- Bad input and size -------------------------------------------------------------------

TEST_F(TextGeneratorTest, AMillionCharactersAreLaidOutWhole) {
  std::string text;
  while (text.size() < 1000000) text += "lorem ipsum dolor sit amet, ";
  // The loop runs past the target by part of a phrase; trimming makes the count exact.
  text.resize(1000000);
  TextGenerationSettings settings = Settings(text, 12.0f);
  const TextInfo info = TextGenerator::Generate(settings, Rect(0, 0, 800, 600));
  EXPECT_EQ(info.CharacterCount(), 1000000);
  EXPECT_GT(info.LineCount(), 5000);
  // Measuring with the same width must wrap as generating does, so the height equals the line
  // count times 2384 x 12 / 2048 = 13.97. The tolerance is relative because the total is large.
  const Vector2 preferred = TextGenerator::GetPreferredValues(settings, 800, 0);
  EXPECT_NEAR(preferred.y, info.LineCount() * Units(1901 + 483, 12), 1e-3 * preferred.y);

  // With an ellipsis only what fits stays; a million '<' are all typed.
  settings.overflowMode = Engine::TextOverflowModes::Ellipsis;
  // Four lines need 55.9 of the 60 pixels, and a fifth would need 69.8.
  EXPECT_EQ(TextGenerator::Generate(settings, Rect(0, 0, 800, 60)).LineCount(), 4);
  settings.text.assign(1000000, '<');
  settings.overflowMode = Engine::TextOverflowModes::Overflow;
  EXPECT_EQ(TextGenerator::Generate(settings, Rect(0, 0, 800, 600)).CharacterCount(), 1000000);
}

TEST_F(TextGeneratorTest, RefusesSettingsItCannotLayOut) {
  TextGenerationSettings settings = Settings("x");
  // A missing font asset is refused by both calls, measuring as well as generating.
  settings.fontAsset = nullptr;
  EXPECT_THROW(TextGenerator::Generate(settings, Rect(0, 0, 10, 10)), Engine::ArgumentNullError);
  EXPECT_THROW(TextGenerator::GetPreferredValues(settings, 0, 0), Engine::ArgumentNullError);
  struct Case {
    TextAlignmentOptions alignment;
    int wrapping, overflow;
  };
  // Each case puts a single field out of range and keeps the other two valid, so the error can
  // only come from that field.
  for (const Case& c :
       {Case{static_cast<TextAlignmentOptions>(264), 1, 0},
        Case{TextAlignmentOptions::Center, 2, 0}, Case{TextAlignmentOptions::Center, 1, 3}}) {
    // Starting afresh also restores the font asset that was set to null above, which would
    // otherwise be an error of its own.
    settings = Settings("x");
    settings.alignment = c.alignment;
    settings.textWrappingMode = static_cast<Engine::TextWrappingModes>(c.wrapping);
    settings.overflowMode = static_cast<Engine::TextOverflowModes>(c.overflow);
    EXPECT_THROW(TextGenerator::Generate(settings, Rect(0, 0, 10, 10)),
                 Engine::ArgumentOutOfRangeError);
  }
}

}  // namespace
