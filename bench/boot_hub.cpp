// The shop's page switch beside its anchor, in one run:
//   BM_ShopPageSwitch: ShopScreen::SetPage over the two-sided list of the 187-entry catalogue
//     (51 items: pages 1 to 4 are full), so twelve cells are refilled each time, with the
//     ownership lookups and the page arithmetic.
//   BM_CellsSetDirectly: the same twelve cells set up directly from the same definitions
//     (activation and ShopItemCell::Setup only). Goal: the page switch within 2x of it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/ShopCatalogue.h"
#include "Tarv.UI/Shop/ShopCatalogueTable.h"
#include "Tarv.UI/Shop/ShopScreen.h"
#include "Tarv.UI/Shop/ShopTexts.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Shop/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

namespace T = Tarv::UI::ShopCatalogueTable;
using Tarv::UI::ShopItemCell;
using Tarv::UI::ShopScreen;

struct ShopWorld {
  ShopWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    auto state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state->Profile->WalletB = 1000;
    state->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state->Inventory->LoadFrom(&empty);
    (void)Tarv::Managers::AccountManager::Instance();
    for (const T::ListView& list : T::kLists) {
      for (std::size_t i = 0; i < list.size; ++i) {
        definitions.Make<Tarv::Data::DefinitionKind1>(
            std::string(list.begin[i]), {.walletPrice = 10 + static_cast<std::int64_t>(i)});
      }
    }
    definitions.InstallLoaders();
    screen = Engine::Object::Instantiate(
                 Engine::Resources::Load<Engine::GameObject>("UI/Shop/ShopScreen"))
                 ->GetComponent<ShopScreen>();
    Engine::Task<void> load = Tarv::UI::ShopCatalogue::Instance()->LoadAllAsync();
    world.RunUntil([&] { return load.IsCompleted(); }, 1.0);
    Engine::Task<void> start = screen->StartAsync();
    world.RunUntil([&] { return start.IsCompleted(); }, 1.0);
    world.StepFrames(2);
  }
  Orlith::Testing::TestWorld world;
  Tarv::UI::Testing::ShopDefinitions definitions;
  Engine::Ref<ShopScreen> screen;
};

void BM_ShopPageSwitch(benchmark::State& s) {
  ShopWorld w;
  std::int32_t page = 0;
  for (auto _ : s) {
    w.screen->SetPage(page % 4 + 1);
    ++page;
  }
  benchmark::DoNotOptimize(w.screen->CurrentPage());
}
BENCHMARK(BM_ShopPageSwitch);

void BM_CellsSetDirectly(benchmark::State& s) {
  ShopWorld w;
  std::vector<Engine::Ref<ShopItemCell>> cells;
  for (const auto& object : w.screen->Cells())
    cells.push_back(object->GetComponent<ShopItemCell>());
  const auto& items = w.screen->CurrentItems();
  const std::string mode(Tarv::UI::ShopTexts::kModeBuy);
  std::size_t page = 0;
  for (auto _ : s) {
    const std::size_t first = (page % 4) * 12;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i]->GetGameObject()->SetActive(true);
      cells[i]->Setup(items[first + i], false, 0, false, 0, 1000, mode, true);
    }
    ++page;
  }
  benchmark::DoNotOptimize(page);
}
BENCHMARK(BM_CellsSetDirectly);

}  // namespace

BENCHMARK_MAIN();
