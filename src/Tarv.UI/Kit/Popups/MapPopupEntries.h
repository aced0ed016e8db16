#pragma once
// Registers the map screens' popup prefab documents (PopupNames::kMapPopups, built-in
// resources under UI/Maps/) as named entries of a popup registry.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddMapPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
