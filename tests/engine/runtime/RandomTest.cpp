#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StaticReset.h"

namespace {

using Engine::Random;
using Engine::SeededRandom;

TEST(Random, IntegerRangeExcludesTheUpperBound) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(kMin, kMax), kMax);
}

TEST(Random, IntegerRangeGivesMinWhenEmptyOrReversed) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  EXPECT_EQ(Random::Range(5, 6), 5);
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random::InitState(11);
  for (int i = 0; i < 5000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    float r = Random::Range(0.1f, 0.3f);
    ASSERT_GE(r, 0.1f);
    ASSERT_LE(r, 0.3f);
    float reversed = Random::Range(2.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_EQ(Random::Range(4.25f, 4.25f), 4.25f);
  float wide = Random::Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isfinite(wide));
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Value());
    }
    return out;
  };
  Random::InitState(1234);
  auto first = draw();
  Random::InitState(1234);
  EXPECT_EQ(draw(), first);
  Random::InitState(1235);
  EXPECT_NE(draw(), first);
}

TEST(Random, StaticResetReseedsTheSharedGenerator) {
  Random::InitState(99);
  int afterSeed = Random::Range(0, 1 << 30);
  Random::InitState(99);
  Engine::StaticReset::ResetAll();
  // A fresh seed: the seeded sequence does not continue (1 in 2^30 of a false failure).
  EXPECT_NE(Random::Range(0, 1 << 30), afterSeed);
}

TEST(SeededRandom, SameSeedSameSequenceAndSeedsDiffer) {
  SeededRandom a(42), b(42), c(43);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 50; ++i) {
    fromA.push_back(a.Next());
    fromB.push_back(b.Next());
    fromC.push_back(c.Next());
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
}

TEST(SeededRandom, MatchesTheReferenceSubtractiveGenerator) {
  // First values of the subtractive generator with seed 0, as published for the
  // .NET runtime's seeded Random.
  SeededRandom random(0);
  EXPECT_EQ(random.Next(), 1559595546);
  EXPECT_EQ(random.Next(), 1755192844);
  EXPECT_EQ(random.Next(), 1649316166);
}

TEST(SeededRandom, ExtremeSeedsWork) {
  for (std::int32_t seed : {std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max(), -1, 161803398}) {
    SeededRandom random(seed);
    for (int i = 0; i < 1000; ++i) {
      int v = random.Next();
      ASSERT_GE(v, 0);
      ASSERT_LT(v, std::numeric_limits<std::int32_t>::max());
    }
  }
}

TEST(SeededRandom, RangesStayInBoundsAndBadBoundsThrow) {
  SeededRandom random(5);
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int v = random.Next(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
    int small = random.Next(10);
    ASSERT_GE(small, 0);
    ASSERT_LT(small, 10);
    int wide = random.Next(kMin, kMax);  // a range wider than INT32_MAX
    ASSERT_LT(wide, kMax);
    double d = random.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(7, 7), 7);
  EXPECT_THROW(random.Next(-1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(random.Next(2, 1), Engine::ArgumentOutOfRangeError);
}

}  // namespace

namespace {

// The shared generator is one RandomStream: a stream of the same seed draws the same values,
// whatever mix of draws is asked.
TEST(RandomStream, AStreamOfTheSameSeedMatchesTheSharedGeneratorDrawForDraw) {
  Engine::RandomStream stream(12345);
  Random::InitState(12345);
  for (int i = 0; i < 200; ++i) {
    switch (i % 4) {
      case 0: ASSERT_EQ(stream.Range(-50, 50), Random::Range(-50, 50)); break;
      case 1: ASSERT_EQ(stream.Range(0.0f, 100.0f), Random::Range(0.0f, 100.0f)); break;
      case 2: ASSERT_EQ(stream.Value(), Random::Value()); break;
      default: ASSERT_EQ(stream.NextDouble(), Random::NextDouble()); break;
    }
  }
}

TEST(RandomStream, NextAndNextDoubleStayInTheirHalfOpenRanges) {
  Engine::RandomStream stream(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const double d = stream.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    const int n = stream.Next(4);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 4);
    seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(stream.Next(0), 0);
  EXPECT_THROW(stream.Next(-1), Engine::ArgumentOutOfRangeError);
  // A copy goes on from the same state.
  Engine::RandomStream copy = stream;
  EXPECT_EQ(copy.Range(0, 1000000), stream.Range(0, 1000000));
}

TEST(Random, FixedSeedsMakeEveryUnseededGeneratorRollTheSameUntilTheStaticReset) {
  const auto draws = [](auto& generator) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(generator.Next(1000000));
    return out;
  };
  Random::UseFixedSeeds(1234);
  Engine::RandomStream first;
  Engine::RandomStream second;
  SeededRandom seededFirst;
  SeededRandom seededSecond;
  const std::int32_t shared = Random::Range(0, 1000000);
  EXPECT_EQ(draws(first), draws(second));
  EXPECT_EQ(draws(seededFirst), draws(seededSecond));
  Engine::RandomStream explicitSeed(1234);
  EXPECT_EQ(explicitSeed.Range(0, 1000000), shared) << "the shared generator restarts from the seed";

  // The reset between tests gives the system's seeds back: two streams then differ (a 1 in
  // 10^48 chance of a false alarm).
  Engine::StaticReset::ResetAll();
  Engine::RandomStream third;
  Engine::RandomStream fourth;
  EXPECT_NE(draws(third), draws(fourth));
}

}  // namespace
