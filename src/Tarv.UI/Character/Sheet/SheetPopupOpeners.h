#pragma once
// The sheet's way to the name colour list and the title list, which belong to the hub's
// popups (opened from the registry by their names).
// Owned by: stateless. Thread: main thread.

namespace Tarv::UI::DataScreens::SheetPopupOpeners {

void OpenNameColourList();
void OpenTitleList();

}  // namespace Tarv::UI::DataScreens::SheetPopupOpeners
