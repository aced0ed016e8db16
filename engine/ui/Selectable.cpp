/*
 * Derives one visual state from the interactable flag, the canvas groups and the pointer, and
 * tints the target graphic to match. Handlers and setters change a flag and then call
 * UpdateVisualState, which works out the state afresh. The tint starts from a remembered base
 * colour, so repeated updates do not darken the graphic step by step. LateUpdate catches state
 * changes that no handler reported.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// ---- Settings ----

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  // A selectable that may not be used gives the selection up (an input field ends its edit).
  if (!value) {
    const Ref<EventSystem> system = EventSystem::Current();
    if (system && system->CurrentSelectedGameObject() == GetGameObject()) {
      system->SetSelectedGameObject(nullptr);
    }
  }
  UpdateVisualState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectiveInteractable(*GetGameObject());
}

void Selectable::SetTransition(SelectableTransition value) {
  transition_ = value;
  UpdateVisualState();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  targetGraphic_ = std::move(graphic);
  UpdateVisualState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  UpdateVisualState();
}

// ---- State ----

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order is the priority: a disabled element never looks pressed, and a press still shows
  // after the pointer has slid off, until the button is released. Selection plays no part.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
  if (!IsAlive() || !IsActiveAndEnabled()) return;
  const SelectionState state = CurrentSelectionState();
  shownState_ = state;
  shown_ = true;
  Graphic* graphic = targetGraphic_.Get();
  if (transition_ != SelectableTransition::ColorTint || graphic == nullptr) {
    // Switching the transition off or losing the graphic must also undo a tint that is still
    // applied.
    RestoreGraphic();
    return;
  }
  // A new target, or a tinted graphic that is gone, starts over: the old graphic gets its colour
  // back before the new one's colour is taken as the base.
  if (tinted_.Identity() != targetGraphic_.Identity() || !tinted_) {
    RestoreGraphic();
    tinted_ = targetGraphic_;
    baseColor_ = graphic->Color();
  } else if (!(graphic->Color() == writtenColor_)) {
    // Code, data or an animation gave the graphic a colour of its own since the last tint.
    baseColor_ = graphic->Color();
  }
  Color tint = colors_.normalColor;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      break;
  }
  // Multiplies from the base colour, not the current one. A base red of 0.5 under the default
  // pressed colour (200/255) becomes about 0.39, and returns to 0.5 in the normal state.
  graphic->SetColor(baseColor_ * (tint * colors_.colorMultiplier));
  // Read back from the graphic, so that later comparisons use the colour as the graphic reports
  // it.
  writtenColor_ = graphic->Color();
}

void Selectable::RestoreGraphic() {
  Graphic* graphic = tinted_.Get();
  // A colour that differs from the last one written belongs to someone else and is left in place.
  if (graphic != nullptr && graphic->Color() == writtenColor_) graphic->SetColor(baseColor_);
  tinted_ = nullptr;
}

// ---- Handlers ----

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateVisualState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left) return;
  pointerDown_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left) return;
  pointerDown_ = false;
  UpdateVisualState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  UpdateVisualState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  UpdateVisualState();
}

// ---- Messages ----

void Selectable::Awake() {
  if (!targetGraphic_.IsAssigned()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  const Ref<EventSystem> system = EventSystem::Current();
  // The selection may have changed while this was disabled, so it is asked for again instead of
  // remembered.
  hasSelection_ = system && system->CurrentSelectedGameObject() == GetGameObject();
  pointerDown_ = false;
  UpdateVisualState();
}

void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
  shown_ = false;
  // Without this the graphic would keep its tint while disabled, and the next enable would take
  // the tinted colour as the base.
  RestoreGraphic();
}

void Selectable::LateUpdate() {
  // Canvas groups send nothing when they change: the state is checked once a frame.
  if (!shown_ || CurrentSelectionState() != shownState_) UpdateVisualState();
}

void Selectable::OnFieldsChanged() { UpdateVisualState(); }

void Selectable::OnTransformParentChanged() { UpdateVisualState(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Selectable)
