/*
 * Polls focus and keyboard once a frame and turns each change of focus into one lift and one
 * scroll. Attach fixes the panel, its canvas and the rest position; without them Update does
 * nothing. For a newly focused field, LiftFor measures the needed lift and starts a tween, then
 * ScrollFieldIntoView shifts the scroll content. When focus or keyboard has been gone long enough,
 * ReturnToRest tweens back, while disabling snaps back at once. Targets are always built from
 * restPosition_, so successive lifts do not add up.
 */
#include "Tarv.UI/Start/Registration/KeyboardAwarePanel.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

void KeyboardAwarePanel::Attach(Engine::Ref<Engine::ScrollRect> scrollView,
                                std::vector<Engine::Ref<Engine::InputField>> fields) {
  scrollView_ = std::move(scrollView);
  fields_ = std::move(fields);
  canvas_ = {};
  panel_ = FindPanelRect(fields_);
  if (!panel_) return;
  canvas_ = panel_->GetComponentInParent<Engine::Canvas>();
  // Read only here, so Attach has to run while the panel stands at its rest place.
  restPosition_ = panel_->AnchoredPosition();
}

Engine::Ref<Engine::RectTransform> KeyboardAwarePanel::FindPanelRect(
    const std::vector<Engine::Ref<Engine::InputField>>& fields) {
  for (const Engine::Ref<Engine::InputField>& field : fields) {
    if (!field) continue;
    Engine::Ref<Engine::Canvas> canvas = field->GetComponentInParent<Engine::Canvas>();
    if (!canvas) continue;
    Engine::Ref<Engine::Canvas> rootCanvas = canvas->RootCanvas();
    if (!rootCanvas) continue;
    Engine::Ref<Engine::Transform> root = rootCanvas->GetTransform();
    // Climbs until the parent is the root canvas or there is none. For root > panel > form > field
    // it stops at the panel; a field directly under the root is its own result.
    Engine::Ref<Engine::Transform> at = field->GetTransform();
    while (at->Parent() && at->Parent() != root) at = at->Parent();
    if (at->Parent() == root) return at.As<Engine::RectTransform>();
  }
  return {};
}

bool KeyboardAwarePanel::IsKeyboardShown() {
  return Engine::TouchScreenKeyboard::IsSupported() && Engine::TouchScreenKeyboard::Visible();
}

// Screen pixels counted from the lower edge: a screen 2000 pixels high gives 1100.
float KeyboardAwarePanel::KeyboardTopEstimate() {
  return static_cast<float>(Engine::Screen::Height()) * kKeyboardShare;
}

