/*
 * Lets the player arrange owned items in nine slots and saves the result to the service. Open
 * fetches the slots and the owned ids, then loads the matching catalogue entries. Clicks edit only
 * slots_, and Save sends all nine when they differ from baseline_, the last state taken from the
 * service. Click handlers change fields and then call Redraw, which rebuilds the view from them.
 * Cancel, which Open also runs, raises generation_; asynchronous work compares the number it
 * started with before it touches the panel, so late answers fall away.
 */
#include "Tarv.UI/Live/SlotPickerPanel.h"

#include <algorithm>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Live/SlotPickerTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {
namespace {

std::string SlotStr(std::string_view text) { return std::string(text); }

// An empty value hides the label's whole object instead of leaving a blank label on screen; the
// next text that is not empty brings it back.
void SlotSetShownText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (!text) return;
  text->GetGameObject()->SetActive(!value.empty());
  text->SetText(value);
}

}  // namespace

// ---- SlotPickerEntryCell -------------------------------------------------------------------

void SlotPickerEntryCell::SetParts(Engine::Ref<Engine::Button> button, Engine::Ref<Engine::Image> icon,
                                   Engine::Ref<Engine::GameObject> secondMarker,
                                   Engine::Ref<Engine::GameObject> selectionMarker) {
  button_ = std::move(button);
  icon_ = std::move(icon);
  secondMarker_ = std::move(secondMarker);
  selectionMarker_ = std::move(selectionMarker);
}

// Replaces whatever the cell showed before. Old listeners go first, as otherwise one click would
// also run the action of an earlier binding.
void SlotPickerEntryCell::Bind(const SlotItem& entry, bool selected, std::function<void()> onClick) {
  if (icon_) icon_->SetSprite(entry.Icon);
  if (secondMarker_) secondMarker_->SetActive(false);
  if (selectionMarker_) selectionMarker_->SetActive(selected);
  if (button_) {
    button_->OnClick().RemoveAllListeners();
    button_->OnClick().AddListener(Engine::Delegate<>(std::move(onClick)));
  }
}

// ---- SlotPickerView ------------------------------------------------------------------------

void SlotPickerView::BindSlots(std::function<void(int)> onSlot, std::function<void(int)> onClear) {
  // Button lists shorter than nine and unset buttons are passed over here. Each listener keeps its
  // own copy of i, so slot 4's button reports 4 whatever the loop does afterwards.
  for (int i = 0; i < 9; ++i) {
    if (i < static_cast<int>(slotButtons_.size()) && slotButtons_[i]) {
      slotButtons_[i]->OnClick().RemoveAllListeners();
      slotButtons_[i]->OnClick().AddListener(Engine::Delegate<>([onSlot, i] { onSlot(i); }));
    }
    if (i < static_cast<int>(clearButtons_.size()) && clearButtons_[i]) {
      clearButtons_[i]->OnClick().RemoveAllListeners();
      clearButtons_[i]->OnClick().AddListener(Engine::Delegate<>([onClear, i] { onClear(i); }));
    }
  }
}

