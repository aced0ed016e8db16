/*
 * Shows two simple popups through their host window, which Awake looks up, and hands a picked key
 * back through a one-time callback.
 */
#include "Tarv.UI/Character/Sheet/SheetPopupStandins.h"

#include <utility>

namespace Tarv::UI {

void AmountPopup::Awake() {
  PopupScreen::Awake();
  popup_ = PopupWindow::HostWindow(*this);
  HookPopupClose();
}

void AmountPopup::Open() {
  ++openCount_;
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void KeyPickerPopup::Awake() {
  PopupScreen::Awake();
  popup_ = PopupWindow::HostWindow(*this);
  HookPopupClose();
}

void KeyPickerPopup::Open(std::string currentKey, Callback onPicked) {
  currentKey_ = std::move(currentKey);
  onPicked_ = std::move(onPicked);
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void KeyPickerPopup::Pick(const std::string& key) {
  // Taken out before Close and the call, so a callback that reopens the picker keeps its new
  // handler.
  Callback callback = std::move(onPicked_);
  onPicked_ = nullptr;
  Close();
  if (callback) callback(key);
}

void KeyPickerPopup::PickFirst() { Pick("guardian"); }

}  // namespace Tarv::UI
