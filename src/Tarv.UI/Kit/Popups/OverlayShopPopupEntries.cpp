/*
 * Fills the registry from four name tables: each name becomes an entry's key and, behind a folder
 * prefix, its prefab path. The first table uses the kind shop folder, the other three the overlay
 * shop folder.
 */
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddOverlayShopPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kKindShopPopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kKindShopPopupFolder) + std::string(name));
  }
  for (std::string_view name : PopupNames::kOverlayShopPopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kOverlayShopPopupFolder) + std::string(name));
  }
  // Panel popups have a name table of their own but no folder: their prefabs must lie beside the
  // overlay shop ones.
  for (std::string_view name : PopupNames::kOverlayPanelPopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kOverlayShopPopupFolder) + std::string(name));
  }
  for (std::string_view name : PopupNames::kOverlayItemPopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kOverlayShopPopupFolder) + std::string(name));
  }
}

}  // namespace Tarv::UI