void SlotPickerView::SetConfirmAction(std::function<void()> action) {
  if (!confirmButton_) return;
  confirmButton_->OnClick().RemoveAllListeners();
  confirmButton_->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

void SlotPickerView::SetConfirmInteractable(bool value) {
  if (confirmButton_) confirmButton_->SetInteractable(value);
}

// Reaches only lockButton_. The confirm button has its own setter, because it also depends on
// whether there are changes to save.
void SlotPickerView::SetBusy(bool busy) {
  if (lockButton_) lockButton_->SetInteractable(!busy);
}

void SlotPickerView::SetStatus(const std::string& text) {
  if (statusText_) statusText_->SetText(text);
}

void SlotPickerView::SetHeader(const std::string& text) { SlotSetShownText(headerText_, text); }

void SlotPickerView::SetHint(const std::string& text) { SlotSetShownText(hintText_, text); }

// Draws one of three states. An empty slot (no entry, not filled) shows neither icon, marker nor
// clear button. A filled slot with its entry shows the icon and the clear button. A filled slot
// whose entry is not loaded shows the missing marker, and keeps the clear button so that the id
// can still be removed.
void SlotPickerView::SetSlot(int index, const SlotItem* entry, bool filled, bool selected) {
  if (index < 0 || index >= 9) return;
  if (Engine::Ref<Engine::Button> button = slotButtons_[index]) {
    if (Engine::Ref<Engine::Image> image = button->TargetGraphic().As<Engine::Image>()) {
      image->SetColor(selected ? kSelectedColour : kPlainColour);
    }
  }
  if (Engine::Ref<Engine::Image> icon = icons_[index]) {
    icon->GetGameObject()->SetActive(entry != nullptr);
    icon->SetSprite(entry ? entry->Icon : Engine::Ref<Engine::Sprite>());
  }
  if (Engine::Ref<Engine::Text> marker = missingMarkers_[index]) {
    marker->GetGameObject()->SetActive(filled && entry == nullptr);
    marker->SetText(SlotStr(SlotPickerTexts::kMissingMarker));
  }
  if (Engine::Ref<Engine::Button> clear = clearButtons_[index]) {
    clear->GetGameObject()->SetActive(filled);
  }
}

void SlotPickerView::ClearEntries() {
  if (!entryContainer_) return;
  // The template may itself be a child of the container; it must survive, because AddEntry copies
  // it.
  const Engine::Ref<Engine::Transform> keep =
      entryTemplate_ ? entryTemplate_->GetTransform() : Engine::Ref<Engine::Transform>();
  // Counts down because detaching a child shifts the ones behind it. With children template, a, b
  // the loop removes b at 2 and a at 1, then keeps the template at 0; counting up would skip
  // children.
  for (std::int32_t i = entryContainer_->ChildCount() - 1; i >= 0; --i) {
    Engine::Ref<Engine::Transform> child = entryContainer_->GetChild(i);
    if (child == keep) continue;
    // Detached first: a redraw in the same frame must not count it again.
    child->SetParent(Engine::Ref<Engine::Transform>(), false);
    Engine::Object::Destroy(child->GetGameObject());
  }
}

void SlotPickerView::AddEntry(const SlotItem& entry, bool selected, std::function<void()> onClick) {
  if (!entryContainer_ || !entryTemplate_) return;
  Engine::Ref<SlotPickerEntryCell> cell =
      Engine::Object::Instantiate(entryTemplate_, entryContainer_, false);
  // Turned on explicitly, so the template itself can stay inactive in the container.
  cell->GetGameObject()->SetActive(true);
  cell->Bind(entry, selected, std::move(onClick));
}

// ---- SlotPickerPanel -----------------------------------------------------------------------

void SlotPickerPanel::SetParts(Engine::Ref<SlotPickerView> view,
                               Engine::Ref<AnimatedShowHide> showHide) {
  view_ = std::move(view);
  showHide_ = std::move(showHide);
  Wire();
}

void SlotPickerPanel::Awake() { Wire(); }

// Runs once, from SetParts or Awake, whichever comes first. A second pass would add another
// OnClose handler and overwrite cancelToken_, leaving the first handler with no token to remove it
// by.
void SlotPickerPanel::Wire() {
  if (wired_) return;
  wired_ = true;
  Engine::Ref<SlotPickerPanel> self(this);
  if (view_) {
    view_->BindSlots([self](int i) { if (self) self->OnSlotClicked(i); },
                     [self](int i) { if (self) self->ClearSlot(i); });
    view_->SetConfirmAction([self] { if (self) self->Save(); });
  }
  if (showHide_) cancelToken_ = showHide_->OnClose.Add([self] { if (self) self->Cancel(); });
}

// A disabled panel drops its load and its overlay. After a close this may be the second Cancel in
// a row, which only raises the generation once more.
void SlotPickerPanel::OnDisable() { Cancel(); }

void SlotPickerPanel::OnDestroy() {
  if (showHide_ && wired_) showHide_->OnClose.Remove(cancelToken_);
}

// Absent, empty and whitespace-only texts all count as blank.
bool SlotPickerPanel::Blank(const std::optional<std::string>& text) {
  return !text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// Work started by Open or Save may touch the panel only while three things hold: the panel still
// exists, no later Open or Cancel has raised the generation, and the player is still the one the
// panel was opened for.
bool SlotPickerPanel::IsCurrent(std::int64_t generation) const {
  const Engine::Ref<SlotPickerPanel> self(const_cast<SlotPickerPanel*>(this));
  return self && generation == generation_ && Managers::SessionValues::PlayerId() == playerText_;
}

void SlotPickerPanel::BeginBusy(std::int64_t generation) {
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance();
  // An overlay that is already up belongs to someone else. It is not claimed, so busyGeneration_
  // stays as it is and EndBusy will not hide it.
  if (!overlay || overlay->GetGameObject()->ActiveSelf()) return;
  overlay->Show();
  busyGeneration_ = generation;
}

// Hides the overlay only for the generation that showed it. If generation 5 showed it, a late end
// of generation 4 does nothing, and a second end of 5 finds -1 and does nothing either.
void SlotPickerPanel::EndBusy(std::int64_t generation) {
  if (generation != busyGeneration_) return;
  busyGeneration_ = -1;
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
}

void SlotPickerPanel::Cancel() {
  // Must come before the increment: the overlay is recorded under the old number, and EndBusy with
  // the new one would leave it up.
  EndBusy(generation_);
  ++generation_;
  // The runner's guard belongs to the newest generation; an older run leaves it alone.
  loadRunning_ = false;
  // Disposes the running catalogue load. Clearing session_ also makes the identity test in
  // LoadEntriesAsync fail for it.
  if (session_) session_->Dispose();
  session_.reset();
}

// Starts from an empty state on each call: the old load is cancelled, all fields are reset and
// drawn as loading, and then the record is requested. While a save runs it does nothing, so that
// the save keeps its generation and its slots.
void SlotPickerPanel::Open() {
  if (saving_) return;
  Cancel();
  // Taken after Cancel has raised the number; the callbacks below carry this copy and not the
  // field, which may move on.
  const std::int64_t g = generation_;
  playerText_ = Managers::SessionValues::PlayerId();
  editable_ = false;
  loading_ = true;
  entriesLoading_ = false;
  ownedIds_.clear();
  entries_.clear();
  selectedSlot_ = -1;
  pickedEntry_.reset();
  status_ = SlotStr(SlotPickerTexts::kStatusLoading);
  slots_.fill(std::nullopt);
  baseline_.fill(std::nullopt);
  BeginBusy(g);
  if (showHide_) showHide_->Show();
  Redraw();

  Engine::Ref<SlotPickerPanel> self(this);
  // AfterExit passes the captured g, so an older run that ends late cannot hide the overlay of a
  // newer open.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("slot selection")
          .Busy(loadRunning_, generation_)
          .NoOverlay()
          .AfterExit([self, g] { if (self) self->EndBusy(g); })
          .FailWith([self, g](std::exception_ptr error) { if (self) self->FailLoad(g, error); }),
      [] { return Http::OverlayDetailApi::Get553(); },
      [self, g](std::shared_ptr<Dto::OverlayDetailRecord553> answer) -> Engine::Task<void> {
        if (!self || !self->IsCurrent(g)) co_return;
        // Throws on a malformed record before any field is changed, so editable_ stays false and
        // FailLoad reports a failed load.
        Validate(answer, true);
        for (const std::optional<std::string>& id : *answer->OwnedIds) {
          if (!Blank(id)) self->ownedIds_.insert(*id);
        }
        // Validate has made sure of exactly nine slots, which is what keeps this copy within
        // slots_.
        std::copy(answer->Slots->begin(), answer->Slots->end(), self->slots_.begin());
        self->baseline_ = self->slots_;
        // Editing opens before the entries are there: slots can already be selected or cleared,
        // while placing an item waits until its entry has loaded.
        self->editable_ = true;
        self->loading_ = false;
        self->entriesLoading_ = !self->ownedIds_.empty();
        self->status_ = SlotStr(SlotPickerTexts::kStatusLoaded);
        if (self->ownedIds_.empty()) {
          self->status_ = SlotStr(SlotPickerTexts::kStatusNothingOwned);
          self->Redraw();
          co_return;
        }
        // Shows the slots without waiting for the catalogue. Filled ones carry the missing marker
        // for now, as FindEntry has nothing to find yet.
        self->Redraw();
        // Kept in the field so that Cancel can dispose it; the factory, when set, supplies the
        // session instead.
        self->session_ = self->sessionFactory_ ? self->sessionFactory_()
                                               : std::make_shared<CatalogLoadSession>();
        std::exception_ptr failure;
        try {
          co_await self->LoadEntriesAsync(self->session_, g);
        } catch (...) {
          failure = std::current_exception();
        }
        // A load cut short by a newer open, a cancel or another player is no failure.
        if (failure && self && self->IsCurrent(g)) std::rethrow_exception(failure);
      })
      .Forget();
}

// Serves both stages of the load. With editable_ still false the record itself failed, and the
// status describes the error. With it true only the entries failed: the slots stay editable, and
// entries added before the failure can still be placed.
void SlotPickerPanel::FailLoad(std::int64_t generation, std::exception_ptr error) {
  if (!IsCurrent(generation)) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(SlotStr(SlotPickerTexts::kLoadWarning) + e.what(), this);
  } catch (...) {
    Engine::Debug::LogWarning(SlotStr(SlotPickerTexts::kLoadWarning), this);
  }
  loading_ = false;
  entriesLoading_ = false;
  status_ = editable_ ? SlotStr(SlotPickerTexts::kStatusEntriesFailed)
                      : DescribeError(SlotPickerTexts::kLoadErrorPrefix, error);
  Redraw();
}

