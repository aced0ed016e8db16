/*
 * Passes both calls on to showHide_, tested each time because it may be unset.
 */
#include "Tarv.UI/Live/ShowHidePanel.h"

namespace Tarv::UI {

void ShowHidePanel::Show() {
  if (showHide_) showHide_->Show();
}

void ShowHidePanel::Hide() {
  if (showHide_) showHide_->Hide();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShowHidePanel)
