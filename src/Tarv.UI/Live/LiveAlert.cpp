/*
 * Passes live-screen messages to the registry's alert popup and switches the loading overlay on or
 * off; an error takes the same path as an alert, with its message looked up from the code first.
 */
#include "Tarv.UI/Live/LiveAlert.h"

#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI::Live {

void ShowLiveAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  // With no registry, or no alert popup in it, the message is dropped and the caller is not told.
  if (!registry) return;
  if (Engine::Ref<AlertPopup> alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(title), std::string(message));
  }
}

void ShowLiveError(std::string_view title, const Models::TextOrNil& code) {
  ShowLiveAlert(title, Game::KeyTextMap::GetOrDefault(code));
}

void HideLiveOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

void ShowLiveOverlay() { Core::LoadingOverlay::Instance()->Show(); }

}  // namespace Tarv::UI::Live
