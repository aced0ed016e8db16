#include "Tarv.UI/DataScreens/StageBattleLink.h"

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Home/HubSceneLink.h"

namespace Tarv::UI::DataScreens {

void StageBattleLink::Open() {
  for (const Core::ScreenNavigator::EntryPoint& point : Core::ScreenNavigator::EntryPoints()) {
    if (point.entry == entry_) {
      Managers::ScreenStateStore::BattleSceneKey = contentKey_;
      point.open();
      return;
    }
  }
  // Logged by the hub's link, which knows no such entry either.
  HubSceneLink::OpenEntry(entry_, this);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StageBattleLink)
