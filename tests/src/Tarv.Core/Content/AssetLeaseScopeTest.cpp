#include <gtest/gtest.h>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/LeasedLoadSlot.h"
#include "Tarv.Core/Content/TransitionLease.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::AssetCache;
using Tarv::Core::AssetLeaseScope;

class AssetLeaseScopeTest : public ContentFixtures::ContentTest {
 protected:
  AssetLeaseScopeTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("art");
    for (const char* name : {"A", "B", "C"}) {
      packager.AddFile(
          "art", ContentFixtures::Image(std::string(name) + ".png", std::string("Art/") + name));
    }
    Serve(packager);
    Engine::SceneManager::RegisterBuiltInScene("Main", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("Next", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("Third", [](Engine::Scene) {});
    EXPECT_TRUE(world_.LoadScene("Main"));
  }

  Ref<Engine::Sprite> Load(std::string_view key) {
    auto task = AssetCache::LoadAsync<Engine::Sprite>(key);
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }

  std::int32_t RefCount(std::string_view key) {
    auto entry = AssetCache::FindEntry(key);
    return entry ? entry->RefCount : -1;
  }
};

// A flow that enters a scope, awaits, and loads after the await.
Engine::Task<Ref<Engine::Sprite>> LoadAfterAwait(std::shared_ptr<AssetLeaseScope> scope,
                                                 std::string key) {
  auto restorer = scope->Enter();
  co_await Engine::NextFrame();
  co_return co_await AssetCache::LoadAsync<Engine::Sprite>(key);
}

TEST_F(AssetLeaseScopeTest, OneScopeCountsAnEntryOnceAndItsDisposalLeavesOtherHoldersInPlace) {
  auto scope = AssetLeaseScope::Create();
  {
    auto restorer = scope->Enter();
    ASSERT_TRUE(Load("Art/A"));
    ASSERT_TRUE(Load("Art/A"));
  }
  EXPECT_EQ(RefCount("Art/A"), 1);
  EXPECT_EQ(AssetCache::FindEntry("Art/A")->PinCount, 0);
  ASSERT_TRUE(Load("Art/A"));  // outside any scope: the scene's pinned scope
  EXPECT_EQ(RefCount("Art/A"), 2);
  scope->Dispose();
  EXPECT_EQ(RefCount("Art/A"), 1);
  EXPECT_TRUE(scope->IsDisposed());
  EXPECT_THROW(scope->Enter(), Engine::InvalidOperationError);
  EXPECT_THROW(scope->AddObject(Ref<Engine::Object>()), Engine::InvalidOperationError);
  scope->Dispose();  // twice: nothing more
  EXPECT_EQ(RefCount("Art/A"), 1);
}

TEST_F(AssetLeaseScopeTest, NestedEntriesRestoreTheScopeThatWasAmbientBefore) {
  auto a = AssetLeaseScope::Create();
  auto b = AssetLeaseScope::Create();
  EXPECT_EQ(AssetCache::AmbientScope(), nullptr);
  auto restoreA = a->Enter();
  auto restoreB = b->Enter();
  EXPECT_EQ(AssetCache::AmbientScope(), b);
  restoreB.Dispose();
  EXPECT_EQ(AssetCache::AmbientScope(), a);
  restoreA.Dispose();
  EXPECT_EQ(AssetCache::AmbientScope(), nullptr);
}

TEST_F(AssetLeaseScopeTest, TheAmbientScopeFollowsItsFlowAcrossAwaitsAndNowhereElse) {
  auto scope = AssetLeaseScope::Create();
  auto flow = LoadAfterAwait(scope, "Art/A");
  // Outside the flow nothing is ambient: a sibling load goes to the scene's scope.
  EXPECT_EQ(AssetCache::AmbientScope(), nullptr);
  auto sibling = AssetCache::LoadAsync<Engine::Sprite>("Art/B");
  ASSERT_TRUE(Await(flow));
  ASSERT_TRUE(Await(sibling));
  auto a = AssetCache::FindEntry("Art/A");
  auto b = AssetCache::FindEntry("Art/B");
  EXPECT_TRUE(scope->Contains(a));
  EXPECT_FALSE(scope->Contains(b));
  EXPECT_EQ(b->PinCount, 1);
  EXPECT_EQ(a->PinCount, 0);
}

TEST_F(AssetLeaseScopeTest, AnObjectScopeIsKeptPerObjectAndReleasedWithTheObject) {
  Ref<Engine::GameObject> owner = world_.CreateObject("Owner");
  auto scope = AssetLeaseScope::ForGameObject(owner);
  EXPECT_EQ(AssetLeaseScope::ForGameObject(owner), scope);
  {
    auto restorer = scope->Enter();
    ASSERT_TRUE(Load("Art/C"));
  }
  EXPECT_EQ(RefCount("Art/C"), 1);
  Engine::Object::Destroy(owner);
  world_.Step();
  EXPECT_EQ(RefCount("Art/C"), 0);
  EXPECT_EQ(AssetCache::Trim(0), 1);  // released: trimmable

  Ref<Engine::GameObject> other = world_.CreateObject("Other");
  auto first = AssetLeaseScope::ForGameObject(other);
  first->Dispose();
  EXPECT_NE(AssetLeaseScope::ForGameObject(other), first);
  EXPECT_THROW(AssetLeaseScope::ForGameObject(Ref<Engine::GameObject>()),
               Engine::ArgumentNullError);
}

TEST_F(AssetLeaseScopeTest, AddObjectLeasesEveryKeyTheObjectIsCachedUnder) {
  Ref<Engine::Sprite> a = Load("Art/A");
  auto scope = AssetLeaseScope::Create();
  EXPECT_TRUE(scope->AddObject(a));
  EXPECT_EQ(RefCount("Art/A"), 2);
  auto loose = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2));
  EXPECT_FALSE(scope->AddObject(Ref<Engine::Object>(loose)));
}

