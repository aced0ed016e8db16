// Merging damaged boxes: whatever the boxes, the rectangles drawn cover every damaged pixel,
// never overlap (a pixel drawn twice would blend twice) and stay few.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "engine/render/raster/Damage.h"

namespace Engine::Raster {
namespace {

const PixelRect kDamageScreen{0, 0, 320, 200};

bool InsideRect(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.x && x < r.XMax() && y >= r.y && y < r.YMax();
}

void ExpectCoveredOnceAndFew(const std::vector<PixelRect>& boxes,
                             const std::vector<PixelRect>& merged) {
  EXPECT_LE(merged.size(), kMaxDamageRects);
  for (std::int32_t y = 0; y < kDamageScreen.height; ++y) {
    for (std::int32_t x = 0; x < kDamageScreen.width; ++x) {
      int drawn = 0;
      for (const PixelRect& r : merged) drawn += InsideRect(r, x, y) ? 1 : 0;
      ASSERT_LE(drawn, 1) << "(" << x << ", " << y << ") drawn twice";
      bool damaged = false;
      for (const PixelRect& b : boxes) damaged = damaged || InsideRect(b, x, y);
      if (damaged) {
        ASSERT_EQ(drawn, 1) << "(" << x << ", " << y << ") damaged but not drawn";
      }
    }
  }
}

TEST(Damage, MergedRectanglesCoverEveryDamagedPixelOnceAndAreFew) {
  struct Case {
    const char* name;
    int count;
    int largest;
  };
  std::mt19937 random(3);
  for (const Case& c :
       {Case{"a few overlapping", 5, 80}, Case{"many small", 40, 12},
        Case{"past the grid's threshold", 300, 10}, Case{"off the screen", 6, 400}}) {
    SCOPED_TRACE(c.name);
    std::uniform_int_distribution<int> size(1, c.largest);
    std::uniform_int_distribution<int> place(-40, 300);
    std::vector<PixelRect> boxes;
    for (int i = 0; i < c.count; ++i)
      boxes.push_back({place(random), place(random), size(random), size(random)});
    const std::vector<PixelRect> merged = MergeDamage(boxes, kDamageScreen);
    ExpectCoveredOnceAndFew(boxes, merged);
  }
  EXPECT_TRUE(MergeDamage({{-5, -5, 4, 4}, {0, 0, 0, 9}}, kDamageScreen).empty());
}

TEST(Damage, OnlyChangedOrReorderedCommandsDamage) {
  const PixelRect a{0, 0, 10, 10};
  const PixelRect b{50, 50, 10, 10};
  const PixelRect c{100, 100, 10, 10};
  const std::vector<DrawnCommand> before = {{1, a}, {2, b}, {3, c}};
  struct Case {
    const char* name;
    std::vector<DrawnCommand> now;
    std::vector<PixelRect> damaged;
  };
  const PixelRect moved{120, 20, 10, 10};
  for (const Case& k : std::vector<Case>{
           {"the same list", before, {}},
           {"one changed in place", {{1, a}, {9, moved}, {3, c}}, {moved, b}},
           {"one gone", {{1, a}, {3, c}}, {b}},
           {"one added", {{1, a}, {2, b}, {4, moved}, {3, c}}, {moved}},

       }) {
    SCOPED_TRACE(k.name);
    std::vector<PixelRect> got = DamageBetween(before, k.now, kDamageScreen);
    std::vector<PixelRect> want = MergeDamage(k.damaged, kDamageScreen);
    auto order = [](const PixelRect& p, const PixelRect& q) {
      return std::tie(p.x, p.y, p.width, p.height) < std::tie(q.x, q.y, q.width, q.height);
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    EXPECT_EQ(got, want);
  }
  // Equal commands (one digest, one box) drawn more than once pair in order, first with first,
  // in lists long enough that the digests share the pairing table's slots.
  const PixelRect d{200, 200, 10, 10};
  const std::vector<DrawnCommand> repeated = {{1, a}, {2, b}, {1, a}, {3, c}, {1, a}};
  EXPECT_EQ(DamageBetween(repeated, std::vector<DrawnCommand>{{1, a}, {1, a}, {3, c}, {1, a}},
                          kDamageScreen),
            std::vector<PixelRect>{b});
  std::vector<DrawnCommand> many;
  for (std::uint64_t i = 0; i < 90; ++i) many.push_back({i % 7 == 0 ? 1 : 100 + i, a});
  many.push_back({5, d});
  std::vector<DrawnCommand> manyNow = many;
  manyNow.erase(manyNow.begin() + 60);
  manyNow.pop_back();
  EXPECT_EQ(DamageBetween(many, many, kDamageScreen), std::vector<PixelRect>{});
  EXPECT_EQ(DamageBetween(many, manyNow, kDamageScreen), MergeDamage({a, d}, kDamageScreen));
  // Two swapped: either may be the one taken as moved, not both, nothing else.
  const std::vector<PixelRect> swapped =
      DamageBetween(before, std::vector<DrawnCommand>{{1, a}, {3, c}, {2, b}}, kDamageScreen);
  EXPECT_TRUE(swapped == std::vector<PixelRect>{b} || swapped == std::vector<PixelRect>{c});
}

// Every byte fed counts, at every length and wherever a run's tail falls: a byte the digest
// dropped would let a changed draw pass for the old one and keep stale pixels on screen.
TEST(Damage, DigestTakesEveryByteOfEveryLength) {
  std::vector<unsigned char> bytes(48);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
  const auto digest = [](const std::vector<unsigned char>& data, std::size_t size) {
    Digest d;
    d.Add(data.data(), size);
    return d.Value();
  };
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    SCOPED_TRACE(size);
    const std::uint64_t base = digest(bytes, size);
    EXPECT_EQ(base, digest(bytes, size));
    if (size > 0) {
      EXPECT_NE(base, digest(bytes, size - 1));
    }
    for (std::size_t at = 0; at < size; ++at) {
      for (const unsigned flip : {0x01u, 0x80u}) {
        std::vector<unsigned char> changed = bytes;
        changed[at] ^= static_cast<unsigned char>(flip);
        EXPECT_NE(base, digest(changed, size)) << "byte " << at << " ^ " << flip;
      }
    }
  }
  // The same bytes fed in runs of other lengths still differ (the lengths are mixed in).
  Digest whole;
  whole.Add(bytes.data(), 12);
  Digest split;
  split.Add(bytes.data(), 5);
  split.Add(bytes.data() + 5, 7);
  EXPECT_NE(whole.Value(), split.Value());
}

}  // namespace
}  // namespace Engine::Raster
