/*
 * Registers each map popup name with a location made by joining the map folder and that name.
 */
#include "Tarv.UI/Maps/MapPopupEntries.h"

#include <string>

#include "Tarv.UI/PopupNames.h"

namespace Tarv::UI {

void AddMapPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kMapPopups) {
    registry.AddBuiltinEntry(name, std::string(PopupNames::kMapPopupFolder) + std::string(name));
  }
}

}  // namespace Tarv::UI
