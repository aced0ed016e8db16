#pragma once
// Registers the hub's screen and popup prefab documents (the lists of PopupNames' hub section,
// each under UI/HubPopups/) as named entries of a popup registry.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddHubPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
