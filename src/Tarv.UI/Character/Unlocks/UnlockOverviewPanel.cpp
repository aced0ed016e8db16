/*
 * Shows the player's owned unlocks, one primary and up to two secondary, by matching the owned
 * keys in PlayerStateManager against a list loaded from the backend. Enabling the panel starts the
 * load; its answer is sorted into entries_ and Refresh redraws from there. Later redraws, after a
 * wallet event or from the owned popup, reuse entries_ without a new request. Wallet value E
 * decides which secondary slots are open, while value D is the number shown as text.
 */
#include "Tarv.UI/Character/Unlocks/UnlockOverviewPanel.h"

#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/HubApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Character/Unlocks/UnlockRules.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;
namespace Rules = UnlockRules;

Engine::Ref<Managers::PlayerStateManager> State() {
  return Managers::PlayerStateManager::Instance();
}

// Without a manager or a loaded profile the amount counts as 0.
std::int64_t WalletE() {
  auto state = State();
  return state && state->Profile ? state->WalletValueE() : 0;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ShowIn(const Engine::Ref<Engine::GameObject>& object,
            const std::shared_ptr<const UnlockEntry>& entry) {
  if (!object) return;
  if (Engine::Ref<UnlockDetailView> view = object->GetComponent<UnlockDetailView>()) {
    view->Show(entry, true);
  }
}

}  // namespace

void UnlockOverviewPanel::Start() {
  // A load that already ended hid the overlay for good; showing it now would leave it up.
  if (loading_) Core::LoadingOverlay::ShowShared();
  if (exitButton_)
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &UnlockOverviewPanel::Exit));
  if (ownedPopupButton_) {
    ownedPopupButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &UnlockOverviewPanel::OpenOwnedPopup));
  }
  if (listPopupButton_) {
    listPopupButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &UnlockOverviewPanel::OpenListPopup));
  }
}

// Each delegate is built again from the same object and method as in Start, since that pair is
// what identifies the listener to remove.
void UnlockOverviewPanel::OnDestroy() {
  if (exitButton_) {
    exitButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &UnlockOverviewPanel::Exit));
  }
  if (ownedPopupButton_) {
    ownedPopupButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &UnlockOverviewPanel::OpenOwnedPopup));
  }
  if (listPopupButton_) {
    listPopupButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &UnlockOverviewPanel::OpenListPopup));
  }
}

void UnlockOverviewPanel::OnEnable() {
  Load();
  auto state = State();
  if (walletText_)
    walletText_->SetText(std::to_string(state && state->Profile ? state->WalletValueD() : 0));
  const std::int64_t e = WalletE();
  // A first state from the wallet alone; RefreshSecondary sets the markers again with the owned
  // count once the list has arrived.
  SetActive(slot1Marker_, e >= Texts::kSecondaryOneAt);
  SetActive(slot2Marker_, e >= Texts::kSecondaryTwoAt);
  // Attached only while the panel is enabled, so the wallet text above is read afresh instead of
  // relying on events that passed in between.
  Core::TypeEventBus::Subscribe(walletHandler_);
}

void UnlockOverviewPanel::OnDisable() { Core::TypeEventBus::Unsubscribe(walletHandler_); }

void UnlockOverviewPanel::Load() {
  Engine::Ref<UnlockOverviewPanel> self(this);
  // The overlay Start showed goes when the read ends, either way.
  loading_ = true;
  // loading_ is raised before Run so that a read ending at once can still lower it. Raised
  // afterwards, it would stay true and Start would show the overlay with no load left to hide it.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("unlock overview").FailWithHandle().AfterExit([self] {
        if (self) self->loading_ = false;
      }),
      [] { return Http::HubApi::Get1167(); },
      [self](std::optional<std::vector<std::shared_ptr<UnlockEntry>>> answer) {
        if (!self) return;
        self->entries_ = Rules::Sorted(answer);
        self->Refresh();
      })
      .Forget();
}

void UnlockOverviewPanel::Refresh() {
  ShowOwnedPrimary();
  RefreshSecondary();
  UpdateOwnedButton();
}

void UnlockOverviewPanel::UpdateOwnedButton() {
  auto state = State();
  if (ownedPopupButton_) {
    ownedPopupButton_->GetGameObject()->SetActive(state && !state->OwnedUnlocks.empty());
  }
}

