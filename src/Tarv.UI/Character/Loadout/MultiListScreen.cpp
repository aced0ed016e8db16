/*
 * Drives loadout editing from the choice of a tab to the saved loadout. Three arrays indexed by
 * slot carry the state: selected_ holds the picked items, saved_ the ids last read from the
 * loadout, and shownIds_ the ids taken as worn on the preview. A tab choice awaits the catalogue,
 * points currentList_ at one of its lists and ends in RenderPage, as do paging, picking and stock
 * changes. OpenAsync reads the loadout before it loads the first tab. Save sends a snapshot,
 * applies it and reads the loadout back, so the applied ids become what HasUnsavedChanges compares
 * with.
 */
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Loadout/LoadoutEvents.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "Tarv.UI/Character/Loadout/LoadoutSlots.h"

namespace Tarv::UI::DataScreens {

namespace {

namespace Keys = LoadoutKeys;

// The slot key FindOwnedItem takes for each slot.
std::string_view LookupKey(std::int32_t slot) {
  // Index 1 needs its own key: the catalogue's lookup maps kSlotKey2 to index 1 but answers
  // kCategory2 with -1, which would leave only the remembered items to search.
  return slot == 1 ? Keys::kSlotKey2 : Keys::kSlotCategories[slot];
}

// Null when there is no manager instance, so each caller tests the result before using it.
Managers::PlayerStateManager* Manager() {
  return Managers::PlayerStateManager::TryGetInstance().Get();
}

bool Alive(const MultiListScreen::Item& item) { return static_cast<bool>(item); }

}  // namespace

void MultiListScreen::SetParts(Parts parts) {
  tabStrip_ = std::move(parts.tabStrip);
  pager_ = std::move(parts.pager);
  preview_ = std::move(parts.preview);
  cells_ = std::move(parts.cells);
  // CellView rebuilds its cache only when the number of cells differs, so without this a new set
  // of equally many cells would keep the old views.
  cellViews_.clear();
  listArea_ = std::move(parts.listArea);
  secondListArea_ = std::move(parts.secondListArea);
  colourPanel_ = std::move(parts.colourPanel);
  WireEvents();
}

void MultiListScreen::Awake() {
  colourCode_ = std::string(Keys::kDefaultColourCode);
  currentCategory_ = std::string(Keys::kCategory1);
  ResetSelection();
  WireEvents();
}

void MultiListScreen::OnEnable() {
  OneShotNotifier::AddTriggered(
      OneShotNotifier::Handler::Bind(this, &MultiListScreen::OnSwatchTriggered));
  Core::TypeEventBus::Subscribe(
      Core::TypeEventBus::Handler<ItemAmountChanged>::Bind(this, &MultiListScreen::OnAmountChanged));
  Core::TypeEventBus::Subscribe(
      Core::TypeEventBus::Handler<InventoryDelta>::Bind(this, &MultiListScreen::OnInventoryDelta));
}

void MultiListScreen::OnDisable() {
  OneShotNotifier::RemoveTriggered(
      OneShotNotifier::Handler::Bind(this, &MultiListScreen::OnSwatchTriggered));
  Core::TypeEventBus::Unsubscribe(
      Core::TypeEventBus::Handler<ItemAmountChanged>::Bind(this, &MultiListScreen::OnAmountChanged));
  Core::TypeEventBus::Unsubscribe(
      Core::TypeEventBus::Handler<InventoryDelta>::Bind(this, &MultiListScreen::OnInventoryDelta));
  // A category load still in flight then finds a different token when it resumes, and leaves the
  // pager and cells alone.
  ++requestToken_;
}

void MultiListScreen::OnAmountChanged(const ItemAmountChanged&) { RefreshStackables().Forget(); }

// The overlay's sale and use popups this screen opens tell their change this way.
void MultiListScreen::OnInventoryDelta(const InventoryDelta&) { RefreshStackables().Forget(); }

// Empties the picks and the saved ids together; colourCode_, shownIds_ and the current list stay
// as they are.
void MultiListScreen::ResetSelection() {
  selected_ = {};
  saved_ = {};
  if (tabStrip_) tabStrip_->ClearSelection();
  SetListAreas(true);
  if (colourPanel_) colourPanel_->SetActive(false);
}

// Runs from both Awake and SetParts, whichever has the parts. Removing the listeners first keeps a
// second run from handling each event twice, but it also drops listeners that others have added to
// these two events.
void MultiListScreen::WireEvents() {
  if (tabStrip_) {
    tabStrip_->OnSelected().RemoveAllListeners();
    tabStrip_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &MultiListScreen::OnTabSelected));
  }
  if (pager_) {
    pager_->OnPageChanged().RemoveAllListeners();
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &MultiListScreen::ShowPage));
  }
}

