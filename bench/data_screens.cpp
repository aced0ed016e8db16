// The loadout editing family's paths beside their anchors, in one run:
//   BM_OwnedItemCatalogueSlotCategory / BM_PlainSortOfTheSameItems: the owned item catalogue
//     built from scratch (reset, then loaded) for an inventory of 2,000 items of the first slot
//     category, whose definitions are answered at once: one request per item, the lookups, the
//     sort by level and then by newest inventory time; against std::sort of the same 2,000
//     items as plain structs by (level descending, time in universal time descending)
//     (goal: within 2x).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.UI/DataScreens/LoadoutContent.h"
#include "Tarv.UI/DataScreens/OwnedItemCatalogue.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/DataScreens/LoadoutTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using namespace Tarv::UI::DataScreens;
using LoadoutTests::Entries;
using LoadoutTests::Entry;
using LoadoutTests::MakeItem;

constexpr int kItems = 2000;

// Levels repeat (ties are broken by the time) and times are spread over two years, some with
// an offset, so both comparisons are exercised.
std::int64_t LevelOf(int i) { return (i * 37) % 60; }
std::string TimeOf(int i) {
  const int day = (i * 53) % 28 + 1;
  const int month = (i * 7) % 12 + 1;
  const int year = 2024 + i % 2;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00%s", year, month, day, i % 24,
                i % 60, i % 3 == 0 ? "+02:00" : "Z");
  return text;
}

struct CatalogueWorld {
  CatalogueWorld() {
    state = LoadoutTests::MakePlayerState();
    std::vector<Tarv::Managers::InventoryEntryPtr> entries;
    for (int i = 0; i < kItems; ++i) {
      const std::string id = "item_" + std::to_string(i);
      auto item = MakeItem<Slot1Item>(id, LevelOf(i));
      byId[id] = item;
      entries.push_back(Entry(id, TimeOf(i)));
    }
    state->Inventory->CategoryAEntries = Entries(std::move(entries));
    LoadoutContent& content = LoadoutContent::Current();
    content.LoadSlotDefinition = [this](std::int32_t, LoadoutContent::Id id) {
      auto found = id ? byId.find(*id) : byId.end();
      return Engine::FromResult(LoadoutContent::Definition(
          found == byId.end() ? nullptr : found->second.get()));
    };
    content.GetItem = [](LoadoutContent::Id, LoadoutContent::Id) {
      return Engine::FromResult(LoadoutContent::Item());
    };
    catalogue = world.CreateObject("Catalogue")->AddComponent<OwnedItemCatalogue>();
  }
  ~CatalogueWorld() { LoadoutContent::Current() = LoadoutContent::Defaults(); }

  Orlith::Testing::TestWorld world;
  Engine::Ref<Tarv::Managers::PlayerStateManager> state;
  std::unordered_map<std::string, std::shared_ptr<Slot1Item>> byId;
  Engine::Ref<OwnedItemCatalogue> catalogue;
};

void BM_OwnedItemCatalogueSlotCategory(benchmark::State& state) {
  CatalogueWorld w;
  for (auto _ : state) {
    w.catalogue->Reset();
    Engine::Task<void> loaded = w.catalogue->EnsureLoadedAsync();
    while (!loaded.IsCompleted()) w.world.Step();
    if (w.catalogue->SlotItems(0).size() != static_cast<std::size_t>(kItems)) {
      state.SkipWithError("the catalogue did not list every item");
      return;
    }
  }
}
BENCHMARK(BM_OwnedItemCatalogueSlotCategory)->Unit(benchmark::kMicrosecond);

struct PlainItem {
  std::string id;
  std::int64_t level;
  std::int64_t utcTicks;
};

void BM_PlainSortOfTheSameItems(benchmark::State& state) {
  std::vector<PlainItem> source;
  for (int i = 0; i < kItems; ++i) {
    const auto time = Tarv::Managers::PlayerInventory::ParseTime(TimeOf(i));
    source.push_back({"item_" + std::to_string(i), LevelOf(i),
                      time ? time->ToUniversalTime().Ticks() : 0});
  }
  for (auto _ : state) {
    std::vector<PlainItem> items = source;
    std::sort(items.begin(), items.end(), [](const PlainItem& a, const PlainItem& b) {
      if (a.level != b.level) return a.level > b.level;
      return a.utcTicks > b.utcTicks;
    });
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_PlainSortOfTheSameItems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
