// The hub's way into the settings and data screens: one function per screen, each replaced in
// place when that screen lands.
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/DataScreens/CharacterSheetScreen.h"
#include "Tarv.UI/DataScreens/StepRewardScreen.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/HubTargets.h"
#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/Settings/SettingsScreen.h"

namespace Tarv::UI::HubTargets {

void OpenSettings() {
  if (auto screen = Named<DataScreens::SettingsScreen>(PopupNames::kSettingsScreen)) screen->Show();
}

void OpenCharacterSheet() {
  if (auto sheet = Named<DataScreens::CharacterSheetScreen>(PopupNames::kCharacterSheetScreen)) {
    sheet->Open();
  }
}

Engine::Task<void> OpenRecordListAsync() {
  Core::LoadingOverlay::Instance()->Show();
  co_await Engine::NextFrame();
  Engine::Ref<RecordListScreen> screen = Named<RecordListScreen>(PopupNames::kRecordListScreen);
  if (!screen) {
    // No screen to take the overlay down: the player must not be left behind it.
    Core::LoadingOverlay::Instance()->Hide();
    co_return;
  }
  Engine::Task<void> open = screen->OpenAsync();
  co_await std::move(open);
}

void OpenAccountNotice(std::function<void()> onClosed) {
  auto screen = Named<DataScreens::StepRewardScreen>(PopupNames::kStepRewardScreen);
  if (!screen) return;
  screen->ClosedCallback = std::move(onClosed);
  screen->Open();
}

}  // namespace Tarv::UI::HubTargets