void MultiListScreen::SetListAreas(bool shown) {
  if (listArea_) listArea_->SetActive(shown);
  if (secondListArea_) secondListArea_->SetActive(shown);
}

Engine::Ref<OwnedItemCatalogue> MultiListScreen::Catalogue() const {
  return OwnedItemCatalogue::Instance();
}

Engine::Task<void> MultiListScreen::OpenAsync(std::optional<Engine::Task<void>> load) {
  // The screen can be destroyed during the await, so everything after it goes through this
  // reference and not through the bare this pointer.
  Engine::Ref<MultiListScreen> self(this);
  SetListAreas(true);
  if (colourPanel_) colourPanel_->SetActive(false);
  LoadFromLoadout();
  Engine::Task<void> ready = load ? std::move(*load) : GetPreviewLoadTask();
  co_await std::move(ready);
  if (!self) co_return;
  if (self->tabStrip_) self->tabStrip_->SelectByKey(std::string(Keys::kCategory1));
  // Called directly so that the load can be awaited. Should SelectByKey raise the tab event as
  // well, this later call holds the newer token and the catalogue shares one load between both.
  Engine::Task<void> first = self->SelectCategoryAsync(std::string(Keys::kCategory1));
  co_await std::move(first);
}

// Overwrites only slots that have an equipped id; the others keep their earlier entries. Also runs
// after a save, to take the applied loadout as the new saved state.
void MultiListScreen::LoadFromLoadout() {
  const Managers::PlayerStateManager* manager = Manager();
  if (!manager) return;
  playerLevel_ = manager->Profile ? manager->Profile->WalletE : 0;
  const std::shared_ptr<Managers::UnitLoadout> loadout = manager->Loadout();
  if (!loadout) return;
  Engine::Ref<OwnedItemCatalogue> catalogue = Catalogue();
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    Id id = LoadoutSlots::EquippedId(*loadout, slot);
    if (!id || id->empty()) continue;
    // Recorded before the lookup, so the saved id is known even when the catalogue cannot find its
    // item.
    saved_[slot] = id;
    Item item = catalogue ? catalogue->FindOwnedItem(id, LookupKey(slot)) : Item();
    if (!item) continue;
    selected_[slot] = item;
    // Marks indices 0 to 2 as already worn, so TryOn with the equipped item does nothing.
    if (slot < 3) shownIds_[slot] = item->Id;
  }
  saved_[5] = LoadoutSlots::ColourCode(*loadout);
  colourCode_ = LoadoutSlots::ColourCode(*loadout).value_or(std::string());
}

void MultiListScreen::OnTabSelected(const std::string& key) {
  SelectCategoryAsync(key).Forget();
}

Engine::Task<void> MultiListScreen::SelectCategoryAsync(std::string key) {
  // Raised before the colour tab is handled, so switching to that tab also stops an earlier list
  // load from bringing the list areas back.
  const std::int32_t token = ++requestToken_;
  currentCategory_ = key;
  if (key == Keys::kColourTab) {
    if (colourPanel_) colourPanel_->SetActive(true);
    SetListAreas(false);
    return Engine::CompletedTask();
  }
  // Hides the previous tab's items while the new list loads; SelectCategoryCore shows the areas
  // again.
  SetListAreas(false);
  if (colourPanel_) colourPanel_->SetActive(false);
  return SelectCategoryCore(Engine::Ref<MultiListScreen>(this), std::move(key), token);
}

