/*
 * Walks five name tables and adds an entry for each name, all with the same folder prefix. The
 * tables therefore differ only in the names they hold, and a name added to one of them needs its
 * prefab in that shared folder.
 */
#include "Tarv.UI/Kit/Popups/PooledListPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddPooledListPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kPooledListPopups) {
    // Folder and name are joined with nothing between them, so the folder constant has to bring
    // its own trailing slash.
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kPooledListPopupFolder) + std::string(name));
  }
  for (std::string_view name : PopupNames::kPooledMessagePopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kPooledListPopupFolder) + std::string(name));
  }
  for (std::string_view name : PopupNames::kSpotPopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kPooledListPopupFolder) + std::string(name));
  }
  for (std::string_view name : PopupNames::kPooledListScreens) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kPooledListPopupFolder) + std::string(name));
  }
  for (std::string_view name : PopupNames::kPooledShopPopups) {
    registry.AddBuiltinEntry(name,
                             std::string(PopupNames::kPooledListPopupFolder) + std::string(name));
  }
}

}  // namespace Tarv::UI
