#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

TEST(TimeTest, FramesAdvanceEveryClockAndTheScaleOnlyTheScaledOne) {
  Orlith::Testing::TestWorld world;
  EXPECT_EQ(Time::FrameCount(), 0);
  world.Step(0.5);
  Time::SetTimeScale(0.5f);
  world.Step(1.0);
  Time::SetTimeScale(0.0f);
  world.Step(2.0);

  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_DOUBLE_EQ(Time::UnscaledTimeAsDouble(), 3.5);
  EXPECT_DOUBLE_EQ(Time::ScaledTimeAsDouble(), 1.0);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 3.5);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
}

TEST(TimeTest, ANegativeScaleOrFrameIsRefused) {
  Orlith::Testing::TestWorld world;
  EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentOutOfRangeError);
  EXPECT_THROW(Time::SetTimeScale(std::nanf("")), ArgumentOutOfRangeError);
  EXPECT_THROW(world.Step(-0.1), ArgumentOutOfRangeError);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(TimeTest, TheSystemClockCarriesOnFromTheVirtualOne) {
  Orlith::Testing::TestWorld world;
  world.Step(100.0);
  Time::UseSystemClock(true);
  EXPECT_GE(Time::RealtimeSinceStartupAsDouble(), 100.0);
  EXPECT_LT(Time::RealtimeSinceStartupAsDouble(), 101.0);
  Time::UseSystemClock(false);
}

}  // namespace
}  // namespace Engine
