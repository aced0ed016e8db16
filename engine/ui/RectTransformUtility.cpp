/*
 * Turns screen points into points on a rect's plane and measures rect trees in another transform's
 * space. The pointer queries form a chain: the containment test asks for the local point, which
 * asks for the world point, which intersects the plane with the ray from RayFor, and a miss passes
 * up as std::nullopt or false. Nothing is stored between calls; results follow the transforms as
 * they stand.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// How far in front of an overlay canvas a screen point's ray starts.
constexpr float kOverlayRayStart = 100.0f;

struct ScreenRay {
  Vector3 origin;
  Vector3 direction;
};

ScreenRay RayFor(Vector2 screenPoint, const Camera* camera) {
  if (camera == nullptr)
    return {{screenPoint.x, screenPoint.y, -kOverlayRayStart}, Vector3::Forward()};
  // An orthographic camera's rays start on its near plane and run along its view.
  const Vector3 origin =
      camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->NearClipPlane()});
  const Vector3 direction = camera->GetTransform()->Rotation() * Vector3::Forward();
  return {origin, direction};
}

}  // namespace

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
  const ScreenRay ray = RayFor(screenPoint, camera.Get());
  // The rect's position is one point of its plane and its back axis the normal. Facing and the
  // distance's numerator change sign together, so a rect is hit from behind as well. Overlay
  // example: for point (50, 60) and an unrotated rect at z = 0, facing is -1, the numerator -100,
  // the distance 100 and the hit (50, 60, 0).
  const Vector3 normal = rect.Rotation() * Vector3::Back();
  const Vector3 planePoint = rect.Position();
  const float facing = Vector3::Dot(ray.direction, normal);
  // A ray along the plane would divide by zero below.
  if (std::fabs(facing) < std::numeric_limits<float>::epsilon()) return std::nullopt;
  const float distance = Vector3::Dot(planePoint - ray.origin, normal) / facing;
  if (distance < 0.0f) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
  const std::optional<Vector3> world =
      ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  const Vector3 local = rect.InverseTransformPoint(*world);
  return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint,
                                                        const Ref<Camera>& camera) {
  const std::optional<Vector2> local =
      ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  // The local point and Rect() share the space whose origin is the pivot, so they compare
  // directly.
  return local && rect.Rect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root,
                                                                  const Transform& child) {
  const Ref<GameObject> object = child.GetGameObject();
  const std::vector<Ref<RectTransform>> rects = object->GetComponentsInChildren<RectTransform>();
  if (rects.empty()) return Bounds(Vector3::Zero(), Vector3::Zero());
  const Matrix4x4 toRoot = root.WorldToLocalMatrix();
  // Starts inverted, so that the first corner replaces both ends; the early return for no rects
  // keeps these extremes from reaching the result.
  Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
              std::numeric_limits<float>::max()};
  Vector3 max = -min;
  for (const Ref<RectTransform>& rect : rects) {
    for (const Vector3& corner : rect->GetWorldCorners()) {
      const Vector3 local = toRoot.MultiplyPoint3x4(corner);
      min = Vector3::Min(min, local);
      max = Vector3::Max(max, local);
    }
  }
  Bounds bounds;
  bounds.SetMinMax(min, max);
  return bounds;
}

}  // namespace Engine
