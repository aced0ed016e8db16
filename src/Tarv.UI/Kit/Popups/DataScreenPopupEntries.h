#pragma once
// Registers the settings and data screens' prefab documents (the lists of PopupNames' data
// screens section, each under UI/DataScreens/) as named entries of a popup registry.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI::DataScreens {

// A prefab that does not load is logged and left out.
void AddDataScreenPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI::DataScreens
