// The loadout editing family's paths beside their anchors, in one run:
//   BM_OwnedItemCatalogueSlotCategory / BM_PlainSortOfTheSameItems: the owned item catalogue
//     built from scratch (reset, then loaded) for an inventory of 2,000 items of the first slot
//     category, whose definitions are answered at once: one request per item, the lookups, the
//     sort by level and then by newest inventory time; against std::sort of the same 2,000
//     items as plain structs by (level descending, time in universal time descending)
//     (goal: within 2x).
//   BM_MultiListScreenRenderPage / BM_SetTheTenCellsFieldsDirectly: the loadout editing
//     screen refilling its ten pooled catalogue cells (on the kit's item slot) with the next
//     page of slot-1 items, pages 1 and 2 in turn; against writing the same fields of the same
//     cells directly: each cell shown, its marks, its slot's icon and its level text
//     (goal: within 1.5x).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Character/Loadout/OwnedItemCatalogue.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "engine/content/Resources.h"
#include "engine/runtime/DateTime.h"
#include "engine/ui/Text.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/Character/Loadout/LoadoutTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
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

// The screen with ten cells made as the screen's document makes them (the kit's item slot, the
// three marks, the level text) over a catalogue of two pages of slot-1 items.
struct ScreenWorld {
  static constexpr int kPageItems = 10;

  struct Cell {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Tarv::UI::ItemSlotView> slot;
    Engine::Ref<Engine::GameObject> hint, selected, special;
    Engine::Ref<Engine::Text> level;
  };

  ScreenWorld() {
    Tarv::UI::Testing::UseKitResources();
    state = LoadoutTests::MakePlayerState(60);
    std::vector<Tarv::Managers::InventoryEntryPtr> entries;
    for (int i = 0; i < 2 * kPageItems; ++i) {
      const std::string id = "item_" + std::to_string(i);
      items.push_back(MakeItem<Slot1Item>(id, 10 + i));
      entries.push_back(Entry(id, TimeOf(i)));
    }
    state->Inventory->CategoryAEntries = Entries(std::move(entries));
    LoadoutContent& content = LoadoutContent::Current();
    content.LoadSlotDefinition = [this](std::int32_t, LoadoutContent::Id id) {
      for (const auto& item : items) {
        if (item->Id == id) return Engine::FromResult(LoadoutContent::Definition(item.get()));
      }
      return Engine::FromResult(LoadoutContent::Definition());
    };
    content.GetItem = [](LoadoutContent::Id, LoadoutContent::Id) {
      return Engine::FromResult(LoadoutContent::Item());
    };
    world.CreateObject("Catalogue")->AddComponent<OwnedItemCatalogue>();

    MultiListScreen::Parts parts;
    parts.pager = world.CreateObject("Pager")->AddComponent<Tarv::UI::PagerControl>();
    auto slotPrefab = Engine::Resources::Load<Engine::GameObject>("UI/Cells/RewardCell");
    for (int i = 0; i < kPageItems; ++i) {
      Cell cell;
      cell.object = world.CreateObject("Cell" + std::to_string(i));
      Engine::Ref<Engine::GameObject> slotObject = Engine::Object::Instantiate(slotPrefab);
      cell.slot = slotObject->GetComponentInChildren<Tarv::UI::ItemSlotView>(true);
      cell.hint = world.CreateObject("Hint");
      cell.selected = world.CreateObject("Selected");
      cell.special = world.CreateObject("Special");
      cell.level = world.CreateObject("Level")->AddComponent<Engine::Text>();
      cell.object->AddComponent<CatalogueCellView>()->SetParts(cell.slot, cell.hint, cell.selected,
                                                               cell.special, cell.level);
      parts.cells.push_back(cell.object);
      cells.push_back(cell);
    }
    parts.listArea = world.CreateObject("List");
    parts.secondListArea = world.CreateObject("SecondList");
    parts.colourPanel = world.CreateObject("Colours");
    screen = world.CreateObject("Screen")->AddComponent<MultiListScreen>();
    screen->SetParts(std::move(parts));
    Engine::Task<void> loaded = OwnedItemCatalogue::Instance()->EnsureLoadedAsync();
    // Opened as the editor panel opens it: the player's level read, slot 1's list shown.
    Engine::Task<void> shown = screen->OpenAsync(Engine::CompletedTask());
    for (int step = 0; step < 8 && !shown.IsCompleted(); ++step) world.Step();
  }
  ~ScreenWorld() { LoadoutContent::Current() = LoadoutContent::Defaults(); }

  Orlith::Testing::TestWorld world;
  Engine::Ref<Tarv::Managers::PlayerStateManager> state;
  std::vector<std::shared_ptr<Slot1Item>> items;
  std::vector<Cell> cells;
  Engine::Ref<MultiListScreen> screen;
};

void BM_MultiListScreenRenderPage(benchmark::State& state) {
  ScreenWorld w;
  if (!w.screen->CurrentList() || w.screen->CurrentList()->size() != w.items.size()) {
    state.SkipWithError("the screen did not list the items");
    return;
  }
  std::int32_t page = 1;
  for (auto _ : state) {
    page = 3 - page;
    w.screen->ShowPage(page);
  }
}
BENCHMARK(BM_MultiListScreenRenderPage)->Unit(benchmark::kMicrosecond);

void BM_SetTheTenCellsFieldsDirectly(benchmark::State& state) {
  ScreenWorld w;
  const MultiListScreen::Items* list = w.screen->CurrentList();
  if (!list || list->size() != w.items.size()) {
    state.SkipWithError("the screen did not list the items");
    return;
  }
  std::size_t first = 0;
  for (auto _ : state) {
    first = ScreenWorld::kPageItems - first;
    for (std::size_t i = 0; i < w.cells.size(); ++i) {
      const ScreenWorld::Cell& cell = w.cells[i];
      const auto& item = (*list)[first + i];
      cell.object->SetActive(true);
      cell.special->SetActive(false);
      cell.hint->SetActive(true);
      cell.selected->SetActive(false);
      cell.slot->Setup(item->Icon, nullptr, nullptr, Tarv::Data::DataDefinition::GetAssetKey(item));
      cell.level->SetText(std::to_string(item->RequiredLevel));
    }
  }
}
BENCHMARK(BM_SetTheTenCellsFieldsDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
