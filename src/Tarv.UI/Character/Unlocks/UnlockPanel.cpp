/*
 * Loads the unlock entries from the hub, builds cells for the two sets and carries the picked
 * entry through to a recorded purchase. Enabling starts the load; its answer is sorted, the card
 * icons are preloaded, the cells are rebuilt and the primary set is opened, which selects its
 * first cell. Select stores the pick in current_, and the detail view, the cell marks, the unlock
 * button, the click checks and Confirm work from it. Owned entries and wallet values are read from
 * the managers when needed instead of being kept here.
 */
#include "Tarv.UI/Character/Unlocks/UnlockPanel.h"

#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/HubApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Character/Unlocks/UnlockRules.h"
#include "Tarv.UI/Character/Unlocks/UnlockStandins.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;
namespace Rules = UnlockRules;

// Returns a reference, so callers read the manager's list without a copy. The empty list is static
// because a reference to a local one would dangle; without a player state the player simply counts
// as owning nothing.
const std::vector<OwnedUnlock>& Owned() {
  static const std::vector<OwnedUnlock> none;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state ? state->OwnedUnlocks : none;
}

// Without a player state or profile this is 0, which is below the 50 of the first secondary slot,
// so the secondary set stays shut until a profile is there.
std::int64_t WalletE() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state && state->Profile ? state->WalletValueE() : 0;
}

// An unassigned reference is skipped, so callers can pass optional prefab objects without checking
// them.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

constexpr std::string_view kNegativePriceLog =
    "UnlockPanel: an entry with a negative price is left out";

// Where a purchase continues, with the overlay shown first.
void OpenAfterPurchase() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHubLinkScene2();
}

}  // namespace

// ---- UnlockEntryCell

void UnlockEntryCell::Awake() {
  if (button_)
    button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &UnlockEntryCell::OnClick));
}

void UnlockEntryCell::OnDestroy() {
  // Marks the cell before anything else, so an icon load that resumes later leaves the card alone.
  destroyed_ = true;
  if (button_) {
    // The delegate is built anew and must name the same object and method as the one added in
    // Awake.
    button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &UnlockEntryCell::OnClick));
  }
  // The callback holds a reference to the panel; clearing it cuts that link and makes a late
  // OnClick do nothing.
  clicked = nullptr;
}

void UnlockEntryCell::OnClick() {
  // The callback takes the entry by value. That matters because picking a cell ends in
  // RefreshCells, which calls Set on this same cell and reassigns entry_ while the callback still
  // runs.
  if (clicked && entry_) clicked(entry_);
}

Engine::Task<void> UnlockEntryCell::Set(std::shared_ptr<const UnlockEntry> entry, bool selected) {
  entry_ = std::move(entry);
  // A null entry is stored, which makes the cell unclickable, but its texts, marks and icon are
  // not touched.
  if (!entry_) return Engine::CompletedTask();
  if (titleText_) titleText_->SetText(entry_->title.value_or(std::string()));
  SetActive(statusFlag_, entry_->statusRequired);
  SetActive(selectionMark_, selected);
  return LoadIconAsync(Engine::Ref<UnlockEntryCell>(this), entry_->key.value_or(std::string()));
}

// Static, with the cell passed as a reference, because the cell can be destroyed while the load is
// suspended; a member coroutine would resume on a bare this.
Engine::Task<void> UnlockEntryCell::LoadIconAsync(Engine::Ref<UnlockEntryCell> cell,
                                                  std::string key) {
  Core::LeaseScopeRestorer restorer =
      Core::AssetLeaseScope::ForGameObject(cell->GetGameObject())->Enter();
  try {
    Engine::Ref<Engine::Sprite> sprite = co_await UnlockIconSource::Plain()(key);
    // Everything is checked again after the wait: the cell may be gone or in the middle of its
    // destruction, and the load may have given no sprite.
    if (cell && !cell->destroyed_ && cell->iconCard_ && sprite) cell->iconCard_->SetIcon(sprite);
  } catch (...) {
    // A cell whose picture does not load keeps none; nothing is reported.
  }
}

