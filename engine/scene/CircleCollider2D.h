#pragma once
// Engine::CircleCollider2D: a disc of the given radius centred on the collider's offset, in
// the object's local units (docs/content-format.md: `radius`, `offset`, `enabled`). A scaled
// object scales the radius by the larger of its x and y scales, so the disc stays round.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D, Collider2D)
  ENGINE_FIELDS(radius_)

 public:
  // Before the object's scale; a negative radius holds the centre only.
  float Radius() const { return radius_; }
  void SetRadius(float value) { radius_ = value; }

 protected:
  bool ShapeContains(const Placement& placement, Vector2 framePoint) const override;
  Engine::Bounds ShapeBounds(const Placement& placement) const override;

 private:
  // The radius in the placement's frame.
  float ScaledRadius(const Placement& placement) const;

  float radius_ = 0.5f;
};

}  // namespace Engine
