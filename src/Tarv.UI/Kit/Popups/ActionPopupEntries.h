#pragma once
// Registers the action popups' prefab documents (PopupNames::kActionPopups, built-in
// resources under UI/ActionPopups/) as named entries of a popup registry, after the kit's.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddActionPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
