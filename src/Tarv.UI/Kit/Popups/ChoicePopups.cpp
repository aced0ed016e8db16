/*
 * Both popups store the callback handed to Show and differ in what unlocks their confirm button.
 * ChoicePopup follows one selected tab and enables the button once a tab is chosen. Its stored
 * callback also marks an answer as pending and keeps OnClosed from deactivating the popup, so
 * Confirm and Cancel empty it before they hide the window. TypedConfirmPopup tests the text again
 * at each change and shows or hides the button to match.
 */
#include "Tarv.UI/Kit/Popups/ChoicePopups.h"

#include <algorithm>

#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::UI {

void ChoicePopup::Start() {
  HookPopupClose();
  confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ChoicePopup::Confirm));
  confirmButton_->SetInteractable(false);
  if (cancelButton_) {
    cancelButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ChoicePopup::Cancel));
  }
  // The shorter list sets the limit: with 4 tabs and 5 choices the fifth choice is not offered,
  // and a surplus tab gets neither text nor handler.
  const std::size_t count = std::min(tabs_.size(), UiKitTexts::kChoices.size());
  for (std::size_t i = 0; i < count; ++i) {
    tabs_[i]->Init(std::string(UiKitTexts::kChoices[i]));
    Engine::Ref<ChoicePopup> self(this);
    tabs_[i]->OnClick().Add([self](Engine::Ref<TabButton> tab) {
      if (self) self->Select(std::move(tab));
    });
  }
}

void ChoicePopup::Show(std::function<void(std::string)> onConfirm) {
  onConfirm_ = std::move(onConfirm);
  selected_ = nullptr;
  for (const Engine::Ref<TabButton>& tab : tabs_) {
    if (tab && !tab->Selected()) tab->SetHover(false);
  }
  confirmButton_->SetInteractable(false);
  GetGameObject()->SetActive(true);
  popup_->Show();
}

void ChoicePopup::Select(Engine::Ref<TabButton> tab) {
  if (!tab || (selected_ && selected_.Get() == tab.Get())) return;
  if (selected_) selected_->SetHover(false);
  selected_ = tab;
  selected_->SetHover(true);
  confirmButton_->SetInteractable(true);
}

void ChoicePopup::Confirm() {
  if (!selected_) return;
  // OnClosed refuses to deactivate the popup while onConfirm_ is set, so the callback moves to a
  // local before Hide. It runs last, so a callback that calls Show again does not have its new
  // state cleared here.
  std::function<void(std::string)> callback = std::move(onConfirm_);
  onConfirm_ = nullptr;
  const std::string choice = selected_->Payload();
  selected_ = nullptr;
  popup_->Hide();
  if (callback) callback(choice);
}

void ChoicePopup::Cancel() {
  onConfirm_ = nullptr;
  selected_ = nullptr;
  popup_->Hide();
}

void ChoicePopup::OnClosed() {
  // The window's own close button while an answer is pending leaves the popup up.
  if (onConfirm_) return;
  GetGameObject()->SetActive(false);
  selected_ = nullptr;
}

void TypedConfirmPopup::Awake() {
  confirmButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &TypedConfirmPopup::Confirm));
  cancelButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TypedConfirmPopup::Cancel));
  Engine::Ref<TypedConfirmPopup> self(this);
  input_->OnValueChanged().AddListener(
      Engine::UiEvent1<std::string>::Listener([self](std::string text) {
        if (self) self->OnTextChanged(std::move(text));
      }));
  // Hosted as its siblings are: hiding the window (Confirm, Cancel, its close button) hides the
  // whole popup, whose full-screen backdrop would otherwise stay up and catch every click.
  window_ = PopupWindow::HostWindow(*this);
}

void TypedConfirmPopup::Show(std::function<void()> callback) {
  input_->SetText(UiKitTexts::kConfirmDefaultInput);
  GetGameObject()->SetActive(true);
  // The window is shown only after its popup is active, since it cannot appear under an inactive
  // object.
  window_->Show();
  confirmButton_->GetGameObject()->SetActive(false);
  callback_ = std::move(callback);
}

void TypedConfirmPopup::OnTextChanged(std::string text) {
  // Case is ignored but white space is not, as nothing trims the text: the keyword followed by a
  // space keeps the button hidden. The keyword constant must itself be upper case to match.
  confirmButton_->GetGameObject()->SetActive(Engine::Utf8::ToUpperInvariant(text) ==
                                             UiKitTexts::kConfirmKeyword);
}

void TypedConfirmPopup::Confirm() {
  // The callback runs while the window is still up, so one that throws leaves the popup open.
  if (callback_) callback_();
  window_->Hide();
}

void TypedConfirmPopup::Cancel() { window_->Hide(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ChoicePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::TypedConfirmPopup)
