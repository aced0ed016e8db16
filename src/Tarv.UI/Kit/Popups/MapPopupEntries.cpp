/*
 * Registers one entry per map popup name, its path being the map folder followed by that name.
 */
#include "Tarv.UI/Kit/Popups/MapPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddMapPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kMapPopups) {
    registry.AddBuiltinEntry(name, std::string(PopupNames::kMapPopupFolder) + std::string(name));
  }
}

}  // namespace Tarv::UI
