/*
 * Adds a single entry, keyed by the popup's name, with the path that PopupNames::PrefabPath
 * derives from it.
 */
#include "Tarv.UI/Kit/Popups/PickPopupEntries.h"

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddPickPopupEntries(PopupRegistry& registry) {
  registry.AddBuiltinEntry(PopupNames::kPickPoolPopup,
                           PopupNames::PrefabPath(PopupNames::kPickPoolPopup));
}

}  // namespace Tarv::UI
