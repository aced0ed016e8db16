/*
 * Turns pointer notifications into scale, highlight and sound feedback. ButtonPressFeedback writes
 * the scale directly, while PressScaleTween sends its changes through ScaleTo, where a run number
 * makes the newest change win over those still suspended. Both poll the selectable each frame for
 * their disabled-state objects. HoverScaleButton needs no selectable and returns to the scale it
 * had in Awake.
 */
#include "Tarv.UI/Kit/Widgets/ButtonPressFeedback.h"

#include <algorithm>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

void ButtonPressFeedback::Awake() {
  selectable_ = GetComponent<Engine::Selectable>();
  highlight_->SetActive(false);
}

void ButtonPressFeedback::OnEnable() { RefreshOverlay(); }
// Polling lets the overlay follow a change of interactability made elsewhere, without a
// notification.
void ButtonPressFeedback::Update() { RefreshOverlay(); }

void ButtonPressFeedback::RefreshOverlay() {
  if (overlay_) overlay_->SetActive(!selectable_->IsInteractable());
}

void ButtonPressFeedback::ApplyScale(float scale) {
  if (!selectable_ || !selectable_->IsInteractable()) return;
  // Only x carries the mirroring: 0.92 on a mirrored button gives (-0.92, 0.92, 0.92).
  GetTransform()->SetLocalScale(Engine::Vector3(mirrorX_ ? -scale : scale, scale, scale));
}

void ButtonPressFeedback::OnPointerDown(Engine::PointerEventData&) {
  if (selectable_) ApplyScale(pressedScale_);
}

void ButtonPressFeedback::OnPointerUp(Engine::PointerEventData&) {
  // The click may have deactivated the object, and a coroutine needs an active one.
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

Engine::Coroutine ButtonPressFeedback::ReleasePulse() {
  // Applied again because another pointer notification may have changed the scale since the press.
  ApplyScale(pressedScale_);
  co_yield Engine::WaitForSeconds(kReleasePulseSeconds);
  ApplyScale(normalScale_);
}

// ---- PressScaleTween

void PressScaleTween::Awake() { selectable_ = GetComponent<Engine::Selectable>(); }

void PressScaleTween::RefreshDisabled() {
  bool disabled = false;
  bool known = false;
  for (const Engine::Ref<Engine::GameObject>& object : disabledObjects_) {
    if (!object) continue;
    // The selectable is read once, and only when a live object is found, so a component with no
    // such objects doesn't need one.
    if (!known) {
      disabled = !selectable_->IsInteractable();
      known = true;
    }
    object->SetActive(disabled);
  }
}

void PressScaleTween::SetHoverObjects(bool active) {
  for (const Engine::Ref<Engine::GameObject>& object : hoverObjects_) {
    if (object) object->SetActive(active);
  }
}

// Meant for unmirrored targets only; a scale read back from the transform already carries the
// sign.
Engine::Vector3 PressScaleTween::MirrorX(Engine::Vector3 scale) const {
  if (mirrorX_) scale.x = -scale.x;
  return scale;
}

void PressScaleTween::ScaleTo(Engine::Vector3 target, float seconds) {
  // Counted before the branch, so that even a directly set scale ends an older suspended routine,
  // which would otherwise overwrite it.
  const std::uint64_t run = ++scaleRun_;
  if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
    GetTransform()->SetLocalScale(MirrorX(target));
    return;
  }
  StartCoroutine(ScaleRoutine(target, seconds, run));
}

Engine::Coroutine PressScaleTween::ScaleRoutine(Engine::Vector3 target, float seconds,
                                                std::uint64_t run) {
  scaling_ = true;
  // Starting from the current scale avoids a jump when one change interrupts another. Going from
  // 1.0 to 0.92 in 0.1 s, an elapsed 0.05 s gives t = 0.5 and a scale of 0.96.
  const Engine::Vector3 start = GetTransform()->LocalScale();
  const Engine::Vector3 end = MirrorX(target);
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    GetTransform()->SetLocalScale(Engine::Vector3(start.x + (end.x - start.x) * t,
                                                  start.y + (end.y - start.y) * t,
                                                  start.z + (end.z - start.z) * t));
    elapsed += Engine::Time::UnscaledDeltaTime();
    co_yield nullptr;
    if (run != scaleRun_) co_return;  // a newer change took over from the scale reached
  }
  // The loop stops short of t = 1, so the exact end is written here; with 0 seconds this is the
  // only write.
  GetTransform()->SetLocalScale(end);
  // An overtaken run returns above without clearing the flag, which then belongs to its successor.
  scaling_ = false;
}

Engine::Coroutine PressScaleTween::PressPulse() {
  ScaleTo(pressedScale_, kScaleSeconds);
  // The wait is shorter than kScaleSeconds, so the second ScaleTo can take over an unfinished
  // shrink and grow back from the scale reached.
  co_yield Engine::WaitForSeconds(ButtonPressFeedback::kReleasePulseSeconds);
  ScaleTo(normalScale_, kScaleSeconds);
}

void PressScaleTween::OnPointerClick(Engine::PointerEventData&) {
  if (selectable_ && GetGameObject()->ActiveInHierarchy()) StartCoroutine(PressPulse());
}

void PressScaleTween::OnPointerDown(Engine::PointerEventData&) {
  if (selectable_) ScaleTo(pressedScale_, kScaleSeconds);
}

void PressScaleTween::OnPointerEnter(Engine::PointerEventData&) {
  if (!selectable_) return;
  ScaleTo(hoverScale_, kScaleSeconds);
  SetHoverObjects(true);
}

void PressScaleTween::OnPointerExit(Engine::PointerEventData&) {
  if (!selectable_) return;
  ScaleTo(normalScale_, kScaleSeconds);
  SetHoverObjects(false);
}

// ---- ButtonClickSound

void ButtonClickSound::Awake() { selectable_ = GetComponent<Engine::Selectable>(); }

void ButtonClickSound::OnPointerClick(Engine::PointerEventData&) {
  if (selectable_ && !selectable_->IsInteractable()) return;
  // Without an audio player the click stays silent.
  if (const auto player = Core::AudioPlayer::TryGetInstance()) {
    player->PlayInterfaceSound(false, 1.0f, 1.0f, true);
  }
}

// ---- HoverScaleButton

void HoverScaleButton::Awake() { restingScale_ = GetTransform()->LocalScale(); }

void HoverScaleButton::OnPointerEnter(Engine::PointerEventData&) {
  // Repeated enters are ignored, and an exit counts only after an enter, so the two stay paired.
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

ENGINE_DEFINE_FIELDS(Tarv::UI::ButtonPressFeedback)
ENGINE_DEFINE_FIELDS(Tarv::UI::PressScaleTween)
ENGINE_DEFINE_FIELDS(Tarv::UI::HoverScaleButton)
