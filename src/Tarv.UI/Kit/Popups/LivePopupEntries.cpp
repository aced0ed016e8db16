/*
 * Walks the live name list and hands the registry each name with a path of folder plus name.
 */
#include "Tarv.UI/Kit/Popups/LivePopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

void AddLivePopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kLivePopups) {
    registry.AddBuiltinEntry(name, std::string(PopupNames::kLivePopupFolder) + std::string(name));
  }
}

}  // namespace Tarv::UI
