#include <gtest/gtest.h>

#include "Tarv.Core/Memory/PackageCachePruner.h"
#include "engine/render/text/TextCaches.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/render/text/TextSettings.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

// A list of the given capacity holding `live` references to live objects and `dead` expired ones.
std::vector<std::weak_ptr<void>> ListOf(std::size_t capacity, std::size_t live, std::size_t dead,
                                        std::vector<std::shared_ptr<int>>& keep) {
  std::vector<std::weak_ptr<void>> list;
  list.reserve(capacity);
  for (std::size_t i = 0; i < live; ++i) {
    keep.push_back(std::make_shared<int>(0));
    list.emplace_back(keep.back());
  }
  for (std::size_t i = 0; i < dead; ++i)
    list.emplace_back(std::make_shared<int>(0));  // expires at once
  return list;
}

TEST(PackageCachePrunerTest, TrimListShrinksOnlyLargeListsThatAreAtMostAQuarterFull) {
  struct Case {
    std::size_t capacity, live, dead, expectedCapacity;
  };
  for (const Case& c : std::vector<Case>{
           {1024, 200, 100, 400}, {1024, 300, 0, 1024}, {256, 10, 20, 256}, {1024, 50, 0, 256}}) {
    std::vector<std::shared_ptr<int>> keep;
    auto list = ListOf(c.capacity, c.live, c.dead, keep);
    ASSERT_EQ(list.capacity(), c.capacity);
    EXPECT_EQ(PackageCachePruner::TrimList(list), static_cast<std::int32_t>(c.dead));
    EXPECT_EQ(list.size(), c.live);
    EXPECT_EQ(list.capacity(), c.expectedCapacity) << c.capacity << "/" << c.live;
  }
}

TEST(PackageCachePrunerTest, DeadEntriesLeaveTheDictionariesAndMissingMembersGiveMinusOne) {
  Orlith::Testing::TestWorld world;
  auto alive = world.CreateObject("Font A");
  auto doomed = world.CreateObject("Font B");
  struct Entry {
    Engine::Ref<Engine::Object> object;
  };
  std::unordered_map<std::int32_t, std::shared_ptr<void>> entries{
      {1, std::make_shared<Entry>(Entry{alive})}, {2, std::make_shared<Entry>(Entry{doomed})}};
  std::unordered_map<std::int32_t, Engine::Ref<Engine::Object>> objects{{1, alive}, {2, doomed}};
  std::unordered_map<std::string, Engine::Ref<Engine::Object>> keyed{{"a", alive}, {"b", doomed}};
  std::vector<std::shared_ptr<int>> keep;
  auto weak = ListOf(8, 1, 2, keep);
  PackageCaches caches;
  caches.weakReferences = &weak;
  caches.entries = &entries;
  caches.entryObject = [](const std::shared_ptr<void>& e) {
    return static_cast<Entry*>(e.get())->object;
  };
  caches.objects = &objects;
  caches.keyedObjects = &keyed;
  PackageCachePruner::Expose(caches);

  EXPECT_EQ(PackageCachePruner::PruneDeadEntries(), 0);  // everything alive: unchanged
  EXPECT_EQ(entries.size(), 2u);
  Engine::Object::DestroyImmediate(doomed);
  EXPECT_EQ(PackageCachePruner::Prune(), 2);  // the weak list's count
  EXPECT_EQ(entries.size(), 1u);
  EXPECT_EQ(objects.size(), 1u);
  EXPECT_EQ(keyed.count("a"), 1u);
  EXPECT_EQ(keyed.size(), 1u);
  EXPECT_EQ(weak.size(), 1u);

  caches.objects = nullptr;  // a member of another package version: nothing is touched
  PackageCachePruner::Expose(caches);
  EXPECT_EQ(PackageCachePruner::PruneDeadEntries(), -1);
}

// The text engine's own caches are what the pruner reaches until something else is exposed.
TEST(PackageCachePrunerTest, PrunesTheTextEnginesCachesOfDestroyedAndFreedFontAssets) {
  using Orlith::Testing::DejaVuAsset;
  auto sans = DejaVuAsset("DejaVuSans");
  auto mono = DejaVuAsset("DejaVuSansMono");
  auto serif = DejaVuAsset("DejaVuSerif");
  serif->SetFallbackFontAssetTable({mono});
  Engine::TextSettings::Instance()->SetFallbackFontAssets({sans});
  Engine::TextGenerationSettings settings;
  settings.fontAsset = serif;
  settings.text = "\u2605\u05d0";  // the star from Mono's table, Alef from the global Sans
  Engine::TextGenerator::GetPreferredValues(settings, 0, 0);
  const Engine::TextCacheMembers members = Engine::TextCaches::Members();
  // Serif's measurement and runs, Mono's and Sans's runs.
  ASSERT_EQ(members.fontCaches->size(), 3u);

  EXPECT_EQ(PackageCachePruner::PruneDeadEntries(), 0);
  EXPECT_EQ(members.globalFallbackChoices->size(), 1u);
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::FontAsset>(mono));
  EXPECT_EQ(PackageCachePruner::PruneDeadEntries(), 1);  // Mono's caches
  EXPECT_EQ(members.fontCaches->size(), 2u);
  EXPECT_EQ(members.globalFallbackChoices->size(), 1u);  // Sans lives
  // The table's two choices: Mono, now destroyed, and "none" for Alef.
  EXPECT_TRUE(members.tableFallbackChoices->empty());

  mono.reset();
  serif.reset();
  EXPECT_EQ(PackageCachePruner::Prune(), 2);  // the freed assets leave the list of font assets
  EXPECT_EQ(Engine::FontAsset::LoadedFontAssets().size(), 1u);
}

}  // namespace
}  // namespace Tarv::Core
