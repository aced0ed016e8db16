/*
 * Checks the worker's square-image resampler: its kernel, its table of weights, the resize itself
 * and the bleed that spreads colour into transparent pixels. Small cases are compared with numbers
 * worked out by hand, larger ones with properties that hold for random images. The plain scalar
 * resize serves as the reference, and the fast one must give the same bytes with or without a
 * thread pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

#include "Tarv.AvatarWorker/LanczosResampler.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/ThreadPool.h"

namespace Tarv::AvatarWorker {
namespace {

using Engine::Color32;

// Makes a size x size image. A minAlpha of 1 keeps out pixels without coverage, for tests in which
// those would not survive or would be filled.
std::vector<Color32> RandomImage(std::int32_t size, std::uint32_t seed, int minAlpha = 0) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> channel(0, 255);
  std::uniform_int_distribution<int> alpha(minAlpha, 255);
  std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (Color32& pixel : pixels) {
    // The order in which the four arguments draw their numbers is up to the compiler, so a test
    // must not expect particular pixel values from a seed.
    pixel = Color32(
        static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
        static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(alpha(random)));
  }
  return pixels;
}

// An opaque red disc on a transparent background whose hidden colour is white: what a
// renderer leaves under uncovered pixels is arbitrary, and white shows mixing at once.
std::vector<Color32> RedDisc(std::int32_t size, float radius) {
  std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  const float centre = static_cast<float>(size) / 2.0f;
  for (std::int32_t y = 0; y < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) {
      // The half moves from a pixel's corner to its middle, which keeps the disc symmetric: at
      // size 128 the pixels 63 and 64 lie at -0.5 and +0.5.
      const float dx = static_cast<float>(x) + 0.5f - centre;
      const float dy = static_cast<float>(y) + 0.5f - centre;
      const bool inside = dx * dx + dy * dy <= radius * radius;
      pixels[static_cast<std::size_t>(y * size + x)] =
          inside ? Color32(255, 0, 0, 255) : Color32(255, 255, 255, 0);
    }
  }
  return pixels;
}

TEST(LanczosResamplerTest, TheKernelIsOneAtZeroAndZeroAtItsWholeNumbers) {
  // Exact comparison at 0 and from 3 outwards, where the value must not carry rounding. At 1 and 2
  // the sine of a multiple of pi leaves a tiny remainder, hence the tolerance there.
  EXPECT_EQ(LanczosResampler::Kernel(0.0), 1.0);
  EXPECT_EQ(LanczosResampler::Kernel(3.0), 0.0);
  EXPECT_EQ(LanczosResampler::Kernel(-3.5), 0.0);
  EXPECT_NEAR(LanczosResampler::Kernel(1.0), 0.0, 1e-15);
  EXPECT_NEAR(LanczosResampler::Kernel(2.0), 0.0, 1e-15);
  EXPECT_EQ(LanczosResampler::Kernel(0.7), LanczosResampler::Kernel(-0.7));
  EXPECT_LT(LanczosResampler::Kernel(1.5), 0.0);  // the negative lobe
}

TEST(LanczosResamplerTest, WeightsOf1024To768SpanSixSourcePixelsAtTheBorderAndSumToOne) {
  const std::vector<LanczosTaps> table = LanczosResampler::Weights(1024, 768);
  ASSERT_EQ(table.size(), 768u);
  // scale 4/3, support 4: centre 2/3, taps floor(-3.33) -> 0 .. ceil(4.67) = 5.
  EXPECT_EQ(table[0].Start, 0);
  EXPECT_EQ(table[0].Values.size(), 6u);
  // The last row is cut at the other border: its centre is 767.5 * 4/3 = 1023.33, so its taps
  // would reach past 1023.
  EXPECT_EQ(table.back().Start + static_cast<std::int32_t>(table.back().Values.size()) - 1, 1023);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The start value 0.0 makes the sum a double; a plain 0 would cut it to an integer after each
    // step. Rows cut at a border must be scaled back to a sum of one, or the image's edges would
    // change brightness.
    const double sum = std::accumulate(table[i].Values.begin(), table[i].Values.end(), 0.0);
    EXPECT_NEAR(sum, 1.0, 1e-6) << "row " << i;
  }
  // Away from the borders: centre 400.667, taps 396 .. 405.
  EXPECT_EQ(table[300].Start, 396);
  // 400.667 - 4 rounds down to 396 and 400.667 + 4 rounds up to 405, which makes ten taps.
  EXPECT_EQ(table[300].Values.size(), 10u);
}

TEST(LanczosResamplerTest, TheSameSizeGivesTheImageBackUnchanged) {
  struct Case {
    bool premultiply;
    int minAlpha;
  };
  // Premultiplied, a pixel with no coverage has no colour to give back: those become zero.
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    // At equal sizes each target centre falls on a source centre, where the kernel is one, and the
    // neighbours lie at whole distances, where it is zero up to rounding.
    const std::vector<Color32> image = RandomImage(37, 5, c.minAlpha);
    EXPECT_EQ(LanczosResampler::Resample(image, 37, 37, c.premultiply), image) << c.premultiply;
  }
}

TEST(LanczosResamplerTest, AFullyTransparentImageStaysAllZeroPremultiplied) {
  std::vector<Color32> image = RandomImage(64, 9);
  // The random colours stay under the zero alpha, so any that leaked through would show. With no
  // coverage to divide by, the colour has to come out as zero.
  for (Color32& pixel : image) pixel.a = 0;
  for (const Color32& pixel : LanczosResampler::Resample(image, 64, 48, true)) {
    ASSERT_EQ(pixel, Color32(0, 0, 0, 0));
  }
}

TEST(LanczosResamplerTest, PremultipliedEdgesKeepTheirColourWhileStraightOnesMixInTheHiddenOne) {
  const std::vector<Color32> disc = RedDisc(128, 40.0f);
  const std::vector<Color32> premultiplied = LanczosResampler::Resample(disc, 128, 96, true);
  const std::vector<Color32> straight = LanczosResampler::Resample(disc, 128, 96, false);
  int edges = 0;
  int mixed = 0;
  for (std::size_t i = 0; i < premultiplied.size(); ++i) {
    const Color32 p = premultiplied[i];
    // Just outside the edge a coverage far below one step rounds to alpha 0 and keeps the
    // colour it has; only the coverage matters there.
    if (p.a == 0) continue;
    // Alpha below 250 picks the rim and leaves out the inside. The disc's radius shrinks from 40
    // to 30, a rim of about 188 pixels round, so a right result is well above the 50 asked for
    // below.
    if (p.a < 250) ++edges;
    EXPECT_GE(p.r, 254) << i;
    EXPECT_LE(p.g, 1) << i;
    EXPECT_LE(p.b, 1) << i;
    // The disc has no green and the hidden white has 255, so green above 40 can only come from the
    // background.
    if (straight[i].a > 0 && straight[i].a < 250 && straight[i].g > 40) ++mixed;
  }
  // Far from the disc nothing is covered: all zero.
  EXPECT_EQ(premultiplied.front(), Color32(0, 0, 0, 0));
  EXPECT_EQ(premultiplied.back(), Color32(0, 0, 0, 0));
  EXPECT_GT(edges, 50);
  EXPECT_GT(mixed, 50)
      << "without premultiplying, the white under the background shows at the edge";
}

TEST(LanczosResamplerTest, BadSizesAreArgumentErrorsNamingThem) {
  const std::vector<Color32> image = RandomImage(16, 1);
  struct Case {
    // How many of the image's 256 pixels are passed on, which lets a case disagree with the source
    // size it claims.
    std::size_t pixels;
    std::int32_t source;
    std::int32_t target;
    const char* fragment;
  };
  // Enlarging is refused, as is an empty target. The third case claims 20 x 20 = 400 pixels and
  // brings 256; the last passes the first 100 of the 256 that 16 x 16 needs.
  const Case cases[] = {
      {256, 16, 32, "16 x 16 is smaller than 32 x 32"},
      {256, 16, 0, "target size 0"},
      {256, 20, 10, "256 pixels given for a 20 x 20 image"},
      {100, 16, 8, "100 pixels given for a 16 x 16 image"},
  };
  for (const Case& c : cases) {
    try {
      (void)LanczosResampler::Resample(std::span(image.data(), c.pixels), c.source, c.target, true);
      ADD_FAILURE() << c.fragment << ": nothing thrown";
    } catch (const Engine::ArgumentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
    }
  }
}

TEST(LanczosResamplerTest, TheFastPathGivesTheScalarReferencesBytesWithAndWithoutAPool) {
  struct Case {
    std::int32_t source;
    std::int32_t target;
    bool premultiply;
  };
  Engine::ThreadPool pool(3);
  // The sizes cover a plain shrink, odd sizes, equal sizes, a shrink by less than one part in
  // twenty, and 9 to 1, where the taps of the one target pixel take in the whole source.
  for (const Case& c : {Case{1024, 768, true}, Case{100, 37, false}, Case{64, 64, true},
                        Case{9, 1, true}, Case{513, 256, false}, Case{30, 29, true}}) {
    const std::vector<Color32> image = RandomImage(c.source, static_cast<std::uint32_t>(c.source));
    const std::vector<Color32> reference =
        LanczosResampler::ResampleScalar(image, c.source, c.target, c.premultiply);
    // Equal to the byte, without tolerance: a change in the order or rounding of the float
    // arithmetic in one path has to be made in the other too.
    EXPECT_EQ(LanczosResampler::Resample(image, c.source, c.target, c.premultiply), reference)
        << c.source << " -> " << c.target;
    EXPECT_EQ(LanczosResampler::Resample(image, c.source, c.target, c.premultiply, &pool),
              reference)
        << c.source << " -> " << c.target << " on the pool";
  }
}

TEST(LanczosResamplerTest, ToByteRoundsHalvesToEvenAndClamps) {
  EXPECT_EQ(LanczosResampler::ToByte(0.0f), 0);
  EXPECT_EQ(LanczosResampler::ToByte(1.0f), 255);
  EXPECT_EQ(LanczosResampler::ToByte(-0.3f), 0);
  EXPECT_EQ(LanczosResampler::ToByte(1.4f), 255);
  // Not a number fails every ordered comparison, so a clamp alone may let it through to the
  // integer conversion, which is undefined for it.
  EXPECT_EQ(LanczosResampler::ToByte(std::nanf("")), 0);
  // 0.5 / 255 and 1.5 / 255 in float land within rounding of the halves.
  EXPECT_EQ(LanczosResampler::ToByte(128.0f / 255.0f), 128);
  // Just under 2.5 steps. Even if the product rounds up to exactly 2.5, halves go to the even 2,
  // where rounding halves up would give 3.
  EXPECT_EQ(LanczosResampler::ToByte(std::nextafter(2.5f / 255.0f, 0.0f)), 2);
}

// ---- Bleed ----

TEST(LanczosResamplerTest, ABleedOfAnImageWithNothingToSpreadDoesNoPass) {
  // Alpha runs from 1 to 255 here: a pixel with any coverage counts as filled and is left alone.
  const std::vector<Color32> opaque = RandomImage(8, 3, 1);
  std::vector<Color32> copy = opaque;
  EXPECT_EQ(LanczosResampler::Bleed(copy, 8, 4), 0);
  EXPECT_EQ(copy, opaque);
  // The opposite case: all pixels want a colour and none has one to give, so the bleed must end at
  // once and leave the hidden colours as they are.
  std::vector<Color32> empty = RandomImage(8, 4);
  for (Color32& pixel : empty) pixel.a = 0;
  std::vector<Color32> before = empty;
  EXPECT_EQ(LanczosResampler::Bleed(empty, 8, 4), 0);
  EXPECT_EQ(empty, before);
}

TEST(LanczosResamplerTest, OnePixelBleedsIntoANineByNineBlockAfterFourPasses) {
  const std::int32_t size = 15;
  std::vector<Color32> pixels(size * size, Color32(1, 2, 3, 0));
  pixels[7 * size + 7] = Color32(200, 100, 50, 255);
  // The return value is the number of passes done, which the limit of 4 caps here.
  EXPECT_EQ(LanczosResampler::Bleed(pixels, size, 4), 4);
  for (std::int32_t y = 0; y < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) {
      const Color32 pixel = pixels[y * size + x];
      // Each pass grows the block by one pixel in all eight directions, so after four passes it is
      // a square with its corners filled, not a diamond.
      const bool inBlock = std::abs(x - 7) <= 4 && std::abs(y - 7) <= 4;
      if (x == 7 && y == 7) {
        EXPECT_EQ(pixel, Color32(200, 100, 50, 255));
      } else if (inBlock) {
        EXPECT_EQ(pixel, Color32(200, 100, 50, 0)) << x << "," << y;
      } else {
        EXPECT_EQ(pixel, Color32(1, 2, 3, 0)) << x << "," << y;
      }
    }
  }
  // The bled pixels stayed transparent, so a second bleed starts again from the one covered
  // pixel, and with room for more passes it goes on until the image is full: 7 rings.
  EXPECT_EQ(LanczosResampler::Bleed(pixels, size, 100), 7);
  // The corner is 7 steps from the middle pixel, so the seventh pass reaches it and the remaining
  // 93 are not run.
  EXPECT_EQ(pixels.front(), Color32(200, 100, 50, 0));
}

TEST(LanczosResamplerTest,
     ABledPixelTakesTheTruncatedAverageOfItsFilledNeighboursBeforeTheRingIsWritten) {
  // Row of five: filled, empty, filled, empty, empty.
  std::vector<Color32> pixels = {
      {10, 0, 0, 255}, {0, 0, 0, 0}, {21, 9, 4, 255}, {0, 0, 0, 0}, {0, 0, 0, 0},
      {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},
      {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},
      {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},
      {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0},    {0, 0, 0, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(LanczosResampler::Bleed(pixels, 5, 1), 1);
  EXPECT_EQ(pixels[1], Color32(15, 4, 2, 0));  // (10 + 21) / 2, (0 + 9) / 2, (0 + 4) / 2
  EXPECT_EQ(pixels[3], Color32(21, 9, 4, 0));  // only pixel 2 was filled when the ring began
  EXPECT_EQ(pixels[4], Color32(0, 0, 0, 0));   // two steps away: the next ring
  // Touches pixel 0 and no other filled one. Had pixel 1 been written straight into the image, the
  // average would be (10 + 15) / 2 = 12.
  EXPECT_EQ(pixels[5], Color32(10, 0, 0, 0));
  // Lies diagonally below pixels 0 and 2, and diagonal neighbours count in full: 31 / 2 is cut to
  // 15.
  EXPECT_EQ(pixels[6], Color32(15, 4, 2, 0));
}

}  // namespace
}  // namespace Tarv::AvatarWorker
