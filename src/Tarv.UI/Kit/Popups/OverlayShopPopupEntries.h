#pragma once
// Registers the kind shop's and the overlay panels' popup prefab documents
// (PopupNames::kKindShopPopups under UI/KindShop/, PopupNames::kOverlayShopPopups under
// UI/Overlay/) as named entries of a popup registry.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {

// A prefab that does not load is logged and left out.
void AddOverlayShopPopupEntries(PopupRegistry& registry);

}  // namespace Tarv::UI
