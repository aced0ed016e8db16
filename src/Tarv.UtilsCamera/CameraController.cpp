/*
 * Turns pointer input into camera motion once a frame. Zoom input only moves a target factor,
 * while a drag moves the transform at once and records a velocity. The current zoom then eases
 * towards the target and the glide spends the velocity. The position is clamped last, because
 * panning, zooming and gliding can each push the view past the allowed area.
 */
#include "Tarv.UtilsCamera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "Tarv.UI/Maps/CameraDragState.h"
#include "Tarv.UI/Maps/MapStandins.h"
#include "Tarv.UtilsCamera/OrthoSizeFitter.h"
#include "engine/scene/Input.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"

namespace Tarv::UtilsCamera {
namespace {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

// Below this squared speed the glide has stopped (0.01 world units a second).
constexpr float kGlideStopSquared = 0.0001f;
// The zoom around a focus ends this close to its target.
constexpr float kFocusDoneDelta = 0.0005f;
constexpr float kMinScroll = 0.01f;

// The share of the way an exponential approach covers in one frame.
float ApproachShare(float rate, float deltaTime) {
  // The exponential makes the motion independent of the frame rate: two half-length frames cover
  // the same share as one full frame. At rate 14 and 1/60 s the share is 1 - exp(-0.233), about
  // 0.21.
  return std::clamp(1.0f - std::exp(-rate * deltaTime), 0.0f, 1.0f);
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

void CameraController::OnEnable() {
  // The map screens sit above this unit and frame the main camera through this focus. It asks
  // for the main camera's controller at each call, so it never holds a controller that went,
  // and a main camera without one answers false (the screen warns and tries again later).
  UI::MapCameraFocus::Current() = [](const Engine::Bounds& box, float margin) {
    const Engine::Ref<Engine::Camera> main = Engine::Camera::Main();
    if (!main) return false;
    const Engine::Ref<CameraController> controller = main->GetComponent<CameraController>();
    if (!controller || !controller->IsActiveAndEnabled()) return false;
    controller->FocusOnBounds(box, margin);
    return true;
  };
}

void CameraController::Initialise() {
  camera_ = GetComponent<Engine::Camera>();
  sizeFitter_ = GetComponent<OrthoSizeFitter>();
  RefreshBounds();
  // A fitter that has not run yet reports 0, so the camera's own size stands in until SyncBaseSize
  // picks up the fitted one.
  baseSize_ = sizeFitter_ && sizeFitter_->FittedSize() > 0.0f ? sizeFitter_->FittedSize()
              : camera_                                       ? camera_->OrthographicSize()
                                                              : baseSize_;
  currentZoom_ = targetZoom_ = 1.0f;
}

void CameraController::ApplyBaseSize() {
  if (!camera_) return;
  camera_->SetOrthographicSize(ClampSize(baseSize_));
  ClampPosition();
}

void CameraController::Tick() {
  if (!camera_) return;
  // An open panel drops the drag and the glide and holds the zoom where it is. The flag outlives
  // the panel, so a press still held when it closes cannot turn into a pan.
  if (Core::ShowHideRegistry::HasAny()) {
    ResetInput();
    blockedByPanel_ = true;
    return;
  }
  if (blockedByPanel_) {
    if (Engine::Input::GetMouseButton(0) || Engine::Input::TouchCount() > 0) return;
    blockedByPanel_ = false;
  }
  // Must come before UpdateZoom: the fitter writes its unzoomed size straight to the camera, and
  // the matching base size is needed to put the zoomed size back.
  SyncBaseSize();
  HandleZoomInput();
  HandlePanInput();
  UpdateZoom();
  ApplyInertia();
  ClampPosition();
}

void CameraController::HandleZoomInput() {
  if (Engine::Input::TouchCount() != 2) {
    const float scroll = Engine::Input::MouseScrollDelta().y;
    if (std::abs(scroll) < kMinScroll || IsPointerOverUi()) return;
    // A larger factor shows more of the world, hence the minus: a scroll of +1 takes the target
    // from 1 to 0.88, which zooms in.
    AddZoom(XY(Engine::Input::MousePosition()), -scroll * scrollZoomSpeed);
    return;
  }
  if (IsPointerOverUi()) return;
  const Engine::Touch a = Engine::Input::GetTouch(0);
  const Engine::Touch b = Engine::Input::GetTouch(1);
  // Taking off each finger's last movement gives the earlier distance. Fingers spreading from 200
  // to 250 pixels yield (200 - 250) * 0.004 = -0.2, a zoom in.
  const float previous =
      ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
  const float current = (a.position - b.position).Magnitude();
  AddZoom((a.position + b.position) * 0.5f, (previous - current) * pinchZoomSpeed);
}

void CameraController::AddZoom(Vector2 focus, float delta) {
  if (Mathf::Approximately(delta, 0.0f)) return;
  targetZoom_ = std::clamp(targetZoom_ + delta, minZoom, maxZoom);
  zoomFocus_ = focus;
  zoomAroundFocus_ = true;
}

void CameraController::HandlePanInput() {
  // A second finger ends the pan, and the finger left after a pinch does not resume it until a new
  // press is seen.
  if (Engine::Input::TouchCount() >= 2) {
    pointerDown_ = false;
    SetDragging(false);
    return;
  }
  const Vector3 mouse = Engine::Input::MousePosition();
  if (Engine::Input::GetMouseButtonDown(0)) {
    if (IsPointerOverUi()) return;
    pointerDown_ = true;
    pressPosition_ = mouse;
    grabPoint_ = ScreenToWorld(mouse);
    velocity_ = Vector3();
    return;
  }
  if (Engine::Input::GetMouseButtonUp(0)) {
    // The velocity stays: the glide starts.
    pointerDown_ = false;
    SetDragging(false);
    return;
  }
  if (!pointerDown_ || !Engine::Input::GetMouseButton(0)) return;
  if (IsPointerOverUi()) {
    ResetInput();
    return;
  }
  if (!dragging_) {
    if (Vector3::Distance(mouse, pressPosition_) < dragThreshold) return;
    SetDragging(true);
  }
  // Moving the camera by this difference puts the grabbed point back under the pointer: grabbed at
  // x = 3 with the pointer now over x = 5, the camera moves by -2. A pointer held still gives
  // zero, so the velocity drops to zero too and a release does not glide.
  const Vector3 move = grabPoint_ - ScreenToWorld(mouse);
  Engine::Ref<Engine::Transform> transform = GetTransform();
  transform->SetPosition(transform->Position() + Vector3(move.x, move.y, 0.0f));
  const float deltaTime = Engine::Time::DeltaTime();
  if (deltaTime > 0.0f) velocity_ = Vector3(move.x / deltaTime, move.y / deltaTime, 0.0f);
}

void CameraController::UpdateZoom() {
  const float size = ClampSize(currentZoom_ * baseSize_);
  // The second test catches a settled zoom whose camera size is out of date, as after a change of
  // base size or aspect.
  if (Mathf::Approximately(currentZoom_, targetZoom_) &&
      Mathf::Approximately(camera_->OrthographicSize(), size)) {
    return;
  }
  const float depth = std::abs(GetTransform()->Position().z);
  const Vector3 focus(zoomFocus_.x, zoomFocus_.y, depth);
  // The world point under the focus is read before and after the size change, and the camera
  // shifts by the difference, so that point stays put on the screen.
  const Vector3 before = zoomAroundFocus_ ? camera_->ScreenToWorldPoint(focus) : Vector3();
  currentZoom_ = currentZoom_ + (targetZoom_ - currentZoom_) *
                                    ApproachShare(zoomSharpness, Engine::Time::DeltaTime());
  camera_->SetOrthographicSize(ClampSize(currentZoom_ * baseSize_));
  if (!zoomAroundFocus_) return;
  const Vector3 after = camera_->ScreenToWorldPoint(focus);
  Engine::Ref<Engine::Transform> transform = GetTransform();
  transform->SetPosition(transform->Position() +
                         Vector3(before.x - after.x, before.y - after.y, 0.0f));
  if (std::abs(currentZoom_ - targetZoom_) < kFocusDoneDelta) zoomAroundFocus_ = false;
}

void CameraController::ApplyInertia() {
  if (!useInertia || dragging_ || velocity_.SqrMagnitude() < kGlideStopSquared) return;
  const float deltaTime = Engine::Time::DeltaTime();
  Engine::Ref<Engine::Transform> transform = GetTransform();
  transform->SetPosition(transform->Position() + velocity_ * deltaTime);
  velocity_ = velocity_ + (Vector3() - velocity_) * ApproachShare(inertiaDamping, deltaTime);
}

float CameraController::ClampSize(float size) const {
  const Vector3 extents = bounds_.Extents();
  const float aspect = camera_ ? camera_->Aspect() : 1.0f;
  // The largest half height whose view still fits the area on both axes. With extents 14 by 9.3 at
  // 16:9 it is min(9.3, 7.875) = 7.875, which for a base size of 5 cuts in before the zoom limit
  // of 5 * 1.6 = 8.
  const float fitSize = std::min(extents.y, extents.x / std::max(0.0001f, aspect));
  const float low = baseSize_ * minZoom;
  // In a small area the minimum zoom wins, which also keeps the limits in order for std::clamp.
  // The view may then exceed the area, and ClampPosition centres it.
  const float high = std::max(low, std::min(baseSize_ * maxZoom, fitSize));
  return std::clamp(size, low, high);
}

void CameraController::ClampPosition() {
  if (!camera_) return;
  const float halfHeight = camera_->OrthographicSize();
  const float halfWidth = camera_->Aspect() * halfHeight;
  const Vector3 centre = bounds_.Center();
  const Vector3 extents = bounds_.Extents();
  Engine::Ref<Engine::Transform> transform = GetTransform();
  const Vector3 position = transform->Position();
  auto clampAxis = [](float value, float middle, float extent, float half) {
    // The camera centre must stay half a view away from each edge: extent 14 with half width 8.9
    // leaves 5.1 either side of the middle.
    const float low = middle - extent + half;
    const float high = middle + extent - half;
    return low > high ? middle : std::clamp(value, low, high);
  };
  transform->SetPosition(Vector3(clampAxis(position.x, centre.x, extents.x, halfWidth),
                                 clampAxis(position.y, centre.y, extents.y, halfHeight),
                                 position.z));
}

void CameraController::FocusOnBounds(const Engine::Bounds& target, float margin) {
  RefreshBounds();
  const float aspect = camera_ ? camera_->Aspect() : 1.0f;
  // The zoom factor at which the box fits on both axes. Extents 12 by 4 at 16:9 need max(4, 6.75);
  // margin 1.1 and base size 5 make that 1.485.
  const float need = std::max(target.Extents().y, target.Extents().x / std::max(0.0001f, aspect)) *
                     margin / std::max(0.0001f, baseSize_);
  const float zoom =
      std::clamp(need, std::max(1.0f, minZoom), std::max(std::max(1.0f, minZoom), maxZoom));
  // Setting both factors skips the easing. The size is written before ClampPosition runs, since
  // the position limits depend on it.
  currentZoom_ = targetZoom_ = zoom;
  zoomAroundFocus_ = false;
  if (camera_) camera_->SetOrthographicSize(ClampSize(zoom * baseSize_));
  Engine::Ref<Engine::Transform> transform = GetTransform();
  transform->SetPosition(Vector3(target.Center().x, target.Center().y, transform->Position().z));
  velocity_ = Vector3();
  ClampPosition();
}

void CameraController::CenterOn(Vector2 point) {
  Engine::Ref<Engine::Transform> transform = GetTransform();
  transform->SetPosition(Vector3(point.x, point.y, transform->Position().z));
  velocity_ = Vector3();
  ClampPosition();
}

void CameraController::SyncBaseSize() {
  if (!sizeFitter_) return;
  const float fitted = sizeFitter_->FittedSize();
  if (fitted > 0.0f && !Mathf::Approximately(fitted, baseSize_)) baseSize_ = fitted;
}

// Changes to dragging_ go through here so that the shared drag state stays in step with it.
void CameraController::SetDragging(bool value) {
  dragging_ = value;
  UI::CameraDragState::Value = value ? 1 : 0;
}

void CameraController::CancelDrag() {
  pointerDown_ = false;
  SetDragging(false);
}

void CameraController::ResetInput() {
  CancelDrag();
  velocity_ = Vector3();
  // Stops a zoom that is still easing at its present factor.
  targetZoom_ = currentZoom_;
  zoomAroundFocus_ = false;
}

Vector3 CameraController::ScreenToWorld(Vector3 screenPoint) const {
  return camera_->ScreenToWorldPoint(
      Vector3(screenPoint.x, screenPoint.y, std::abs(GetTransform()->Position().z)));
}

bool CameraController::IsPointerOverUi() {
  Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
  if (!events) return false;
  if (events->IsPointerOverGameObject()) return true;
  for (const Engine::Touch& touch : Engine::Input::Touches()) {
    if (events->IsPointerOverGameObject(touch.fingerId)) return true;
  }
  return false;
}

// The area is kept as a copy, so a renderer that moves or grows counts only from the next call.
void CameraController::RefreshBounds() {
  if (boundsRenderer) {
    bounds_ = boundsRenderer->Bounds();
    return;
  }
  bounds_ = Engine::Bounds(Vector3(boundsCentre.x, boundsCentre.y, 0.0f),
                           Vector3(boundsWidth, boundsHeight, 0.0f));
}

}  // namespace Tarv::UtilsCamera

ENGINE_DEFINE_FIELDS(Tarv::UtilsCamera::CameraController)