Engine::Task<void> SlotPickerPanel::LoadEntriesAsync(std::shared_ptr<CatalogLoadSession> session,
                                                     std::int64_t generation) {
  // The panel can be destroyed while this coroutine is suspended, so after each co_await self is
  // tested before any member is used. The session parameter is a copy of the pointer and keeps the
  // session alive even after Cancel has cleared the field.
  Engine::Ref<SlotPickerPanel> self(this);
  Engine::Ref<Data::AssetCatalog> catalogue = co_await session->GetCatalogAsync();
  if (!self || !self->IsCurrent(generation) || self->session_ != session) co_return;
  // Collects group keys in a set, so that several owned ids found in the same group ask for it
  // once. Ids without a group are passed over and show up in the count at the end.
  std::set<std::string> wanted;
  if (catalogue) {
    for (const std::string& id : self->ownedIds_) {
      if (std::shared_ptr<Data::AssetCatalog::Entry> group = catalogue->FindByPrefix(id)) {
        if (group->Key) wanted.insert(*group->Key);
      }
    }
    // The catalogue's list, copied: the loads below may outlive this frame's view of it.
    const std::vector<std::shared_ptr<Data::AssetCatalog::Entry>> groups = catalogue->Entries;
    for (const std::shared_ptr<Data::AssetCatalog::Entry>& group : groups) {
      if (!group || !group->Key || wanted.count(*group->Key) == 0) continue;
      Engine::Ref<Services::CatalogGroup> asset = co_await session->LoadGroupAsync(group);
      // A newer open or a cancel took over: nothing of this session is added any more.
      if (!self || !self->IsCurrent(generation) || self->session_ != session) co_return;
      if (!asset) continue;
      // A group may hold more than the player owns, so each item is checked again. One without an
      // icon or an id is left out and then counts as missing.
      for (const std::shared_ptr<SlotItem>& item : asset->Entries) {
        if (item && item->Icon && item->Id && self->ownedIds_.count(*item->Id) != 0) {
          self->entries_.push_back(item);
        }
      }
    }
  }
  if (!self->IsCurrent(generation)) co_return;
  self->entriesLoading_ = false;
  // With 5 owned ids and 4 loaded entries the status says that some are missing. A catalogue that
  // did not arrive leaves 0 entries and ends here as well.
  if (!self->ownedIds_.empty() && self->entries_.size() < self->ownedIds_.size()) {
    self->status_ = SlotStr(SlotPickerTexts::kStatusSomeMissing);
  }
  if (self->ownedIds_.empty()) self->status_ = SlotStr(SlotPickerTexts::kStatusNothingOwned);
  self->Redraw();
}

