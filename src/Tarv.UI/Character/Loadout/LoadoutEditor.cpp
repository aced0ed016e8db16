/*
 * Loads, edits and saves the player's item loadout. Opening empties the picks, fetches the account
 * record, sets up the countdown, rebuilds the player state and the catalogue, and only then
 * resolves the stored ids to items and fills slots, grid and preset name. Tabs and pages decide
 * what the grid lists, while clicks on slots or cells set the one selected item that add, remove
 * and preview work on. The ids noted at loading or preset choice are the base that saving compares
 * with, so an unchanged loadout sends no request.
 */
#include "Tarv.UI/Character/Loadout/LoadoutEditor.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Loadout/LoadoutTexts.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Keys = Config::KeyTexts;

// End and start arrive as two distinct types, so a caller cannot swap them unnoticed; Setup itself
// takes the end before the start.
void SetupCountdown(CountdownTimer& timer, std::string_view title, PeriodEndText end,
                    PeriodStartText start) {
  timer.Setup(title, end.value, start.value);
}

// ---- statics --------------------------------------------------------------------------------

LoadoutEditor::ValueMap LoadoutEditor::OrderedValues(const UnlockEntries& entries) {
  ValueMap firsts;
  for (const Dto::AccountCounterEntry398& entry : entries) {
    if (!entry.itemId) continue;
    // try_emplace keeps the first value of an id and ignores later duplicates: a=50, b=20, a=10
    // leaves a=50 and b=20.
    firsts.try_emplace(*entry.itemId, entry.remainingSeconds);
  }
  std::vector<std::pair<std::string, std::int64_t>> sorted(firsts.begin(), firsts.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  ValueMap ordered;
  // The pairs go in from the fewest remaining seconds up, so in that example b=20 is inserted
  // before a=50.
  for (auto& [key, value] : sorted) ordered.try_emplace(key, value);
  return ordered;
}

// Rounds up, so a partly filled last page counts. With a page size of 10, for example, 10 items
// give 1 page, 11 give 2, and an empty list gives 0.
std::int32_t LoadoutEditor::PageCount(std::size_t count) {
  return static_cast<std::int32_t>((count + LoadoutTexts::kGridPageSize - 1) /
                                   LoadoutTexts::kGridPageSize);
}

// ---- lifecycle ------------------------------------------------------------------------------

void LoadoutEditor::SetParts(Parts parts) {
  tabs_ = std::move(parts.tabs);
  pager_ = std::move(parts.pager);
  gridCells_ = std::move(parts.gridCells);
  presetNameText_ = std::move(parts.presetNameText);
  panelRoot_ = std::move(parts.panelRoot);
  timer_ = std::move(parts.timer);
}

void LoadoutEditor::Awake() {
  slotList_ = GetComponent<ItemSlotList>();
  source_ = GetComponent<ItemCatalogue>();
  if (!slotList_) return;
  // The callbacks hold this reference and test it before use, because the editor may be gone when
  // one of them is called.
  Engine::Ref<LoadoutEditor> self(this);
  slotList_->SlotClicked = [self](const LoadoutItem& item) {
    if (self) self->OnSlotSelected(item);
  };
  // The slots report their items in slot order after a drag: the saved order follows them.
  slotList_->OrderChanged = [self](const LoadoutItems& items) {
    // Only the order changes here, so the grid's picked marks stay right and no refresh is needed.
    // The saved ids are left alone, which lets a mere reordering count as a change.
    if (self) self->chosen_ = items;
  };
  slotList_->AddClicked = [self] {
    if (self) self->AddSelected();
  };
  slotList_->RemoveClicked = [self] {
    if (self) self->RemoveSelected();
  };
}

void LoadoutEditor::Start() {
  // A second run would add the listeners twice, and each tab or page change would then be handled
  // twice.
  if (started_) return;
  started_ = true;
  if (tabs_) {
    tabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &LoadoutEditor::SelectCategory));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &LoadoutEditor::OnPageChanged));
  }
  BindGridCells();
}

void LoadoutEditor::BindGridCells() {
  // A grid cell's click selects its item as a slot click does.
  Engine::Ref<LoadoutEditor> self(this);
  for (const Engine::Ref<Engine::GameObject>& cellObject : gridCells_) {
    auto cell = cellObject ? cellObject->GetComponent<ItemListCell>() : Engine::Ref<ItemListCell>();
    if (!cell) continue;
    cell->Picked().Add([self](const LoadoutItem& item) {
      if (self) self->OnSlotSelected(item);
    });
  }
}

