#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.Core/Content/AssetSizeEstimator.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::AssetCache;
using Tarv::Core::AssetLeaseScope;

class AssetCacheTest : public ContentFixtures::ContentTest {
 protected:
  AssetCacheTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("art");
    packager.AddBundle("text");
    packager.AddFile("art", ContentFixtures::Image("a.png", "Art/A", 16));
    packager.AddFile("art", ContentFixtures::Image("b.png", "Art/B", 8));
    packager.AddFile("art", ContentFixtures::Image("same.png", "Art/Same", 8));
    packager.AddTextFile("text", "notes.txt", "notes", "Text/Notes");
    Serve(packager);
    // A built-in scene to be active, so scene scopes have a scene to belong to.
    Engine::SceneManager::RegisterBuiltInScene("Main", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("Other", [](Engine::Scene) {});
    EXPECT_TRUE(world_.LoadScene("Main"));
  }

  // Writes built-in resources under a folder of this test's own.
  std::filesystem::path Resources() {
    const auto folder =
        std::filesystem::path(Engine::Application::TemporaryCachePath()) / "resources";
    std::filesystem::create_directories(folder / "Art");
    Engine::Resources::SetRoot(folder);
    return folder;
  }

  template <class T>
  Ref<T> Load(std::string_view key) {
    auto task = AssetCache::LoadAsync<T>(key);
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }
};

TEST_F(AssetCacheTest, ConcurrentLoadsOfAKeyShareOnePlatformLoadAndCountTheirScopeOnce) {
  auto first = AssetCache::LoadAsync<Engine::Sprite>("Art/A");
  auto second = AssetCache::LoadAsync<Engine::Sprite>("Art/A");
  EXPECT_TRUE(AssetCache::IsLoading("Art/A"));
  ASSERT_TRUE(Await(first));
  ASSERT_TRUE(Await(second));
  Ref<Engine::Sprite> a = std::move(first).Result();
  ASSERT_TRUE(a);
  EXPECT_EQ(std::move(second).Result(), a);
  EXPECT_EQ(Fetches("art"), 1);
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 1);  // one platform load
  auto entry = AssetCache::FindEntry("Art/A");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->RefCount, 1);  // both calls leased the same scene scope
  EXPECT_EQ(entry->PinCount, 1);
  EXPECT_EQ(AssetCache::GetEntryCount(), 1);
  // A hit makes no platform call and hands out the same object.
  EXPECT_EQ(Load<Engine::Sprite>("Art/A"), a);
  EXPECT_EQ(Fetches("art"), 1);
}

TEST_F(AssetCacheTest, EmptyUnknownAndWrongTypeKeysGiveNothingOrFailOnlyTheirCaller) {
  auto empty = AssetCache::LoadAsync<Engine::Sprite>("");
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_FALSE(std::move(empty).Result());
  EXPECT_FALSE(AssetCache::FindEntry(""));

  EXPECT_FALSE(Load<Engine::Sprite>("Art/Missing"));
  EXPECT_FALSE(AssetCache::FindEntry("Art/Missing"));  // a failed load leaves no entry

  ASSERT_TRUE(Load<Engine::Sprite>("Art/B"));
  auto wrong = AssetCache::LoadAsync<Engine::TextAsset>("Art/B");
  ASSERT_TRUE(Await(wrong));
  EXPECT_THROW(std::move(wrong).Result(), Engine::InvalidCastError);
  EXPECT_TRUE(AssetCache::TryGetLoaded<Engine::Sprite>("Art/B"));
  EXPECT_FALSE(AssetCache::TryGetLoaded<Engine::TextAsset>("Art/B"));
}

// Loads a cached key again as T and says what its task held; a hit completes in the call.
template <class T>
std::string HitAs(std::string_view key, int* told) {
  auto task = AssetCache::LoadAsync<T>(key, [told] { ++*told; });
  if (!task.IsCompleted()) return "pending";
  try {
    return std::move(task).Result() ? "object" : "nothing";
  } catch (const Engine::InvalidCastError&) {
    return "invalid cast";
  }
}

template <class T>
bool Cached(std::string_view key) {
  return static_cast<bool>(AssetCache::TryGetLoaded<T>(key));
}

