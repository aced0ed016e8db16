#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/runtime/Numeric.h"

namespace {

using Engine::SaturatingCast;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

TEST(Numeric, Int32CastTruncatesAndSaturates) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {1.9, 1},
      {-1.9, -1},
      {2147483646.9, 2147483646},
      {2147483647.0, kI32Max},
      {2147483647.9, kI32Max},
      {2147483648.0, kI32Max},
      {1e300, kI32Max},
      {kInf, kI32Max},
      {-2147483648.0, kI32Min},
      {-2147483648.9, kI32Min},  // truncates to min itself
      {-2147483649.0, kI32Min},
      {-1e300, kI32Min},
      {-kInf, kI32Min},
      {kNaN, 0},
      {-kNaN, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SaturatingCast<std::int32_t>(c.value), c.expected) << c.value;
}

TEST(Numeric, FloatInputsSaturateTheSameWay) {
  EXPECT_EQ(SaturatingCast<std::int32_t>(3.99f), 3);
  EXPECT_EQ(SaturatingCast<std::int32_t>(2147483648.0f), kI32Max);  // 2^31, first float above max
  EXPECT_EQ(SaturatingCast<std::int32_t>(2147483520.0f), 2147483520);  // largest float below 2^31
  EXPECT_EQ(SaturatingCast<std::int32_t>(-3.4e38f), kI32Min);
  EXPECT_EQ(SaturatingCast<std::int32_t>(std::numeric_limits<float>::infinity()), kI32Max);
  EXPECT_EQ(SaturatingCast<std::int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(SaturatingCast<std::int64_t>(9.3e18f), kI64Max);
  EXPECT_EQ(SaturatingCast<std::int64_t>(-9.3e18f), kI64Min);
}

TEST(Numeric, Int64CastTruncatesAndSaturates) {
  struct Case {
    double value;
    std::int64_t expected;
  };
  const Case cases[] = {
      {-7.5, -7},
      {9007199254740993.0, 9007199254740992},        // rounds to 2^53 when written as double
      {9223372036854774784.0, 9223372036854774784},  // largest double below 2^63
      {9223372036854775808.0, kI64Max},              // 2^63
      {1e19, kI64Max},
      {kInf, kI64Max},
      {-9223372036854775808.0, kI64Min},
      {-9223372036854777856.0, kI64Min},  // next double below -2^63
      {-kInf, kI64Min},
      {kNaN, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SaturatingCast<std::int64_t>(c.value), c.expected) << c.value;
}

TEST(Numeric, RoundHalfToEvenRoundsTiesToTheEvenNeighbour) {
  struct Case {
    double value, expected;
  };
  const Case cases[] = {{0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},    {3.5, 4.0},    {-0.5, -0.0},
                        {-1.5, -2.0}, {-2.5, -2.0}, {2.4999, 2.0}, {2.5001, 3.0}, {-2.6, -3.0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Engine::Numeric::RoundHalfToEven(c.value), c.expected) << c.value;
    EXPECT_EQ(Engine::Numeric::RoundHalfToEven(static_cast<float>(c.value)),
              static_cast<float>(c.expected))
        << c.value;
  }
  EXPECT_TRUE(std::signbit(Engine::Numeric::RoundHalfToEven(-0.5)));
  EXPECT_TRUE(std::isnan(Engine::Numeric::RoundHalfToEven(kNaN)));
}

}  // namespace
