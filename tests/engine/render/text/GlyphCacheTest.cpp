// The glyph cache: one rasterisation per (font, glyph, pixel size, Bold face), the ink box's
// place in the atlas page, and the pages' limit.
#include "engine/render/text/GlyphCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/text/Font.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

class GlyphCacheTest : public testing::Test {
 protected:
  // The page's alpha at texel (x, y), bottom row first.
  static std::uint8_t AlphaAt(const GlyphAtlasEntry& entry, int x, int y) {
    return entry.page->GetPixel(x, y).a;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Font> sans_ = Orlith::Testing::DejaVuFont("DejaVuSans.ttf");
  std::shared_ptr<Font> bold_ = Orlith::Testing::DejaVuFont("DejaVuSans-Bold.ttf");
};

TEST_F(GlyphCacheTest, EachGlyphIsRasterisedOncePerFontSizeAndFace) {
  const std::uint32_t h = sans_->GlyphIndex(U'H');
  const GlyphAtlasEntry first = GlyphCache::Find(*sans_, h, 24.0f, false);
  ASSERT_TRUE(first.page);
  EXPECT_EQ(GlyphCache::RasterCount(), 1);

  const GlyphAtlasEntry again = GlyphCache::Find(*sans_, h, 24.0f, false);
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.uvMin, first.uvMin);
  EXPECT_EQ(GlyphCache::RasterCount(), 1);

  // Sizes closer than the rasteriser's 1/64 pixel are one size.
  GlyphCache::Find(*sans_, h, 24.0f + 1.0f / 256.0f, false);
  EXPECT_EQ(GlyphCache::RasterCount(), 1);

  struct Case {
    const Font* font;
    float size;
    bool bold;
  };
  for (const Case& c : {Case{sans_.get(), 25.0f, false}, Case{sans_.get(), 24.0f, true},
                        Case{bold_.get(), 24.0f, true}}) {
    const std::int64_t before = GlyphCache::RasterCount();
    const GlyphAtlasEntry other = GlyphCache::Find(*c.font, h, c.size, c.bold);
    EXPECT_TRUE(other.page);
    EXPECT_EQ(GlyphCache::RasterCount(), before + 1);
  }
  EXPECT_EQ(GlyphCache::GlyphCount(), 4u);
  EXPECT_EQ(GlyphCache::PageCount(), 1u);

  GlyphCache::Clear();
  EXPECT_EQ(GlyphCache::GlyphCount(), 0u);
  GlyphCache::Find(*sans_, h, 24.0f, false);
  EXPECT_EQ(GlyphCache::RasterCount(), 5);
}

TEST_F(GlyphCacheTest, TheEntryIsTheInkBoxOfTheRasterisedCoverage) {
  for (char32_t character : {U'H', U'g', U'o', U'/'}) {
    SCOPED_TRACE(static_cast<std::uint32_t>(character));
    const std::uint32_t glyph = sans_->GlyphIndex(character);
    const float size = 32.0f;
    const GlyphAtlasEntry entry = GlyphCache::Find(*sans_, glyph, size, false);
    ASSERT_TRUE(entry.page);
    const float pageSize = static_cast<float>(GlyphCache::kPageSize);
    ASSERT_EQ(entry.page->Width(), GlyphCache::kPageSize);

    // The box is the ink box at that size, in texels.
    const GlyphExtents ink = sans_->GetGlyphExtents(glyph);
    const float scale = size / static_cast<float>(sans_->UnitsPerEm());
    EXPECT_NEAR((entry.uvMax.x - entry.uvMin.x) * pageSize, ink.width * scale, 0.05f);
    EXPECT_NEAR((entry.uvMax.y - entry.uvMin.y) * pageSize, -ink.height * scale, 0.05f);

    // Every bit of the glyph's coverage is in the page within a texel of that box, and
    // nothing else is around it.
    const GlyphCoverage coverage = sans_->RenderGlyph(glyph, size);
    long expected = 0;
    for (std::uint8_t a : coverage.alpha) expected += a;
    const int x0 = static_cast<int>(std::floor(entry.uvMin.x * pageSize)) - 1;
    const int y0 = static_cast<int>(std::floor(entry.uvMin.y * pageSize)) - 1;
    const int x1 = static_cast<int>(std::ceil(entry.uvMax.x * pageSize)) + 1;
    const int y1 = static_cast<int>(std::ceil(entry.uvMax.y * pageSize)) + 1;
    long inside = 0;
    for (int y = std::max(0, y0 - 1); y < y1 + 1; ++y) {
      for (int x = std::max(0, x0 - 1); x < x1 + 1; ++x) {
        const std::uint8_t a = AlphaAt(entry, x, y);
        if (x >= x0 && x < x1 && y >= y0 && y < y1) {
          inside += a;
        } else {
          EXPECT_EQ(a, 0) << x << "," << y;
        }
        // Coverage only: the colour stays white, so straight-alpha filtering keeps it white.
        EXPECT_EQ(entry.page->GetPixel(x, y).r, 255);
      }
    }
    EXPECT_EQ(inside, expected);
    EXPECT_GT(expected, 0);
  }
}

