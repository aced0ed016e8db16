/*
 * Show and Reload both start LoadAsync, which fills items_ and ends in RefreshPage; a page change
 * from the pager reaches the same RefreshPage through SetPage. RefreshPage draws only from items_,
 * page_ and playerValue_, so it can run again without a new load. Choosing an item and closing
 * both go through ClearSlots, which also advances loadGeneration_ so that an answer still on its
 * way cannot refill a closed picker.
 */
#include "Tarv.UI/Battle/Command/BattleItemPicker.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Cell = DataScreens::CatalogueCellView;

Engine::Ref<Cell> CellOf(const Engine::Ref<Engine::GameObject>& slot) {
  return slot ? slot->GetComponent<Cell>() : Engine::Ref<Cell>();
}

// The stackable category's entry time of an id; the minimum time without one.
Engine::DateTime EntryTime(const std::optional<std::string>& id) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without an inventory every id gets the same time, so Compare reports a tie and the sort leaves
  // such items in loaded order.
  if (!state->Inventory) return Engine::DateTime::MinValue;
  return state->Inventory->GetEntryTime(id, Config::BattleKeys::StackableCategory);
}

}  // namespace

void BattleItemPicker::Awake() { Core::SceneReferenceRegistry::SetSlot9(this); }

void BattleItemPicker::Start() {
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &BattleItemPicker::SetPage));
  }
}

void BattleItemPicker::OnDestroy() {
  // The slot is emptied only while it still holds this picker; another one that registered itself
  // in the meantime stays registered.
  if (Core::SceneReferenceRegistry::GetSlot9().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot9(nullptr);
  }
}

void BattleItemPicker::Show() {
  GetGameObject()->SetActive(true);
  LoadAsync().Forget();
}

void BattleItemPicker::Reload() { LoadAsync().Forget(); }

Engine::Task<void> BattleItemPicker::LoadAsync() {
  Engine::Ref<BattleItemPicker> self(this);
  // Each load remembers its own number. If two loads start in a row they hold 1 and 2, and the
  // first finds 2 in loadGeneration_ when it resumes and drops its answer.
  const std::int64_t generation = ++loadGeneration_;
  // The list is rebuilt by every load; appending would list every item once per load.
  items_.clear();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  playerValue_ = state->Profile ? state->Profile->WalletE : 0;
  Managers::InventoryEntries entries;
  if (state->Inventory && state->Inventory->StackableEntries) {
    // The entries are copied, so the load keeps its own list while it is suspended.
    entries = *state->Inventory->StackableEntries;
  }
  std::vector<Services::ContentGetters::Item> loaded =
      co_await Services::ContentGetters::LoadEntryDefinitionsAsync<
          Services::ContentGetters::StackableDefinition>(
          std::move(entries), [](const Data::DataDefinition& definition) {
            return definition.KindKey.value_or(std::string()) == Keys::kPickerItemKind;
          });
  // A newer load or a close came meanwhile: this answer is stale.
  if (!self || self->loadGeneration_ != generation) co_return;
  for (const Services::ContentGetters::Item& definition : loaded) {
    // Empty results are left out here because the sort below and RefreshPage work on the
    // definitions without another check.
    if (definition) self->items_.push_back(definition);
  }
  std::stable_sort(self->items_.begin(), self->items_.end(),
                   [](const Engine::Ref<Data::DataDefinition>& a,
                      const Engine::Ref<Data::DataDefinition>& b) { return Compare(*a, *b) < 0; });
  const auto count = static_cast<std::int32_t>(self->items_.size());
  // The page count is rounded up: 23 items give (23 + 9) / 10 = 3 pages, 20 give 2 and none give
  // 0.
  if (self->pager_) self->pager_->SetPage(1, (count + kPageSize - 1) / kPageSize);
  self->page_ = 1;
  self->RefreshPage();
}

int BattleItemPicker::Compare(const Data::DataDefinition& a, const Data::DataDefinition& b) {
  if (a.Value != b.Value) return a.Value > b.Value ? -1 : 1;
  const Engine::DateTime ta = EntryTime(a.Id);
  const Engine::DateTime tb = EntryTime(b.Id);
  if (ta == tb) return 0;
  return ta > tb ? -1 : 1;
}

// The real amount is looked up only for a DefinitionKind5; other definitions, and a missing
// inventory, count as 1.
std::int64_t BattleItemPicker::GetOwnedAmount(const Engine::Ref<Data::DataDefinition>& definition) {
  if (!definition || !definition.As<Data::DefinitionKind5>()) return 1;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state->Inventory ? state->Inventory->GetAmount(definition->Id) : 1;
}

void BattleItemPicker::RefreshPage() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& slot = slots_[i];
    if (!slot) continue;
    // Slot 3 on page 2 shows item 3 + 1 * 10 = 13. A page below 1 gives negative indexes, which
    // the range check turns into hidden slots, just like those past the end of the list.
    const std::int64_t index =
        static_cast<std::int64_t>(i) + static_cast<std::int64_t>(page_ - 1) * kPageSize;
    if (index < 0 || index >= static_cast<std::int64_t>(items_.size())) {
      slot->SetActive(false);
      continue;
    }
    slot->SetActive(true);
    Engine::Ref<Cell> cell = CellOf(slot);
    if (!cell) continue;
    const Engine::Ref<Data::DataDefinition>& item = items_[static_cast<std::size_t>(index)];
    cell->Show(item, false, playerValue_, true, GetOwnedAmount(item));
    // Cells are reused from page to page, so the old listener goes first; otherwise one press
    // would call OnItemChosen once per refresh.
    cell->OnClick().Clear();
    cell->OnClick().Add(Engine::Delegate<Engine::Ref<Data::DataDefinition>>::Bind(
        this, &BattleItemPicker::OnItemChosen));
  }
}

void BattleItemPicker::SetPage(std::int32_t page) {
  page_ = page;
  RefreshPage();
}

// The event goes out before the cleanup, so its listeners run while the list still stands; Close
// cleans up first and raises its event afterwards.
void BattleItemPicker::OnItemChosen(Engine::Ref<Data::DataDefinition> definition) {
  Core::GameEventHub::RaiseEvent3(definition);
  ClearSlots();
  GetGameObject()->SetActive(false);
}

void BattleItemPicker::Close() {
  ClearSlots();
  Core::GameEventHub::RaiseEvent4();
  GetGameObject()->SetActive(false);
}

void BattleItemPicker::ClearSlots() {
  ++loadGeneration_;  // a load still running fills nothing after this
  page_ = 1;
  items_.clear();
  for (const Engine::Ref<Engine::GameObject>& slot : slots_) {
    if (!slot) continue;
    if (Engine::Ref<Cell> cell = CellOf(slot)) cell->OnClick().Clear();
    slot->SetActive(false);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BattleItemPicker)
