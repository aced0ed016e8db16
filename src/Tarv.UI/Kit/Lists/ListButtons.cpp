/*
 * Gives list screens buttons that report clicks and change looks but decide nothing themselves. A
 * tab or key button passes its key to the clicked callback, and the owner answers by calling
 * setters such as SetSelected or SetLocked. Unset callbacks are skipped.
 */
#include "Tarv.UI/Kit/Lists/ListButtons.h"

#include <utility>

#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

using ListSteps::SetActive;
using ListSteps::SetTextOf;

// ---- SelectableTab

void SelectableTab::ShowLooks(bool selectedLook) {
  SetActive(normalLook_, !selectedLook);
  SetActive(selectedLook_, selectedLook);
}

void SelectableTab::SetSelected(bool selected) {
  selected_ = selected;
  ShowLooks(selected);
}

void SelectableTab::OnClick() {
  if (clicked) clicked(key_);
}

// Borrows the selected look without changing selected_, so Unhighlight can tell whether to take it
// back.
void SelectableTab::Highlight() {
  if (!selected_) ShowLooks(true);
}

void SelectableTab::Unhighlight() {
  if (!selected_) ShowLooks(false);
}

// ---- KeyLabelButton

std::string KeyLabelButton::LabelFor(std::string_view key) {
  // For example, "gold" becomes "Gold", while "3d" and an empty key stay as they are.
  std::string label(key);
  // Invariant simple case mapping: only the ASCII letters change.
  if (!label.empty() && label[0] >= 'a' && label[0] <= 'z') {
    label[0] = static_cast<char>(label[0] - 'a' + 'A');
  }
  return label;
}

Engine::Ref<Engine::Button> KeyLabelButton::OwnButton() const {
  return GetComponent<Engine::Button>();
}

void KeyLabelButton::OnEnable() {
  // Remembered so that OnDisable removes the listener from the very button that received it.
  listened_ = OwnButton();
  if (listened_) listened_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &KeyLabelButton::OnClick));
}

void KeyLabelButton::OnDisable() {
  if (listened_) {
    listened_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &KeyLabelButton::OnClick));
  }
  listened_ = {};
}

void KeyLabelButton::OnClick() {
  if (clicked) clicked(key_);
}

void KeyLabelButton::SetLabel(std::string key) {
  // The key is stored even when the label stays unchanged, so clicks report the new key.
  key_ = std::move(key);
  // Owners always pass a key; an empty one leaves the label as it was.
  if (!label_ || key_.empty()) return;
  label_->SetText(LabelFor(key_));
  FitLabel();
}

void KeyLabelButton::FitLabel() {
  if (!label_) return;
  // The current size becomes the upper limit only while auto sizing is off. Afterwards FontSize
  // may be an already shrunken value, and reading it again would lower the limit with every label.
  if (!label_->EnableAutoSizing()) label_->SetFontSizeMax(label_->FontSize());
  label_->SetFontSizeMin(kMinimumFontSize);
  label_->SetEnableAutoSizing(true);
  label_->SetMargin(LabelMargin());
}

void KeyLabelButton::SetLocked(bool locked) {
  SetActive(lockMark_, locked);
  // Looked up afresh because listened_ is empty while the component is disabled.
  if (Engine::Ref<Engine::Button> button = OwnButton()) button->SetInteractable(!locked);
}

// ---- LabeledButton

void LabeledButton::SetFirst(std::string_view text) { SetTextOf(firstText_, text); }
void LabeledButton::SetSecond(std::string_view text) { SetTextOf(secondText_, text); }
void LabeledButton::SetThird(std::string_view text) { SetTextOf(thirdText_, text); }

void LabeledButton::SetOnClick(std::function<void()> action) {
  if (!button_) return;
  // Earlier listeners go first, so a reused button does not also run the action of its previous
  // use.
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

// ---- TextPairButton

void TextPairButton::SetFirst(std::string_view text) { SetTextOf(firstText_, text); }
void TextPairButton::SetSecond(std::string_view text) { SetTextOf(secondText_, text); }

void TextPairButton::AddClickListener(std::function<void()> action) {
  // Adds to the listeners already there, unlike LabeledButton::SetOnClick; calling it twice runs
  // both actions on a click.
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SelectableTab)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyLabelButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::LabeledButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::TextPairButton)
