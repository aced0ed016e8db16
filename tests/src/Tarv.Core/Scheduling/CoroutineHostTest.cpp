#include <gtest/gtest.h>

#include <stdexcept>

#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

class CoroutineHostTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(CoroutineHostTest, RunAfterZeroRunsOnALaterFrameNeverInsideTheCall) {
  int runs = 0;
  (void)CoroutineHost::RunAfter([&] { ++runs; }, 0.0f);
  EXPECT_EQ(runs, 0);
  world_.Step();
  EXPECT_EQ(runs, 1);
  world_.StepFrames(3);
  EXPECT_EQ(runs, 1);  // once
}

TEST_F(CoroutineHostTest, SchedulingMakesOneHostThatLaterCallsReuseAndThatSurvivesSceneLoads) {
  Engine::SceneManager::RegisterBuiltInScene("First", [](Engine::Scene) {});
  Engine::SceneManager::RegisterBuiltInScene("Second", [](Engine::Scene) {});
  ASSERT_TRUE(world_.LoadScene("First"));
  bool due = false;
  (void)CoroutineHost::RunAfter([&] { due = true; }, 0.5f);
  (void)CoroutineHost::RunNextFrame([] {});
  const auto hosts = Engine::Object::FindObjectsByType<CoroutineHostRunner>();
  ASSERT_EQ(hosts.size(), 1u);
  EXPECT_EQ(hosts[0]->GetGameObject()->Name(), "[CoroutineHost]");
  EXPECT_EQ(hosts[0]->GetGameObject()->GetScene().Name(),
            Engine::SceneManager::kSurvivingSceneName);

  ASSERT_TRUE(world_.LoadScene("Second"));
  EXPECT_TRUE(world_.RunUntil([&] { return due; }, 1.0));
  EXPECT_EQ(Engine::Object::FindObjectsByType<CoroutineHostRunner>().size(), 1u);
}

TEST_F(CoroutineHostTest, ATimeScaleOfZeroHoldsDelaysButNotNextFrameCalls) {
  Engine::Time::SetTimeScale(0.0f);
  bool delayed = false;
  bool nextFrame = false;
  (void)CoroutineHost::RunAfter([&] { delayed = true; }, 0.1f);
  (void)CoroutineHost::RunNextFrame([&] { nextFrame = true; });
  world_.StepFrames(60);
  EXPECT_TRUE(nextFrame);
  EXPECT_FALSE(delayed);
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(world_.RunUntil([&] { return delayed; }, 0.5));
}

TEST_F(CoroutineHostTest, UnscaledDelaysRunWhileTheGameIsPausedAndNotBeforeTheirTime) {
  Engine::Time::SetTimeScale(0.0f);
  const double start = Engine::Time::UnscaledTimeAsDouble();
  bool due = false;
  bool zero = false;
  (void)CoroutineHost::RunAfterUnscaled([&] { due = true; }, 0.5f);
  (void)CoroutineHost::RunAfterUnscaled([&] { zero = true; }, 0.0f);
  EXPECT_FALSE(zero);  // never inside the call
  world_.Step();
  EXPECT_TRUE(zero);
  EXPECT_FALSE(due);
  EXPECT_TRUE(world_.RunUntil([&] { return due; }, 1.0));
  EXPECT_GE(Engine::Time::UnscaledTimeAsDouble() - start, 0.5);
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(CoroutineHostTest, AThrowingCallbackEndsOnlyItsOwnCoroutine) {
  bool other = false;
  (void)CoroutineHost::RunAfter([] { throw std::runtime_error("callback failed"); }, 0.0f);
  (void)CoroutineHost::RunAfter([&] { other = true; }, 0.0f);
  (void)CoroutineHost::RunAfter({}, 0.0f);  // an empty callback is skipped
  world_.Step();
  EXPECT_TRUE(other);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "callback failed"));
}

}  // namespace
}  // namespace Tarv::Core
