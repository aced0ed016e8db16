/*
 * Writes both session flags first and makes the opening call last, so they are set before the
 * reset begins.
 */
#include "Tarv.UI/Battle/Guide/GuidedBattleLink.h"

#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"

namespace Tarv::UI::Panels {

void GuidedBattleLink::Open() {
  Managers::SessionValues::SetGuidedBattle(true);
  Managers::SessionValues::SetGuidedFinish(false);
  ScreenShortcuts::ResetStateAndOpen();
}

}  // namespace Tarv::UI::Panels