void UnlockEntryCell::ShowSelectedMark() { SetActive(selectionMark_, true); }
// Set does not touch this mark, so it outlasts the redraws that switch the selection mark on and
// off.
void UnlockEntryCell::ShowOwnedMark() { SetActive(ownedMark_, true); }

// ---- UnlockPanel

void UnlockPanel::Start() {
  // A load that already ended hid the overlay for good; showing it now would leave it up.
  if (loading_) Core::LoadingOverlay::ShowShared();
  if (infoButton_)
    infoButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &UnlockPanel::ShowInfo));
  for (const auto& exit : {exitButtonA_, exitButtonB_}) {
    if (exit) exit->OnClick().AddListener(Engine::Delegate<>::Bind(this, &UnlockPanel::Exit));
  }
  if (unlockButton_) {
    unlockButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &UnlockPanel::OnUnlockClicked));
  }
}

void UnlockPanel::OnDestroy() {
  if (infoButton_) {
    infoButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &UnlockPanel::ShowInfo));
  }
  for (const auto& exit : {exitButtonA_, exitButtonB_}) {
    if (exit) exit->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &UnlockPanel::Exit));
  }
}

void UnlockPanel::OnEnable() {
  // Gives CurrentSet a value while the first load is running. When a load ends it opens the
  // primary set itself, whichever set was shown before.
  if (currentSet_.empty()) currentSet_ = std::string(Texts::kPrimarySet);
  Load();
}

void UnlockPanel::Load() {
  // The callbacks hold this reference instead of a bare this, since the panel can be destroyed
  // before the answer comes; they test it before use.
  Engine::Ref<UnlockPanel> self(this);
  loading_ = true;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("unlock entries").FailWithHandle().AfterExit([self] {
        if (self) self->loading_ = false;
      }),
      [] { return Http::HubApi::Get1167(); },
      [self](
          std::optional<std::vector<std::shared_ptr<UnlockEntry>>> answer) -> Engine::Task<void> {
        if (!self) co_return;
        bool dropped = false;
        // A missing answer sorts to an empty list, so the rebuild below then removes the old cells
        // and makes no new ones.
        std::vector<std::shared_ptr<const UnlockEntry>> entries = Rules::Sorted(answer, &dropped);
        if (dropped) Engine::Debug::LogWarning(kNegativePriceLog, self.Get());
        std::vector<std::string> keys;
        for (const auto& entry : entries) {
          if (!entry->subRecords) continue;
          for (const auto& sub : *entry->subRecords)
            if (sub && sub->key) keys.push_back(*sub->key);
        }
        // The old list and cells stay in place until the icons are there; only then is the new
        // list swapped in.
        co_await self->PreloadIconsAsync(std::move(keys));
        // The wait above is a second point at which the panel can have been destroyed, so the test
        // at the top does not cover the lines below.
        if (!self) co_return;
        // The order is fixed: Populate builds its cells from entries_, and SetCategory picks the
        // first of the cells Populate made.
        self->entries_ = std::move(entries);
        self->Populate();
        self->SetCategory(std::string(Texts::kPrimarySet));
      })
      .Forget();
}

Engine::Task<void> UnlockPanel::PreloadIconsAsync(std::vector<std::string> keys) {
  Core::LeaseScopeRestorer restorer =
      Core::AssetLeaseScope::ForGameObject(GetGameObject())->Enter();
  std::vector<Engine::Task<Engine::Ref<Engine::Sprite>>> loads;
  for (std::string& key : keys) loads.push_back(UnlockIconSource::Icon()(std::move(key)));
  // The loads are awaited together instead of one after the other. The sprites are not used here;
  // the wait only makes sure they were loaded before the cells are built.
  co_await Engine::WhenAll(std::move(loads));
}

std::vector<Engine::Ref<UnlockEntryCell>> UnlockPanel::CellsOf(
    const Engine::Ref<Engine::Transform>& container) const {
  std::vector<Engine::Ref<UnlockEntryCell>> cells;
  // SelectFirst passes a null container for a set name it does not know; the empty result means
  // nothing gets selected.
  if (!container) return cells;
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    Engine::Ref<UnlockEntryCell> cell =
        container->GetChild(i)->GetGameObject()->GetComponent<UnlockEntryCell>();
    if (cell && !cell->replaced) cells.push_back(cell);
  }
  return cells;
}

