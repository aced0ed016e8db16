#include "engine/scene/Math/Vector2.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/runtime/Errors.h"

namespace Engine {

float Vector2::operator[](int index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw IndexOutOfRangeError("Vector2 index: " + std::to_string(index) + " is not 0 or 1");
  }
}

float& Vector2::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      throw IndexOutOfRangeError("Vector2 index: " + std::to_string(index) + " is not 0 or 1");
  }
}

Vector2 Vector2::Normalized() const {
  const float magnitude = Magnitude();
  if (magnitude > kEpsilon) return *this / magnitude;
  return Zero();
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float sqDistance = delta.SqrMagnitude();
  if (sqDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  const float distance = Mathf::Sqrt(sqDistance);
  return current + delta / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  const float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude > maxLength * maxLength) {
    return vector / Mathf::Sqrt(sqrMagnitude) * maxLength;
  }
  return vector;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  const float factor = -2.0f * Dot(inNormal, inDirection);
  return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

std::ostream& operator<<(std::ostream& out, Vector2 value) { return out << value.ToString(); }

}  // namespace Engine
