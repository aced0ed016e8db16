#include <gtest/gtest.h>

#include <stdexcept>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetCacheSettings.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Tarv::Core::AssetMemoryJanitor;

class AssetMemoryJanitorTest : public ::testing::Test {
 protected:
  AssetMemoryJanitorTest() {
    Engine::SceneManager::RegisterBuiltInScene("A", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("B", [](Engine::Scene) {});
    EXPECT_TRUE(world_.LoadScene("A"));
    AssetMemoryJanitor::ResetState();
  }
  int Unloads() const { return Engine::Resources::UnloadUnusedAssetsCalls(); }

  Orlith::Testing::TestWorld world_;
};

TEST_F(AssetMemoryJanitorTest, TheFirstPassTrimsAtOnceAndOnePassRunsAtATime) {
  const int before = Unloads();
  AssetMemoryJanitor::Start();
  AssetMemoryJanitor::Start();
  EXPECT_TRUE(AssetMemoryJanitor::IsRunning());
  world_.StepFrames(3);
  EXPECT_EQ(Unloads(), before + 1);
  EXPECT_FALSE(AssetMemoryJanitor::IsRunning());
}

// One failed pass is logged, and the passes go on: the next Start trims again.
TEST_F(AssetMemoryJanitorTest, AFailedPassIsLoggedAndTheNextPassRuns) {
  AssetMemoryJanitor::SetPassHookForTesting([] { throw std::runtime_error("trim failed"); });
  const int before = Unloads();
  AssetMemoryJanitor::Start();
  world_.StepFrames(3);
  AssetMemoryJanitor::SetPassHookForTesting(nullptr);
  EXPECT_FALSE(AssetMemoryJanitor::IsRunning());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "AssetMemoryJanitor: a memory pass failed"));
  EXPECT_EQ(Unloads(), before);
  AssetMemoryJanitor::Start();
  world_.StepFrames(3);
  EXPECT_EQ(Unloads(), before + 1);
}

TEST_F(AssetMemoryJanitorTest, APassSoonAfterAnUnloadWaitsOutTheTwentySeconds) {
  AssetMemoryJanitor::UnloadUnusedIfDue(0.0f);
  const int before = Unloads();
  world_.StepFrames(300);  // 5 s later
  AssetMemoryJanitor::Start();
  EXPECT_FALSE(world_.RunUntil([&] { return Unloads() > before; }, 14.0));
  EXPECT_TRUE(world_.RunUntil([&] { return Unloads() > before; }, 2.0));
}

TEST_F(AssetMemoryJanitorTest, ASceneChangeDuringTheWaitEndsThePassWithoutTrimming) {
  AssetMemoryJanitor::UnloadUnusedIfDue(0.0f);
  const int before = Unloads();
  AssetMemoryJanitor::Start();
  world_.StepFrames(2);
  ASSERT_TRUE(world_.LoadScene("B"));
  world_.StepFrames(60 * 25);
  EXPECT_EQ(Unloads(), before);
  EXPECT_FALSE(AssetMemoryJanitor::IsRunning());
}

TEST_F(AssetMemoryJanitorTest, NoSecondUnloadStartsWhileOneRunsAndSettingsGiveBytes) {
  AssetMemoryJanitor::UnloadUnusedIfDue(0.0f);
  const int before = Unloads();
  AssetMemoryJanitor::UnloadUnusedIfDue(0.0f);  // the first has not completed yet
  EXPECT_EQ(Unloads(), before);
  world_.Step();
  AssetMemoryJanitor::UnloadUnusedIfDue(0.0f);
  EXPECT_EQ(Unloads(), before + 1);

  auto settings = Engine::ScriptableObject::CreateInstance<Tarv::Core::AssetCacheSettings>();
  settings->BudgetMegabytes = 32;
  EXPECT_EQ(settings->GetBudgetBytes(), 33554432);
  Tarv::Core::AssetCacheSettings::Apply(Engine::Ref<Tarv::Core::AssetCacheSettings>(settings));
  EXPECT_EQ(Tarv::Core::AssetCache::BudgetBytes(), 33554432);
  EXPECT_EQ(Tarv::Core::AssetCache::ExpirySeconds(), 120.0);
}

}  // namespace
