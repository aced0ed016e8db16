/*
 * Registers the option pick popup under its name, with a path made of the series folder and that
 * name.
 */
#include "Tarv.UI/Panels/Series/SeriesPopupEntries.h"

#include <string>

#include "Tarv.UI/PopupNames.h"

namespace Tarv::UI::Panels {

void AddSeriesPopupEntries(PopupRegistry& registry) {
  registry.AddBuiltinEntry(
      PopupNames::kOptionPickPopup,
      std::string(PopupNames::kSeriesPopupFolder) + std::string(PopupNames::kOptionPickPopup));
}

}  // namespace Tarv::UI::Panels
