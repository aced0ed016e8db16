/*
 * Turns a left click into the click event; Press checks the state, so direct callers are covered
 * too.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left) return;
  Press();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Button)
