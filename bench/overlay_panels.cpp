// The overlay panels beside their anchors, in one run:
//   BM_KindShopShowPage / BM_PlainKindShopPageFill: the shipped kind shop screen (its prefab
//     document from content/) on a kind of 120 items, turning page after page, each turn
//     refilling its seven item cells through KindShopItemList::ShowPage (texts, requirement
//     and price marks, the blocked overlay, no owned or timed item); against setting the same
//     cells' texts and flags directly from the same definitions (goal: within 2x).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"
#include "Tarv.UI/Shop/KindShop/KindShopRules.h"
#include "Tarv.UI/Shop/KindShop/KindShopScreen.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using namespace Tarv::UI;

constexpr int kItems = 120;
constexpr int kPageSize = KindShopRules::kPageSize;
constexpr int kPages = (kItems + kPageSize - 1) / kPageSize;

template <class T>
T& Field(KindShopItemCell& cell, const char* name) {
  return *cell.FindField<T>(name);
}

struct ShopWorld {
  ShopWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    account = Tarv::Managers::AccountManager::Instance();
    account->SetBalance(1000);
    state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state->Profile->WalletE = 10;
    state->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state->Inventory->LoadFrom(&empty);

    Ref<GameObject> prefab = Engine::Resources::Load<GameObject>("UI/KindShop/KindShopScreen");
    root = Engine::Object::Instantiate(prefab);
    // The screen's load is not what is measured: the list is driven directly.
    Engine::Object::DestroyImmediate(root->GetComponent<KindShopScreen>());
    list = root->GetComponentInChildren<KindShopItemList>(true);
    for (int i = 0; i < kItems; ++i) {
      std::shared_ptr<KindShopItemDefinition> made =
          Engine::ScriptableObject::CreateInstance<KindShopItemDefinition>();
      made->Id = "ks_bench_" + std::to_string(i);
      made->Name = "Item " + std::to_string(i);
      made->KindKey = std::string(Tarv::Config::KeyTexts::kKindKey3);
      made->Category = std::string(Tarv::Data::DataTexts::kCategoryA);
      made->WalletPrice = 10 + i;
      made->RequiredLevel = i % 20;
      kept.push_back(made);
      items.push_back(Ref<KindShopItemDefinition>(made.get()));
    }
    world.StepFrames(1);
    list->SetItems(items);
    for (const Ref<GameObject>& object : list->Cells()) cells.push_back(object->GetComponent<KindShopItemCell>());
  }

  Orlith::Testing::TestWorld world;
  Ref<Tarv::Managers::AccountManager> account;
  Ref<Tarv::Managers::PlayerStateManager> state;
  Ref<GameObject> root;
  Ref<KindShopItemList> list;
  std::vector<std::shared_ptr<KindShopItemDefinition>> kept;
  std::vector<Ref<KindShopItemDefinition>> items;
  std::vector<Ref<KindShopItemCell>> cells;
};

ShopWorld& World() {
  static ShopWorld* world = new ShopWorld();
  return *world;
}

void BM_KindShopShowPage(benchmark::State& state) {
  ShopWorld& w = World();
  int page = 0;
  for (auto _ : state) w.list->ShowPage(page++ % kPages + 1);
  benchmark::DoNotOptimize(w.list->CurrentPage());
}
BENCHMARK(BM_KindShopShowPage)->Unit(benchmark::kMicrosecond);

void BM_PlainKindShopPageFill(benchmark::State& state) {
  ShopWorld& w = World();
  const std::int64_t level = w.state->Profile->WalletE;
  const std::int64_t wallet = w.state->WalletValueB();
  int page = 0;
  for (auto _ : state) {
    const std::size_t first = static_cast<std::size_t>(page++ % kPages) * kPageSize;
    for (std::size_t i = 0; i < w.cells.size(); ++i) {
      KindShopItemCell& cell = *w.cells[i];
      if (first + i >= w.items.size()) {
        cell.GetGameObject()->SetActive(false);
        continue;
      }
      const KindShopItemDefinition& item = *w.items[first + i];
      cell.GetGameObject()->SetActive(true);
      cell.NameText()->SetText(item.Name.value_or(std::string()));
      Field<Ref<Engine::GameObject>>(cell, "notOwnedGroup")->SetActive(true);
      Field<Ref<Engine::GameObject>>(cell, "ownedMark")->SetActive(false);
      Field<Ref<Engine::GameObject>>(cell, "timerGroup")->SetActive(false);
      Field<Ref<Engine::Text>>(cell, "requiredValueText")->SetText(std::to_string(item.RequiredLevel));
      const bool levelMet = level >= item.RequiredLevel;
      Field<Ref<Engine::GameObject>>(cell, "valueMetMark")->SetActive(levelMet);
      Field<Ref<Engine::GameObject>>(cell, "valueUnmetMark")->SetActive(!levelMet);
      Field<Ref<Engine::GameObject>>(cell, "walletPriceGroup")->SetActive(true);
      Field<Ref<Engine::Text>>(cell, "walletPriceText")->SetText(std::to_string(item.WalletPrice));
      const bool affordable = wallet >= item.WalletPrice;
      Field<Ref<Engine::GameObject>>(cell, "walletAffordableMark")->SetActive(affordable);
      Field<Ref<Engine::GameObject>>(cell, "walletShortMark")->SetActive(!affordable);
      Field<Ref<Engine::GameObject>>(cell, "blockedOverlay")->SetActive(!(levelMet && affordable));
    }
  }
  benchmark::DoNotOptimize(w.cells.size());
}
BENCHMARK(BM_PlainKindShopPageFill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
