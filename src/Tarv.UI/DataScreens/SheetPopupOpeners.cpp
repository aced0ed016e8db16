/*
 * Answers both requests to open a list by logging a warning with the wanted screen's name; no
 * screen is opened.
 */
#include "Tarv.UI/DataScreens/SheetPopupOpeners.h"

#include <string>

#include "Tarv.UI/DataScreens/SheetTexts.h"
#include "Tarv.UI/PopupNames.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::DataScreens::SheetPopupOpeners {

namespace {

// Both parts become strings first, because operator+ does not join two string views.
void NotAvailable(std::string_view name) {
  Engine::Debug::LogWarning(std::string(name) + std::string(SheetTexts::kNotAvailableSuffix));
}

}  // namespace

void OpenNameColourList() { NotAvailable(PopupNames::kNameColourScreen); }

void OpenTitleList() { NotAvailable(PopupNames::kTitleSelectionScreen); }

}  // namespace Tarv::UI::DataScreens::SheetPopupOpeners