TEST_F(AssetCacheTest, AHitLeasesAndAnswersAtOnceForTheObjectsOwnTypeAndItsBasesOnly) {
  Ref<Engine::Sprite> sprite = Load<Engine::Sprite>("Art/A");
  ASSERT_TRUE(sprite);
  auto entry = AssetCache::FindEntry("Art/A");
  ASSERT_TRUE(entry);
  struct Case {
    const char* type;
    std::string (*hit)(std::string_view, int*);
    bool (*tryGet)(std::string_view);
    std::string answer;
  };
  const Case cases[] = {
      {"its own type", &HitAs<Engine::Sprite>, &Cached<Engine::Sprite>, "object"},
      {"a base type", &HitAs<Engine::Object>, &Cached<Engine::Object>, "object"},
      {"another type", &HitAs<Engine::TextAsset>, &Cached<Engine::TextAsset>, "invalid cast"},
  };
  int told = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::int64_t before = entry->LastUse;
    EXPECT_EQ(c.hit("Art/A", &told), c.answer);
    EXPECT_GT(entry->LastUse, before);  // every load leases, whatever it answers,
    EXPECT_EQ(entry->RefCount, 1);      // here to the one scene scope
    const std::int64_t loaded = entry->LastUse;
    const bool handsOut = c.answer == "object";
    EXPECT_EQ(c.tryGet("Art/A"), handsOut);
    EXPECT_EQ(entry->LastUse > loaded, handsOut);  // TryGetLoaded leases only what it gives
  }
  EXPECT_EQ(told, 0);  // download callbacks are ignored on hits
  EXPECT_EQ(Fetches("art"), 1);

  Engine::Object::DestroyImmediate(sprite);
  EXPECT_EQ(HitAs<Engine::Sprite>("Art/A", &told), "nothing");
  EXPECT_EQ(HitAs<Engine::TextAsset>("Art/A", &told), "nothing");
  EXPECT_FALSE(Cached<Engine::Sprite>("Art/A"));
}

TEST_F(AssetCacheTest, ABuiltInResourceWinsOverContentAndHoldsNoContentHandle) {
  const auto folder = Resources();
  std::ofstream(folder / "Art" / "Same.png", std::ios::binary)
      << std::string(reinterpret_cast<const char*>(ContentFixtures::Png(2).data()),
                     ContentFixtures::Png(2).size());
  Ref<Engine::Sprite> sprite = Load<Engine::Sprite>("Art/Same");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->GetTexture()->Width(), 2);
  EXPECT_EQ(Fetches("art"), 0);
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 0);
}

TEST_F(AssetCacheTest, DownloadCallbacksRunOnlyWhenContentMustBeFetchedFirst) {
  int told = 0;
  auto fetched = AssetCache::LoadAsync<Engine::Sprite>("Art/A", [&] { ++told; });
  ASSERT_TRUE(Await(fetched));
  EXPECT_EQ(told, 1);
  auto cached = AssetCache::LoadAsync<Engine::Sprite>("Art/A", [&] { ++told; });
  ASSERT_TRUE(Await(cached));
  EXPECT_EQ(told, 1);  // cached: never invoked
  // Its bundle is now on the device: a second key of it downloads nothing.
  auto local = AssetCache::LoadAsync<Engine::Sprite>("Art/B", [&] { ++told; });
  ASSERT_TRUE(Await(local));
  EXPECT_EQ(told, 1);
  // A callback that throws is logged; the others still run.
  int after = 0;
  auto notes = AssetCache::LoadAsync<Engine::TextAsset>("Text/Notes",
                                                        [] { throw std::runtime_error("boom"); });
  auto notes2 = AssetCache::LoadAsync<Engine::TextAsset>("Text/Notes", [&] { ++after; });
  ASSERT_TRUE(Await(notes));
  ASSERT_TRUE(Await(notes2));
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "boom"));
}

