#include "engine/scene/CircleCollider2D.h"

#include "engine/scene/Math/Mathf.h"

namespace Engine {

float CircleCollider2D::ScaledRadius(const Placement& placement) const {
  const float scale = Mathf::Max(Mathf::Abs(placement.scale.x), Mathf::Abs(placement.scale.y));
  return Mathf::Max(radius_, 0.0f) * scale;
}

bool CircleCollider2D::ShapeContains(const Placement& placement, Vector2 framePoint) const {
  const Vector2 d = framePoint - Vector2::Scale(Offset(), placement.scale);
  const float radius = ScaledRadius(placement);
  return d.SqrMagnitude() <= radius * radius;
}

Engine::Bounds CircleCollider2D::ShapeBounds(const Placement& placement) const {
  const Vector2 center = placement.FromFrame(Vector2::Scale(Offset(), placement.scale));
  const float radius = ScaledRadius(placement);
  return Engine::Bounds(Vector3(center.x, center.y, 0.0f),
                        Vector3(radius * 2.0f, radius * 2.0f, 0.0f));
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::CircleCollider2D)