void LoadoutEditor::OnEnable() {
  Core::TypeEventBus::Subscribe<LoadoutCountdownMessage>(
      CountdownHandler::Bind(this, &LoadoutEditor::OnCountdownMessage));
}

void LoadoutEditor::OnDisable() {
  // Binds the same object and method as OnEnable did, which is how the bus can match the
  // subscription. Change both places together.
  Core::TypeEventBus::Unsubscribe<LoadoutCountdownMessage>(
      CountdownHandler::Bind(this, &LoadoutEditor::OnCountdownMessage));
}

void LoadoutEditor::OnCountdownMessage(const LoadoutCountdownMessage& message) {
  if (!timer_) return;
  // A finished countdown hides the whole timer object; otherwise only the end time is replaced,
  // and title and start stay as TimerFlow set them.
  if (message.Done) {
    timer_->GetGameObject()->SetActive(false);
    return;
  }
  timer_->SetEnd(message.EndTime.value_or(std::string()));
}

// ---- handlers -------------------------------------------------------------------------------

void LoadoutEditor::Open() {
  GetGameObject()->SetActive(true);
  OpenFlow(true).Forget();
}

// Runs the opening flow without the overlay and without activating the object. Picks not yet saved
// are dropped, since the flow refills them from the player state.
void LoadoutEditor::Reload() { OpenFlow(false).Forget(); }

void LoadoutEditor::Close() { GetGameObject()->SetActive(false); }

void LoadoutEditor::SelectCategory(const std::string& key) {
  auto state = Managers::PlayerStateManager::TryGetInstance();
  const Managers::PlayerProfile* profile = state && state->Profile ? state->Profile.get() : nullptr;
  // The first three tabs stand for the player's own kinds, matched by position: the key at index 1
  // lists the items of SelectedB. Tabs from index 3 on use their key as the kind itself. Without a
  // profile or a selected kind the list becomes empty.
  const std::optional<std::string>* profileKinds[] = {
      profile ? &profile->SelectedA : nullptr, profile ? &profile->SelectedB : nullptr,
      profile ? &profile->SelectedC : nullptr};
  bool known = false;
  for (std::size_t i = 0; i < Keys::kLoadoutTabKeys.size(); ++i) {
    if (Keys::kLoadoutTabKeys[i] != key) continue;
    known = true;
    if (i < 3) {
      const std::optional<std::string>* kind = profileKinds[i];
      available_ = source_ && kind && *kind ? source_->GetByKind(**kind) : LoadoutItems();
    } else {
      available_ = source_ ? source_->GetByKind(key) : LoadoutItems();
    }
    break;
  }
  (void)known;  // any other key keeps the list
  // Back to page 1 with the new page count: a later page kept from a longer list could lie past
  // the end of this one and leave the grid blank.
  if (pager_) pager_->SetPage(1, PageCount(available_.size()));
  page_ = 1;
  if (slotList_) slotList_->Clear();
  selectedItem_ = {};
  RefreshGrid();
}

void LoadoutEditor::OnPageChanged(std::int32_t page) {
  page_ = page;
  if (slotList_) slotList_->Clear();
  // The selected item may not be on the new page, so selection and detail panel go together;
  // otherwise add or remove would act on an item no longer displayed.
  selectedItem_ = {};
  RefreshGrid();
}

// Common path for slot clicks, grid clicks and the redraw after a change to the picks. An empty
// item hides the detail panel and leaves the stored selection as it is.
void LoadoutEditor::OnSlotSelected(const LoadoutItem& item) {
  if (!item) {
    if (slotList_) slotList_->Clear();
    return;
  }
  // The argument may be selectedItem_ itself, as in the calls from AddSelected and RemoveItem, so
  // this can be a self-assignment.
  selectedItem_ = item;
  const bool chosen = HoldsLoadoutItem(chosen_, item);
  if (slotList_) {
    slotList_->ShowDetail(item, chosen, static_cast<std::int32_t>(chosen_.size()));
  }
  RefreshGrid();
}

// Neither the limit of eight nor a duplicate is tested here; that is decided when ShowDetail
// offers the add action. The closing OnSlotSelected evaluates the detail again, now with the item
// picked and the count one higher.
void LoadoutEditor::AddSelected() {
  if (!selectedItem_) return;
  chosen_.push_back(selectedItem_);
  RefreshGrid();
  if (slotList_) slotList_->SetItems(chosen_);
  OnSlotSelected(selectedItem_);
}

