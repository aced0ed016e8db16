/*
 * Adds two groups of popup names to a registry, the action popups and then the picture strip
 * popups, with paths from the same function.
 */
#include "Tarv.UI/Kit/Popups/ActionPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddActionPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kActionPopups) {
    registry.AddBuiltinEntry(name, PopupNames::ActionPopupPath(name));
  }
  for (std::string_view name : PopupNames::kPictureStripPopups) {
    registry.AddBuiltinEntry(name, PopupNames::ActionPopupPath(name));
  }
}

}  // namespace Tarv::UI
