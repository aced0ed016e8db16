/*
 * Fills a text prompt, pops it in and routes the typed text to a single receiver. An action stored
 * by Show takes precedence over the onSubmit_ event, so one submit never reaches both. Submit and
 * Cancel each empty the stored action and deactivate the dialog.
 */
#include "Tarv.UI/Kit/Popups/InputDialog.h"

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::UI {

void InputDialog::Open() {
  // The starting scale is set before activation, so the panel is not seen at full size before
  // PopIn takes over.
  panel_->GetTransform()->SetLocalScale({kPopInStartScale, kPopInStartScale, kPopInStartScale});
  GetGameObject()->SetActive(true);
  PopIn(panel_);
}

void InputDialog::HideContent() {
  inputRow_->SetActive(false);
  inputField_->GetGameObject()->SetActive(false);
  labelText_->GetGameObject()->SetActive(false);
}

void InputDialog::Show(std::string title, std::string message, std::string label,
                       std::string initialText, std::function<void(std::string)> onSubmit) {
  HideContent();
  titleText_->SetText(std::move(title));
  messageText_->SetText(std::move(message));
  labelText_->SetText(std::move(label));
  inputField_->SetText(initialText);
  submitAction_ = std::move(onSubmit);
  inputRow_->SetActive(true);
  inputField_->GetGameObject()->SetActive(true);
  labelText_->GetGameObject()->SetActive(true);
  Open();
}

// Leaves the visibility of the input row, field and label as it is; HideContent is the separate
// call that hides them.
void InputDialog::ShowSimple(std::string title, std::string message) {
  titleText_->SetText(std::move(title));
  messageText_->SetText(std::move(message));
  inputField_->SetText(UiKitTexts::kInputDefault);
  labelText_->SetText(std::string(UiKitTexts::kInputDefault));
  Open();
}

void InputDialog::Submit() {
  // Blank input is still delivered: "  a b " arrives as "a b", and a field of spaces as an empty
  // string.
  std::string text = Engine::Utf8::Trim(inputField_->Text());
  if (submitAction_) {
    // Invoked first: a throwing action leaves the dialog open with the action kept.
    submitAction_(text);
    submitAction_ = nullptr;
  } else {
    onSubmit_.Invoke(text);
  }
  GetGameObject()->SetActive(false);
}

void InputDialog::Cancel() {
  // A cancelled prompt must not deliver to a later showing's submit.
  submitAction_ = nullptr;
  onCancel_.Invoke();
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::InputDialog)
