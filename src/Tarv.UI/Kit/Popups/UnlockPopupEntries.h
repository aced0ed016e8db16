#pragma once
// Registers the unlock screens' popup prefab documents (PopupNames::kUnlockPopups, built-in
// resources under UI/Unlocks/) as named entries of a popup registry, after the kit's.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddUnlockPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