Engine::Ref<Engine::Camera> KeyboardAwarePanel::CanvasCamera() const {
  // Overlay canvases have no camera in their screen mapping, so an empty one is passed on for
  // them.
  if (!canvas_ || canvas_->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return {};
  return canvas_->WorldCamera();
}

void KeyboardAwarePanel::Update() {
  if (fields_.empty() || !panel_ || !canvas_) return;
  Engine::Ref<Engine::InputField> focused;
  for (const Engine::Ref<Engine::InputField>& field : fields_) {
    if (field && field->IsFocused()) {
      focused = field;
      break;
    }
  }
  if (focused && IsKeyboardShown()) {
    // Cancels a running countdown, so a keyboard that vanishes for less than the delay while the
    // player changes fields does not drop the panel.
    hiddenSince_ = -1.0f;
    lifted_ = true;
    // Acting only on a change leaves the player free to scroll by hand while the same field keeps
    // the focus.
    if (focused != lastFocused_) {
      lastFocused_ = focused;
      LiftFor(focused);
      ScrollFieldIntoView(focused);
    }
    return;
  }
  if (!lifted_) return;
  const float now = Engine::Time::UnscaledTime();
  // A negative value means that no countdown runs. The first frame without keyboard or focus
  // stores the time: gone at 10.0, the panel returns on the first frame at 10.2 or later.
  if (hiddenSince_ < 0.0f) hiddenSince_ = now;
  if (now - hiddenSince_ >= kReturnDelaySeconds) ReturnToRest();
}

void KeyboardAwarePanel::LiftFor(const Engine::Ref<Engine::InputField>& field) {
  if (!panel_) return;
  const Engine::Vector2 current = panel_->AnchoredPosition();
  moveTween_.Kill();
  // The lift is always measured with the panel at rest, wherever its last move left it.
  panel_->SetAnchoredPosition(restPosition_);
  const float lift = ComputeLift(field);
  // Puts the panel back where it was seen, so that the tween starts there and the measuring causes
  // no jump.
  panel_->SetAnchoredPosition(current);
  MoveTo({restPosition_.x, restPosition_.y + lift});
}

void KeyboardAwarePanel::ReturnToRest() {
  lifted_ = false;
  hiddenSince_ = -1.0f;
  // Forgotten so that focusing the same field again counts as a change and lifts the panel anew.
  lastFocused_ = {};
  if (!panel_) return;
  moveTween_.Kill();
  MoveTo(restPosition_);
}

void KeyboardAwarePanel::MoveTo(Engine::Vector2 target) {
  moveTween_ = Engine::UiTweens::AnchoredPositionTo(panel_, target, kMoveSeconds);
  moveTween_.SetUnscaledTime(true);
}

float KeyboardAwarePanel::ComputeLift(const Engine::Ref<Engine::InputField>& field) {
  if (!field) return 0.0f;
  Engine::Ref<Engine::RectTransform> rect = field->GetGameObject()->GetComponent<Engine::RectTransform>();
  if (!rect) return 0.0f;
  const Engine::Ref<Engine::Camera> camera = CanvasCamera();
  corners_ = rect->GetWorldCorners();
  const Engine::Vector2 bottom = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners_[0]);
  // With the keyboard top at 1100, a lower edge at 500 needs 1100 + 12 - 500 = 612 pixels; from
  // 1112 upwards nothing is needed.
  const float need = std::max(0.0f, KeyboardTopEstimate() + kClearancePixels - bottom.y);
  if (need <= 0.0f) return 0.0f;
  Engine::Ref<Engine::RectTransform> parent =
      panel_ ? panel_->GetTransform()->Parent().As<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
  if (!parent) return 0.0f;
  // Maps two screen points that lie the needed distance apart and takes their difference. The
  // parent's origin cancels out and its scale is accounted for: 612 pixels at a scale of 2 become
  // 306 units.
  auto from = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {0.0f, 0.0f}, camera);
  auto to = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {0.0f, need}, camera);
  if (!from || !to) return 0.0f;
  return to->y - from->y;
}

void KeyboardAwarePanel::ScrollFieldIntoView(const Engine::Ref<Engine::InputField>& field) {
  if (!scrollView_ || !field) return;
  const Engine::Ref<Engine::RectTransform>& viewport = scrollView_->Viewport();
  const Engine::Ref<Engine::RectTransform>& content = scrollView_->Content();
  if (!viewport || !content) return;
  // The bounds below are only right once pending layout is done. A running scroll tween or
  // leftover momentum would overwrite the new position, so both are stopped too.
  Engine::Canvas::ForceUpdateCanvases();
  Engine::Tweens::Kill(scrollView_);
  scrollView_->StopMovement();
  const Engine::Bounds f =
      Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(*viewport, *field->GetTransform());
  const Engine::Bounds c = Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(*viewport, *content);
  const Engine::Rect v = viewport->Rect();
  float dy = 0.0f;
  // Viewport bottom -300, field bottom -380 and content bottom -350 give min(80, 50) = 50: the
  // content rises only until its own end meets the viewport's.
  if (f.Min().y < v.YMin()) {
    dy = std::min(v.YMin() - f.Min().y, std::max(0.0f, v.YMin() - c.Min().y));
  } else if (f.Max().y > v.YMax()) {
    dy = -std::min(f.Max().y - v.YMax(), std::max(0.0f, c.Max().y - v.YMax()));
  }
  const Engine::Vector2 position = content->AnchoredPosition();
  content->SetAnchoredPosition({position.x, position.y + dy});
}

void KeyboardAwarePanel::OnDisable() {
  moveTween_.Kill();
  lifted_ = false;
  hiddenSince_ = -1.0f;
  lastFocused_ = {};
  // Set directly, not by a tween, so that the panel is already at rest when it is enabled again.
  if (panel_) panel_->SetAnchoredPosition(restPosition_);
}

}  // namespace Tarv::UI
