#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Tarv.Core/Crypto/ReplayWindow.h"

namespace {

using Tarv::Core::ReplayWindow;

struct Step {
  std::int64_t counter;
  bool accepted;
};

void Feed(ReplayWindow& window, const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    EXPECT_EQ(window.Accept(step.counter), step.accepted) << "counter " << step.counter;
  }
}

TEST(ReplayWindow, FromResetAcceptsEachCounterOnceInAnyOrder) {
  ReplayWindow window;
  Feed(window, {{0, false}, {1, true}, {1, false}, {3, true}, {2, true}, {2, false}, {-5, false}});
  EXPECT_EQ(window.Highest(), 3);
  EXPECT_EQ(window.Bitmap(), 0b111u);
}

TEST(ReplayWindow, KeepsExactlySixtyFourCountersOfHistory) {
  ReplayWindow window;
  ASSERT_TRUE(window.Accept(100));
  Feed(window, {
                   {37, true},  // d = 63: the oldest still inside
                   {37, false},
                   {36, false},  // d = 64: too old
                   {100, false},
               });
  // Gap 63 shifts the history without losing 100.
  ReplayWindow shifted = window;
  Feed(shifted, {{163, true}, {100, false}, {101, true}});

  // Gap 64 forgets everything before: 100 is then at d = 64.
  Feed(window, {{164, true}, {101, true}, {100, false}, {164, false}, {163, true}});
  EXPECT_EQ(window.Highest(), 164);
}

TEST(ReplayWindow, HugeJumpsAndTheTopCounterDoNotOverflow) {
  ReplayWindow window;
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  Feed(window, {{1, true},
                {kMax, true},
                {kMax, false},
                {kMax - 63, true},
                {kMax - 64, false},
                {std::numeric_limits<std::int64_t>::min(), false}});
  window.Reset();
  EXPECT_EQ(window.Highest(), 0);
  EXPECT_EQ(window.Bitmap(), 0u);
  EXPECT_TRUE(window.Accept(1));
}

}  // namespace
