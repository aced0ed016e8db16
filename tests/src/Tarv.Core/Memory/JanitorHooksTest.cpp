#include <gtest/gtest.h>

#include <limits>

#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

TEST(JanitorHooksTest, TheStartUpResetClearsTheStateAndAdvancesTheGeneration) {
  Orlith::Testing::TestWorld world;
  world.Step(1.0);
  AssetMemoryJanitor::TrimNow();
  AssetMemoryJanitor::SetRunning(true);
  const std::int32_t generation = AssetMemoryJanitor::Generation();
  AssetMemoryJanitor::ResetState();
  EXPECT_EQ(AssetMemoryJanitor::Generation(), generation + 1);
  EXPECT_FALSE(AssetMemoryJanitor::IsRunning());
  EXPECT_FALSE(AssetMemoryJanitor::UnloadOperation());
  EXPECT_EQ(AssetMemoryJanitor::LastUnloadTime(), -std::numeric_limits<float>::infinity());
}

TEST(JanitorHooksTest, AnUnloadStillRunningIsNotRequestedTwice) {
  Orlith::Testing::TestWorld world;
  world.Step(1.0);
  AssetMemoryJanitor::TrimNow();
  const auto first = AssetMemoryJanitor::UnloadOperation();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsDone());
  AssetMemoryJanitor::TrimNow();
  EXPECT_EQ(AssetMemoryJanitor::UnloadOperation(), first);
  world.Step();
  EXPECT_TRUE(first->IsDone());
  // Done: a minimum interval holds the next one back until AllowUnloadNow lifts it.
  AssetMemoryJanitor::UnloadUnusedIfDue(60.0f);
  EXPECT_EQ(AssetMemoryJanitor::UnloadOperation(), first);
  AssetMemoryJanitor::AllowUnloadNow();
  AssetMemoryJanitor::UnloadUnusedIfDue(60.0f);
  EXPECT_NE(AssetMemoryJanitor::UnloadOperation(), first);
}

TEST(JanitorHooksTest, ALoopEndingAfterAResetLeavesTheNewRunningFlagAlone) {
  const std::int32_t started = AssetMemoryJanitor::Generation();
  AssetMemoryJanitor::SetRunning(true);
  AssetMemoryJanitor::FinishLoop(started);
  EXPECT_FALSE(AssetMemoryJanitor::IsRunning());

  AssetMemoryJanitor::SetRunning(true);
  AssetMemoryJanitor::ResetState();      // a new generation begins...
  AssetMemoryJanitor::SetRunning(true);  // ...and starts its own loop
  AssetMemoryJanitor::FinishLoop(started);
  EXPECT_TRUE(AssetMemoryJanitor::IsRunning());
}

}  // namespace
}  // namespace Tarv::Core
