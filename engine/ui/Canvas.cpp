/*
 * Works out where a UI tree sits and how large it is, and reports to GraphicRegistry when graphics
 * may change canvas. The placement setters, OnEnable and OnTransformParentChanged lead to Drive,
 * which returns early unless this is an enabled root canvas outside world space. Drive compares a
 * snapshot of its inputs with the last one, computes a world pose and size from the screen or
 * camera, and writes them to the RectTransform as local values. The getters for mode, camera and
 * scale walk up to the root on each call, so nothing is copied down the tree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SortingLayer.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Below this a scale factor would make the rect unbounded.
constexpr float kSmallestScaleFactor = 1e-4f;

// A zero divisor gives 0 instead of infinity or NaN, so a parent flattened on one axis yields a
// local scale of 0 there.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideScale(Vector3 value, Vector3 by) {
  return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

// ---- Placement ----

RenderMode Canvas::RenderMode() const {
  const Ref<Canvas> root = RootCanvas();
  return root.Get() == this ? renderMode_ : root->renderMode_;
}

void Canvas::SetRenderMode(Engine::RenderMode mode) {
  SceneChanges::Mark();
  renderMode_ = mode;
  // On a nested or disabled canvas Drive changes nothing; the stored mode waits for a later drive,
  // such as the forced one in OnEnable.
  Drive(true);
}

Ref<Camera> Canvas::WorldCamera() const {
  const Ref<Canvas> root = RootCanvas();
  return root.Get() == this ? worldCamera_ : root->worldCamera_;
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  SceneChanges::Mark();
  worldCamera_ = std::move(camera);
  Drive(true);
}

float Canvas::ScaleFactor() const {
  const Ref<Canvas> root = RootCanvas();
  return root.Get() == this ? scaleFactor_ : root->scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
  SceneChanges::Mark();
  // Written as !(value > 0) so that NaN, which fails the comparison, is rejected too; infinity
  // passes it and needs the isfinite test.
  if (!(value > 0.0f) || !std::isfinite(value)) {
    throw ArgumentOutOfRangeError("Canvas::SetScaleFactor: " + std::to_string(value) + " on '" +
                                  Name() + "' is not a positive finite scale");
  }
  if (value == scaleFactor_) return;
  scaleFactor_ = value;
  // No force is needed: the scale factor is part of the drive key, so a changed value already
  // makes the key differ.
  Drive(false);
}

// ---- Sorting ----

std::int32_t Canvas::SortingLayerID() const { return SortingLayer::NameToID(sortingLayerName_); }

void Canvas::SetOverrideSorting(bool value) {
  SceneChanges::Mark();
  if (value == overrideSorting_) return;
  overrideSorting_ = value;
  // A canvas that is not active and enabled can skip this, because OnEnable reports the hierarchy
  // change itself.
  if (IsActiveAndEnabled()) GraphicRegistry::CanvasHierarchyChanged(*this);
}

void Canvas::SetSortingLayerID(std::int32_t id) {
  SceneChanges::Mark();
  std::string name = SortingLayer::IDToName(id);
  sortingLayerName_ = name.empty() ? std::string(SortingLayer::kDefaultName) : std::move(name);
}

// ---- The tree ----

Ref<Canvas> Canvas::ParentCanvas() const {
  // The search starts at the parent because FindCanvasOf also looks at the object it is given and
  // would find this canvas.
  const Ref<Transform> parent = GetTransform()->Parent();
  if (!parent) return nullptr;
  return FindCanvasOf(*parent->GetGameObject().Get());
}

bool Canvas::IsRootCanvas() const { return !ParentCanvas(); }

Ref<Canvas> Canvas::RootCanvas() const {
  Ref<Canvas> root(const_cast<Canvas*>(this));
  // Each step goes to the nearest enabled canvas above. With A over B over C, C steps to B, then
  // to A, where the walk ends; if B is disabled, C steps straight to A.
  for (Ref<Canvas> up = ParentCanvas(); up; up = up->ParentCanvas()) root = up;
  return root;
}

Ref<Canvas> Canvas::FindCanvasOf(const GameObject& object) {
  Ref<Canvas> found;
  object.VisitComponentsInParents(false, [&found](Component& component) {
    auto* canvas = dynamic_cast<Canvas*>(&component);
    // Returning true continues upwards and false stops. A disabled canvas is passed over, so its
    // graphics belong to the next enabled one above.
    if (canvas == nullptr || !canvas->Enabled()) return true;
    found = Ref<Canvas>(canvas);
    return false;
  });
  return found;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

// ---- Messages ----

void Canvas::Awake() {
  if (!GetTransform().As<RectTransform>()) GetGameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  CanvasUpdateRegistry::AddCanvas(*this);
  Drive(true);
  // The graphics below now belong to this canvas.
  GraphicRegistry::CanvasHierarchyChanged(*this);
}

void Canvas::OnDisable() {
  CanvasUpdateRegistry::RemoveCanvas(*this);
  driven_ = false;
  GraphicRegistry::CanvasHierarchyChanged(*this);
}

void Canvas::OnTransformParentChanged() {
  // Forced because the key holds nothing about the parent, although the local rotation, scale and
  // position are computed from it.
  Drive(true);
  GraphicRegistry::CanvasHierarchyChanged(*this);
}

// ---- Driving the root rect ----

Canvas::DriveKey Canvas::CurrentDriveKey() const {
  // Zero-filled, so without a live camera slots 4 to 17 stay 0 and compare equal between calls;
  // slot 4 marks that a camera was read. An input added to Drive needs a slot here too, or
  // unforced drives will not notice it changing.
  DriveKey key{};
  key[0] = static_cast<float>(renderMode_);
  key[1] = static_cast<float>(Screen::Width());
  key[2] = static_cast<float>(Screen::Height());
  key[3] = scaleFactor_;
  const Camera* camera =
      renderMode_ == Engine::RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
  if (camera != nullptr) {
    const Ref<Transform> transform = camera->GetTransform();
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const Rect pixels = camera->PixelRect();
    key[4] = 1.0f;
    key[5] = position.x;
    key[6] = position.y;
    key[7] = position.z;
    key[8] = rotation.x;
    key[9] = rotation.y;
    key[10] = rotation.z;
    key[11] = rotation.w;
    key[12] = camera->OrthographicSize();
    key[13] = camera->Aspect();
    key[14] = pixels.X();
    key[15] = pixels.Y();
    key[16] = pixels.Width();
    key[17] = pixels.Height();
  }
  return key;
}

bool Canvas::Drive(bool force) {
  if (!IsActiveAndEnabled() || renderMode_ == Engine::RenderMode::WorldSpace) return false;
  if (!IsRootCanvas()) return false;
  const Ref<RectTransform> rect = GetTransform().As<RectTransform>();
  if (!rect) return false;
  const DriveKey key = CurrentDriveKey();
  if (!force && driven_ && key == lastDrive_) return false;

  // The setter accepts tiny positive values: 0.00001 is stored as given but used as 0.0001 here.
  const float scale = std::max(scaleFactor_, kSmallestScaleFactor);
  const Camera* camera =
      renderMode_ == Engine::RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
  Vector2 size;
  Vector3 worldPosition;
  Quaternion worldRotation = Quaternion::Identity();
  Vector3 worldScale{scale, scale, scale};
  if (camera != nullptr) {
    const Rect pixels = camera->PixelRect();
    // Guards the divisions by size below. lastDrive_ is still untouched here, so the next unforced
    // call tries again.
    if (!(pixels.Width() > 0.0f) || !(pixels.Height() > 0.0f)) return false;
    size = pixels.Size() / scale;
    const Ref<Transform> view = camera->GetTransform();
    worldRotation = view->Rotation();
    worldPosition = view->Position() + worldRotation * (Vector3::Forward() * kPlaneDistance);
    // World units per canvas unit, so that the rect spans the view exactly.
    const float unitY = 2.0f * camera->OrthographicSize() / size.y;
    // With 800 by 600 pixels, scale factor 2, orthographic size 5 and aspect 4/3, the rect is 400
    // by 300; unitY is 10 / 300 and unitX is 13.33 / 400, both about 0.033.
    const float unitX = 2.0f * camera->OrthographicSize() * camera->Aspect() / size.x;
    worldScale = {unitX, unitY, unitY};
  } else {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // At 1920 by 1080 with scale factor 2 the rect is 960 by 540 units around (960, 540); scaled
    // by 2 it covers the whole screen.
    size = Vector2(width, height) / scale;
    worldPosition = {width * 0.5f, height * 0.5f, 0.0f};
  }
  lastDrive_ = key;
  driven_ = true;
  ++CanvasUpdateRegistry::MutableCounters().canvasDrives;

  // A root canvas may still sit under plain objects: its world values are what is driven.
  const Ref<Transform> parent = rect->Parent();
  rect->SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * worldRotation
                                : worldRotation);
  // For a wanted world scale of 1 under a parent whose lossy scale is 2, the local scale becomes
  // 0.5.
  rect->SetLocalScale(parent ? DivideScale(worldScale, parent->LossyScale()) : worldScale);
  const Vector3 local = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
  rect->Drive(Vector2::Zero(), Vector2::Zero(), {0.5f, 0.5f}, size, local);
  return true;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Canvas)