// Static, with the screen passed as a reference, so that the coroutine can tell after its await
// whether the screen still exists.
Engine::Task<void> MultiListScreen::SelectCategoryCore(Engine::Ref<MultiListScreen> self,
                                                       std::string key, std::int32_t token) {
  Engine::Ref<OwnedItemCatalogue> catalogue = self->Catalogue();
  // Completes at once with nothing loaded unless EnsureLoadedAsync has created the catalogue's
  // scope, and the tab then shows whatever its list holds.
  Engine::Task<void> load = catalogue->GetCategoryTask(key);
  co_await std::move(load);
  if (!self || self->requestToken_ != token) co_return;
  self->SetListAreas(true);
  if (catalogue) {
    // The pointer refers to a list the catalogue owns and refills in place, so a reload needs no
    // new pointer. A key without a list gives null, and the former list stays.
    if (const Items* list = catalogue->ListForTab(key)) self->currentList_ = list;
  }
  // Rounds up so that a part page counts: 23 items give 2.3 and so 3 pages, 20 give 2, and an
  // empty list gives 0.
  const auto pages = static_cast<std::int32_t>(
      std::ceil(static_cast<float>(self->currentList_->size()) / kPageSize));
  if (self->pager_) self->pager_->SetPage(1, pages);
  // Draws without relying on the pager to raise its event, which also covers a screen that has no
  // pager.
  self->ShowPage(1);
}

void MultiListScreen::ShowPage(std::int32_t page) {
  page_ = page;
  RenderPage();
}

void MultiListScreen::RenderPage() {
  const std::int32_t pageSize = static_cast<std::int32_t>(kPageSize);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& cellObject = cells_[i];
    if (!cellObject) continue;
    // Pages count from 1: cell 4 on page 3 shows item 4 + 10 * 2 = 24. Signed 64-bit arithmetic
    // lets a page below 1 come out negative, which the next test turns into a hidden cell.
    const std::int64_t index = static_cast<std::int64_t>(i) +
                               static_cast<std::int64_t>(pageSize) * (page_ - 1);
    if (index < 0 || index >= static_cast<std::int64_t>(currentList_->size())) {
      cellObject->SetActive(false);
      continue;
    }
    const Item& item = (*currentList_)[static_cast<std::size_t>(index)];
    cellObject->SetActive(true);
    Engine::Ref<CatalogueCellView> cell = CellView(i);
    if (!cell || !item) continue;
    cell->Show(item, IsSelected(item->Id), playerLevel_, IsSlotCategory(), GetOwnedCount(item));
  }
}

// Gives null for an empty cell or one without the component; a missing component is looked for
// again on the next call, while a found view is returned with its handlers already bound.
Engine::Ref<CatalogueCellView> MultiListScreen::CellView(std::size_t i) {
  if (cellViews_.size() != cells_.size()) cellViews_.assign(cells_.size(), nullptr);
  Engine::Ref<CatalogueCellView>& view = cellViews_[i];
  if (view || !cells_[i]) return view;
  view = cells_[i]->GetComponent<CatalogueCellView>();
  if (!view) return view;
  // The cells are the screen's own: one handler each, which passes on the item the cell shows.
  Engine::Ref<MultiListScreen> self(this);
  // Drops whatever handlers the view already had, so that one click reaches OnCellClicked once.
  view->OnClick().Clear();
  view->OnClick().Add([self](Item clicked) {
    if (self) self->OnCellClicked(clicked);
  });
  // A cell's selection (raised for slot items only) puts its item into the item's slot.
  view->OnSelected().Clear();
  view->OnSelected().Add([self](Item selected) {
    if (self) self->SelectItem(selected);
  });
  return view;
}

