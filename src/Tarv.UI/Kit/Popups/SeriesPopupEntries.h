#pragma once
// Registers the stage series screens' popups (the option pick) from their built-in prefabs.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI::Panels {

void AddSeriesPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI::Panels
