#include "engine/scene/Math/Bounds.h"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
         point.z >= min.z && point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  const Vector3 otherMin = other.Min();
  const Vector3 otherMax = other.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

std::string Bounds::ToString() const {
  return fmt::format("Center: {}, Extents: {}", center_.ToString(), extents_.ToString());
}

std::ostream& operator<<(std::ostream& out, const Bounds& value) { return out << value.ToString(); }

}  // namespace Engine
