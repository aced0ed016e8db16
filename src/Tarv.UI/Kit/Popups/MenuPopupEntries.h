#pragma once
// Registers the small menus' popup prefab documents (PopupNames::kMenuPopups, built-in
// resources under UI/MenuScreens/) as named entries of a popup registry.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddMenuPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
