// The collection screen's page switch beside its anchor, in one run:
//   BM_CollectionShowPage / BM_PlainCollectionPageFill: the shipped collection screen (its
//     prefab document from content/) on a category of 120 items, turning page after page, each
//     turn refilling its twelve item cells through CategoryCollectionScreen::ShowPage; against
//     setting the same twelve cells' texts (name, price, required level), icon and flags
//     (shown, price shown, owned hidden, the level lock and its two slot markers as the
//     required level says) directly from the same definitions (goal: within 2x). Argument 0:
//     the player's level pays every requirement; 1: four items in five need a level the player
//     lacks.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Shop/Collection/CategoryCollectionScreen.h"
#include "Tarv.UI/Shop/Collection/CategoryItemCell.h"
#include "Tarv.UI/Shop/Collection/CollectionCatalogue.h"
#include "Tarv.UI/Shop/Collection/CollectionSceneEntry.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using namespace Tarv::UI;

constexpr int kItems = 120;
constexpr int kPages = kItems / 12;

struct CollectionWorld {
  CollectionWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state->Profile->ValueG = 100000;  // wallet F
    state->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state->Inventory->LoadFrom(&empty);

    Ref<GameObject> prefab =
        Engine::Resources::Load<GameObject>("UI/Collection/CategoryCollectionScreen");
    root = Engine::Object::Instantiate(prefab);
    // The scene's start-up flow is not what is measured: the screen is driven directly.
    Engine::Object::DestroyImmediate(root->GetComponent<CollectionSceneEntry>());
    screen = root->GetComponent<CategoryCollectionScreen>();
    catalogue = root->GetComponent<CollectionCatalogue>();
    for (int i = 0; i < kItems; ++i) {
      std::shared_ptr<Tarv::Data::DefinitionKind5> made =
          Engine::ScriptableObject::CreateInstance<Tarv::Data::DefinitionKind5>();
      made->Id = "relic_" + std::to_string(i);
      made->Name = "Relic " + std::to_string(i);
      made->WalletPrice = 10 + i;
      made->RequiredLevel = i % 5;
      kept.push_back(made);
      catalogue->ListOf4().push_back(CollectionCatalogue::Definition(
          std::static_pointer_cast<Tarv::Data::DataDefinition>(made)));
    }
    world.StepFrames(1);
    screen->SetCategory(std::string(CollectionTexts::kCategory4));
    for (const Ref<GameObject>& object : screen->CellObjects()) {
      cells.push_back(object->GetComponent<CategoryItemCell>());
    }
  }

  Orlith::Testing::TestWorld world;
  Ref<Tarv::Managers::PlayerStateManager> state;
  Ref<GameObject> root;
  Ref<CategoryCollectionScreen> screen;
  Ref<CollectionCatalogue> catalogue;
  std::vector<std::shared_ptr<Tarv::Data::DefinitionKind5>> kept;
  std::vector<Ref<CategoryItemCell>> cells;
};

CollectionWorld& World() {
  static CollectionWorld* world = new CollectionWorld();
  return *world;
}

// Argument 0: the player's level pays every item's requirement; 1: level 0, so four items in
// five show their lock and the slot's two lock markers (which the slot's own set-up clears on
// every fill first).
void SetLevel(CollectionWorld& w, std::int64_t arg) {
  w.state->Profile->WalletE = arg == 0 ? 10 : 0;
  // The screen takes the level when it initialises.
  Engine::Task<void> initialise = w.screen->InitialiseAsync();
  w.world.RunUntilRealTime([&] { return initialise.IsCompleted(); }, 10);
  w.screen->SetCategory(std::string(CollectionTexts::kCategory4));
}

void BM_CollectionShowPage(benchmark::State& state) {
  CollectionWorld& w = World();
  SetLevel(w, state.range(0));
  int page = 0;
  for (auto _ : state) {
    w.screen->OnPageChanged(page++ % kPages + 1);
  }
  benchmark::DoNotOptimize(w.screen->CurrentPage());
}
BENCHMARK(BM_CollectionShowPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainCollectionPageFill(benchmark::State& state) {
  CollectionWorld& w = World();
  SetLevel(w, state.range(0));
  const CollectionCatalogue::List& items = *w.catalogue->GetList(CollectionTexts::kCategory4);
  const std::int64_t level = w.state->WalletValueE();
  int page = 0;
  for (auto _ : state) {
    const std::size_t first = static_cast<std::size_t>(page++ % kPages) * 12;
    for (std::size_t i = 0; i < w.cells.size(); ++i) {
      const Tarv::Data::DataDefinition& item = *items[first + i];
      CategoryItemCell& cell = *w.cells[i];
      cell.GetGameObject()->SetActive(true);
      cell.NameText()->SetText(item.Name.value_or(std::string()));
      cell.PriceText()->SetText(std::to_string(item.WalletPrice));
      cell.RequirementText()->SetText(std::to_string(item.RequiredLevel));
      cell.PriceGroup()->SetActive(true);
      cell.OwnedMarker()->SetActive(false);
      const bool locked = item.RequiredLevel > level;
      cell.RequirementLock()->SetActive(locked);
      cell.SlotView()->SetMarkerA(locked);
      cell.SlotView()->SetMarkerB(locked);
      cell.SlotView()->IconImage()->SetSprite(item.Icon);
    }
  }
  benchmark::DoNotOptimize(w.cells.size());
}
BENCHMARK(BM_PlainCollectionPageFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
