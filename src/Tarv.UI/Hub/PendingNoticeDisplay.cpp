/*
 * Moves a notice from ScreenStateStore into a message dialog; Start is just one caller of the
 * static ShowPending.
 */
#include "Tarv.UI/Hub/PendingNoticeDisplay.h"

#include <string>

#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

bool PendingNoticeDisplay::ShowPending(Engine::Ref<MessageDialog> dialog) {
  using Store = Managers::ScreenStateStore;
  if (!Store::JumpPending) return false;
  if (!dialog) {
    Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
    if (registry) dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  if (!dialog) return false;
  // Cleared before Show, so a ShowPending reached from inside it returns false and the notice
  // cannot appear twice.
  Store::JumpPending = false;
  dialog->Show(Store::JumpTextA.value_or(""), Store::JumpTextB.value_or(""));
  return true;
}

void PendingNoticeDisplay::Start() { ShowPending(); }

}  // namespace Tarv::UI
