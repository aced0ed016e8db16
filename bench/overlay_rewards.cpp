// The reward shop's page draw beside its anchor, in one run:
//   BM_RewardShopPage / BM_PlainRewardLoop: RewardShopView showing a page of four entries
//     (definitions already loaded, answered at once) against writing the same texts, colours,
//     marks and cell pictures into the same four item views in a plain loop (goal: within 2x).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "Tarv.UI/Shop/KindShop/RewardShop.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::RewardShopEntry;
using Tarv::UI::RewardShopEntryPtr;
using Tarv::UI::RewardShopItemView;
using Tarv::UI::RewardShopView;

struct Shop {
  Orlith::Testing::TestWorld world;
  Ref<RewardShopView> view;
  std::vector<RewardShopEntryPtr> entries;
  std::vector<std::shared_ptr<Tarv::Data::DataDefinition>> definitions;

  Shop() {
    Tarv::UI::Testing::UseKitResources();
    Ref<Tarv::UI::PopupRegistry> registry = world.CreateWith<Tarv::UI::PopupRegistry>("Popups");
    Tarv::UI::AddOverlayShopPopupEntries(*registry);
    auto panel =
        registry->GetByName<Tarv::UI::RewardShopPanel>(Tarv::UI::PopupNames::kRewardShopPanel);
    if (panel) view = panel->View();
    for (int i = 0; i < 8; ++i) {
      auto entry = std::make_shared<RewardShopEntry>();
      entry->id = "reward-" + std::to_string(i);
      entry->kind = std::string(Tarv::Config::KeyTexts::kOverlayCountable1);
      entry->amount = 2;
      entry->price = 100 + 50 * i;
      entry->owned = i % 3 == 0;
      entry->badge = i % 2 == 0;
      entry->requirement = i;
      entries.push_back(entry);
      auto definition = Engine::ScriptableObject::CreateInstance<Tarv::Data::DefinitionKind5>();
      definition->Id = *entry->id;
      definition->Name = *entry->id;
      definitions.push_back(definition);
    }
    RewardShopView::SetItemLoader([this](std::string, std::string id) {
      for (const auto& definition : definitions)
        if (definition->Id == id) return Engine::FromResult(definition);
      return Engine::FromResult(std::shared_ptr<Tarv::Data::DataDefinition>());
    });
  }
  ~Shop() { RewardShopView::SetItemLoader(nullptr); }
};

void BM_RewardShopPage(benchmark::State& state) {
  Shop shop;
  if (!shop.view) {
    state.SkipWithError("the reward shop document did not load");
    return;
  }
  std::int32_t page = 1;
  for (auto _ : state) {
    auto draw = shop.view->ShowPageAsync(&shop.entries, 300, page);
    benchmark::DoNotOptimize(draw.IsCompleted());
    page = page == 1 ? 2 : 1;
  }
}
BENCHMARK(BM_RewardShopPage);

void BM_PlainRewardLoop(benchmark::State& state) {
  Shop shop;
  if (!shop.view) {
    state.SkipWithError("the reward shop document did not load");
    return;
  }
  const auto& views = shop.view->ItemViews();
  std::size_t first = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < views.size(); ++i) {
      const RewardShopEntry& entry = *shop.entries[first + i];
      const Ref<RewardShopItemView>& view = views[i];
      view->BadgeObject()->SetActive(entry.badge && !entry.owned);
      view->OwnedMarker()->SetActive(entry.owned);
      view->GetCanvasGroup()->SetAlpha(entry.owned ? 0.55f : 1.0f);
      view->ClickButton()->SetInteractable(!entry.owned);
      view->LockedMarker()->SetActive(!entry.owned && entry.locked);
      view->RequirementText()->SetText(std::to_string(entry.requirement) + " friends");
      view->PriceText()->SetText(entry.owned ? std::string("Owned") : std::to_string(entry.price));
      view->PriceText()->SetColor(entry.owned || 300 >= entry.price
                                      ? RewardShopItemView::AffordableColour
                                      : RewardShopItemView::UnaffordableColour);
      view->Cell()->Show(Ref<Tarv::Data::DataDefinition>(shop.definitions[first + i].get()),
                         *entry.kind, entry.amount);
    }
    first = first == 0 ? 4 : 0;
  }
}
BENCHMARK(BM_PlainRewardLoop);

}  // namespace

BENCHMARK_MAIN();
