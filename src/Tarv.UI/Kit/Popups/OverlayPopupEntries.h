#pragma once
// Registers the notice and info popups' prefab documents (PopupNames::kOverlayPopups,
// built-in resources under UI/Popups/) as named entries of a popup registry, so Get<T>() and
// GetByName<T>() find them as they find the kit's popups.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddOverlayPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
