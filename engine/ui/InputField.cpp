/*
 * Keeps an edited string, its caret and its label in step. Selection or a click only marks an
 * activation as pending; OnUpdateSelected turns that into focus and then reads the keyboard while
 * focus lasts. Typed characters go through Validate and whole strings through Filtered, which
 * calls it per character, so both obey the same content rules. Text is stored as UTF-8, while
 * caret_ counts code points, so edits convert to UTF-32 and back. Listeners run in the middle of
 * an edit and may change the state it relies on.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Utf8.h"
#include "engine/scene/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

// ---- Text ----

char32_t InputField::Validate(const std::u32string& text, std::size_t at, char32_t c) const {
  // Returning 0 for "refused" is unambiguous, because U+0000 is itself a control character.
  if (IsControl(c)) return 0;
  if (contentType_ == InputFieldContentType::IntegerNumber) {
    // Nothing goes in front of a leading minus sign.
    if (at == 0 && !text.empty() && text.front() == U'-') return 0;
    if (c >= U'0' && c <= U'9') return c;
    if (c == U'-' && at == 0) return c;
    return 0;
  }
  return c;
}

// Each character is judged against what was kept so far, not against the raw input: as an integer,
// "a-1-2" drops the 'a', keeps the '-' now at position 0, refuses the second one and gives "-12".
std::string InputField::Filtered(std::string_view value) const {
  std::u32string kept;
  for (char32_t c : Utf8::ToCodePoints(value)) {
    if (const char32_t accepted = Validate(kept, kept.size(), c)) kept.push_back(accepted);
  }
  return Utf8::FromCodePoints(kept);
}

void InputField::SetTextInternal(std::string_view value, bool notify) {
  std::string next = Filtered(value);
  // Compared after filtering, so setting "12a" on an integer field holding "12" raises nothing.
  if (next == text_) return;
  text_ = std::move(next);
  caret_ = std::min(caret_, Utf8::ToCodePoints(text_).size());
  UpdateLabel();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
  auto* label = dynamic_cast<Engine::Text*>(textComponent_.Get());
  if (label == nullptr) return;
  std::string shown = DisplayText();
  if (label->GetText() != shown) label->SetText(std::move(shown));
}

std::string InputField::DisplayText() const {
  if (contentType_ != InputFieldContentType::Password) return text_;
  return std::string(Utf8::ToCodePoints(text_).size(), kMaskCharacter);
}

void InputField::SetContentType(InputFieldContentType value) {
  if (value == contentType_) return;
  contentType_ = value;
  // The text already there must fit the new type (and a password shows masked).
  SetTextInternal(text_, true);
  // Needed when filtering changes nothing: "abc" going from Standard to Password returns early
  // above, yet must now show "***".
  UpdateLabel();
}

// ---- Focus ----

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  activationPending_ = true;
  const Ref<EventSystem> system = EventSystem::Current();
  // OnSelect also arrives here while a selection is under way; the guard avoids starting another
  // inside it.
  if (system && !system->AlreadySelecting() &&
      system->CurrentSelectedGameObject() != GetGameObject()) {
    system->SetSelectedGameObject(GetGameObject());
  }
}

void InputField::DeactivateInputField() {
  activationPending_ = false;
  if (!focused_) return;
  // Cleared before the listeners run, so one that deselects or disables the field cannot raise the
  // event twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  // A click on a selected field whose edit ended (Return) starts a new one.
  if (eventData.Button() == InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
  if (activationPending_) {
    activationPending_ = false;
    // Checked again because the field may have changed since the request; one already focused
    // keeps its caret.
    if (IsActiveAndEnabled() && IsInteractable() && !focused_) {
      focused_ = true;
      caret_ = Utf8::ToCodePoints(text_).size();
    }
  }
  if (focused_) ProcessKeyboard();
}

// ---- Keyboard ----

void InputField::Replace(std::u32string text, std::size_t caret) {
  caret_ = caret;
  std::string next = Utf8::FromCodePoints(text);
  if (next == text_) return;
  text_ = std::move(next);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

void InputField::ProcessKeyboard() {
  // Tells, after each listener call, whether this object still exists; members must not be touched
  // once it is false.
  const Ref<InputField> self(this);
  std::u32string text = Utf8::ToCodePoints(text_);
  caret_ = std::min(caret_, text.size());
  if (!readOnly_) {
    for (char32_t c : Utf8::ToCodePoints(Input::InputString())) {
      const char32_t accepted = Validate(text, caret_, c);
      if (accepted == 0) continue;
      text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret_), accepted);
      Replace(text, caret_ + 1);
      // A listener may have changed or ended the edit.
      if (!self || !focused_) return;
      text = Utf8::ToCodePoints(text_);
      caret_ = std::min(caret_, text.size());
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
      // With "abc" and the caret at 2, index 1 goes, leaving "ac" and the caret at 1.
      text.erase(caret_ - 1, 1);
      Replace(text, caret_ - 1);
      if (!self || !focused_) return;
      text = Utf8::ToCodePoints(text_);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < text.size()) {
      text.erase(caret_, 1);
      Replace(text, caret_);
      if (!self || !focused_) return;
      text = Utf8::ToCodePoints(text_);
    }
  }
  caret_ = std::min(caret_, text.size());
  if (Input::GetKeyDown(KeyCode::LeftArrow) && caret_ > 0) --caret_;
  if (Input::GetKeyDown(KeyCode::RightArrow) && caret_ < text.size()) ++caret_;
  if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (Input::GetKeyDown(KeyCode::End)) caret_ = text.size();
  // Handled last, so characters typed in the same frame are part of the text onEndEdit receives.
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    DeactivateInputField();
  }
}

// ---- Messages ----

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  // Written directly, so no event is raised; the caret may lie past the end until ProcessKeyboard
  // clamps it.
  text_ = Filtered(text_);
  UpdateLabel();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::InputField)
