/*
 * Runs a one-panel scene from start to exit: Start lifts the shared loading overlay and ties the
 * panel's close to Leave, which puts the overlay up again before it navigates home.
 */
#include "Tarv.UI/Hub/PanelSceneEntry.h"

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Hub/HubTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void PanelSceneEntry::Start() {
  Core::LoadingOverlay::HideShared();
  PresenceHelper::SetTexts(HubTexts::kPanelScenePresenceDetails,
                           HubTexts::kPanelScenePresenceState);
  if (!panel_) {
    Engine::Debug::LogError(HubTexts::kPanelSceneNoPanel, this);
    Leave();
    return;
  }
  // The panel's close leads out of the scene and nowhere else.
  panel_->OnClose.Clear();
  // Added before Show, so even a close during the opening is heard.
  panel_->OnClose.Add([self = Engine::Ref<PanelSceneEntry>(this)] {
    if (self) self->Leave();
  });
  panel_->Show();
}

void PanelSceneEntry::Leave() {
  if (leaving_) return;
  leaving_ = true;
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PanelSceneEntry)