void UnlockPanel::Populate() {
  for (const auto& container : {primaryContainer_, secondaryContainer_}) {
    if (!container) continue;
    // The children stay attached until the frame ends, so the count does not shrink inside the
    // loop and counting upwards skips none.
    for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
      Engine::Ref<Engine::GameObject> child = container->GetChild(i)->GetGameObject();
      if (Engine::Ref<UnlockEntryCell> cell = child->GetComponent<UnlockEntryCell>()) {
        cell->replaced = true;
      }
      Engine::Object::Destroy(child);
    }
  }
  Engine::Ref<UnlockPanel> self(this);
  for (const auto& entry : entries_) {
    // An entry whose key is in neither set keeps a null parent and gets no cell, though it stays
    // in entries_.
    Engine::Ref<Engine::Transform> parent;
    if (Rules::IsPrimary(entry->key)) {
      parent = primaryContainer_;
    } else if (Rules::IsSecondary(entry->key)) {
      parent = secondaryContainer_;
    }
    if (!parent || !cellPrefab_) continue;
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(cellPrefab_, parent, false);
    Engine::Ref<UnlockEntryCell> cell = made->GetComponent<UnlockEntryCell>();
    if (!cell) continue;
    // After a reload current_ can still point into the previous list. The new list holds different
    // objects for the same keys, so the keys are compared, not the pointers.
    const bool selected = current_ && current_->key == entry->key;
    cell->Set(entry, selected).Forget();
    cell->clicked = [self](std::shared_ptr<const UnlockEntry> picked) {
      if (self) self->Select(std::move(picked));
    };
  }
}

void UnlockPanel::SetCategory(const std::string& requested) {
  std::string set = requested;
  // The secondary set needs wallet value E of at least 50: a request at 49 opens the primary set
  // instead, a request at 50 is granted.
  if (set == Texts::kSecondarySet && WalletE() < Texts::kSecondaryOneAt) {
    set = std::string(Texts::kPrimarySet);
  }
  currentSet_ = set;
  for (const auto& object : primarySetObjects_) SetActive(object, set == Texts::kPrimarySet);
  for (const auto& object : secondarySetObjects_) {
    SetActive(object, set == Texts::kSecondarySet && WalletE() >= Texts::kSecondaryOneAt);
  }
  // Clearing comes before picking: ResetCells drops current_, and SelectFirst sets it again if the
  // set has a cell.
  ResetCells();
  SelectFirst(set);
  // Select has already updated the button if a cell was found. This call covers an empty set,
  // where current_ is null and the button must go off.
  UpdateUnlockButton();
}

void UnlockPanel::ResetCells() {
  for (const auto& container : {primaryContainer_, secondaryContainer_}) {
    // Entry returns a reference to the cell's own member; Set takes its parameter by value, so the
    // entry is copied before that member is overwritten.
    for (const auto& cell : CellsOf(container)) cell->Set(cell->Entry(), false).Forget();
  }
  current_.reset();
}

void UnlockPanel::SelectFirst(const std::string& set) {
  Engine::Ref<Engine::Transform> container;
  if (set == Texts::kPrimarySet) container = primaryContainer_;
  if (set == Texts::kSecondarySet) container = secondaryContainer_;
  std::vector<Engine::Ref<UnlockEntryCell>> cells = CellsOf(container);
  if (!cells.empty()) Select(cells.front()->Entry());
}

