// The hub's way into the settings and data screens: one function per screen, each replaced in
// place when that screen lands.
#include <utility>

#include "Tarv.UI/Character/Sheet/CharacterSheetScreen.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditorPanel.h"
#include "Tarv.UI/Rewards/Activities/StepRewardScreen.h"
#include "Tarv.UI/Hub/HubTargets.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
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
  // The panel raises and lowers the loading overlay itself.
  auto panel = Named<DataScreens::LoadoutEditorPanel>(PopupNames::kDataLoadoutEditorPanel);
  if (!panel) co_return;
  Engine::Task<void> open = panel->OpenAsync();
  co_await std::move(open);
}

void OpenAccountNotice(std::function<void()> onClosed) {
  auto screen = Named<DataScreens::StepRewardScreen>(PopupNames::kStepRewardScreen);
  if (!screen) return;
  screen->ClosedCallback = std::move(onClosed);
  screen->Open();
}

}  // namespace Tarv::UI::HubTargets
