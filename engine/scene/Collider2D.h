#pragma once
// Engine::Collider2D: the base of the flat shapes that mouse picking finds under a point
// (BoxCollider2D, CircleCollider2D). A shape lies in the object's xy plane, moved by its
// offset and taken through the object's transform the way 2D physics takes it: world position
// (x, y; z only orders), rotation about z, and the world scale in x and y. There is no
// physics: shapes only answer which world points lie in them.
// Owned by: its GameObject. Thread: main thread only.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class Collider2D : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(Collider2D, Behaviour)
  ENGINE_FIELDS(offset_)

 public:
  // ---- Shape ----
  // The shape's centre in the object's local units (scaled and rotated with the object).
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 value) { offset_ = value; }

  // ---- Queries ----
  // Whether the world point lies in the shape, its edge included. Always false while the
  // collider is disabled or its object is inactive in the hierarchy: such a collider is not
  // in the world.
  bool OverlapPoint(Vector2 worldPoint) const;
  // The shape's axis-aligned box in world space, at the object's world z and without depth;
  // computed from the shape whether or not the collider is enabled.
  Engine::Bounds Bounds() const;

  // One collider under a point, with what ordered it.
  struct PointHit {
    Ref<Collider2D> collider;
    // The collider's world z minus the camera's z: positive in front of a camera looking
    // along +z. Hits are ordered by its absolute value; a picker drops what lies outside
    // its camera's clip planes.
    float depth = 0.0f;
  };
  // Every enabled collider on an active object whose shape holds the point, the nearest to
  // a camera at cameraZ first; at equal distance the later in hierarchy order comes first:
  // loaded scenes in order, then the survive-scene-loads scene; roots
  // in order, an object after its parent and its earlier siblings' subtrees, and on one
  // object the later component. The order is the hierarchy's at the call.
  static std::vector<PointHit> OverlapPointAll(Vector2 worldPoint, float cameraZ);

 protected:
  Collider2D() = default;

  // Where the object puts its shapes: the world position in x and y, the rotation about z
  // as cosine and sine, and the world scale in x and y.
  struct Placement {
    Vector2 position;
    float cos = 1.0f;
    float sin = 0.0f;
    Vector2 scale = Vector2::One();

    // A world point in the rotated, unscaled frame of the object (scale is the shape's to
    // apply, so a zero scale flattens a shape instead of dividing by zero).
    Vector2 ToFrame(Vector2 worldPoint) const;
    Vector2 FromFrame(Vector2 framePoint) const;
  };
  // The shape test and box of a derived type, in the frame of the placement.
  virtual bool ShapeContains(const Placement& placement, Vector2 framePoint) const = 0;
  virtual Engine::Bounds ShapeBounds(const Placement& placement) const = 0;

  // Keep the list of colliders in the world; a derived type that overrides them calls these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Placement CurrentPlacement() const;

  Vector2 offset_;
};

}  // namespace Engine
