/*
 * Opening activates the popup's object and then its window; closing deactivates the object alone.
 */
#include "Tarv.UI/Shop/KindShop/KindSlotPopup.h"

namespace Tarv::UI {

void KindSlotPopup::Open() {
  ++openCount_;
  GetGameObject()->SetActive(true);
  if (window_) window_->SetActive(true);
}

void KindSlotPopup::Close() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KindSlotPopup)
