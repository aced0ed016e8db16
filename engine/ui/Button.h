#pragma once
// Engine::Button: a clickable UI element. Its click event is wired in data (the "onClick"
// field) and in code (OnClick().AddListener); a press invokes it only while the button is
// active, enabled and interactable.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Behaviour {
  ENGINE_COMPONENT(Button, Behaviour)
  ENGINE_FIELDS(interactable_, onClick_)

 public:
  // The type of the click event, distinct from other events of no argument.
  class ButtonClickedEvent : public UiEvent {};

  Button() = default;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  ButtonClickedEvent& OnClick() { return onClick_; }
  const ButtonClickedEvent& OnClick() const { return onClick_; }

  // What a click (or a submit) does: invokes the click event when the button is active and
  // enabled and interactable; nothing otherwise.
  void Press();

 private:
  bool interactable_ = true;
  ButtonClickedEvent onClick_;
};

}  // namespace Engine
