#pragma once
// Registers the live session road's popups (PopupNames.h, the live block) with the registry,
// from their built-in prefab documents under content/UI/Live/.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

void AddLivePopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
