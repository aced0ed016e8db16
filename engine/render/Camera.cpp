/*
 * Keeps the list of enabled cameras and does the view maths for each one. OnEnable and OnDisable
 * maintain the list, and Main and AllCameras read it, so enabling order decides which camera is
 * found first. PixelRect underlies the rest: it scales the viewport rect to the target's size, the
 * default aspect comes from it, and the projection from the aspect. World points pass through
 * camera and viewport space to reach screen pixels, and the reverse conversions undo those steps
 * in the opposite order. Nothing is cached, so each call sees the current transform, target and
 * rect.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Ref<Camera>>& EnabledCameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

ENGINE_STATIC_RESET("Engine::Camera", { EnabledCameras().clear(); })

float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

// ---- Finding cameras ----

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : EnabledCameras()) {
    // An entry can turn empty or inactive while still listed, so each one is tested before its tag
    // is read.
    if (camera && camera->IsActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) {
      return camera;
    }
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::AllCameras() {
  std::vector<Ref<Camera>> all;
  for (const Ref<Camera>& camera : EnabledCameras()) {
    // The result is a separate list, so a caller can go through it while cameras are enabled or
    // disabled.
    if (camera && camera->IsActiveAndEnabled()) all.push_back(camera);
  }
  return all;
}

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

void Camera::OnDisable() {
  auto& cameras = EnabledCameras();
  const Ref<Camera> self(this);
  cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                               [&self](const Ref<Camera>& camera) {
                                 // Entries that have become empty are swept out along with this
                                 // camera. The rest keep their order, which Main relies on.
                                 return !camera || camera.Identity() == self.Identity();
                               }),
                cameras.end());
}

// ---- What it sees, where it shows ----

void Camera::SetOrthographic(bool value) {
  SceneChanges::Mark();
  if (!value) {
    throw NotSupportedError("Camera::SetOrthographic: perspective cameras are not built ('" +
                            Name() + "')");
  }
}

float Camera::Aspect() const {
  // A set aspect wins even when it differs from the pixel rect's shape; the view is then stretched
  // to fit.
  if (aspect_) return *aspect_;
  const Engine::Rect pixels = PixelRect();
  return SafeDivide(pixels.Width(), pixels.Height());
}

namespace {

// The size of what the camera draws into: its live target texture, else the screen.
Vector2 TargetSize(const Ref<RenderTexture>& texture) {
  // A destroyed texture gives null here, so the maths falls back to the screen's size, although
  // Render draws nothing in that case.
  if (const RenderTexture* live = texture.Get()) {
    return {static_cast<float>(live->Width()), static_cast<float>(live->Height())};
  }
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

}  // namespace

Engine::Rect Camera::PixelRect() const {
  const Vector2 size = TargetSize(targetTexture_);
  const float width = size.x;
  const float height = size.y;
  const float xMin = Mathf::Clamp01(rect_.XMin());
  const float yMin = Mathf::Clamp01(rect_.YMin());
  const float xMax = Mathf::Clamp01(rect_.XMax());
  const float yMax = Mathf::Clamp01(rect_.YMax());
  // The max keeps an inverted rect at zero size instead of a negative one. On an 800 pixel wide
  // target, a rect from -0.25 to 0.75 is clipped to 0..0.75 and covers pixels 0 to 600.
  return Engine::Rect::MinMaxRect(xMin * width, yMin * height, std::max(xMin, xMax) * width,
                                  std::max(yMin, yMax) * height);
}

void Camera::SetPixelRect(Engine::Rect pixels) {
  SceneChanges::Mark();
  const Vector2 size = TargetSize(targetTexture_);
  const float width = size.x;
  const float height = size.y;
  // Fractions are stored, not pixels: 400 pixels set on an 800 wide target become 0.5, and later
  // cover 960 on a 1920 wide one. Set the target texture first. Clipping waits until PixelRect
  // reads the rect.
  rect_ = Engine::Rect(SafeDivide(pixels.X(), width), SafeDivide(pixels.Y(), height),
                       SafeDivide(pixels.Width(), width), SafeDivide(pixels.Height(), height));
}

// ---- Matrices ----

Matrix4x4 Camera::ProjectionMatrix() const {
  const float halfHeight = orthographicSize_;
  const float halfWidth = orthographicSize_ * Aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane_,
                          farClipPlane_);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
  const Ref<Engine::Transform> transform = GetTransform();
  // The object looks along +z but camera space looks down -z, hence the -1: a point 10 units ahead
  // gets z = -10.
  return Matrix4x4::TRS(transform->Position(), transform->Rotation(), {1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::WorldToCameraMatrix() const { return CameraToWorldMatrix().Inverse(); }

// ---- Conversions ----

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  const Vector3 inCamera = WorldToCameraMatrix().MultiplyPoint3x4(position);
  const Vector3 clip = ProjectionMatrix().MultiplyPoint(inCamera);
  // Clip -1..1 becomes 0..1, so the centre is 0.5. The z comes from camera space, not clip space,
  // to stay in world units; it is negative behind the camera.
  return {(clip.x + 1.0f) * 0.5f, (clip.y + 1.0f) * 0.5f, -inCamera.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
  // The inverse of the orthographic projection, without inverting the matrix.
  const float halfHeight = orthographicSize_;
  const float halfWidth = orthographicSize_ * Aspect();
  // With size 5 and aspect 2, viewport x 0.75 gives 0.5 * 10 = 5 units right of the centre.
  const Vector3 inCamera{(position.x * 2.0f - 1.0f) * halfWidth,
                         (position.y * 2.0f - 1.0f) * halfHeight, -position.z};
  return CameraToWorldMatrix().MultiplyPoint3x4(inCamera);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
  const Engine::Rect pixels = PixelRect();
  // For a rect starting at pixel 100 and 400 wide, screen x 300 gives 0.5. An empty rect gives 0
  // instead of dividing by zero.
  return {SafeDivide(position.x - pixels.X(), pixels.Width()),
          SafeDivide(position.y - pixels.Y(), pixels.Height()), position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
  const Engine::Rect pixels = PixelRect();
  return {pixels.X() + position.x * pixels.Width(), pixels.Y() + position.y * pixels.Height(),
          position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Camera)
