/*
 * Two components answer the pointer with scale changes and a highlight. ButtonPressFeedback
 * changes its scale only while its Selectable is interactable, and checks that state on every
 * update to switch the overlay. HoverScaleButton works without a Selectable: it keeps the scale
 * found in Awake, returns to it on exit and passes clicks to onClick_.
 */
#include "Tarv.UI/Widgets/ButtonPressFeedback.h"

#include "engine/scene/Transform.h"

namespace Tarv::UI {

void ButtonPressFeedback::Awake() {
  selectable_ = GetComponent<Engine::Selectable>();
  highlight_->SetActive(false);
}

void ButtonPressFeedback::OnEnable() { RefreshOverlay(); }
void ButtonPressFeedback::Update() { RefreshOverlay(); }

void ButtonPressFeedback::RefreshOverlay() {
  if (overlay_) overlay_->SetActive(!selectable_->IsInteractable());
}

void ButtonPressFeedback::ApplyScale(float scale) {
  if (!selectable_ || !selectable_->IsInteractable()) return;
  // Only x is negated, so a mirrored button stays mirrored: scale 0.9 gives (-0.9, 0.9, 0.9).
  GetTransform()->SetLocalScale(Engine::Vector3(mirrorX_ ? -scale : scale, scale, scale));
}

void ButtonPressFeedback::OnPointerDown(Engine::PointerEventData&) {
  if (selectable_) ApplyScale(pressedScale_);
}

void ButtonPressFeedback::OnPointerUp(Engine::PointerEventData&) {
  if (selectable_ && GetGameObject()->ActiveInHierarchy()) StartCoroutine(ReleasePulse());
}

void ButtonPressFeedback::OnPointerEnter(Engine::PointerEventData&) {
  if (!selectable_) return;
  ApplyScale(hoverScale_);
  highlight_->SetActive(true);
}

void ButtonPressFeedback::OnPointerExit(Engine::PointerEventData&) {
  if (!selectable_) return;
  ApplyScale(normalScale_);
  highlight_->SetActive(false);
}

// Holds the pressed scale for a moment after release, so that even a very quick tap can be seen.
Engine::Coroutine ButtonPressFeedback::ReleasePulse() {
  ApplyScale(pressedScale_);
  co_yield Engine::WaitForSeconds(kReleasePulseSeconds);
  ApplyScale(normalScale_);
}

void HoverScaleButton::Awake() { restingScale_ = GetTransform()->LocalScale(); }

void HoverScaleButton::OnPointerEnter(Engine::PointerEventData&) {
  // hovered_ pairs enter with exit; a repeated enter changes nothing.
  if (hovered_) return;
  hovered_ = true;
  if (highlight_) highlight_->SetActive(true);
  GetTransform()->SetLocalScale(hoverScale_);
}

void HoverScaleButton::OnPointerExit(Engine::PointerEventData&) {
  if (!hovered_) return;
  hovered_ = false;
  if (highlight_) highlight_->SetActive(false);
  GetTransform()->SetLocalScale(restingScale_);
}

void HoverScaleButton::OnPointerClick(Engine::PointerEventData&) { onClick_.Invoke(); }

}  // namespace Tarv::UI
