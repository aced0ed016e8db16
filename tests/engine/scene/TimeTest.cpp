/*
 * Checks the static clocks that a TestWorld moves forward by stepping frames of a given length.
 * The time scale, the capture step and the choice of clock are set between steps and affect the
 * frames that follow.
 */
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
  // Each scale applies from the next step on: scaled time is 0.5 x 1 + 1.0 x 0.5 + 2.0 x 0 = 1.0,
  // while unscaled time sums to 3.5.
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
  // NaN needs its own case, since a plain "less than zero" comparison is false for it.
  EXPECT_THROW(Time::SetTimeScale(std::nanf("")), ArgumentOutOfRangeError);
  EXPECT_THROW(world.Step(-0.1), ArgumentOutOfRangeError);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(TimeTest, ACaptureStepFixesEveryFrameUntilItIsCleared) {
  Orlith::Testing::TestWorld world;
  EXPECT_THROW(Time::SetCaptureDeltaTime(-0.5f), ArgumentOutOfRangeError);
  Time::SetCaptureDeltaTime(0.25f);
  Time::SetTimeScale(2.0f);
  // The capture step replaces the 3.0 seconds before scaling: 0.25 unscaled, and 0.25 x 2 = 0.5
  // scaled.
  world.Step(3.0);  // a long real frame still moves one capture step
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 0.25);
  // A capture step of zero means none, so the next frame takes its real length again.
  Time::SetCaptureDeltaTime(0.0f);
  world.Step(3.0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 3.0f);
  Time::SetCaptureDeltaTime(0.25f);
  Time::Reset();
  EXPECT_FLOAT_EQ(Time::CaptureDeltaTime(), 0.0f);
}

TEST(TimeTest, TheSystemClockCarriesOnFromTheVirtualOne) {
  Orlith::Testing::TestWorld world;
  world.Step(100.0);
  // The switch must not jump: time continues from the virtual 100, and the upper bound allows
  // under a second of real time to pass.
  Time::UseSystemClock(true);
  EXPECT_GE(Time::RealtimeSinceStartupAsDouble(), 100.0);
  EXPECT_LT(Time::RealtimeSinceStartupAsDouble(), 101.0);
  Time::UseSystemClock(false);
}

}  // namespace
}  // namespace Engine
