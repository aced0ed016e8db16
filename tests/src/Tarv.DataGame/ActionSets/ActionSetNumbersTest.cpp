/*
 * Pins the exact integers that the action-set scaling and rounding helpers return where float and
 * double arithmetic part ways. The table covers truncation of a single-precision product, the next
 * test covers rounding of halves, and the last covers products too large for 64 bits. The tests
 * share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Tarv.DataGame/ActionSets/ActionSetNumbers.h"

namespace {

using Tarv::DataGame::ActionSets::RoundBaseOnly;
using Tarv::DataGame::ActionSets::RoundScaledBase;
using Tarv::DataGame::ActionSets::RoundScaledBaseDouble;
using Tarv::DataGame::ActionSets::ScaleBase;

struct ScaleCase {
  std::uint32_t base;
  float multiplier;
  std::int64_t truncated;
  const char* why;
};

TEST(ActionSetNumbers, ScaledBaseIsTheFloatProductTruncated) {
  const ScaleCase cases[] = {
      {150, 0.85f, 127, "the float product is 127.5"},
      {90, 1.3f, 116, "just below 117 in float"},
      {180, 0.65f, 116, "just below 117 in float"},
      {120, 2.2f, 264, "264.00000x in float"},
      {150, 3.1f, 465, "the float multiplier widened to double gives 464"},
      {100, 2.1f, 209, "the double multiplier 2.1 gives 210"},
      {100, 1.05f, 104, "just below 105 in float"},
      {150, 1.25f, 187, "187.5 truncates"},
      {4294967295u, 1.0f, 4294967296, "the base is unsigned and rounds up to 2^32 in float"},
      {16777217u, 1.0f, 16777216, "above 2^24 the float loses the last bit"},
      {0, 9.2f, 0, "no base, no value"},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ScaleBase(c.base, c.multiplier), c.truncated)
        << c.base << " x " << c.multiplier << ": " << c.why;
  }
}

TEST(ActionSetNumbers, RoundedFormsGoToTheEvenNeighbourFromTheirOwnProduct) {
  // round: the float product widened; roundD: the double product.
  EXPECT_EQ(RoundScaledBase(180, 1.4f), 252);
  EXPECT_EQ(RoundScaledBase(180, 0.91f), 164);
  EXPECT_EQ(RoundScaledBaseDouble(30, 0.85), 26);  // 25.5 -> 26
  // With the line above, this rules out rounding halves up, which would give 9 here, and rounding
  // them down, which would give 25 there.
  EXPECT_EQ(RoundScaledBaseDouble(10, 0.85), 8);   // 8.5 -> 8
  EXPECT_EQ(RoundScaledBaseDouble(180, 0.85), 153);
  EXPECT_EQ(RoundScaledBaseDouble(180, 1.3), 234);
  // A double would hold 16777217 exactly, so this result shows that the base goes through float
  // even without a multiplier.
  EXPECT_EQ(RoundBaseOnly(16777217u), 16777216);
  EXPECT_EQ(RoundBaseOnly(4294967295u), 4294967296);
}

TEST(ActionSetNumbers, HugeMultipliersSaturateInsteadOfOverflowing) {
  // This finite product already overflows float to infinity. Converting that straight to an
  // integer is undefined in C++, so the limit has to be chosen before any cast.
  EXPECT_EQ(ScaleBase(4294967295u, std::numeric_limits<float>::max()),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ScaleBase(4294967295u, std::numeric_limits<float>::infinity()),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ScaleBase(5, -std::numeric_limits<float>::infinity()),
            std::numeric_limits<std::int64_t>::min());
}

}  // namespace