void LoadoutEditor::RemoveSelected() { RemoveItem(selectedItem_); }

void LoadoutEditor::RemoveItem(const LoadoutItem& item) {
  auto found = std::find_if(chosen_.begin(), chosen_.end(),
                            [&item](const LoadoutItem& held) { return SameLoadoutItem(held, item); });
  // Erasing moves the later items up: A, B, C without B fills slots 1 and 2 with A and C. An item
  // that is not picked leaves the list unchanged.
  if (found != chosen_.end()) chosen_.erase(found);
  if (slotList_) slotList_->SetItems(chosen_);
  RefreshGrid();
  // Shows the selected item again, which need not be the removed one, because the lower count can
  // make adding it possible.
  OnSlotSelected(selectedItem_);
}

void LoadoutEditor::ClearChosen() {
  // The saved ids stay, so saving after this still sees a difference if the loadout held items
  // before.
  chosen_.clear();
  if (slotList_) slotList_->SetItems(chosen_);
  RefreshGrid();
  OnSlotSelected(selectedItem_);
}

void LoadoutEditor::Preview() {
  if (!selectedItem_) return;
  auto registry = PopupRegistry::Instance();
  auto popup = registry ? registry->Get<ObjectPreviewPopup>() : Engine::Ref<ObjectPreviewPopup>();
  if (!popup) {
    Engine::Debug::LogWarning(std::string(LoadoutTexts::kNoPreviewPopupLog));
    return;
  }
  // The reference has to be set first, since the raise on the next line is relative to it.
  popup->SetReference(GetTransform());
  popup->RaiseAboveReference();
  popup->Show(selectedItem_.As<Data::DataDefinition>());
}

void LoadoutEditor::OpenPresets() {
  auto registry = PopupRegistry::Instance();
  auto popup = registry ? registry->GetByName<PresetListPopup>(PopupNames::kPresetListPopup)
                        : Engine::Ref<PresetListPopup>();
  if (!popup) {
    Engine::Debug::LogWarning(std::string(LoadoutTexts::kNoPresetPopupLog));
    return;
  }
  Engine::Ref<LoadoutEditor> self(this);
  // Replaces the handler of an earlier opening, so a choice is reported once, to the editor that
  // opened the popup last. It is set before the popup opens.
  popup->OnChosen = [self](const Preset& preset) {
    if (self) self->OnPresetChosen(preset);
  };
  popup->Open();
}

void LoadoutEditor::OnPresetChosen(const Preset& preset) {
  preset_ = preset;
  if (presetNameText_) presetNameText_->SetText(preset.Name);
  auto state = Managers::PlayerStateManager::TryGetInstance();
  // The items come from the loadout in the player state, not from the preset's own ItemIds.
  const std::vector<std::string> ids =
      state && state->Loadout() ? state->Loadout()->IdList : std::vector<std::string>();
  chosen_ = source_ ? source_->Resolve(ids) : LoadoutItems();
  // Choosing a preset sets a new base for comparison, so the choice alone does not count as an
  // edit.
  savedIds_ = BuildIdArray();
  if (slotList_) slotList_->SetItems(chosen_);
}

std::vector<std::string> LoadoutEditor::BuildIdArray() const { return LoadoutItemIds(chosen_); }

// Compares order as well as content: a, b against b, a is a change. Both sides are built from
// resolved items, so a stored id without an item is in neither and causes no difference.
bool LoadoutEditor::IsChanged(const std::vector<std::string>& ids) const { return ids != savedIds_; }

void LoadoutEditor::Save() {
  std::vector<std::string> ids = BuildIdArray();
  if (tabs_) tabs_->ClearSelection();
  // Nothing changed: the loadout keeps its ids as they are, those no item of the editor
  // stands for included (written back from the slots they would be lost).
  if (!IsChanged(ids)) {
    GetGameObject()->SetActive(false);
    return;
  }
  auto state = Managers::PlayerStateManager::TryGetInstance();
  // The player state takes the new ids before the request is sent. The ids are copied here and
  // moved into the flow only afterwards.
  if (state && state->Loadout()) state->SetLoadoutIds(ids);
  SaveFlow(std::move(ids)).Forget();
}