void MultiListScreen::SelectItem(const Item& item) {
  if (!Alive(item)) {
    RenderPage();
    return;
  }
  // Holds the item in the catalogue's scope and files it by id, so FindOwnedItem still finds it
  // after the slot lists change.
  if (Engine::Ref<OwnedItemCatalogue> catalogue = Catalogue()) catalogue->Remember(item);
  const std::int32_t slot = SlotOfItem(item.Get());
  // Compares the objects and not their ids. Picking the same object again only redraws, and so
  // does an item that belongs to no slot.
  if (slot >= 0 && selected_[slot].Get() != item.Get()) {
    selected_[slot] = item;
    // Slot 4 is not worn on the preview.
    if (slot != 3) {
      shownIds_[slot] = item->Id;
      if (preview_) preview_->ShowItem(item);
    }
  }
  RenderPage();
}

// Changes the preview and shownIds_ only. selected_ stays as it was, so trying an item on never
// counts as an unsaved change.
void MultiListScreen::TryOn(const Item& item) {
  if (!Alive(item)) return;
  const std::int32_t slot = SlotOfItem(item.Get());
  if (slot < 0 || slot == 3 || shownIds_[slot] == item->Id) return;
  shownIds_[slot] = item->Id;
  if (preview_) preview_->ShowItem(item);
}

// Puts the saved items back into the five slots. A slot whose item is not found keeps its present
// pick, and the colour code is not touched.
void MultiListScreen::RevertToSaved() {
  Engine::Ref<OwnedItemCatalogue> catalogue = Catalogue();
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    if (slot >= 3 && (!saved_[slot] || saved_[slot]->empty())) continue;
    Item item = catalogue ? catalogue->FindOwnedItem(saved_[slot], LookupKey(slot)) : Item();
    if (!item) continue;
    selected_[slot] = item;
    if (slot < 3) {
      shownIds_[slot] = item->Id;
      if (preview_) preview_->ShowItem(item);
    }
  }
  RenderPage();
}

void MultiListScreen::ApplyColourToPreview(const std::string& colourCode) {
  if (preview_) preview_->SetColour(colourCode);
}

void MultiListScreen::OnSwatchTriggered(const Engine::Ref<OneShotNotifier>& swatch) {
  if (!swatch) return;
  // Deselects the former swatch before the new one is stored, since activeSwatch_ is the only
  // record of which one was active.
  if (activeSwatch_) activeSwatch_->Deselect();
  activeSwatch_ = swatch;
  colourCode_ = swatch->ColourText();
  ApplyColourToPreview(colourCode_);
}

bool MultiListScreen::HasUnsavedChanges() const {
  // An empty slot becomes an empty optional, so a slot with neither a pick nor a saved id compares
  // as equal.
  auto idOf = [](const Item& item) { return item ? item->Id : Id(); };
  for (std::int32_t slot : {0, 1, 2}) {
    if (idOf(selected_[slot]) != saved_[slot]) return true;
  }
  // An empty slot 4 counts as unchanged.
  if (selected_[3] && selected_[3]->Id != saved_[3]) return true;
  if (idOf(selected_[4]) != saved_[4]) return true;
  return Id(colourCode_) != saved_[5];
}

// Ids sit at their slot's index and the colour code at index 5, the same layout as saved_. An
// empty slot gives an empty optional, not an empty string.
std::array<MultiListScreen::Id, 6> MultiListScreen::Selection() const {
  std::array<Id, 6> values;
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    values[slot] = selected_[slot] ? selected_[slot]->Id : Id();
  }
  values[5] = colourCode_;
  return values;
}