TEST_F(AssetLeaseScopeTest, AHandedTransitionLeaseIsHeldByBothScenesUntilBothUnload) {
  auto lease = AssetCache::BeginTransitionLease();
  ASSERT_TRUE(Load("Art/A"));  // outside an ambient scope: the lease takes it
  EXPECT_TRUE(lease->Scope()->Contains(AssetCache::FindEntry("Art/A")));
  const Engine::Scene previous = Engine::SceneManager::GetActiveScene();
  ASSERT_TRUE(world_.LoadScene("Next", Engine::LoadSceneMode::Additive));
  const Engine::Scene target = Engine::SceneManager::GetSceneByName("Next");
  EXPECT_THROW(lease->HandTo(Engine::Scene()), Engine::ArgumentError);
  lease->HandTo(target, previous);
  EXPECT_TRUE(lease->Scope()->IsDisposed());
  EXPECT_EQ(RefCount("Art/A"), 2);
  EXPECT_EQ(AssetCache::FindEntry("Art/A")->PinCount, 2);
  auto unload = Engine::SceneManager::UnloadSceneAsync(previous);
  ASSERT_TRUE(world_.RunUntil([&] { return unload->IsDone(); }, 1.0));
  EXPECT_EQ(RefCount("Art/A"), 1);
  lease->End();  // ended already: nothing more
  EXPECT_EQ(RefCount("Art/A"), 1);
}

TEST_F(AssetLeaseScopeTest, BeginningALeaseWhileOneIsOpenEndsTheFirstWithAWarning) {
  auto first = AssetCache::BeginTransitionLease();
  auto second = AssetCache::BeginTransitionLease();
  EXPECT_TRUE(first->Scope()->IsDisposed());
  EXPECT_FALSE(second->Scope()->IsDisposed());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "transition lease"));
  second->End();
}

TEST_F(AssetLeaseScopeTest, OnlyTheLatestReloadOfASlotAppliesAndKeepsItsScope) {
  Tarv::Core::LeasedLoadSlot<Ref<Engine::Sprite>> slot;
  std::vector<std::string> applied;
  auto loader = [](std::string key) {
    return [key] { return AssetCache::LoadAsync<Engine::Sprite>(key); };
  };
  auto older = slot.ReloadAsync(loader("Art/A"),
                                [&](Ref<Engine::Sprite> s) { applied.push_back(s->Name()); });
  auto newer = slot.ReloadAsync(loader("Art/B"),
                                [&](Ref<Engine::Sprite> s) { applied.push_back(s->Name()); });
  ASSERT_TRUE(Await(older));
  ASSERT_TRUE(Await(newer));
  EXPECT_EQ(applied, (std::vector<std::string>{"B"}));
  EXPECT_EQ(RefCount("Art/A"), 0);  // the older reload's scope was disposed
  EXPECT_EQ(RefCount("Art/B"), 1);
  ASSERT_TRUE(slot.Scope());
  EXPECT_TRUE(slot.Scope()->Contains(AssetCache::FindEntry("Art/B")));

  auto during = slot.ReloadAsync(loader("Art/C"),
                                 [&](Ref<Engine::Sprite> s) { applied.push_back(s->Name()); });
  slot.Dispose();
  ASSERT_TRUE(Await(during));
  EXPECT_EQ(applied.size(), 1u);
  EXPECT_EQ(RefCount("Art/C"), 0);
  EXPECT_EQ(RefCount("Art/B"), 0);
}

}  // namespace
