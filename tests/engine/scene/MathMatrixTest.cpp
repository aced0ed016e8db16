#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Matrix4x4.h"

namespace Engine {
namespace {

TEST(MathMatrixTest, TrsAppliesScaleThenRotationThenTranslation) {
  const Vector3 position(10, -5, 2);
  const Quaternion rotation = Quaternion::Euler(15, 70, -30);
  const Vector3 scale(2, 0.5f, 3);
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  for (const Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0, 0.5f), Vector3::Zero()}) {
    const Vector3 expected = rotation * Vector3::Scale(scale, p) + position;
    EXPECT_EQ(m.MultiplyPoint3x4(p), expected) << p;
    EXPECT_EQ(m.MultiplyPoint(p), expected) << p;
  }
  EXPECT_EQ(m.MultiplyVector({1, 0, 0}), rotation * Vector3(2, 0, 0));
  EXPECT_EQ(Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale),
            m);
}

TEST(MathMatrixTest, InverseUndoesTheTransformAndIsZeroWhenSingular) {
  const Matrix4x4 m = Matrix4x4::TRS({3, 4, 5}, Quaternion::Euler(40, 10, 80), {2, 2, 0.25f});
  const Matrix4x4 inverse = m.Inverse();
  EXPECT_EQ(m * inverse, Matrix4x4::Identity());
  EXPECT_EQ(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4({7, -1, 2})), Vector3(7, -1, 2));
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
  EXPECT_TRUE(Matrix4x4::Identity().Inverse().IsIdentity());
}

TEST(MathMatrixTest, MultiplyPointDividesByWAndMultiplyPoint3x4DoesNot) {
  Matrix4x4 projective = Matrix4x4::Identity();
  projective.m32 = 1.0f;  // w = z
  projective.m33 = 0.0f;
  EXPECT_EQ(projective.MultiplyPoint({2, 4, 4}), Vector3(0.5f, 1, 1));
  EXPECT_EQ(projective.MultiplyPoint3x4({2, 4, 4}), Vector3(2, 4, 4));
  EXPECT_EQ(projective * Vector4(2, 4, 4, 1), Vector4(2, 4, 4, 4));
}

TEST(MathMatrixTest, OrthoMapsTheViewBoxOntoTheClipCube) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
  EXPECT_EQ(ortho.MultiplyPoint({2, 1, -0.1f}), Vector3(1, 1, -1));
  EXPECT_EQ(ortho.MultiplyPoint({-2, -1, -100}), Vector3(-1, -1, 1));
  EXPECT_EQ(ortho.MultiplyPoint({0, 0, -50.05f}), Vector3(0, 0, 0));
  const Matrix4x4 offCentre = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
  EXPECT_EQ(offCentre.MultiplyPoint({400, 150, 0}), Vector3(0, -0.5f, 0));
}

TEST(MathMatrixTest, ElementsRowsAndColumnsAgree) {
  Matrix4x4 m;
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
  EXPECT_EQ(m(1, 2), 9.0f);  // index = row + column * 4
  EXPECT_EQ(m.m12, 9.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(12, 13, 14, 15));
  EXPECT_EQ(m.GetRow(1), Vector4(1, 5, 9, 13));
  EXPECT_EQ(m.Transpose().GetRow(3), Vector4(12, 13, 14, 15));
  m.SetRow(0, {-1, -2, -3, -4});
  EXPECT_EQ(m.m03, -4.0f);
  m.SetColumn(0, {7, 7, 7, 7});
  EXPECT_EQ(m.m30, 7.0f);
  EXPECT_THROW(m(4, 0), IndexOutOfRangeError);
  EXPECT_THROW(m[16], IndexOutOfRangeError);
  EXPECT_THROW(m.GetColumn(-1), IndexOutOfRangeError);
}

TEST(MathMatrixTest, DeterminantOfScaleAndRotation) {
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
  EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(33, 44, 55)).Determinant(), 1.0f, 1e-5f);
  EXPECT_NEAR(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2}).Determinant(), 8.0f,
              1e-4f);
}

// Pictures and traces depend on the products' bits: each component is the four products summed
// left to right, whatever the code does four lanes at a time. Values of every magnitude and
// sign, so that a sum taken in another order rounds differently somewhere.
TEST(MathMatrixTest, TheVectorProductSumsEachRowLeftToRightBitForBit) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponent(-20, 20);
  const auto value = [&] { return std::ldexp(unit(random), exponent(random)); };
  for (int round = 0; round < 2000; ++round) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m[i] = value();
    const Vector4 v(value(), value(), value(), value());
    const Vector4 product = m * v;
    for (int row = 0; row < 4; ++row) {
      const float expected = m(row, 0) * v.x + m(row, 1) * v.y + m(row, 2) * v.z + m(row, 3) * v.w;
      ASSERT_EQ(std::bit_cast<std::uint32_t>(product[row]), std::bit_cast<std::uint32_t>(expected))
          << "row " << row << " of round " << round;
    }
  }
}

// An unturned transform's matrix is built without the rotation's arithmetic; every element
// must keep the bits the rotation's columns times the scale give, signs of zero and
// non-finite scales included (a -0 in the rotation goes the whole way).
TEST(MathMatrixTest, AnUnturnedTrsKeepsTheBitsOfTheRotatedOne) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Vector3 scales[] = {{1, 1, 1},     {2, -0.5f, 3},  {-1, -1, -1},
                            {0, -0.0f, 0}, {inf, -inf, 1}, {nan, 1, -2}};
  const Quaternion rotations[] = {Quaternion::Identity(), Quaternion(-0.0f, 0, 0, 1),
                                  Quaternion(0, 0, -0.0f, 1)};
  for (const Quaternion& rotation : rotations) {
    for (const Vector3& scale : scales) {
      const Vector3 position(7, -0.0f, 2.5f);
      Matrix4x4 expected = Matrix4x4::Rotate(rotation);
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) expected(row, column) *= scale[column];
      }
      expected(0, 3) = position.x;
      expected(1, 3) = position.y;
      expected(2, 3) = position.z;
      const Matrix4x4 got = Matrix4x4::TRS(position, rotation, scale);
      for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(expected[i]))
            << "element " << i << " at scale " << scale << ", rotation " << rotation;
      }
    }
  }
}

}  // namespace
}  // namespace Engine
