#pragma once
// Engine::InputField: a one-line text entry, a Selectable.
//   focus      a click selects and focuses it; so does ActivateInputField(). Either takes
//              effect at the next UiEvents phase (the caret then stands at the end). It is
//              focused only while selected: Return (or keypad Enter), a press elsewhere
//              (the selection moves), the field's deactivation or disabling, or its becoming
//              not interactable end the edit and raise onEndEdit(text).
//   typing     while focused, each frame's typed text (Input::InputString) is filtered by the
//              content type and inserted at the caret, one onValueChanged per character;
//              Backspace, Delete, Left, Right, Home and End edit and move the caret. A
//              read-only field takes the focus but changes nothing. Controls (line feeds,
//              tabs) are never inserted.
//   content    Standard (0) takes every character; IntegerNumber (2) digits, and a minus sign
//              only at the start; Password (7) takes every character and shows one '*' per
//              character. Other types of the engine's numbering are not built (they act as
//              Standard).
//   text       setting it filters it the same way and raises onValueChanged only when the
//              stored text changes; SetTextWithoutNotify raises nothing.
// The text component (a Text; any other graphic is left alone) shows DisplayText(), kept
// current whenever the text or the content type changes.
// Owned by: its GameObject. Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent1.h"

namespace Engine {

// What an input field accepts, with the engine's numbering.
enum class InputFieldContentType : std::int32_t { Standard = 0, IntegerNumber = 2, Password = 7 };

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
  ENGINE_COMPONENT(InputField, Selectable)
  ENGINE_FIELDS(textComponent_, text_, contentType_, readOnly_, onValueChanged_, onEndEdit_)

 public:
  class OnChangeEvent : public UiEvent1<std::string> {};
  class SubmitEvent : public UiEvent1<std::string> {};

  // The character a password shows for each of its characters.
  static constexpr char kMaskCharacter = '*';

  InputField() = default;

  // ---- Text ----
  const std::string& Text() const { return text_; }
  void SetText(std::string_view value) { SetTextInternal(value, true); }
  void SetTextWithoutNotify(std::string_view value) { SetTextInternal(value, false); }
  // What the text component shows: the text, or one mask character per character.
  std::string DisplayText() const;
  OnChangeEvent& OnValueChanged() { return onValueChanged_; }
  SubmitEvent& OnEndEdit() { return onEndEdit_; }

  // ---- Settings ----
  InputFieldContentType ContentType() const { return contentType_; }
  void SetContentType(InputFieldContentType value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  const Ref<Graphic>& TextComponent() const { return textComponent_; }
  void SetTextComponent(Ref<Graphic> graphic) {
    textComponent_ = std::move(graphic);
    UpdateLabel();
  }

  // ---- Focus ----
  bool IsFocused() const { return focused_; }
  // Selects the field now (in the current event system) and focuses it at the next
  // UiEvents phase; nothing while it is inactive, disabled or not interactable.
  void ActivateInputField();

  // ---- Handlers ----
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override;

 private:
  // Shows DisplayText() on the text component.
  void UpdateLabel();
  void SetTextInternal(std::string_view value, bool notify);
  // The character as the content type lets it in at position `at` of `text`, or 0.
  char32_t Validate(const std::u32string& text, std::size_t at, char32_t c) const;
  std::string Filtered(std::string_view value) const;
  // Ends the edit: unfocused, onEndEdit raised when it was focused.
  void DeactivateInputField();
  void ProcessKeyboard();
  void Replace(std::u32string text, std::size_t caret);

  Ref<Graphic> textComponent_;
  std::string text_;
  InputFieldContentType contentType_ = InputFieldContentType::Standard;
  bool readOnly_ = false;
  OnChangeEvent onValueChanged_;
  SubmitEvent onEndEdit_;

  bool focused_ = false;
  bool activationPending_ = false;
  std::size_t caret_ = 0;  // in code points
};

}  // namespace Engine
