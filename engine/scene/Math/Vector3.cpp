#include "engine/scene/Math/Vector3.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/runtime/Errors.h"

namespace Engine {

namespace {
[[noreturn]] void ThrowBadIndex(int index) {
  throw IndexOutOfRangeError("Vector3 index: " + std::to_string(index) + " is not 0, 1 or 2");
}
}  // namespace

float Vector3::operator[](int index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      ThrowBadIndex(index);
  }
}

float& Vector3::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      ThrowBadIndex(index);
  }
}

Vector3 Vector3::Normalized() const {
  const float magnitude = Magnitude();
  if (magnitude > kEpsilon) return *this / magnitude;
  return Zero();
}

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float sqDistance = delta.SqrMagnitude();
  if (sqDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  const float distance = Mathf::Sqrt(sqDistance);
  return current + delta / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  const float sqrMagnitude = vector.SqrMagnitude();
  if (sqrMagnitude > maxLength * maxLength) {
    return vector / Mathf::Sqrt(sqrMagnitude) * maxLength;
  }
  return vector;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  const float sqrMagnitude = Dot(onNormal, onNormal);
  if (sqrMagnitude < Mathf::Epsilon) return Zero();
  return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  const float sqrMagnitude = Dot(planeNormal, planeNormal);
  if (sqrMagnitude < Mathf::Epsilon) return vector;
  return vector - planeNormal * (Dot(vector, planeNormal) / sqrMagnitude);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  const float factor = -2.0f * Dot(inNormal, inDirection);
  return inNormal * factor + inDirection;
}

std::ostream& operator<<(std::ostream& out, Vector3 value) { return out << value.ToString(); }

}  // namespace Engine