// Returns normally only for a record the panel can use: nine slots, each either absent (empty) or
// a non-blank id that occurs once. With requireOwned the owned list must also be present, without
// blanks or duplicates, and contain each id in the slots. A save's answer is checked without that
// part.
void SlotPickerPanel::Validate(const std::shared_ptr<Dto::OverlayDetailRecord553>& record,
                               bool requireOwned) {
  // Always throws, so the code after each check may dereference what the check has tested.
  const auto fail = [](std::string text) { throw Engine::InvalidOperationError(std::move(text)); };
  if (!record) fail(SlotStr(SlotPickerTexts::kInvalidNoRecord));
  if (!record->Slots) fail(SlotStr(SlotPickerTexts::kInvalidNoSlots));
  if (record->Slots->size() != 9) {
    fail(Engine::Format(SlotPickerTexts::kInvalidSlotCount, static_cast<std::int64_t>(record->Slots->size())));
  }
  std::set<std::string> owned;
  if (requireOwned) {
    if (!record->OwnedIds) fail(SlotStr(SlotPickerTexts::kInvalidNoOwned));
    for (const std::optional<std::string>& id : *record->OwnedIds) {
      if (Blank(id) || !owned.insert(*id).second) fail(SlotStr(SlotPickerTexts::kInvalidOwned));
    }
  }
  std::set<std::string> seen;
  for (const std::optional<std::string>& id : *record->Slots) {
    // Only an absent id means an empty slot. An empty string is blank and is rejected in the next
    // check.
    if (!id) continue;
    if (Blank(id) || !seen.insert(*id).second) fail(SlotStr(SlotPickerTexts::kInvalidSlotId));
    if (requireOwned && owned.count(*id) == 0) fail(SlotStr(SlotPickerTexts::kInvalidNotOwned));
  }
}