TEST_F(GlyphCacheTest, NothingToDrawGivesAnEmptyEntry) {
  const std::uint32_t h = sans_->GlyphIndex(U'H');
  EXPECT_FALSE(GlyphCache::Find(*sans_, sans_->GlyphIndex(U' '), 24.0f, false).page);
  for (float size : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity(), 1.0f / 1024.0f}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(GlyphCache::Find(*sans_, h, size, false).page);
  }
  EXPECT_EQ(GlyphCache::PageCount(), 0u);
}

TEST_F(GlyphCacheTest, PagesAreLimitedAndEntriesKeepTheirPages) {
  // Glyphs taller than a page get a page each: one more than the limit starts the cache
  // again, and the entries handed out before still show their coverage.
  const float tall = 2000.0f;
  std::vector<GlyphAtlasEntry> entries;
  const char32_t characters[] = {U'I', U'l', U'|', U'!', U'i', U'j', U'1', U'[', U']'};
  static_assert(std::size(characters) == GlyphCache::kMaxPages + 1);
  for (char32_t character : characters) {
    entries.push_back(GlyphCache::Find(*sans_, sans_->GlyphIndex(character), tall, false));
    ASSERT_TRUE(entries.back().page);
    EXPECT_GT(entries.back().page->Height(), GlyphCache::kPageSize);
  }
  EXPECT_EQ(GlyphCache::PageCount(), 1u);
  EXPECT_EQ(GlyphCache::GlyphCount(), 1u);
  // The first entry's page was let go by the cache but lives in the entry.
  const GlyphAtlasEntry& first = entries.front();
  EXPECT_EQ(first.page.use_count(), 1);
  const int cx = static_cast<int>((first.uvMin.x + first.uvMax.x) * 0.5f *
                                  static_cast<float>(first.page->Width()));
  const int cy = static_cast<int>((first.uvMin.y + first.uvMax.y) * 0.5f *
                                  static_cast<float>(first.page->Height()));
  EXPECT_EQ(AlphaAt(first, cx, cy), 255);
  // The last one stays cached.
  const std::int64_t before = GlyphCache::RasterCount();
  GlyphCache::Find(*sans_, sans_->GlyphIndex(U']'), tall, false);
  EXPECT_EQ(GlyphCache::RasterCount(), before);
}

TEST_F(GlyphCacheTest, SizesBeyondTheLargestAreRasterisedAtTheLargest) {
  const std::uint32_t dot = sans_->GlyphIndex(U'.');
  const GlyphAtlasEntry largest = GlyphCache::Find(*sans_, dot, GlyphCache::kMaxPixelSize, false);
  const GlyphAtlasEntry beyond = GlyphCache::Find(*sans_, dot, 3 * GlyphCache::kMaxPixelSize, false);
  EXPECT_EQ(GlyphCache::RasterCount(), 1);
  EXPECT_EQ(beyond.page, largest.page);
  EXPECT_EQ(beyond.uvMax, largest.uvMax);
}

}  // namespace
}  // namespace Engine
