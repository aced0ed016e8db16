/*
 * Drives a text dialog from opening to its confirmation or dismissal. The Show variants store what
 * they are given and all end in Open, which activates the object, raises it above the caller and
 * starts the pop-in. One caller and one callback are held at a time, and both outlive the call
 * that set them. Confirm and Close each finish by deactivating the object, but only Confirm can
 * run the callback.
 */
#include "Tarv.UI/Kit/Popups/MessageDialog.h"

#include "Tarv.UI/Kit/Popups/PopupSorting.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

void RaiseAboveCallerCanvas(Engine::Component& popup,
                            const Engine::Ref<Engine::Transform>& caller) {
  if (caller) {
    Engine::Ref<Engine::Canvas> callerCanvas = caller->GetComponentInParent<Engine::Canvas>(true);
    Engine::Ref<Engine::Canvas> ownCanvas = popup.GetComponentInParent<Engine::Canvas>(true);
    // With one shared canvas, sibling order decides what is drawn on top, so moving the dialog
    // last is enough and no sorting value changes.
    if (callerCanvas && ownCanvas && callerCanvas.Get() == ownCanvas.Get()) {
      popup.GetTransform()->SetAsLastSibling();
      return;
    }
  }
  // Under another canvas (or with no caller known) the dialog's own canvas is kept in front of
  // the caller's, whatever order that screen sorts at.
  Engine::Ref<Engine::Canvas> own = popup.GetComponent<Engine::Canvas>();
  // Only a canvas on the popup's own object counts here, and only if it sorts for itself: a nested
  // one without the override follows its parent's order.
  if (own && (own->OverrideSorting() || own->IsRootCanvas())) {
    PopupSorting::KeepAboveOpener(*own, caller);
  }
}

void MessageDialog::SetTexts(std::string title, std::string message) {
  title_->SetText(std::move(title));
  message_->SetText(std::move(message));
}

void MessageDialog::Show(std::string title, std::string message) {
  SetTexts(std::move(title), std::move(message));
  Open();
}

void MessageDialog::ShowFor(std::string title, std::string message,
                            Engine::Ref<Engine::Transform> caller) {
  // Stored before Show, because Open reads it to raise the dialog. It stays set for later calls
  // that name no caller.
  caller_ = std::move(caller);
  Show(std::move(title), std::move(message));
}

void MessageDialog::ShowReset(std::string title, std::string message) {
  HideContent();
  SetTexts(std::move(title), std::move(message));
  content_->SetActive(true);
  Open();
}

void MessageDialog::ShowResetFor(std::string title, std::string message,
                                 Engine::Ref<Engine::Transform> caller) {
  caller_ = std::move(caller);
  ShowReset(std::move(title), std::move(message));
}

void MessageDialog::ShowWithConfirm(std::string title, std::string message,
                                    std::function<void()> onConfirm) {
  HideContent();
  SetTexts(std::move(title), std::move(message));
  // Replaces any earlier callback. An empty function is accepted too: Confirm then raises
  // onResult(true) instead.
  onConfirm_ = std::move(onConfirm);
  content_->SetActive(true);
  Open();
}

void MessageDialog::ShowWithConfirmFor(std::string title, std::string message,
                                       std::function<void()> onConfirm,
                                       Engine::Ref<Engine::Transform> caller) {
  caller_ = std::move(caller);
  ShowWithConfirm(std::move(title), std::move(message), std::move(onConfirm));
}

void MessageDialog::SetMessage(std::string text) { message_->SetText(std::move(text)); }

void MessageDialog::HideContent() { content_->SetActive(false); }

void MessageDialog::Open() {
  // Shrunk before the object is activated, so the panel does not appear at full size ahead of the
  // pop-in.
  panel_->GetTransform()->SetLocalScale({kPopInStartScale, kPopInStartScale, kPopInStartScale});
  GetGameObject()->SetActive(true);
  RaiseAboveCaller();
  PopIn(panel_);
}

void MessageDialog::RaiseAboveCaller() { RaiseAboveCallerCanvas(*this, caller_); }

void MessageDialog::Close() {
  // A dismissed confirmation must never run later (a purchase the player turned down).
  onConfirm_ = nullptr;
  // Listeners run while the dialog is still active and already find HasConfirmAction() false.
  onClose_.Invoke();
  GetGameObject()->SetActive(false);
}

void MessageDialog::Confirm() {
  if (onConfirm_) {
    // Invoked first: a throwing callback leaves the dialog open with the callback kept.
    onConfirm_();
    onConfirm_ = nullptr;
  } else {
    onResult_.Invoke(true);
  }
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MessageDialog)
