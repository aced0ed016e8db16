/*
 * Lets the player pick roster entries, checks the fee, asks for confirmation and has the entries
 * removed. Show resets the popup and then wires one cell to each roster entry; cell events keep
 * selectedIds_ up to date and refresh the previews. Submit passes its checks in order and ends in
 * Request, which posts the ids and then repeats the removal and the charge on the local player
 * state. A finished request and a closed window both end in CloseAnimated, which plays the closing
 * state before the object is switched off.
 */
#include "Tarv.UI/Character/Roster/EntryRemovalPopup.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Profile/ProfileStandins.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Controls/EntryPreviewSource.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/ChoicePopups.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;
namespace Keys = Config::KeyTexts;

// A missing inventory counts as owning none.
std::int64_t OwnedFeeItems() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state->Inventory ? state->Inventory->GetAmount(std::string(Keys::kFeeItemId)) : 0;
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

std::int64_t EntryRemovalPopup::Fee() {
  return Managers::AccountManager::Instance()->HasStatusA() ? Texts::kRemovalFeeStatusA
                                                            : Texts::kRemovalFee;
}

void EntryRemovalPopup::Awake() {
  window_ = PopupChildren::Require<PopupWindow>(*this, PopupNames::kWindow);
  animator_ = GetComponent<Engine::Animator>();
  window_->SetKeepActive(true);
  Engine::Ref<EntryRemovalPopup> self(this);
  // The window's own close event is routed into the popup's closing animation through
  // OnWindowClosed.
  window_->OnClose().Add([self] {
    if (self) self->OnWindowClosed();
  });
}

void EntryRemovalPopup::PlayOpen() {
  if (animator_) animator_->Play(Texts::kRemovalOpenState);
}

void EntryRemovalPopup::PlayClose() {
  if (animator_) animator_->Play(Texts::kRemovalCloseState);
}

void EntryRemovalPopup::Show() {
  GetGameObject()->SetActive(true);
  window_->Show();
  PlayOpen();
  // Must come before the cells are wired: it removes the handlers of an earlier Show, which would
  // otherwise be added a second time, and it hides whatever the loop then shows again.
  Reset();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // A missing roster becomes an empty list, which leaves every cell hidden.
  const Managers::PlayerStateManager::RosterList entries =
      state->Roster.value_or(Managers::PlayerStateManager::RosterList());
  if (feeCountText_) feeCountText_->SetText(std::to_string(OwnedFeeItems()));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<Card>& cell = cells_[i];
    if (!cell) continue;
    // Cells and entries are paired by index. With 2 entries and 5 cells, cells 0 and 1 are shown
    // and 2 to 4 hidden; entries beyond the last cell are not listed. A null entry leaves its own
    // cell hidden without moving the later ones up.
    if (i < entries.size() && entries[i]) {
      cell->GetGameObject()->SetActive(true);
      cell->SetKey(entries[i]->Id);
      WireCell(cell);
    } else {
      cell->GetGameObject()->SetActive(false);
      UnwireCell(cell);
    }
  }
}

void EntryRemovalPopup::Reset() {
  selectedIds_.clear();
  for (const Engine::Ref<Engine::Image>& image : PreviewImages()) {
    if (image) image->GetGameObject()->SetActive(false);
  }
  for (const Engine::Ref<Card>& cell : cells_) {
    if (!cell) continue;
    cell->GetGameObject()->SetActive(false);
    UnwireCell(cell);
  }
  if (extraObject_) extraObject_->SetActive(false);
  const bool hasStatus = Managers::AccountManager::Instance()->HasStatusA();
  SetShown(linkButton_, !hasStatus && BuildConfig::LinksEnabled());
  // The two submit buttons exclude each other, so exactly one is offered, depending on status A.
  SetShown(submitButtonB_, hasStatus);
  SetShown(submitButtonA_, !hasStatus);
}

void EntryRemovalPopup::WireCell(const Engine::Ref<Card>& cell) {
  cell->OnSelected().Add(
      Engine::Delegate<Engine::Ref<Card>>::Bind(this, &EntryRemovalPopup::OnCellSelected));
  cell->OnDeselected().Add(
      Engine::Delegate<Engine::Ref<Card>>::Bind(this, &EntryRemovalPopup::OnCellDeselected));
}

void EntryRemovalPopup::UnwireCell(const Engine::Ref<Card>& cell) {
  // Remove gets a newly built delegate, so the object and method must match those bound in
  // WireCell.
  cell->OnSelected().Remove(
      Engine::Delegate<Engine::Ref<Card>>::Bind(this, &EntryRemovalPopup::OnCellSelected));
  cell->OnDeselected().Remove(
      Engine::Delegate<Engine::Ref<Card>>::Bind(this, &EntryRemovalPopup::OnCellDeselected));
  // Comes after the handlers are removed, so clearing the cell does not call back into
  // OnCellDeselected.
  cell->Deselect();
}

