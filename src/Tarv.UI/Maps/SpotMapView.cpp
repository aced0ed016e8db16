/*
 * Routes a marker click through the map to the panel its current mode selects, and carries what
 * the panels report back to the markers. Start installs the callbacks that make this two-way:
 * reload records become marker titles, versions land in a map keyed by spot id, and the recovery
 * request opens a prompt. Until Start has run, the panels lack those callbacks and mode 3 has an
 * opener only if the scene set one. Popups are looked up by name when needed, not held.
 */
#include "Tarv.UI/Maps/SpotMapView.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Maps/EntryListPopup.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Maps/ResultDetailPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Texts = SpotTexts;

// The special items the player holds, as the inventory counts them.
std::int32_t HeldSpecialItems() {
  // A missing player state, inventory or entry counts as 0, so the map can start without a loaded
  // player. The amount is narrowed to 32 bits for the panel's count.
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Inventory) return 0;
  Managers::InventoryEntryPtr entry = state->Inventory->FindEntry(
      std::string(PooledListTexts::kSpecialItemId), PooledListTexts::kTokenCategory);
  return entry ? static_cast<std::int32_t>(entry->Amount) : 0;
}
}  // namespace

void SpotMarker::Click() {
  if (map_) map_->OnSpotClicked(*this);
}

void SpotMarker::SetTitle(const std::string& title) {
  // The title is stored even when no text is assigned, because the click log reads it back through
  // Title().
  title_ = title;
  if (titleText_) titleText_->SetText(title);
}

void SpotMapModeTab::Select() {
  if (map_) map_->SetMapMode(mode_);
  if (hintText_) hintText_->SetText(hint_);
}

void SpotMapView::Start() {
  // The scene that led here left the loading overlay up for the map to take down.
  Core::LoadingOverlay::HideShared();
  // The callbacks outlive this call, so they hold a Ref and test it each time they run instead of
  // relying on a bare this.
  Engine::Ref<SpotMapView> self(this);
  auto recovery = [self] {
    if (self) self->ShowRecovery();
  };
  if (detailPanel_) {
    detailPanel_->SetCallbacks(
        recovery,
        [self](std::int32_t spotId, const std::shared_ptr<SpotDetailPanel::Record>& record) {
          if (self) self->OnSpotChanged(spotId, record);
        },
        [self](std::int32_t spotId, std::int64_t version) {
          // Versions below 1 are dropped, which leaves 0 free to mean "none known" in VersionOf.
          // After a 7, an incoming 0 leaves the 7 in place.
          if (self && version >= 1) self->versions_[spotId] = version;
        });
  }
  if (detailPanel_) {
    detailPanel_->SetResultOpener([](const SpotVisitResult& result) {
      Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
      Engine::Ref<ResultDetailPopup> popup =
          registry ? registry->GetByName<ResultDetailPopup>(PopupNames::kResultDetailPopup)
                   : Engine::Ref<ResultDetailPopup>();
      if (popup) popup->Show(result, {});
    });
  }
  if (previewPanel_) previewPanel_->SetRecoveryCallback(recovery);
  // Without an opener of the scene's own, the map's entry list is the registry's popup, which
  // counts the map's attempts as the map's own panels do (its own record holds none).
  if (!entryListOpener_) {
    // The record is taken from the map's own object once, here, and the opener keeps it for later
    // calls.
    Engine::Ref<AttemptsRecord> attempts = GetComponent<AttemptsRecord>();
    entryListOpener_ = [recovery, attempts](std::int32_t spotId, const std::string& name) {
      Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
      Engine::Ref<EntryListPopup> popup =
          registry ? registry->GetByName<EntryListPopup>(PopupNames::kEntryListPopup) : Engine::Ref<EntryListPopup>();
      if (!popup) return;  // the registry logged the missing entry
      // Recovery and attempts are set on every opening and before Show, since the popup comes from
      // the registry and not from this map.
      popup->recovery = recovery;
      if (attempts) popup->SetAttempts(attempts);
      popup->Show(spotId, name);
    };
  }
  SetSpecialItemCount(HeldSpecialItems());
}

void SpotMapView::OnSpotClicked(const SpotMarker& marker) {
  Engine::Debug::Log(Engine::Format(Texts::kSpotMapClickLog, marker.Title(), marker.Name(), marker.SpotId()), this);
  // A break means the mode is known but its panel is unset, and ends in the warning below the
  // switch. An unknown mode, such as 4, logs its own line and returns.
  switch (mapMode_) {
    case 1:
      if (!previewPanel_) break;
      previewPanel_->Show(marker.SpotId());
      return;
    case 2:
      if (!detailPanel_) break;
      detailPanel_->Show(marker.SpotId(), marker.Picture());
      return;
    case 3:
      if (!entryListOpener_) break;
      entryListOpener_(marker.SpotId(), marker.Name());
      return;
    default:
      Engine::Debug::Log(Engine::Format(Texts::kSpotMapModeLog, mapMode_), this);
      return;
  }
  Engine::Debug::LogWarning(Engine::Format(Texts::kSpotMapNoPanelLog, mapMode_), this);
}

void SpotMapView::OnSpotListPushed(const std::vector<SpotUpdate>& updates) {
  if (!detailPanel_) return;
  for (const SpotUpdate& update : updates) detailPanel_->OnSpotUpdated(update.SpotId, update);
}

void SpotMapView::SetSpecialItemCount(std::int32_t count) {
  if (detailPanel_) detailPanel_->SetCount(count);
}

void SpotMapView::ShowRecovery() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<PromptPopup> prompt =
      registry ? registry->GetByName<PromptPopup>(PopupNames::kPromptPopup) : Engine::Ref<PromptPopup>();
  if (!prompt) return;  // the registry logged the missing entry
  Engine::Ref<SpotMapView> self(this);
  prompt->Show(Engine::Format(Texts::kSpotMapRecoveryFormat, AttemptsGate::kRefillAttempts), [self] {
    if (self) Engine::Debug::Log(Texts::kSpotMapRefillLog, self.Get());
  });
}

std::int64_t SpotMapView::VersionOf(std::int32_t spotId) const {
  // find is used because operator[] would add an entry for an unknown id and cannot be called on a
  // const map.
  const auto found = versions_.find(spotId);
  return found == versions_.end() ? 0 : found->second;
}

void SpotMapView::OnSpotChanged(std::int32_t spotId, const std::shared_ptr<SpotDetailPanel::Record>& record) {
  if (!record) return;
  // The loop does not stop at the first match, so several markers with the same spot id all get
  // the title. A record without RefA clears it to an empty text.
  for (const Engine::Ref<SpotMarker>& marker : markers_) {
    if (marker && marker->SpotId() == spotId) marker->SetTitle(record->RefA.value_or(std::string()));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpotMarker)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpotMapModeTab)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpotMapView)
