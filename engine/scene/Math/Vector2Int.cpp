#include "engine/scene/Math/Vector2Int.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/runtime/Errors.h"

namespace Engine {

std::int32_t Vector2Int::operator[](int index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw IndexOutOfRangeError("Vector2Int index: " + std::to_string(index) + " is not 0 or 1");
  }
}

std::int32_t& Vector2Int::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw IndexOutOfRangeError("Vector2Int index: " + std::to_string(index) + " is not 0 or 1");
  }
}

std::string Vector2Int::ToString() const { return fmt::format("({}, {})", x, y); }

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::ostream& operator<<(std::ostream& out, Vector2Int value) { return out << value.ToString(); }

}  // namespace Engine
