/*
 * Writes the chosen key into the shared screen state first and opens the scene last, so the
 * context is set before the navigation starts.
 */
#include "Tarv.UI/Panels/Catalogue/LiveEntryLauncher.h"

#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/ScreenStateStore.h"

namespace Tarv::UI::Panels {

void LiveEntryLauncher::Open(std::string key) {
  Managers::ScreenStateStore::SectionText = std::move(key);
  Managers::ScreenStateStore::Selection->TextB.clear();
  Core::ScreenNavigator::OpenSessionExitScene();
}

}  // namespace Tarv::UI::Panels