std::string SlotPickerPanel::DescribeError(std::string_view prefix, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Http::ApiException& api) {
    std::optional<std::string> text;
    // The first text that is not blank wins: the body's code, then its message, then the
    // exception's own text. If that is blank too, only the prefix and the status code are shown.
    if (api.ErrorBody() && !Blank(api.ErrorBody()->Code)) {
      text = api.ErrorBody()->Code;
    } else if (api.ErrorBody() && !Blank(api.ErrorBody()->Message)) {
      text = api.ErrorBody()->Message;
    } else {
      text = api.ErrorText();
    }
    const std::int32_t status = api.StatusCode();
    if (Blank(text)) return Engine::Format(SlotPickerTexts::kErrorFormatStatus, std::string(prefix), status);
    return Engine::Format(SlotPickerTexts::kErrorFormatText, std::string(prefix), status, *text);
  } catch (const std::exception& e) {
    return SlotStr(prefix) + SlotStr(SlotPickerTexts::kErrorSeparator) + e.what();
  } catch (...) {
    return SlotStr(prefix);
  }
}

// The pointer belongs to entries_ and must not be kept across an Open, which clears that list.
// Null means an empty slot or an id whose entry has not loaded; callers tell the two apart by the
// slot's text.
const SlotItem* SlotPickerPanel::FindEntry(const std::optional<std::string>& id) const {
  if (!id || id->empty()) return nullptr;
  for (const std::shared_ptr<SlotItem>& entry : entries_) {
    if (entry && entry->Id == id) return entry.get();
  }
  return nullptr;
}

// Compares position by position, so swapping two items counts as a change, and swapping them back
// leaves nothing to save.
bool SlotPickerPanel::HasChanges() const { return slots_ != baseline_; }

