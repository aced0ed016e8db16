#pragma once
// An axis-aligned box by centre and extents (half the size). Contains and Intersects
// include the faces.
// Owned by: a plain value. Thread: any.

#include <iosfwd>
#include <string>

#include "engine/scene/Math/Vector3.h"

namespace Engine {

class Bounds {
 public:
  constexpr Bounds() = default;
  // size is the full size; the extents are half of it.
  constexpr Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 value) { center_ = value; }
  Vector3 Extents() const { return extents_; }
  void SetExtents(Vector3 value) { extents_ = value; }
  Vector3 Size() const { return extents_ * 2.0f; }
  void SetSize(Vector3 value) { extents_ = value * 0.5f; }
  Vector3 Min() const { return center_ - extents_; }
  Vector3 Max() const { return center_ + extents_; }
  // Moving one corner keeps the other.
  void SetMin(Vector3 value) { SetMinMax(value, Max()); }
  void SetMax(Vector3 value) { SetMinMax(Min(), value); }
  void SetMinMax(Vector3 min, Vector3 max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
  }

  // Grows the box just enough to include the point or the other box.
  void Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
  }
  void Encapsulate(const Bounds& other) {
    Encapsulate(other.center_ - other.extents_);
    Encapsulate(other.center_ + other.extents_);
  }
  // Grows the size by amount along every axis.
  void Expand(float amount) { extents_ += Vector3{amount, amount, amount} * 0.5f; }

  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  std::string ToString() const;

  // With the vectors' approximate equality.
  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center_ == b.center_ && a.extents_ == b.extents_;
  }
  friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

 private:
  Vector3 center_;
  Vector3 extents_;
};

std::ostream& operator<<(std::ostream& out, const Bounds& value);

}  // namespace Engine