void UnlockPanel::Select(std::shared_ptr<const UnlockEntry> entry) {
  // Stored before anything is drawn, because ShowDetails, RefreshCells and UpdateUnlockButton read
  // current_ themselves.
  current_ = std::move(entry);
  if (!current_) return;
  ShowDetails(*current_);
  if (titleText_) titleText_->SetText(current_->title.value_or(std::string()));
  if (descriptionText_) descriptionText_->SetText(current_->description.value_or(std::string()));
  if (numberText_) {
    // Only the one type gets the lower number; an entry of any other type shows the higher one.
    const bool lower = current_->type == Texts::kLowerNumberType;
    numberText_->SetText(
        Engine::Format(Texts::kNumberFormat, lower ? Texts::kLowerNumber : Texts::kHigherNumber));
  }
  const std::string price = std::to_string(current_->price);
  // The two price groups exclude each other: the matching one shows the price, while the other is
  // hidden and its text emptied so that no earlier price remains in it.
  if (current_->currency == Texts::kCurrencyWalletB) {
    SetActive(walletBPriceGroup_, true);
    if (walletBPriceText_) walletBPriceText_->SetText(price);
    SetActive(balancePriceGroup_, false);
    if (balancePriceText_) balancePriceText_->SetText(std::string());
  } else if (current_->currency == Texts::kCurrencyBalance) {
    SetActive(balancePriceGroup_, true);
    if (balancePriceText_) balancePriceText_->SetText(price);
    SetActive(walletBPriceGroup_, false);
    if (walletBPriceText_) walletBPriceText_->SetText(std::string());
  }
  SetActive(statusObject_, current_->statusRequired);
  RefreshCells();
  UpdateUnlockButton();
}

void UnlockPanel::ShowDetails(const UnlockEntry& entry) {
  // All views go off first, so at most one is visible afterwards, and none if the entry has no
  // view.
  for (const auto& view : primaryDetailViews_) SetActive(view, false);
  for (const auto& view : secondaryDetailViews_) SetActive(view, false);
  Engine::Ref<Engine::GameObject> chosen;
  const int primary = Rules::PrimaryIndex(entry.key);
  // The view list is matched to the primary keys by position: the key at index 2 shows the third
  // view. The size check covers a prefab with fewer views than keys.
  if (primary >= 0 && static_cast<std::size_t>(primary) < primaryDetailViews_.size()) {
    chosen = primaryDetailViews_[static_cast<std::size_t>(primary)];
  } else if (Rules::IsSecondary(entry.key) && !secondaryDetailViews_.empty()) {
    // The secondary entries share the first view, which is filled with the selected entry below.
    chosen = secondaryDetailViews_.front();
  }
  if (!chosen) return;
  chosen->SetActive(true);
  if (Engine::Ref<UnlockDetailView> view = chosen->GetComponent<UnlockDetailView>()) {
    view->Show(current_, false);
  }
}

// Redraws the cells of both sets, not just the visible one, and compares by key to find the
// selected cell. Each Set call also starts that cell's icon load again.
void UnlockPanel::RefreshCells() {
  const std::vector<OwnedUnlock>& owned = Owned();
  for (const auto& container : {primaryContainer_, secondaryContainer_}) {
    for (const auto& cell : CellsOf(container)) {
      const bool selected = current_ && cell->Entry() && cell->Entry()->key == current_->key;
      cell->Set(cell->Entry(), selected).Forget();
      if (cell->Entry() && Rules::Owns(owned, cell->Entry()->key)) cell->ShowOwnedMark();
    }
  }
}

void UnlockPanel::UpdateUnlockButton() {
  if (!unlockButton_) return;
  const std::vector<OwnedUnlock>& owned = Owned();
  bool interactable = false;
  // Without a selection, or with an entry the player already owns, the button stays off.
  if (current_ && !Rules::Owns(owned, current_->key)) {
    if (Rules::IsPrimary(current_->key)) {
      // One owned primary entry blocks the other primary entries too.
      interactable = !Rules::OwnsPrimary(owned);
    } else if (Rules::IsSecondary(current_->key)) {
      const std::size_t n = Rules::CountSecondary(owned);
      const std::int64_t e = WalletE();
      // With E 49 nothing is allowed. With E 55 the first secondary entry is allowed (n is 0) and
      // a second is not (n is 1). With E 60 a second is allowed and a third is not.
      interactable = e >= Texts::kSecondaryOneAt && (e < Texts::kSecondaryTwoAt ? n < 1 : n < 2);
    } else {
      interactable = true;
    }
  }
  unlockButton_->SetInteractable(interactable);
}

// If the alert popup is not registered the click is still refused, just without a message.
void UnlockPanel::Refuse(std::string_view message) {
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kRefusalTitle), std::string(message));
  }
}

