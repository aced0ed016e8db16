#include "engine/scene/Math/Quaternion.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/runtime/Errors.h"

namespace Engine {

namespace {

// The rotation whose matrix has the given columns (an orthonormal, right-handed basis).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Pick the largest diagonal term so the square root never sees a tiny value.
  if (trace > 0.0f) {
    const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

// An angle in degrees from (-360, 360) into [0, 360).
float MakePositive(float degrees) {
  if (degrees < 0.0f) degrees += 360.0f;
  if (degrees >= 360.0f) degrees -= 360.0f;
  return degrees;
}

[[noreturn]] void ThrowBadIndex(int index) {
  throw IndexOutOfRangeError("Quaternion index: " + std::to_string(index) + " is not 0, 1, 2 or 3");
}

}  // namespace

float Quaternion::operator[](int index) const {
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

float& Quaternion::operator[](int index) {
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

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
  const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
  const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx)};
  const Quaternion qy{0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy)};
  const Quaternion qz{0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz)};
  // Applied right to left: z first, then x, then y.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  const float magnitude = axis.Magnitude();
  if (magnitude < Vector3::kEpsilon) return Identity();
  const Vector3 unit = axis / magnitude;
  const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  const float s = Mathf::Sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  const Vector3 from = fromDirection.Normalized();
  const Vector3 to = toDirection.Normalized();
  if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
  const float dot = Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
  if (dot >= 1.0f - kEpsilon) return Identity();
  if (dot <= -1.0f + kEpsilon) {
    // Opposite directions: any axis perpendicular to from will do.
    Vector3 axis = Vector3::Cross(Vector3::Right(), from);
    if (axis.SqrMagnitude() < Vector3::kEpsilon) axis = Vector3::Cross(Vector3::Up(), from);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 cross = Vector3::Cross(from, to);
  const float s = Mathf::Sqrt((1.0f + dot) * 2.0f);
  return Normalize({cross.x / s, cross.y / s, cross.z / s, s * 0.5f});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 right = Vector3::Cross(upwards, f);
  if (right.SqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) {
    return FromToRotation(Vector3::Forward(), f);
  }
  right = right.Normalized();
  const Vector3 up = Vector3::Cross(f, right);
  return FromBasis(right, up, f);
}

Vector3 Quaternion::EulerAngles() const {
  // Entries of this rotation's matrix, which is Ry * Rx * Rz.
  const float m12 = 2.0f * (y * z - w * x);
  const float m02 = 2.0f * (x * z + w * y);
  const float m22 = 1.0f - 2.0f * (x * x + y * y);
  const float m10 = 2.0f * (x * y + w * z);
  const float m11 = 1.0f - 2.0f * (x * x + z * z);
  const float m20 = 2.0f * (x * z - w * y);
  const float m00 = 1.0f - 2.0f * (y * y + z * z);

  const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex = Mathf::Asin(sinX);
  float ey;
  float ez;
  if (Mathf::Abs(sinX) < 0.9999f) {
    ey = Mathf::Atan2(m02, m22);
    ez = Mathf::Atan2(m10, m11);
  } else {
    // Gimbal lock: y and z turn about the same axis; put it all in y.
    ey = Mathf::Atan2(-m20, m00);
    ez = 0.0f;
  }
  return {MakePositive(ex * Mathf::Rad2Deg), MakePositive(ey * Mathf::Rad2Deg),
          MakePositive(ez * Mathf::Rad2Deg)};
}

std::string Quaternion::ToString() const {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  if (dot > 1.0f - kEpsilon) return 0.0f;
  return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
  const float sqrNorm = Dot(rotation, rotation);
  const Quaternion conjugate{-rotation.x, -rotation.y, -rotation.z, rotation.w};
  if (sqrNorm <= 0.0f) return conjugate;
  return {conjugate.x / sqrNorm, conjugate.y / sqrNorm, conjugate.z / sqrNorm,
          conjugate.w / sqrNorm};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float magnitude = Mathf::Sqrt(Dot(q, q));
  if (magnitude < Mathf::Epsilon) return Identity();
  return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float dot = Dot(a, b);
  // Take the short way round: q and -q are the same rotation.
  if (dot < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa;
  float wb;
  if (dot > 0.9995f) {
    // Nearly parallel: sin(theta) is too small to divide by; a straight line is exact enough.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = Mathf::Acos(dot);
    const float sinTheta = Mathf::Sin(theta);
    wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    wb = Mathf::Sin(t * theta) / sinTheta;
  }
  return Normalize(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  const float s = 1.0f - t;
  return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
  const float x2 = rotation.x * 2.0f;
  const float y2 = rotation.y * 2.0f;
  const float z2 = rotation.z * 2.0f;
  const float xx = rotation.x * x2;
  const float yy = rotation.y * y2;
  const float zz = rotation.z * z2;
  const float xy = rotation.x * y2;
  const float xz = rotation.x * z2;
  const float yz = rotation.y * z2;
  const float wx = rotation.w * x2;
  const float wy = rotation.w * y2;
  const float wz = rotation.w * z2;
  return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
          (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
          (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

std::ostream& operator<<(std::ostream& out, Quaternion value) { return out << value.ToString(); }

}  // namespace Engine
