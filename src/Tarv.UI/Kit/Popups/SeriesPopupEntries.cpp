/*
 * Registers the option pick popup under its bare name, with the series folder plus that name as
 * path.
 */
#include "Tarv.UI/Kit/Popups/SeriesPopupEntries.h"

#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI::Panels {

void AddSeriesPopupEntries(PopupRegistry& registry) {
  registry.AddBuiltinEntry(
      PopupNames::kOptionPickPopup,
      std::string(PopupNames::kSeriesPopupFolder) + std::string(PopupNames::kOptionPickPopup));
}

}  // namespace Tarv::UI::Panels
