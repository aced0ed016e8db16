#pragma once
// A 4D vector of floats: homogeneous points, shader parameters, packed rectangles.
// Equality is approximate (squared distance below 1e-10).
// Owned by: a plain value. Thread: any.

#include <iosfwd>
#include <string>

#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

struct Vector4 {
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
  // Conversions with the smaller vectors drop or zero-fill components.
  constexpr Vector4(Vector3 v)
      : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT(google-explicit-constructor)
  constexpr Vector4(Vector2 v)
      : x(v.x), y(v.y), z(0.0f), w(0.0f) {}                 // NOLINT(google-explicit-constructor)
  constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)
  constexpr operator Vector2() const { return {x, y}; }     // NOLINT(google-explicit-constructor)

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Components 0..3 are x, y, z, w; any other index is an IndexOutOfRangeError.
  float operator[](int index) const;
  float& operator[](int index);

  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 Normalized() const;
  void Normalize() { *this = Normalized(); }
  std::string ToString() const;

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }

  friend bool operator==(Vector4 a, Vector4 b) {
    return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
  friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& out, Vector4 value);

}  // namespace Engine
