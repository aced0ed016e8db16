/*
 * Walks the unlock name list, registering each name with the path that UnlockPath builds from it.
 */
#include "Tarv.UI/Kit/Popups/UnlockPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddUnlockPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kUnlockPopups) {
    registry.AddBuiltinEntry(name, PopupNames::UnlockPath(name));
  }
}

}  // namespace Tarv::UI
