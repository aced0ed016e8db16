/*
 * Registers three lists of names in turn, each name serving both as the entry's key and as the
 * last part of its document path.
 */
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"

#include <span>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI::DataScreens {

namespace {

void AddUnder(PopupRegistry& registry, std::span<const std::string_view> names) {
  for (std::string_view name : names) {
    // Folder and name are joined with no separator added: the name X gives UI/DataScreens/X.
    registry.AddBuiltinEntry(name, std::string(PopupNames::kDataScreenFolder) + std::string(name));
  }
}

}  // namespace

void AddDataScreenPopupEntries(PopupRegistry& registry) {
  AddUnder(registry, PopupNames::kDataSettingsPopups);
  AddUnder(registry, PopupNames::kDataSheetPopups);
  AddUnder(registry, PopupNames::kDataLoadoutPopups);
}

}  // namespace Tarv::UI::DataScreens
