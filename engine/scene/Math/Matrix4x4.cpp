#include "engine/scene/Math/Matrix4x4.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/runtime/Errors.h"

namespace Engine {

namespace {

// The elements in storage order (row + column * 4), for indexed access without
// relying on the layout of the named members.
constexpr std::array<float Matrix4x4::*, 16> kElements = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

std::size_t CheckedIndex(int index) {
  if (index < 0 || index > 15) {
    throw IndexOutOfRangeError("Matrix4x4 index: " + std::to_string(index) + " is not in 0..15");
  }
  return static_cast<std::size_t>(index);
}

std::size_t CheckedIndex(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3) {
    throw IndexOutOfRangeError("Matrix4x4 element: (" + std::to_string(row) + ", " +
                               std::to_string(column) + ") is outside 0..3");
  }
  return static_cast<std::size_t>(row + column * 4);
}

void CheckVectorIndex(const char* what, int index) {
  if (index < 0 || index > 3) {
    throw IndexOutOfRangeError(std::string("Matrix4x4 ") + what + ": " + std::to_string(index) +
                               " is not in 0..3");
  }
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Unturned (most of a 2D scene, the whole of a canvas): the rotation's terms are all +0 and
  // its diagonal 1, so the result is the scale's products with them, without the rotation's
  // thirty operations. Compared by bits: a -0 in the quaternion gives -0 terms.
  static constexpr float kUnturned[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (std::memcmp(&rotation, kUnturned, sizeof kUnturned) == 0) {
    Matrix4x4 m;
    m.m00 = 1.0f * scale.x;
    m.m10 = 0.0f * scale.x;
    m.m20 = 0.0f * scale.x;
    m.m01 = 0.0f * scale.y;
    m.m11 = 1.0f * scale.y;
    m.m21 = 0.0f * scale.y;
    m.m02 = 0.0f * scale.z;
    m.m12 = 0.0f * scale.z;
    m.m22 = 1.0f * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
  }
  Matrix4x4 m = Rotate(rotation);
  m.m00 *= scale.x;
  m.m10 *= scale.x;
  m.m20 *= scale.x;
  m.m01 *= scale.y;
  m.m11 *= scale.y;
  m.m21 *= scale.y;
  m.m02 *= scale.z;
  m.m12 *= scale.z;
  m.m22 *= scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
  Matrix4x4 m = Identity();
  m.m03 = offset.x;
  m.m13 = offset.y;
  m.m23 = offset.z;
  return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 m;
  m.m00 = 1.0f - (yy + zz);
  m.m01 = xy - wz;
  m.m02 = xz + wy;
  m.m10 = xy + wz;
  m.m11 = 1.0f - (xx + zz);
  m.m12 = yz - wx;
  m.m20 = xz - wy;
  m.m21 = yz + wx;
  m.m22 = 1.0f - (xx + yy);
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  Matrix4x4 m;
  m.m00 = scale.x;
  m.m11 = scale.y;
  m.m22 = scale.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 m = Identity();
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

float Matrix4x4::operator()(int row, int column) const {
  return this->*kElements[CheckedIndex(row, column)];
}
float& Matrix4x4::operator()(int row, int column) {
  return this->*kElements[CheckedIndex(row, column)];
}
float Matrix4x4::operator[](int index) const { return this->*kElements[CheckedIndex(index)]; }
float& Matrix4x4::operator[](int index) { return this->*kElements[CheckedIndex(index)]; }

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckVectorIndex("column", index);
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckVectorIndex("row", index);
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  CheckVectorIndex("column", index);
  (*this)(0, index) = column.x;
  (*this)(1, index) = column.y;
  (*this)(2, index) = column.z;
  (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckVectorIndex("row", index);
  (*this)(index, 0) = row.x;
  (*this)(index, 1) = row.y;
  (*this)(index, 2) = row.z;
  (*this)(index, 3) = row.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion in storage order; a[i] is element i (row + column * 4).
  std::array<float, 16> a{};
  for (std::size_t i = 0; i < 16; ++i) a[i] = this->*kElements[i];
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  if (det == 0.0f || !std::isfinite(det)) return Zero();
  const float invDet = 1.0f / det;
  Matrix4x4 result;
  for (std::size_t i = 0; i < 16; ++i) result.*kElements[i] = inv[i] * invDet;
  return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
  }
  return t;
}

float Matrix4x4::Determinant() const {
  // Laplace expansion along the first row over 2x2 minors of the lower rows.
  const float s0 = m20 * m31 - m30 * m21;
  const float s1 = m20 * m32 - m30 * m22;
  const float s2 = m20 * m33 - m30 * m23;
  const float s3 = m21 * m32 - m31 * m22;
  const float s4 = m21 * m33 - m31 * m23;
  const float s5 = m22 * m33 - m32 * m23;
  return m00 * (m11 * s5 - m12 * s4 + m13 * s3) - m01 * (m10 * s5 - m12 * s2 + m13 * s1) +
         m02 * (m10 * s4 - m11 * s2 + m13 * s0) - m03 * (m10 * s3 - m11 * s1 + m12 * s0);
}

bool Matrix4x4::IsIdentity() const {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if ((*this)(r, c) != (r == c ? 1.0f : 0.0f)) return false;
    }
  }
  return true;
}

