#pragma once
// A rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees and apply
// about Z first, then X, then Y (each about the fixed world axes). Equality is a dot
// product above 1 - 1e-6, so q and -q (the same rotation) compare unequal.
// Owned by: a plain value. Thread: any.

#include <iosfwd>
#include <string>

#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

struct Quaternion {
  static constexpr float kEpsilon = 0.000001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  float operator[](int index) const;
  float& operator[](int index);

  // ---- Construction -----------------------------------------------------------------
  // Rotation about z, then x, then y, in degrees.
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // angle degrees about axis (normalized here); identity for a zero axis.
  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  // The rotation that turns +z to forward and +y as close to upwards as it can.
  // Identity for a zero forward; when forward and upwards are parallel, the shortest
  // rotation from +z to forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
  // The shortest rotation that turns fromDirection into toDirection.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

  // ---- Queries ----------------------------------------------------------------------
  // Euler angles in degrees, each in [0, 360), such that Euler(angles) is this rotation.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }
  // This rotation scaled to unit length; identity when it is (nearly) zero.
  Quaternion Normalized() const { return Normalize(*this); }
  std::string ToString() const;

  static float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Inverse(Quaternion rotation);
  static Quaternion Normalize(Quaternion q);
  // Spherical interpolation; t is clamped to [0, 1] by Slerp, not by SlerpUnclamped.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalized linear interpolation, t clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // ---- Operators --------------------------------------------------------------------
  // Composition: (a * b) rotates by b first, then by a.
  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // The point rotated by this rotation.
  friend Vector3 operator*(Quaternion rotation, Vector3 point);
  friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
  friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& out, Quaternion value);

}  // namespace Engine
