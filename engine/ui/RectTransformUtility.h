#pragma once
// Engine::RectTransformUtility: conversions between screen points and rects. Screen points
// are pixels from the screen's bottom-left. The camera is the one the rect's canvas is seen
// through: empty for an overlay canvas, whose world space is screen pixels (a screen point
// is then a ray along +z from z = -100, and WorldToScreenPoint answers a point's x, y).
// Owned by: nothing (static functions). Thread: main thread only.

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

class RectTransform;
class Transform;

class RectTransformUtility {
 public:
  RectTransformUtility() = delete;

  // Where the screen point's ray meets the rect's plane, in world space; std::nullopt when
  // the ray runs parallel to the plane or the plane lies behind the ray's start.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                   Vector2 screenPoint,
                                                                   const Ref<Camera>& camera);
  // The same point in the rect's local space (x, y), or std::nullopt as above.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                   Vector2 screenPoint,
                                                                   const Ref<Camera>& camera);
  // Whether the screen point's ray meets the rect's plane inside the rect.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Ref<Camera>& camera);
  // A world point on the screen; without a camera its x, y.
  static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);
  // The box, in root's local space, around the world corners of child's rect and of every
  // active rect below it; an empty box at the origin when there is none.
  static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
  static Bounds CalculateRelativeRectTransformBounds(const Transform& transform) {
    return CalculateRelativeRectTransformBounds(transform, transform);
  }
};

}  // namespace Engine
