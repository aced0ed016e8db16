#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Random.h"
#include "tests/support/random/ScriptedRandomStream.h"

namespace Tarv::Libs {
namespace {

// The next float the shared generator would give, after reseeding with `seed` and
// letting `consume` run: tells whether `consume` drew.
template <typename F>
float NextAfter(std::int32_t seed, F consume) {
  Engine::Random::InitState(seed);
  consume();
  return Engine::Random::Value();
}

TEST(RandomUtilTest, CertainRollsDrawNothingAndOthersDrawOnce) {
  const float untouched = NextAfter(7, [] {});
  const float afterOne = NextAfter(7, [] { Engine::Random::Value(); });
  for (float chance : {0.0f, -5.0f, 100.0f, 250.0f, std::numeric_limits<float>::infinity()}) {
    bool result = false;
    EXPECT_EQ(NextAfter(7, [&] { result = RandomUtil::RollPercent(chance); }), untouched);
    EXPECT_EQ(result, chance >= 100.0f) << chance;
  }
  EXPECT_EQ(NextAfter(7, [] { RandomUtil::RollPercent(50.0f); }), afterOne);
  bool nan = true;
  EXPECT_EQ(NextAfter(7, [&] { nan = RandomUtil::RollPercent(std::nanf("")); }), afterOne);
  EXPECT_FALSE(nan);

  for (std::int32_t chance : {0, 100}) {
    bool result = false;
    EXPECT_EQ(NextAfter(7, [&] { result = RandomUtil::RollPercentInt(chance); }), untouched);
    EXPECT_EQ(result, chance == 100);
  }
  for (std::int32_t chance : {-5, 50, 101}) {
    bool result = false;
    EXPECT_EQ(NextAfter(7, [&] { result = RandomUtil::RollPercentInt(chance); }), afterOne);
    if (chance < 0) {
      EXPECT_FALSE(result);
    } else if (chance > 100) {
      EXPECT_TRUE(result);
    }
  }
}

// A handed stream gives every draw; the shared generator is never touched.
TEST(RandomUtilTest, RollsOnAHandedStreamDrawFromItAlone) {
  const float untouched = NextAfter(9, [] {});
  Orlith::Testing::ScriptedRandomStream stream;
  stream.QueueFloat(30.0).QueueFloat(30.5).QueueFloat(0.0).QueueInt(30).QueueInt(31).QueueInt(5);
  bool results[8] = {};
  const float after = NextAfter(9, [&] {
    results[0] = RandomUtil::RollPercent(stream, 30.0f);            // 30 >= 30
    results[1] = RandomUtil::RollPercent(stream, 30.0f);            // 30 < 30.5
    results[2] = RandomUtil::RollPercent(stream, std::nanf(""));    // draws, fails
    results[3] = RandomUtil::RollPercent(stream, 100.0f);           // no draw
    results[4] = RandomUtil::RollPercentInt(stream, 30);            // 30 >= 30
    results[5] = RandomUtil::RollPercentInt(stream, 30);            // 30 < 31
    results[6] = RandomUtil::RollPercentInt(stream, 0);             // no draw
    results[7] = RandomUtil::RangeInt(stream, 0, 10) == 5;
  });
  EXPECT_EQ(after, untouched);
  const bool expected[8] = {true, false, false, true, true, false, false, true};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(results[i], expected[i]) << "roll " << i;
  EXPECT_EQ(stream.Draws().size(), 6u);
  EXPECT_TRUE(stream.AllUsed());
}

TEST(RandomUtilTest, IntegerRollsSucceedOnRollsUpToTheChanceInclusive) {
  for (std::int32_t seed = 0; seed < 500; ++seed) {
    Engine::Random::InitState(seed);
    const std::int32_t roll = Engine::Random::Range(0, 100);
    Engine::Random::InitState(seed);
    EXPECT_EQ(RandomUtil::RollPercentInt(1), roll <= 1) << "roll " << roll;
    Engine::Random::InitState(seed);
    EXPECT_TRUE(RandomUtil::RollPercentInt(99)) << "roll " << roll;

    Engine::Random::InitState(seed);
    const float floatRoll = Engine::Random::Range(0.0f, 100.0f);
    Engine::Random::InitState(seed);
    EXPECT_EQ(RandomUtil::RollPercent(42.5f), 42.5f >= floatRoll);
  }
}

TEST(RandomUtilTest, RangesFollowTheEngineAndRangeLongGoesThroughFloats) {
  Engine::Random::InitState(3);
  const std::int32_t expected = Engine::Random::Range(10, 20);
  Engine::Random::InitState(3);
  EXPECT_EQ(RandomUtil::RangeInt(10, 20), expected);

  // 2^24 + 1 has no float: both bounds become 2^24.
  EXPECT_EQ(RandomUtil::RangeLong(16777217, 16777217), 16777216);
  for (int i = 0; i < 200; ++i) {
    const std::int64_t value = RandomUtil::RangeLong(-3, 3);
    EXPECT_GE(value, -3);
    EXPECT_LE(value, 3);  // the upper bound is included
  }
  EXPECT_EQ(RandomUtil::RangeLong(std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::max()),
            std::numeric_limits<std::int64_t>::max());  // 2^63 as a float saturates
}

TEST(RandomUtilTest, HexIdsAreTwentyLowerCaseHexDigitsAndDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 100; ++i) {
    const std::string id = RandomUtil::NewHexId();
    ASSERT_EQ(id.size(), 20u);
    for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 100u);
}

}  // namespace
}  // namespace Tarv::Libs