TEST_F(AssetCacheTest, TrimEvictsByBudgetCountAndExpiryAndNeverWhatIsInUse) {
  auto scope = AssetLeaseScope::Create();
  {
    auto restorer = scope->Enter();
    ASSERT_TRUE(Load<Engine::Sprite>("Art/A"));
    ASSERT_TRUE(Load<Engine::Sprite>("Art/B"));
  }
  EXPECT_EQ(AssetCache::Trim(0), 0);  // in use: not a candidate whatever the budget
  scope->Dispose();
  // Expiry runs on the world's clock: within the budget and the expiry both stay, and once
  // the world has run for longer than the expiry since the release, both go.
  using Orlith::Testing::TestWorld;
  world_.Step(60.0);
  EXPECT_FALSE(AssetCache::HasExpiredEntries());
  EXPECT_EQ(AssetCache::TrimToBudget(), 0);
  world_.Step(AssetCache::kDefaultExpirySeconds - 60.0 - TestWorld::kFrame);
  EXPECT_FALSE(AssetCache::HasExpiredEntries());
  EXPECT_EQ(AssetCache::TrimToBudget(), 0);
  EXPECT_EQ(AssetCache::GetEntryCount(), 2);
  world_.StepFrames(2);
  EXPECT_TRUE(AssetCache::HasExpiredEntries());
  EXPECT_EQ(AssetCache::TrimToBudget(), 2);
  EXPECT_EQ(AssetCache::GetEntryCount(), 0);
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 0);  // their content handles were released
  EXPECT_THROW(AssetCache::Trim(-1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(AssetCache::SetExpirySeconds(std::nan("")), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(AssetCache::SetBudgetBytes(-5), Engine::ArgumentOutOfRangeError);
}

TEST_F(AssetCacheTest, TheJanitorsPassEvictsWhatExpiredByTheWorldsClockAndKeepsTheRest) {
  Tarv::Core::AssetMemoryJanitor::ResetState();
  auto early = AssetLeaseScope::Create();
  auto late = AssetLeaseScope::Create();
  {
    auto restorer = early->Enter();
    ASSERT_TRUE(Load<Engine::Sprite>("Art/A"));
  }
  {
    auto restorer = late->Enter();
    ASSERT_TRUE(Load<Engine::Sprite>("Art/B"));
  }
  early->Dispose();
  world_.Step(70.0);
  late->Dispose();
  world_.Step(60.0);  // A was released 130 s ago, B 60 s ago
  Tarv::Core::AssetMemoryJanitor::Start();
  ASSERT_TRUE(world_.RunUntil([] { return !Tarv::Core::AssetMemoryJanitor::IsRunning(); }, 1.0));
  EXPECT_FALSE(AssetCache::FindEntry("Art/A"));
  EXPECT_TRUE(AssetCache::FindEntry("Art/B"));
}

TEST_F(AssetCacheTest, WithinBudgetTheOldestUseGoesFirstOnceMoreThan64AreReleased) {
  const auto folder = Resources();
  for (int i = 0; i < 65; ++i) std::ofstream(folder / ("r" + std::to_string(i) + ".txt")) << i;
  auto scope = AssetLeaseScope::Create();
  {
    auto restorer = scope->Enter();
    for (int i = 0; i < 65; ++i) ASSERT_TRUE(Load<Engine::TextAsset>("r" + std::to_string(i)));
  }
  scope->Dispose();
  // Use r0 again, then release it, so r1 holds the oldest stamp.
  auto again = AssetLeaseScope::Create();
  {
    auto restorer = again->Enter();
    ASSERT_TRUE(AssetCache::TryGetLoaded<Engine::TextAsset>("r0"));
  }
  again->Dispose();
  EXPECT_EQ(AssetCache::TrimToBudget(), 1);
  EXPECT_FALSE(AssetCache::FindEntry("r1"));
  EXPECT_TRUE(AssetCache::FindEntry("r0"));
  EXPECT_EQ(AssetCache::GetEntryCount(), 64);
  // Budget 0 evicts every released entry of non-zero size.
  EXPECT_EQ(AssetCache::Trim(0), 64);
}

TEST_F(AssetCacheTest, The201stStoredObjectDropsTheOldestOneHeldOnlyByPinnedScopes) {
  const auto folder = Resources();
  for (int i = 0; i < 201; ++i) std::ofstream(folder / ("t" + std::to_string(i) + ".txt")) << i;
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(Load<Engine::TextAsset>("t" + std::to_string(i)));
  EXPECT_EQ(AssetCache::GetEntryCount(), 200);
  ASSERT_TRUE(Load<Engine::TextAsset>("t200"));  // held by the scene scope (pinned) only
  EXPECT_EQ(AssetCache::GetEntryCount(), 200);
  EXPECT_FALSE(AssetCache::FindEntry("t0"));
  EXPECT_TRUE(AssetCache::FindEntry("t1"));
}

TEST_F(AssetCacheTest, WhenEveryObjectIsHeldByAnUnpinnedScopeNothingIsDroppedAndTheTableGrows) {
  const auto folder = Resources();
  for (int i = 0; i < 201; ++i) std::ofstream(folder / ("u" + std::to_string(i) + ".txt")) << i;
  auto scope = AssetLeaseScope::Create();
  auto restorer = scope->Enter();
  for (int i = 0; i < 201; ++i) ASSERT_TRUE(Load<Engine::TextAsset>("u" + std::to_string(i)));
  EXPECT_EQ(AssetCache::GetEntryCount(), 201);
}

TEST_F(AssetCacheTest,
       UnloadingASceneReleasesWhatOnlyItHeldAndUnloadsUnusedAssetsWhenSomethingWent) {
  ASSERT_TRUE(Load<Engine::Sprite>("Art/A"));  // held by Main's scope
  AssetCache::SetExpirySeconds(0.0);           // nothing survives release by age
  const int calls = Engine::Resources::UnloadUnusedAssetsCalls();
  ASSERT_TRUE(world_.LoadScene("Other"));  // a single load unloads Main
  // Within the budget and the count a released entry would stay; the expiry of 0 keeps it too.
  EXPECT_EQ(AssetCache::GetEntryCount(), 1);
  EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCalls(), calls);
  AssetCache::SetBudgetBytes(0);
  ASSERT_TRUE(Load<Engine::Sprite>("Art/B"));  // held by Other's scope
  ASSERT_TRUE(world_.LoadScene("Main"));
  EXPECT_EQ(AssetCache::GetEntryCount(), 0);
  EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCalls(), calls + 1);
}