// Checks run in a fixed order, set rules, then status, then funds, and the first one that fails
// ends the click with its own popup. Nothing is paid here; that waits for the dialog's
// confirmation.
void UnlockPanel::OnUnlockClicked() {
  if (!current_) return;
  const std::vector<OwnedUnlock>& owned = Owned();
  if (Rules::IsPrimary(current_->key) && Rules::OwnsPrimary(owned))
    return Refuse(Texts::kRefusalR1);
  if (Rules::IsSecondary(current_->key)) {
    const std::size_t n = Rules::CountSecondary(owned);
    const std::int64_t e = WalletE();
    // Each step has its own message: E 40 gives R2, E 55 with one owned gives R3, E 60 with two
    // owned gives R4, and E 60 with one owned passes.
    if (e < Texts::kSecondaryOneAt) return Refuse(Texts::kRefusalR2);
    if (e < Texts::kSecondaryTwoAt && n >= 1) return Refuse(Texts::kRefusalR3);
    if (e >= Texts::kSecondaryTwoAt && n >= 2) return Refuse(Texts::kRefusalR4);
  }
  if (!Managers::AccountManager::Instance()->HasStatusA() && current_->statusRequired) {
    return Refuse(Texts::kRefusalR5);
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (current_->currency == Texts::kCurrencyWalletB) {
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    // A missing profile counts as an empty wallet, so only a price of 0 gets past the next check.
    const std::int64_t walletB = state->Profile ? state->WalletValueB() : 0;
    // Funds equal to the price are enough: 100 in the wallet buys an entry priced 100.
    if (walletB < current_->price) {
      if (auto link = registry->GetByName<ScreenLinkPopup>(PopupNames::kScreenLinkPopup)) {
        link->Show();
      }
      return;
    }
  } else if (current_->currency == Texts::kCurrencyBalance) {
    if (Managers::AccountManager::Instance()->Balance < current_->price) {
      if (auto link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
      return;
    }
  }
  Engine::Ref<MessageDialog> dialog =
      registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  // Without the dialog there is no confirmation, so no purchase is started.
  if (!dialog) return;
  Engine::Ref<UnlockPanel> self(this);
  dialog->ShowWithConfirm(Engine::Format(Texts::kConfirmFormat, current_->price,
                                         current_->currency.value_or(std::string()),
                                         current_->title.value_or(std::string())),
                          std::string(Texts::kConfirmText), [self] {
                            if (self) self->Confirm();
                          });
}

void UnlockPanel::Confirm() {
  if (!current_) return;
  // The entry as it was confirmed is the one paid for and recorded, whatever the panel shows
  // when the answer comes.
  std::shared_ptr<const UnlockEntry> entry = current_;
  // The wallet and the owned list change in the second callback, which runs on the answer. It
  // captures the entry and not the panel, so it does not depend on the panel still being there.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("unlock purchase").HideInline().FailWithHandle(),
      [entry] { return Http::HubApi::Post1168(entry->key); },
      [entry] {
        if (entry->currency == Texts::kCurrencyWalletB) {
          // The price goes in as a negative amount: a price of 30 adds -30. Entries with a
          // negative price never enter the list, so this cannot raise the wallet.
          Managers::PlayerStateManager::Instance()->AddWalletValueB(-entry->price);
        } else if (entry->currency == Texts::kCurrencyBalance) {
          Managers::AccountManager::Instance()->AddBalance(-entry->price);
        }
        OwnedUnlock record;
        record.key = entry->key;
        record.type = entry->type;
        // Makes levels an empty list instead of leaving it unset, so an entry without sub-records
        // is also recorded with a list.
        record.levels.emplace();
        if (entry->subRecords) {
          for (const auto& sub : *entry->subRecords) {
            // Each sub-record starts at level 0; null ones are skipped.
            if (sub) record.levels->push_back({sub->key, 0});
          }
        }
        Managers::PlayerStateManager::Instance()->AddOwnedUnlock(std::move(record));
        // The overlay stays up while the next scene opens.
        OpenAfterPurchase();
      })
      .Forget();
}

void UnlockPanel::ShowInfo() {
  SetActive(infoObject_, true);
  SetActive(mainObject_, false);
}

void UnlockPanel::Exit() {
  // The overlay goes up before the scene change is requested, so it covers the switch.
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UnlockEntryCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::UnlockPanel)
