/*
 * Registers one entry per overlay popup name, leaving the resource path to PopupNames::PrefabPath
 * rather than joining it here.
 */
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddOverlayPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kOverlayPopups) {
    registry.AddBuiltinEntry(name, PopupNames::PrefabPath(name));
  }
}

}  // namespace Tarv::UI