// Rebuilds everything from the fields, including all entry cells, so a handler only has to set
// fields and call this once. Without a view it does nothing, and the fields stay correct.
void SlotPickerPanel::Redraw() {
  if (!view_) return;
  bool anyFilled = false;
  for (int i = 0; i < 9; ++i) {
    const bool filled = !Blank(slots_[i]);
    anyFilled = anyFilled || (slots_[i] && !slots_[i]->empty());
    view_->SetSlot(i, FindEntry(slots_[i]), filled, i == selectedSlot_);
  }
  // loading_ is tested first because editable_ is still false during a load, which would otherwise
  // be shown as not loaded.
  if (loading_) {
    view_->SetHeader(SlotStr(SlotPickerTexts::kHeaderLoading));
  } else if (editable_) {
    view_->SetHeader(anyFilled ? std::string() : SlotStr(SlotPickerTexts::kHeaderAllEmpty));
  } else {
    view_->SetHeader(SlotStr(SlotPickerTexts::kHeaderNotLoaded));
  }
  view_->ClearEntries();
  Engine::Ref<SlotPickerPanel> self(this);
  for (const std::shared_ptr<SlotItem>& entry : entries_) {
    const std::string id = entry->Id.value_or(std::string());
    // The listener holds the id and not the entry, so a click looks the item up again in the
    // current list.
    view_->AddEntry(*entry, pickedEntry_ && *pickedEntry_ == id, [self, id] {
      if (self) self->OnEntryClicked(id);
    });
  }
  if (loading_ || entriesLoading_) {
    view_->SetHint(SlotStr(SlotPickerTexts::kHintLoading));
  } else if (editable_) {
    view_->SetHint(ownedIds_.empty()   ? SlotStr(SlotPickerTexts::kHintNothingOwned)
                   : entries_.empty() ? SlotStr(SlotPickerTexts::kHintNoEntries)
                                      : std::string());
  } else {
    view_->SetHint(SlotStr(SlotPickerTexts::kHintNotLoaded));
  }
  // Goes back to disabled as soon as the player undoes the last difference from baseline_.
  view_->SetConfirmInteractable(editable_ && !saving_ && HasChanges());
  view_->SetBusy(saving_);
  view_->SetStatus(status_);
}

// Works in either order: item first and then slot places it here, slot first only selects it and
// OnEntryClicked does the placing. Because each handler checks the other's choice first,
// selectedSlot_ and pickedEntry_ are not both set at once.
void SlotPickerPanel::OnSlotClicked(int index) {
  if (!editable_ || saving_ || index < 0 || index >= 9) return;
  if (pickedEntry_) {
    PlaceEntry(index, *pickedEntry_);
    return;
  }
  selectedSlot_ = index;
  status_ = SlotStr(SlotPickerTexts::kStatusSlotSelected);
  Redraw();
}

void SlotPickerPanel::OnEntryClicked(const std::string& id) {
  if (!editable_ || saving_) return;
  if (selectedSlot_ >= 0) {
    PlaceEntry(selectedSlot_, id);
    return;
  }
  pickedEntry_ = id;
  // An item already in a slot can still be picked; the different status tells the player that
  // placing it will move it.
  const bool placed = std::find(slots_.begin(), slots_.end(), std::optional<std::string>(id)) !=
                      slots_.end();
  status_ = SlotStr(placed ? SlotPickerTexts::kStatusEntryPickedPlaced : SlotPickerTexts::kStatusEntryPicked);
  Redraw();
}

void SlotPickerPanel::ClearSlot(int index) {
  if (!editable_ || saving_ || index < 0 || index >= 9) return;
  // Leaves a selected slot or a picked item as it was, so the player can go on and fill the slot
  // just emptied.
  slots_[index].reset();
  status_ = SlotStr(SlotPickerTexts::kStatusCleared);
  Redraw();
}