void UnlockOverviewPanel::ShowOwnedPrimary() {
  auto state = State();
  const OwnedUnlock* owned = nullptr;
  if (state) {
    // The first primary in the owned list wins. The pointer refers into that list, so it must not
    // outlive this call.
    for (const OwnedUnlock& o : state->OwnedUnlocks) {
      if (Rules::IsPrimary(o.key)) {
        owned = &o;
        break;
      }
    }
  }
  SetActive(noPrimaryObject_, owned == nullptr);
  if (!owned) return;
  for (const auto& entry : entries_) {
    if (entry->key == owned->key) {
      // Kept so that a wallet event can redraw the same entry without another search.
      shownPrimary_ = entry;
      if (primaryTitleText_) primaryTitleText_->SetText(entry->title.value_or(std::string()));
      ShowPrimaryDetails(entry);
      return;
    }
  }
}

void UnlockOverviewPanel::ShowPrimaryDetails(const std::shared_ptr<const UnlockEntry>& entry) {
  for (const auto& slot : primarySlots_) SetActive(slot, false);
  const int index = entry ? Rules::PrimaryIndex(entry->key) : -1;
  // A null entry gives -1, and an index past the last slot is refused too: with three slots, index
  // 2 opens the last one and index 3 leaves all of them hidden.
  if (index < 0 || static_cast<std::size_t>(index) >= primarySlots_.size()) return;
  const Engine::Ref<Engine::GameObject>& slot = primarySlots_[static_cast<std::size_t>(index)];
  SetActive(slot, true);
  ShowIn(slot, entry);
}

void UnlockOverviewPanel::RefreshSecondary() {
  // These pointers refer into OwnedUnlocks and are valid only while that list is unchanged, so
  // they stay local.
  std::vector<const OwnedUnlock*> owned;
  if (auto state = State()) {
    for (const OwnedUnlock& o : state->OwnedUnlocks)
      if (Rules::IsSecondary(o.key)) owned.push_back(&o);
  }
  const std::size_t n = owned.size();
  const std::int64_t e = WalletE();
  struct Slot {
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::GameObject> empty, detail, marker;
    std::string_view placeholder;
  };
  const Slot slots[2] = {
      {slot1Title_, slot1Empty_, slot1Detail_, slot1Marker_, Texts::kSlotPlaceholder1},
      {slot2Title_, slot2Empty_, slot2Detail_, slot2Marker_, Texts::kSlotPlaceholder2}};
  // Both slots return to their empty look first, so each one skipped below, or without a matching
  // entry, shows its placeholder.
  for (const Slot& slot : slots) {
    SetActive(slot.empty, true);
    SetActive(slot.detail, false);
    if (slot.title) slot.title->SetText(std::string(slot.placeholder));
  }
  const std::int64_t opensAt[2] = {Texts::kSecondaryOneAt, Texts::kSecondaryTwoAt};
  for (std::size_t i = 0; i < 2; ++i) {
    // Slot i needs at least i + 1 owned secondaries and its own wallet threshold. With one owned
    // and both thresholds reached, slot 0 is filled and slot 1 is skipped because 1 < 2.
    if (n < i + 1 || e < opensAt[i]) continue;
    for (const auto& entry : entries_) {
      if (entry->key != owned[i]->key) continue;
      SetActive(slots[i].empty, false);
      SetActive(slots[i].detail, true);
      ShowIn(slots[i].detail, entry);
      if (slots[i].title) slots[i].title->SetText(entry->title.value_or(std::string()));
      break;
    }
  }
  // A marker points at the next slot to fill, so at most one is on: the first with no secondary
  // owned, the second with exactly one. With two owned both are off.
  SetActive(slot1Marker_, n == 0 && e >= Texts::kSecondaryOneAt);
  SetActive(slot2Marker_, n == 1 && e >= Texts::kSecondaryTwoAt);
}

void UnlockOverviewPanel::OnWalletDChanged(const Managers::WalletValueDChanged& event) {
  if (walletText_) walletText_->SetText(std::to_string(event.value));
  // Null until an owned primary has been matched to a loaded entry; an event before that changes
  // only the text.
  if (shownPrimary_) {
    ShowPrimaryDetails(shownPrimary_);
    RefreshSecondary();
  }
}

void UnlockOverviewPanel::OpenOwnedPopup() {
  if (!ownedPopup_) return;
  Engine::Ref<UnlockOverviewPanel> self(this);
  // Set before Show and replaced at each opening. The Ref test covers a panel destroyed while the
  // popup is still open.
  ownedPopup_->completion = [self] {
    if (self) self->Refresh();
  };
  ownedPopup_->Show();
}

void UnlockOverviewPanel::OpenListPopup() {
  if (auto popup = PopupRegistry::Instance()->GetByName<HubListPopup>(PopupNames::kHubListPopup)) {
    popup->Show();
  }
}

void UnlockOverviewPanel::Exit() {
  // Shown before navigation starts, so the overlay is already up when the home scene is requested.
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

// The overview's third destination (the entry shows the overlay itself).
void UnlockOverviewPanel::OpenThirdScene() { Core::ScreenNavigator::OpenHubOverlayScene(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UnlockOverviewPanel)
