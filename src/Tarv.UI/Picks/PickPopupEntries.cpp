/*
 * Registers the pick pool popup by name, with the path PrefabPath derives from it.
 */
#include "Tarv.UI/Picks/PickPopupEntries.h"

#include "Tarv.UI/PopupNames.h"

namespace Tarv::UI {

void AddPickPopupEntries(PopupRegistry& registry) {
  registry.AddBuiltinEntry(PopupNames::kPickPoolPopup,
                           PopupNames::PrefabPath(PopupNames::kPickPoolPopup));
}

}  // namespace Tarv::UI
