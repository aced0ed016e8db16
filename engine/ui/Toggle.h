#pragma once
// Engine::Toggle: an on/off switch, a Selectable. A left click flips isOn (while it is active,
// enabled and interactable) and raises onValueChanged with the new value; setting isOn in
// code raises it too when the value changes, SetIsOnWithoutNotify does not. The graphic (the
// check mark) shows while on: its canvas renderer's alpha is 1 while on and 0 while off, at
// once. Toggle groups are not built.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent1.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle, Selectable)
  ENGINE_FIELDS(graphic_, isOn_, onValueChanged_)

 public:
  class ToggleEvent : public UiEvent1<bool> {};

  Toggle() = default;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // The graphic shown while on (may be unset).
  const Ref<Engine::Graphic>& Graphic() const { return graphic_; }
  void SetGraphic(Ref<Engine::Graphic> graphic);
  ToggleEvent& OnValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnFieldsChanged() override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();

  Ref<Engine::Graphic> graphic_;
  bool isOn_ = true;
  ToggleEvent onValueChanged_;
};

}  // namespace Engine