void LoadoutEditor::RefreshGrid() {
  for (std::size_t i = 0; i < gridCells_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& cellObject = gridCells_[i];
    if (!cellObject) continue;
    // Index of the cell's item in the whole list: with a page size of 10, cell 4 on page 3 shows
    // item 24, counted from 0. The clamp treats page 0 as the first page; a negative value would
    // turn into a huge unsigned index.
    const std::size_t n = i + static_cast<std::size_t>(std::max(page_ - 1, 0)) *
                                  static_cast<std::size_t>(LoadoutTexts::kGridPageSize);
    if (n >= available_.size()) {
      cellObject->SetActive(false);
      continue;
    }
    cellObject->SetActive(true);
    auto cell = cellObject->GetComponent<ItemListCell>();
    if (!cell) continue;
    const LoadoutItem& item = available_[n];
    cell->Set(item, HoldsLoadoutItem(chosen_, item));
    if (SameLoadoutItem(selectedItem_, item)) cell->Select();
  }
}

void LoadoutEditor::PopIn() {
  if (!panelRoot_) return;
  Engine::Ref<Engine::Transform> panel = panelRoot_->GetTransform();
  const float start = LoadoutTexts::kPopInStartScale;
  // The small scale is set before the tween starts, so the panel does not flash at full size.
  // OutBack overshoots the target a little and settles, and unscaled time lets it run while the
  // game time is paused.
  panel->SetLocalScale({start, start, start});
  Engine::TransformTweens::LocalScaleTo(panel, {1.0f, 1.0f, 1.0f}, LoadoutTexts::kPopInSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetUnscaledTime(true);
}

void LoadoutEditor::OpenUnlockDetail(const std::string& key) {
  // The unlock's detail is its item's preview.
  Engine::Ref<LoadoutEditor> self(this);
  // Editor and id are passed as parameters instead of captures. Parameters live in the coroutine's
  // frame, while captures would die with this lambda when the function returns, before the load
  // has finished.
  auto load = [](Engine::Ref<LoadoutEditor> editor, std::string id) -> Engine::Task<void> {
    auto definition = co_await Services::ContentGetters::GetSkillDefinitionAsync(id);
    if (!editor || !definition) co_return;
    // A definition of another class leaves the selection empty, and Preview then returns at once.
    editor->selectedItem_ = definition.As<KindShopItemDefinition>();
    editor->Preview();
  };
  load(self, key).Forget();
}

// ---- the three bodies -----------------------------------------------------------------------

Engine::Task<void> LoadoutEditor::OpenFlow(bool showOverlay) {
  Engine::Ref<LoadoutEditor> self(this);
  // Emptied before the request, so the slots do not show old picks while it runs. The kind badges
  // need only the profile at hand and appear right away.
  chosen_.clear();
  if (slotList_) {
    slotList_->SetItems(chosen_);
    auto state = Managers::PlayerStateManager::TryGetInstance();
    if (state && state->Profile) {
      slotList_->ShowKindBadges(state->Profile->SelectedA, state->Profile->SelectedB,
                                state->Profile->SelectedC);
    }
  }
  ScreenActionOptions options;
  options.Id(std::string(LoadoutTexts::kActionOpen)).HideInline();
  if (!showOverlay) options.NoOverlay();
  Engine::Task<void> action = ScreenAction::Run(
      this, std::move(options), [] { return Http::AccountApi::Get398(); },
      [self](std::shared_ptr<Dto::AccountRecord398> record,
              ScreenActionScope& scope) -> Engine::Task<void> {
        // A missing record is handled as an empty answer: no counters and no unlocks, and the rest
        // of the flow still runs.
        const Dto::AccountRecord398 answer = record ? *record : Dto::AccountRecord398();
        UnlockEntries entries = answer.counters.value_or(UnlockEntries());
        ValueMap ordered = OrderedValues(entries);
        Engine::Task<void> timer = self->TimerFlow(entries, ordered);
        co_await std::move(timer);
        // The editor may have been destroyed during the wait, so it is tested again after each
        // co_await before its members are used.
        if (!self) co_return;
        auto state = Managers::PlayerStateManager::Instance();
        std::vector<std::string> unlocked = answer.unlockIds.value_or(std::vector<std::string>());
        // An empty unlock list is not passed on; the inventory then keeps the unlocks it already
        // has.
        if (!unlocked.empty() && state->Inventory) {
          std::vector<std::optional<std::string>> texts(unlocked.begin(), unlocked.end());
          state->Inventory->SetUnlocks(&texts);
        }
        // The state rebuild and the catalogue load run side by side. Both must be done before the
        // ids are resolved, because Resolve looks them up in the loaded catalogue.
        std::vector<Engine::Task<void>> both;
        both.push_back(state->RebuildFromMapAsync(ordered));
        both.push_back(self->source_ ? self->source_->LoadAsync(unlocked) : Engine::CompletedTask());
        co_await Engine::WhenAll(std::move(both));
        if (!self) co_return;
        const std::vector<std::string> ids =
            state->Loadout() ? state->Loadout()->IdList : std::vector<std::string>();
        self->chosen_ = self->source_ ? self->source_->Resolve(ids) : LoadoutItems();
        self->savedIds_ = self->BuildIdArray();
        if (self->slotList_) self->slotList_->SetItems(self->chosen_);
        const std::string first(Keys::kLoadoutTabKeys[0]);
        if (self->tabs_) self->tabs_->SelectByKey(first);
        // Called directly as well, so the grid is filled even without a tab strip. If SelectByKey
        // already raised the event, the second pass gives the same list.
        self->SelectCategory(first);
        const std::string presetId =
            state->Loadout() ? state->Loadout()->TextC.value_or(std::string()) : std::string();
        // When the catalogue has no entry for the id, the previous preset and its shown name stay.
        if (const Game::CatalogEntryB* entry = Game::SessionCatalog::FindB(presetId)) {
          self->preset_ = Preset::FromEntry(*entry);
          if (self->presetNameText_) self->presetNameText_->SetText(self->preset_->Name);
        }
        // The overlay goes first, so that it does not cover the pop-in.
        scope.HideOverlay();
        self->PopIn();
      });
  co_await std::move(action);
}

Engine::Task<void> LoadoutEditor::SaveFlow(std::vector<std::string> ids) {
  Engine::Ref<LoadoutEditor> self(this);
  // The preset keeps the new ids before the request, also when it fails.
  if (preset_) {
    preset_->ItemIds = ids;
    Game::SessionCatalog::SetSecondValueB(preset_->Id, Preset::JoinIds(ids));
  }
  // Created holding an empty list, so a loadout without items is sent as an empty list and not as
  // a missing value.
  Dto::TextArray body(std::in_place);
  for (const std::string& id : ids) body->emplace_back(id);
  Engine::Task<void> action = ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(LoadoutTexts::kActionSave)),
      [body] { return Http::AccountApi::Patch402(body); },
      [self](bool) {
        if (self) self->GetGameObject()->SetActive(false);
      });
  co_await std::move(action);
}

