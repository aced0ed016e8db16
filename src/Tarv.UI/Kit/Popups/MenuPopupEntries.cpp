/*
 * Registers one entry per menu popup name, its path being the menu folder followed by that name.
 */
#include "Tarv.UI/Kit/Popups/MenuPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddMenuPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kMenuPopups) {
    registry.AddBuiltinEntry(name, std::string(PopupNames::kMenuPopupFolder) + std::string(name));
  }
}

}  // namespace Tarv::UI
