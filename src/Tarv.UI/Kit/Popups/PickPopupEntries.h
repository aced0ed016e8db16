#pragma once
// Registers the pick screens' popups (the pool popup) from their built-in prefabs.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

void AddPickPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