void MultiListScreen::Save(std::function<void()> callback) {
  if (!HasUnsavedChanges()) {
    if (callback) callback();
    return;
  }
  // Taken once and captured by value, so the ids applied after the call are the ones that were
  // sent, even if the player picks something else meanwhile.
  const std::array<Id, 6> values = Selection();
  Engine::Ref<MultiListScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("loadout save"),
      [values] {
        return Http::AccountApi::Patch403(values[0], values[1], values[2], values[3], values[4],
                                          values[5]);
      },
      [self, values, callback](bool) -> Engine::Task<void> {
        Engine::Ref<Managers::PlayerStateManager> manager =
            Managers::PlayerStateManager::Instance();
        if (const std::shared_ptr<Managers::UnitLoadout> loadout = manager->Loadout()) {
          // The loadout's own order: A, B, D, C, E, then the colour code.
          Engine::Task<void> applied = loadout->SetAllAsync(values[0], values[1], values[2],
                                                            values[3], values[4], values[5]);
          co_await std::move(applied);
        }
        // Must follow SetAllAsync, or the old ids would be read back as the saved ones. The
        // loadout is applied and both events are published even if the screen is gone by now.
        if (self) self->LoadFromLoadout();
        Core::TypeEventBus::Publish(LoadoutSaved{});
        Core::TypeEventBus::Publish(AttributesSaved{});
        if (callback) callback();
      })
      .Forget();
}

// Files the current picks, saved or not, in the session catalogue under the key. The preset's
// fields are plain strings, so an empty slot is stored as an empty string.
void MultiListScreen::StoreAsPreset(const std::string& key) {
  auto preset = std::make_shared<Game::CatalogSlotRecord>();
  const std::array<Id, 6> values = Selection();
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    preset->Slots[LoadoutSlots::PresetField(slot)] = values[slot].value_or(std::string());
  }
  preset->ColourCode = colourCode_;
  Game::SessionCatalog::SetSlotRecordC(key, std::move(preset));
}

void MultiListScreen::Clear() {
  ++requestToken_;
  // Points at an empty list and not at null, because RenderPage and SelectCategoryCore dereference
  // currentList_ without a test.
  currentList_ = &emptyList_;
  selected_ = {};
  shownIds_ = {};
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (Engine::Ref<CatalogueCellView> cell = CellView(i)) cell->Clear();
  }
  if (preview_) preview_->Reset();
}

bool MultiListScreen::IsSlotCategory() const {
  for (std::string_view key : Keys::kSlotCategories) {
    if (currentCategory_ == key) return true;
  }
  return false;
}

// Looks through all five slots whatever tab is open, and matches by id, so a different object with
// the same id is marked too.
bool MultiListScreen::IsSelected(const Id& id) const {
  for (const Item& item : selected_) {
    if (item && item->Id == id) return true;
  }
  return false;
}

std::int64_t MultiListScreen::GetOwnedCount(const Item& item) const {
  const Managers::PlayerStateManager* manager = Manager();
  if (!item || !manager) return 0;
  // The counter items' amounts are the profile's; every other item's, a stackable's too, is its
  // first inventory entry's. The ids are compared first: a failed class test costs more than
  // the rest of a cell's refill.
  const bool counter1 = item->Id == Keys::kCounterItem1;
  // A counter id whose item is not a StackableItem falls through to the inventory lookup below.
  if ((counter1 || item->Id == Keys::kCounterItem2) && manager->Profile &&
      dynamic_cast<const StackableItem*>(item.Get()) != nullptr) {
    return counter1 ? manager->Profile->WalletC : manager->Profile->WalletD;
  }
  if (!manager->Inventory) return 0;
  const Managers::InventoryEntryPtr entry = manager->Inventory->FindEntryForItem(item);
  return entry ? entry->Amount : 0;
}

Engine::Task<void> MultiListScreen::GetPreviewLoadTask() {
  return preview_ ? preview_->LoadAsync() : Engine::CompletedTask();
}

Engine::Task<void> MultiListScreen::RefreshStackables() {
  return RefreshCore(Engine::Ref<MultiListScreen>(this));
}

Engine::Task<void> MultiListScreen::RefreshCore(Engine::Ref<MultiListScreen> self) {
  Engine::Task<void> reload = self->Catalogue()->ReloadStackables();
  co_await std::move(reload);
  // Needs no request token: it redraws whichever list and page are current, and a disabled screen
  // is left alone.
  if (self && self->IsActiveAndEnabled()) self->RenderPage();
}


}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::MultiListScreen)
