#pragma once
// Registers the pooled list screens' popup prefab documents (PopupNames::kPooledListPopups,
// built-in resources under UI/PooledLists/) as named entries of a popup registry.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddPooledListPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
