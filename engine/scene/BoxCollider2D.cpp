#include "engine/scene/BoxCollider2D.h"

#include "engine/scene/Math/Mathf.h"

namespace Engine {
namespace {

// Half the box's width and height in the placement's frame (scale applied).
Vector2 HalfExtents(Vector2 size, Vector2 scale) {
  return {Mathf::Abs(size.x * scale.x) * 0.5f, Mathf::Abs(size.y * scale.y) * 0.5f};
}

}  // namespace

bool BoxCollider2D::ShapeContains(const Placement& placement, Vector2 framePoint) const {
  const Vector2 d = framePoint - Vector2::Scale(Offset(), placement.scale);
  const Vector2 half = HalfExtents(size_, placement.scale);
  return Mathf::Abs(d.x) <= half.x && Mathf::Abs(d.y) <= half.y;
}

Engine::Bounds BoxCollider2D::ShapeBounds(const Placement& placement) const {
  const Vector2 center = Vector2::Scale(Offset(), placement.scale);
  const Vector2 half = HalfExtents(size_, placement.scale);
  Vector2 min = Vector2::PositiveInfinity();
  Vector2 max = Vector2::NegativeInfinity();
  for (const Vector2 corner : {Vector2(-half.x, -half.y), Vector2(-half.x, half.y),
                               Vector2(half.x, half.y), Vector2(half.x, -half.y)}) {
    const Vector2 world = placement.FromFrame(center + corner);
    min = Vector2::Min(min, world);
    max = Vector2::Max(max, world);
  }
  Engine::Bounds bounds;
  bounds.SetMinMax(Vector3(min.x, min.y, 0.0f), Vector3(max.x, max.y, 0.0f));
  return bounds;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::BoxCollider2D)
