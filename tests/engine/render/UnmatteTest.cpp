/*
 * Recovers a pixel's colour and alpha from two renders of the same picture, one over black and one
 * over white. A table drives the single-pixel Unmatte; the overload for whole renders then repeats
 * two of those pairs and is given buffers of unequal length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Unmatte.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

TEST(UnmatteTest, CoverageAndColourComeFromTheTwoRenders) {
  struct Case {
    const char* name;
    Color32 onBlack;
    Color32 onWhite;
    Color32 expected;
  };
  // The expected values fit a difference d averaged over red, green and blue with the fraction
  // dropped, and alpha = 255 - d. In the capped case (5 + 255 + 250) / 3 = 170 gives alpha 85, and
  // red 250 x 255 / 85 = 750 is held at 255.
  const Case cases[] = {
      {"uncovered: white on white, black on black",
       {0, 0, 0, 255},
       {255, 255, 255, 255},
       {0, 0, 0, 0}},
      {"half-covered mid grey: d 127, alpha 128, colour 64 x 255 / 128",
       {64, 64, 64, 255},
       {191, 191, 191, 255},
       {127, 127, 127, 128}},
      {"the text preview's pair: d 64, alpha 191, colour 64 x 255 / 191",
       {64, 64, 64, 255},
       {128, 128, 128, 255},
       {85, 85, 85, 191}},
      {"fully covered: the same on both",
       {10, 200, 30, 255},
       {10, 200, 30, 255},
       {10, 200, 30, 255}},
      {"brighter on black than on white: alpha 255 and the black colour",
       {200, 100, 50, 255},
       {20, 10, 5, 255},
       {200, 100, 50, 255}},
      {"colour above what the coverage allows is capped at 255",
       {250, 0, 0, 255},
       {255, 255, 250, 255},
       {255, 0, 0, 85}},
      {"a tiny difference below one step leaves it opaque",
       {100, 100, 100, 255},
       {101, 101, 100, 255},
       {100, 100, 100, 255}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Unmatte(c.onBlack, c.onWhite), c.expected) << c.name;
  }
}

TEST(UnmatteTest, WholeRendersAreCombinedPixelByPixelAndMustMatchInLength) {
  const std::vector<Color32> black = {{0, 0, 0, 255}, {64, 64, 64, 255}};
  const std::vector<Color32> white = {{255, 255, 255, 255}, {191, 191, 191, 255}};
  std::vector<Color32> result(2);
  Unmatte(black, white, result);
  EXPECT_EQ(result[0], Color32(0, 0, 0, 0));
  EXPECT_EQ(result[1], Color32(127, 127, 127, 128));
  // One element against two: first as the output, then as the white input.
  std::vector<Color32> shorter(1);
  EXPECT_THROW(Unmatte(black, white, shorter), ArgumentError);
  EXPECT_THROW(Unmatte(black, shorter, result), ArgumentError);
}

}  // namespace
}  // namespace Engine