std::string Matrix4x4::ToString() const {
  std::string text;
  for (int r = 0; r < 4; ++r) {
    text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(r, 0), (*this)(r, 1),
                        (*this)(r, 2), (*this)(r, 3));
  }
  return text;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 result{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                 m20 * p.x + m21 * p.y + m22 * p.z + m23};
  const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
  return result * w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

// Every transform's world matrix is a chain of these: the elements by name (no checked
// indexing), each the same four products summed left to right. (Four lanes at a time, as the
// vector product below, measured a little slower on the board's frame, whose transforms
// chain them.)
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result;
  result.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20 + a.m03 * b.m30;
  result.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21 + a.m03 * b.m31;
  result.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22 + a.m03 * b.m32;
  result.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03 * b.m33;
  result.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20 + a.m13 * b.m30;
  result.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
  result.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
  result.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
  result.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20 + a.m23 * b.m30;
  result.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
  result.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
  result.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
  result.m30 = a.m30 * b.m00 + a.m31 * b.m10 + a.m32 * b.m20 + a.m33 * b.m30;
  result.m31 = a.m30 * b.m01 + a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
  result.m32 = a.m30 * b.m02 + a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
  result.m33 = a.m30 * b.m03 + a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
  return result;
}

// Every vertex stage runs this per vertex. Each component is the same four products summed left
// to right; four lanes at a time they are the columns': lane i of a column times a number is
// component i's product, and the columns are added in the order of the scalar sums, so the bits
// are the same (no fused multiply-add: the build turns contraction off).
#if defined(__SSE2__)
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float) && offsetof(Matrix4x4, m10) == 4 &&
                  offsetof(Matrix4x4, m01) == 16 && offsetof(Matrix4x4, m33) == 60,
              "the columns are loaded as four floats each");

namespace {

__m128 ColumnOf(const Matrix4x4& m, int column) {
  return _mm_loadu_ps(reinterpret_cast<const float*>(&m) + 4 * column);
}

// The columns weighted by the four numbers, summed in order.
__m128 Combine(const __m128 (&columns)[4], float w0, float w1, float w2, float w3) {
  __m128 sum = _mm_mul_ps(columns[0], _mm_set1_ps(w0));
  sum = _mm_add_ps(sum, _mm_mul_ps(columns[1], _mm_set1_ps(w1)));
  sum = _mm_add_ps(sum, _mm_mul_ps(columns[2], _mm_set1_ps(w2)));
  return _mm_add_ps(sum, _mm_mul_ps(columns[3], _mm_set1_ps(w3)));
}

}  // namespace

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  const __m128 columns[4] = {ColumnOf(m, 0), ColumnOf(m, 1), ColumnOf(m, 2), ColumnOf(m, 3)};
  alignas(16) float out[4];
  _mm_store_ps(out, Combine(columns, v.x, v.y, v.z, v.w));
  return {out[0], out[1], out[2], out[3]};
}
#else
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}
#endif

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c) {
    if (a.GetColumn(c) != b.GetColumn(c)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& value) {
  return out << value.ToString();
}

}  // namespace Engine