Engine::Task<void> LoadoutEditor::TimerFlow(UnlockEntries entries, ValueMap ordered) {
  // Entries and values are parameters by value, so they outlive the wait below; the iterator found
  // before it points into this coroutine's own copy.
  Engine::Ref<LoadoutEditor> self(this);
  Engine::Debug::Log(std::string(LoadoutTexts::kUnlockEntriesLog) + std::to_string(entries.size()));
  if (!timer_) co_return;
  // No entries, or none with an id to count down: nothing to show.
  if (entries.empty() || ordered.empty()) {
    timer_->GetGameObject()->SetActive(false);
    co_return;
  }
  timer_->GetGameObject()->SetActive(true);
  // One unlock is counted down, the first in the ordered map. Its entry supplies the start and end
  // texts, its definition the title.
  const std::string key = ordered.begin()->first;
  auto entry = std::find_if(entries.begin(), entries.end(), [&key](const auto& e) {
    return e.itemId && *e.itemId == key;
  });
  auto definition = co_await Services::ContentGetters::GetSkillDefinitionAsync(key);
  if (!self || !self->timer_) co_return;
  auto item = definition.As<KindShopItemDefinition>();
  const std::string title = item && item->Name ? *item->Name : std::string();
  const std::string start = entry != entries.end() ? entry->startText.value_or(std::string()) : std::string();
  const std::string end = entry != entries.end() ? entry->endText.value_or(std::string()) : std::string();
  SetupCountdown(*self->timer_, title, PeriodEndText{end}, PeriodStartText{start});
  // The click keeps its own copy of the key, as it can come long after this flow has ended.
  self->timer_->SetOnClick([self, key] {
    if (self) self->OpenUnlockDetail(key);
  });
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LoadoutEditor)