TEST_F(AssetCacheTest, ALoadStartedBeforeAResetAnswersNothingAndLeavesNothingCached) {
  auto pending = AssetCache::LoadAsync<Engine::Sprite>("Art/A");
  AssetCache::Reset();
  ASSERT_TRUE(Await(pending));
  EXPECT_FALSE(std::move(pending).Result());
  EXPECT_EQ(AssetCache::GetEntryCount(), 0);
  EXPECT_FALSE(AssetCache::FindEntry("Art/A"));
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 0);  // its content handle was released
}

TEST(AssetSizeEstimatorTest, AssetsCountByTheirDataAndEachObjectOncePerEstimate) {
  using Tarv::Core::AssetSizeEstimator;
  Orlith::Testing::TestWorld world;
  std::shared_ptr<Engine::Texture2D> texture = Engine::Texture2D::Create(16, 8);
  EXPECT_EQ(AssetSizeEstimator::EstimateBytes(Ref<Engine::Object>(texture)), 16 * 8 * 4);
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 8, 8));
  auto second = Engine::Sprite::Create(texture, Engine::Rect(8, 0, 8, 8));
  EXPECT_EQ(AssetSizeEstimator::EstimateBytes(Ref<Engine::Object>(sprite)),
            AssetSizeEstimator::kOtherObjectBytes);
  AssetSizeEstimator::Visited visited;
  EXPECT_EQ(AssetSizeEstimator::EstimateSpriteBytes(sprite, visited), 4096 + 512);
  // The shared texture counts once within one estimate.
  EXPECT_EQ(AssetSizeEstimator::EstimateSpriteBytes(second, visited), 4096);

  Ref<Engine::GameObject> root = world.CreateObject("Root");
  Ref<Engine::GameObject> child = world.CreateObject("Child");
  child->GetTransform()->SetParent(root->GetTransform());
  child->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
  child->SetActive(false);  // inactive children count too
  // The object, the renderer, the sprite and its texture.
  EXPECT_EQ(AssetSizeEstimator::EstimateBytes(Ref<Engine::Object>(root)), 4096 + 4096 + 4096 + 512);
  EXPECT_EQ(AssetSizeEstimator::EstimateBytes(Ref<Engine::Object>()), 0);
}

}  // namespace