// Keeps each id in at most one slot. With a in slot 0 and b in slot 3, placing a in 3 finds j = 0
// and gives b in 0 and a in 3. If slot 3 was empty, slot 0 becomes empty, so the item simply
// moves.
void SlotPickerPanel::PlaceEntry(int index, const std::string& id) {
  if (index < 0 || index >= 9) return;
  if (ownedIds_.count(id) == 0 || FindEntry(id) == nullptr) return;
  const auto found = std::find(slots_.begin(), slots_.end(), std::optional<std::string>(id));
  const int j = found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
  // Copied before the slot is overwritten, since the swap below needs the old value.
  const std::optional<std::string> previous = slots_[index];
  if (j == index) {
    status_ = SlotStr(SlotPickerTexts::kStatusSameSlot);
  } else {
    slots_[index] = id;
    if (j < 0) {
      status_ = SlotStr(!previous || previous->empty() ? SlotPickerTexts::kStatusPlaced : SlotPickerTexts::kStatusReplaced);
    } else {
      slots_[j] = previous;
      status_ = SlotStr(SlotPickerTexts::kStatusSwapped);
    }
  }
  selectedSlot_ = -1;
  // id may refer to the string inside pickedEntry_, so it must not be read after this reset.
  pickedEntry_.reset();
  Redraw();
}

void SlotPickerPanel::Save() {
  if (!editable_ || saving_ || !HasChanges()) return;
  // The same rules that Validate applies to a loaded record, checked before anything is sent: no
  // blank ids, owned ones only, none twice. Empty slots are allowed.
  std::set<std::string> seen;
  for (const std::optional<std::string>& id : slots_) {
    if (!id) continue;
    if (Blank(id) || ownedIds_.count(*id) == 0 || !seen.insert(*id).second) {
      status_ = SlotStr(SlotPickerTexts::kStatusInvalidChoice);
      Redraw();
      return;
    }
  }
  // Sends all nine positions, the empty ones as absent values, so an item's place in the list is
  // its slot.
  Dto::TextArray body = std::vector<std::optional<std::string>>(slots_.begin(), slots_.end());
  // Both are captured as they are now: player decides whether the player state may take the
  // answer, g whether this panel may.
  const std::string player = playerText_;
  const std::int64_t g = generation_;
  Engine::Ref<SlotPickerPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("slot selection save")
          .Busy(saving_)
          .NoOverlay()
          .AfterExit([self, g] {
            if (!self) return;
            self->EndBusy(g);
            // The failure and success callbacks only set fields; this Redraw puts their result on
            // screen.
            if (self->IsCurrent(g)) self->Redraw();
          })
          .FailWith([self, g](std::exception_ptr error) {
            if (!self) return;
            try {
              std::rethrow_exception(error);
            } catch (const std::exception& e) {
              Engine::Debug::LogWarning(SlotStr(SlotPickerTexts::kSaveWarning) + e.what(), self.Get());
            } catch (...) {
            }
            // slots_ and baseline_ stay untouched, so the player's edits survive a failed save and
            // can be sent again.
            if (self->IsCurrent(g)) self->status_ = DescribeError(SlotPickerTexts::kSaveErrorPrefix, error);
          }),
      [self, g, body] {
        self->status_ = SlotStr(SlotPickerTexts::kStatusSaving);
        self->Redraw();
        self->BeginBusy(g);
        return Http::OverlayDetailApi::Patch554(body);
      },
      [self, g, player](std::shared_ptr<Dto::OverlayDetailRecord553> answer) {
        Validate(answer, false);
        // The player state takes the saved slots even when the panel was closed or reopened.
        if (Managers::SessionValues::PlayerId() == player) {
          if (Engine::Ref<Managers::PlayerStateManager> manager =
                  Managers::PlayerStateManager::TryGetInstance()) {
            if (manager->Loadout()) manager->Loadout()->SetSlotIds(&*answer->Slots);
          }
        }
        if (self && self->IsCurrent(g)) {
          // The answer becomes both the shown slots and the new baseline, so confirm is disabled
          // until the next edit. No edit is lost by it, as the click handlers refuse changes while
          // saving_ is set.
          std::copy(answer->Slots->begin(), answer->Slots->end(), self->slots_.begin());
          self->baseline_ = self->slots_;
          self->status_ = SlotStr(SlotPickerTexts::kStatusSaved);
        }
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SlotPickerEntryCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::SlotPickerView)
ENGINE_DEFINE_FIELDS(Tarv::UI::SlotPickerPanel)