void EntryRemovalPopup::OnCellSelected(Engine::Ref<Card> cell) {
  if (!cell) return;
  // An id is kept once, even if two cells carry the same key. The list stays in picking order,
  // which the previews follow.
  if (std::find(selectedIds_.begin(), selectedIds_.end(), cell->Key()) != selectedIds_.end())
    return;
  selectedIds_.push_back(cell->Key());
  RefreshPreviews().Forget();
}

void EntryRemovalPopup::OnCellDeselected(Engine::Ref<Card> cell) {
  if (!cell) return;
  auto found = std::find(selectedIds_.begin(), selectedIds_.end(), cell->Key());
  if (found == selectedIds_.end()) return;
  // Later ids move up one place: removing the first of three leaves the other two in previews 0
  // and 1 and hides preview 2.
  selectedIds_.erase(found);
  RefreshPreviews().Forget();
}

// Shows the first three selected ids, loading them one after another; further picks are still
// submitted but have no preview.
Engine::Task<void> EntryRemovalPopup::RefreshPreviews() {
  Engine::Ref<EntryRemovalPopup> self(this);
  for (std::size_t i = 0; i < 3; ++i) {
    // Tested on each pass, because the popup may have gone while the previous sprite was loading.
    if (!self) co_return;
    Engine::Ref<Engine::Image> image = self->PreviewImages()[i];
    if (!image) continue;
    if (i >= self->selectedIds_.size()) {
      image->GetGameObject()->SetActive(false);
      continue;
    }
    image->GetGameObject()->SetActive(true);
    // The id and the loader are both copied, so neither depends on the selection list or the
    // shared loader staying unchanged while the load is awaited.
    const std::string id = self->selectedIds_[i];
    const Standins::EntryPreviewSource::Loader loader = Standins::EntryPreviewSource::Current();
    // Without a loader the image stays shown with whatever sprite it already has.
    if (!loader) continue;
    Engine::Ref<Engine::Sprite> sprite = co_await loader(id);
    if (sprite && image) image->SetSprite(sprite);
  }
}

void EntryRemovalPopup::Submit() {
  if (selectedIds_.empty()) {
    if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(UiKitTexts::kNoticeTitle), std::string(Texts::kNothingPicked));
    }
    return;
  }
  // The fee is a flat amount for the whole submission, not per entry, and owning exactly that
  // amount is enough.
  if (OwnedFeeItems() < Fee()) {
    if (auto link = PopupRegistry::Instance()->GetByName<ContentLinkPopupC>(
            PopupNames::kContentLinkPopupC)) {
      link->Show();
    }
    return;
  }
  Engine::Ref<TypedConfirmPopup> confirm =
      PopupRegistry::Instance()->GetByName<TypedConfirmPopup>(PopupNames::kTypedConfirmPopup);
  if (!confirm) return;
  Engine::Ref<EntryRemovalPopup> self(this);
  // Nothing is sent from here; the request starts only when the confirm popup calls back.
  confirm->Show([self] {
    if (self) self->Request();
  });
}

void EntryRemovalPopup::Request() {
  // The callbacks work on this copy, so the ids removed locally are the ones that were posted,
  // whatever happens to the selection meanwhile.
  std::vector<std::string> ids = selectedIds_;
  Engine::Ref<EntryRemovalPopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("entry removal").HideInline().FailWithHandle(),
      [ids] { return Http::WidgetApi::PostRemoveEntries(ids); },
      [self, ids](ScreenActionScope& scope) {
        // The player state is updated before self is tested, since the removal has succeeded
        // whether or not the popup still exists.
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        if (state->Roster) {
          for (const std::string& id : ids) state->RemoveRosterEntry(id);
        }
        if (state->Inventory) state->Inventory->AddStackable(std::string(Keys::kFeeItemId), -Fee());
        // Also ahead of the early return, so a popup that has gone cannot leave the overlay up.
        scope.HideOverlay();
        if (!self) return;
        if (self->onDone) self->onDone();
        self->CloseAnimated();
      })
      .Forget();
}

void EntryRemovalPopup::CloseAnimated() {
  PlayClose();
  Engine::Ref<EntryRemovalPopup> self(this);
  // The delay leaves time for the closing state to play; deactivating the object at once would cut
  // it off.
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->Close();
      },
      kCloseSeconds);
}

void EntryRemovalPopup::OnWindowClosed() { CloseAnimated(); }

void EntryRemovalPopup::OpenLink() {
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(UiKitTexts::kExternalAddress);
}

void EntryRemovalPopup::OpenShop() { Standins::ShopSceneOpener::Open(); }

void EntryRemovalPopup::Close() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntryRemovalPopup)
