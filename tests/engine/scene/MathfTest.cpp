#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/scene/Math/Mathf.h"

namespace Engine {
namespace {

TEST(MathfTest, EpsilonIsTheSmallestPositiveFloat) {
  EXPECT_FLOAT_EQ(Mathf::Epsilon, 1.401298e-45f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(MathfTest, ApproximatelyUsesARelativeToleranceAndEightEpsilonsNearZero) {
  struct Case {
    float a;
    float b;
    bool expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f + 1e-7f, true},
      {1.0f, 1.00001f, false},    // 1e-5 apart is more than a millionth of 1
      {1e6f, 1e6f + 0.5f, true},  // the tolerance grows with the magnitude: 1.0 here
      {1e6f, 1e6f + 1.5f, false},
      {0.0f, Mathf::Epsilon * 7.0f, true},
      {0.0f, Mathf::Epsilon * 8.0f, false},
      {-1.0f, 1.0f, false},
      {0.0f, -0.0f, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetry: " << c.b << " vs " << c.a;
  }
}

TEST(MathfTest, RoundToIntRoundsHalfToEvenAndSaturates) {
  struct Case {
    float value;
    std::int32_t expected;
  };
  const Case cases[] = {{0.5f, 0},
                        {1.5f, 2},
                        {2.5f, 2},
                        {3.5f, 4},
                        {-0.5f, 0},
                        {-1.5f, -2},
                        {-2.5f, -2},
                        {2.4999f, 2},
                        {2.6f, 3},
                        {-2.6f, -3},
                        {1e20f, INT32_MAX},
                        {-1e20f, INT32_MIN},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
  EXPECT_EQ(Mathf::Round(-3.5f), -4.0f);
}

TEST(MathfTest, FloorAndCeilToIntGoTowardTheirInfinities) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(1.9999f), 1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
  EXPECT_EQ(Mathf::CeilToInt(3.0f), 3);
  EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::infinity()), INT32_MAX);
}

TEST(MathfTest, IntegerAbsSaturatesAtTheLowestInt) {
  EXPECT_EQ(Mathf::Abs(-5), 5);
  EXPECT_EQ(Mathf::Abs(INT32_MIN), INT32_MAX);
}

TEST(MathfTest, SignOfZeroIsOne) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, LerpClampsTAndLerpUnclampedExtrapolates) {
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);  // empty range, no division by zero
}

TEST(MathfTest, ClampAndMoveTowardsStopAtTheirLimits) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
}

TEST(MathfTest, RepeatPingPongAndDeltaAngleWrap) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(720.0f, 360.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.5f, 2.0f), 1.5f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);  // the short way round
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, SmoothDampStepMatchesTheCriticallyDampedSpring) {
  // One 0.1 s step from rest towards 10 with smoothTime 1: omega = 2, x = 0.2,
  // decay = 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.8189471.
  float velocity = 0.0f;
  const float value = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
  EXPECT_NEAR(value, 0.1726348f, 1e-5f);
  EXPECT_NEAR(velocity, 3.2757884f, 1e-5f);

  // maxSpeed 1 limits the distance considered to maxSpeed * smoothTime = 1.
  float limitedVelocity = 0.0f;
  const float limited = Mathf::SmoothDamp(0.0f, 10.0f, limitedVelocity, 1.0f, 1.0f, 0.1f);
  EXPECT_NEAR(limited, 0.0172635f, 1e-5f);
  EXPECT_NEAR(limitedVelocity, 0.3275788f, 1e-5f);
}

TEST(MathfTest, SmoothDampNeverOvershootsAndStopsAtTheTarget) {
  float current = 0.0f;
  float velocity = 0.0f;
  float previous = current;
  for (int i = 0; i < 200; ++i) {
    current = Mathf::SmoothDamp(current, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.05f);
    ASSERT_LE(current, 1.0f);
    ASSERT_GE(current, previous);
    previous = current;
  }
  EXPECT_NEAR(current, 1.0f, 1e-4f);

  // A long frame that would pass the target lands on it with no velocity left.
  velocity = 5.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.99f, 1.0f, velocity, 0.1f, Mathf::Infinity, 1.0f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndAboutZeroToOne) {
  EXPECT_EQ(Mathf::PerlinNoise(3.7f, 1.2f), Mathf::PerlinNoise(3.7f, 1.2f));
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(2.0f, 5.0f), 0.5f);  // zero on the lattice
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 1000; ++i) {
    const float x = static_cast<float>(i) * 0.137f;
    const float y = static_cast<float>(i) * 0.071f;
    const float n = Mathf::PerlinNoise(x, y);
    ASSERT_GE(n, -0.1f);
    ASSERT_LE(n, 1.1f);
    ASSERT_LT(Mathf::Abs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
    low = Mathf::Min(low, n);
    high = Mathf::Max(high, n);
  }
  EXPECT_LT(low, 0.3f);  // it really varies
  EXPECT_GT(high, 0.7f);
}

TEST(MathfTest, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::NextPowerOfTwo(INT32_MAX), 0x40000000);
}

}  // namespace
}  // namespace Engine
