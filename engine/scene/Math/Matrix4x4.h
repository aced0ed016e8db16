#pragma once
// A 4x4 float matrix for transforms and projections. Elements are named mRC (row R,
// column C) and stored column by column; points are column vectors (M * p).
// Owned by: a plain value. Thread: any.

#include <iosfwd>
#include <string>

#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
  // Column 0, column 1, column 2, column 3.
  float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

  constexpr Matrix4x4() = default;
  // From its four columns.
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
      : m00(column0.x),
        m10(column0.y),
        m20(column0.z),
        m30(column0.w),
        m01(column1.x),
        m11(column1.y),
        m21(column1.z),
        m31(column1.w),
        m02(column2.x),
        m12(column2.y),
        m22(column2.z),
        m32(column2.w),
        m03(column3.x),
        m13(column3.y),
        m23(column3.z),
        m33(column3.w) {}

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  }

  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Orthographic projection onto the -1..1 clip cube, looking down -z (near and far
  // are distances in front of the viewer).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // ---- Element access (IndexOutOfRangeError outside 0..3 / 0..15) -------------------
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  // Index = row + column * 4.
  float operator[](int index) const;
  float& operator[](int index);
  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  // ---- Queries ----------------------------------------------------------------------
  // The inverse; the zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  bool IsIdentity() const;
  std::string ToString() const;

  // A point through the full matrix, divided by the resulting w (projections).
  Vector3 MultiplyPoint(Vector3 point) const;
  // A point through the affine part only (no projective divide): faster for transforms.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // A direction: rotation and scale, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
  // Column by column with the vectors' approximate equality.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& value);

}  // namespace Engine
