#include "engine/runtime/SaturatingMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(SaturatingMath, ResultsStopAtTheLimitsOnTheSideTheOverflowWent) {
  struct Case {
    std::int64_t a, b, sum, difference, product;
  };
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {kMax, 1, kMax, kMax - 1, kMax},
      {kMin, -1, kMin, kMin + 1, kMax},
      {kMin, 1, kMin + 1, kMin, kMin},
      {kMax, -1, kMax - 1, kMax, -kMax},
      {0, kMin, kMin, kMax, 0},
      {-2, kMax, kMax - 2, kMin, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(Engine::SaturatingAdd(c.a, c.b), c.sum);
    EXPECT_EQ(Engine::SaturatingSub(c.a, c.b), c.difference);
    EXPECT_EQ(Engine::SaturatingMul(c.a, c.b), c.product);
  }
}

TEST(SaturatingMath, NegationHeadroomAndNarrowing) {
  EXPECT_EQ(Engine::SaturatingNegate(kMin), kMax);
  EXPECT_EQ(Engine::SaturatingNegate(-7), 7);
  EXPECT_EQ(Engine::Headroom(100, 30), 70);
  EXPECT_EQ(Engine::Headroom(100, 130), 0);
  EXPECT_EQ(Engine::Headroom(kMax, -5), kMax);
  EXPECT_EQ(Engine::Headroom(kMin, 5), 0);
  EXPECT_EQ(Engine::ClampToInt32(kMax), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Engine::ClampToInt32(kMin), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Engine::ClampToInt32(-12), -12);
}

}  // namespace
