/*
 * Feeds tables of inputs to EffectMath's three capped functions and compares the 32-bit results
 * exactly. A MathCase row names the function through Op, and Apply turns that row into the call,
 * so both tests share the same loop. The first table pins rounding, caps and signs for ordinary
 * numbers; the second pins NaN, infinities and amounts too big for 32 or 64 bits.
 */
#include "Tarv.Game/Battle/EffectMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;

enum class Op { Gain, GainRounded, Loss };

// Rows fill the fields by position, so this order must match the tables: maximum comes before
// current. The mode is a view, which works because the rows pass constants and literals that
// outlive the loop.
struct MathCase {
  const char* name;
  Op op;
  std::string_view mode;
  float value;
  std::int64_t maximum;
  std::int64_t current;
  std::int32_t expected;
};

std::int32_t Apply(const MathCase& c) {
  switch (c.op) {
    case Op::Gain:
      return EffectMath::CappedGain(c.mode, c.value, c.maximum, c.current);
    case Op::GainRounded:
      return EffectMath::CappedGainRounded(c.mode, c.value, c.maximum, c.current);
    case Op::Loss:
      return EffectMath::CappedLoss(c.mode, c.value, c.maximum, c.current);
  }
  // Each enumerator above returns, so this is reached only by a value outside Op.
  return 0;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
// 2^24 + 1: the first integer a float cannot hold.
constexpr std::int64_t kBeyondFloat = 16777217;

TEST(EffectMathTest, KnownAnswers) {
  // Percent rows take value as a percentage of maximum, then cap a gain at maximum - current: 10
  // percent of 1000 is 100, but at 950 the headroom of 50 wins. 33 percent of 10 is 3.3, which
  // gives 3 for a gain and 4 for a rounded gain or a loss. The cap also applies when it is
  // negative: 100 - 150 gives -50.
  const MathCase cases[] = {
      {"percent gain capped at the headroom", Op::Gain, K::PercentMode, 10, 1000, 950, 50},
      {"percent gain below the cap", Op::Gain, K::PercentMode, 10, 1000, 100, 100},
      {"percent gain truncates", Op::Gain, K::PercentMode, 33, 10, 0, 3},
      {"rounded percent gain rounds up", Op::GainRounded, K::PercentMode, 33, 10, 0, 4},
      {"flat gain never rounds up", Op::Gain, K::FlatMode, 7.9f, 100, 0, 7},
      {"rounded flat gain never rounds up", Op::GainRounded, K::FlatMode, 7.9f, 100, 0, 7},
      {"gain exactly reaching the maximum", Op::Gain, K::FlatMode, 50, 100, 50, 50},
      {"rounded gain capped at the headroom", Op::GainRounded, K::PercentMode, 33, 10, 8, 2},
      {"current above maximum gives the negative headroom", Op::Gain, K::PercentMode, 10, 100,
       150, -50},
      {"a negative gain passes through", Op::Gain, K::FlatMode, -5, 100, 50, -5},
      {"a negative rounded gain passes through", Op::GainRounded, K::FlatMode, -5.5f, 100, 50,
       -5},
      {"percent loss capped at the current value", Op::Loss, K::PercentMode, 50, 200, 30, 30},
      {"percent loss rounds up", Op::Loss, K::PercentMode, 33, 10, 10, 4},
      {"flat loss truncates", Op::Loss, K::FlatMode, 5.9f, 100, 10, 5},
      {"flat loss from nothing", Op::Loss, K::FlatMode, 5, 100, 0, 0},
      {"percent gain of a maximum of 0", Op::Gain, K::PercentMode, 50, 0, 0, 0},
      {"percent loss of a maximum of 0", Op::Loss, K::PercentMode, 50, 0, 0, 0},
      {"a case variant of the percent text is flat", Op::Gain, "PERCENT", 10, 1000, 0, 10},
      {"an empty mode is flat", Op::Gain, "", 10, 1000, 0, 10},
      // The comparison is in floats and strict: 2^24 + 0 equals (float)(2^24 + 1), so it is
      // not capped, though the 64-bit headroom would be 1.
      {"the cap compares narrowed floats strictly", Op::Gain, K::FlatMode, 0, kBeyondFloat,
       kBeyondFloat - 1, 0},
  };
  for (const MathCase& c : cases) {
    EXPECT_EQ(Apply(c), c.expected) << c.name;
  }
}

TEST(EffectMathTest, ContentValuesOutOfRangeGiveBoundedResults) {
  // NaN gives 0, while infinity falls to the cap: 1000 - 400 = 600 for a gain, 400 for a loss. In
  // the kMin64 row the true headroom, kMax64 - kMin64, does not fit in 64 bits, so a plain signed
  // subtraction would overflow; the expected answer is still kMax32.
  const MathCase cases[] = {
      {"NaN gain", Op::Gain, K::PercentMode, kNaN, 1000, 0, 0},
      {"NaN rounded gain", Op::GainRounded, K::PercentMode, kNaN, 1000, 0, 0},
      {"NaN loss", Op::Loss, K::FlatMode, kNaN, 1000, 10, 0},
      {"infinite gain is capped", Op::Gain, K::FlatMode, kInf, 1000, 400, 600},
      {"infinite loss takes the current value", Op::Loss, K::PercentMode, kInf, 1000, 400, 400},
      {"minus infinity saturates", Op::Gain, K::FlatMode, -kInf, 1000, 400,
       std::numeric_limits<std::int32_t>::min()},
      {"a gain beyond 32 bits saturates", Op::Gain, K::PercentMode, 50, kMax64, 0, kMax32},
      {"a headroom beyond 32 bits saturates", Op::Gain, K::FlatMode, kInf, kMax64, 0, kMax32},
      {"a headroom beyond 64 bits saturates", Op::GainRounded, K::FlatMode, kInf, kMax64, kMin64,
       kMax32},
      {"a current value beyond 32 bits", Op::Loss, K::FlatMode, kInf, kMax64, kMax64, kMax32},
  };
  for (const MathCase& c : cases) {
    EXPECT_EQ(Apply(c), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace Tarv::Game
