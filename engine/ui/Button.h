#pragma once
// Engine::Button: a clickable UI element, a Selectable. Its click event is wired in data (the
// "onClick" field) and in code (OnClick().AddListener); a left click on it (the event
// system's click: released over the object it was pressed on, not taken over by a drag)
// calls Press(), which invokes the click event only while the button is active, enabled and
// interactable (its own flag and every canvas group above it).
// Owned by: its GameObject. Thread: main thread only.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button, Selectable)
  ENGINE_FIELDS(onClick_)

 public:
  // The type of the click event, distinct from other events of no argument.
  class ButtonClickedEvent : public UiEvent {};

  Button() = default;

  ButtonClickedEvent& OnClick() { return onClick_; }
  const ButtonClickedEvent& OnClick() const { return onClick_; }

  // What a click (or a submit) does: invokes the click event when the button is active and
  // enabled and interactable; nothing otherwise.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  ButtonClickedEvent onClick_;
};

}  // namespace Engine
