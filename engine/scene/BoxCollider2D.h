#pragma once
// Engine::BoxCollider2D: a rectangle of the given size centred on the collider's offset, in
// the object's local units (docs/content-format.md: `size`, `offset`, `enabled`).
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D, Collider2D)
  ENGINE_FIELDS(size_)

 public:
  // Width and height before the object's scale; a negative extent counts as its size.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 value) { size_ = value; }

 protected:
  bool ShapeContains(const Placement& placement, Vector2 framePoint) const override;
  Engine::Bounds ShapeBounds(const Placement& placement) const override;

 private:
  Vector2 size_ = Vector2::One();
};

}  // namespace Engine
