#include "engine/scene/Math/Vector4.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/runtime/Errors.h"

namespace Engine {

namespace {
[[noreturn]] void ThrowBadIndex(int index) {
  throw IndexOutOfRangeError("Vector4 index: " + std::to_string(index) + " is not 0, 1, 2 or 3");
}
}  // namespace

float Vector4::operator[](int index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      ThrowBadIndex(index);
  }
}

float& Vector4::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    case 3:
      return w;
    default:
      ThrowBadIndex(index);
  }
}

Vector4 Vector4::Normalized() const {
  const float magnitude = Magnitude();
  if (magnitude > kEpsilon) return *this / magnitude;
  return Zero();
}

std::string Vector4::ToString() const {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

std::ostream& operator<<(std::ostream& out, Vector4 value) { return out << value.ToString(); }

}  // namespace Engine
