#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector2Int.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {
namespace {

TEST(MathVectorTest, EqualityHoldsBelowADistanceOfOneHundredThousandth) {
  EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(9e-6f, 0, 0));     // squared 8.1e-11 < 1e-10
  EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1.1e-5f, 0, 0));  // squared 1.21e-10
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.001f));
  EXPECT_TRUE(Vector2(5, 5) == Vector2(5, 5.000005f));
  EXPECT_FALSE(Vector2(5, 5) == Vector2(5, 5.0001f));
  EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.000009f));
  EXPECT_FALSE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.00002f));
}

TEST(MathVectorTest, NormalizeGivesZeroAtOrBelowTheThreshold) {
  const Vector3 unit = Vector3(3, 0, 4).Normalized();
  EXPECT_FLOAT_EQ(unit.x, 0.6f);
  EXPECT_FLOAT_EQ(unit.z, 0.8f);
  EXPECT_FLOAT_EQ(Vector3(2e-5f, 0, 0).Normalized().x, 1.0f);
  EXPECT_EQ(Vector3(5e-6f, 0, 0).Normalized().x, 0.0f);
  EXPECT_EQ(Vector2(0, 5e-6f).Normalized().y, 0.0f);
  EXPECT_FLOAT_EQ(Vector2(0, 2e-5f).Normalized().y, 1.0f);
  Vector2 v(0, -7);
  v.Normalize();
  EXPECT_EQ(v, Vector2::Down());
}

TEST(MathVectorTest, ProductsAnglesAndProjections) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Up(), Vector3::Right()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 1, 0}, Vector3::Right()), 45.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Up(), Vector3::Forward()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Up(), Vector3::Right(), Vector3::Forward()),
                  -90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f);
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::Up()), Vector3(3, 0, 5));
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(MathVectorTest, MoveTowardsAndClampMagnitudeNeverPassTheirLimit) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1.5f), Vector2(0, 1.5f));
  EXPECT_EQ(Vector3::ClampMagnitude({6, 8, 0}, 5.0f), Vector3(3, 4, 0));
  EXPECT_EQ(Vector3::ClampMagnitude({0.6f, 0.8f, 0}, 5.0f), Vector3(0.6f, 0.8f, 0));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(10, 20, 30));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(20, 40, 60));
}

TEST(MathVectorTest, PlaneAndSpaceVectorsConvertBothWays) {
  const Vector3 fromPlane = Vector2(1, 2);
  EXPECT_EQ(fromPlane, Vector3(1, 2, 0));
  const Vector2 dropped = Vector3(1, 2, 3);
  EXPECT_EQ(dropped, Vector2(1, 2));
  const Vector4 wide = Vector3(1, 2, 3);
  EXPECT_EQ(wide, Vector4(1, 2, 3, 0));
  const Vector2 fromInt = Vector2Int(3, -4);
  EXPECT_EQ(fromInt, Vector2(3, -4));
}

TEST(MathVectorTest, IndexOutsideTheComponentsThrows) {
  Vector3 v(1, 2, 3);
  EXPECT_EQ(v[2], 3.0f);
  v[1] = 7.0f;
  EXPECT_EQ(v.y, 7.0f);
  EXPECT_THROW(v[3], IndexOutOfRangeError);
  EXPECT_THROW(Vector2()[-1], IndexOutOfRangeError);
  EXPECT_THROW(Vector4()[4], IndexOutOfRangeError);
  EXPECT_THROW(Vector2Int()[2], IndexOutOfRangeError);
}

TEST(MathVectorTest, IntegerVectorsRoundHalfToEvenAndCompareExactly) {
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
  EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.9f}), Vector2Int(-1, 1));
  EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.1f}), Vector2Int(0, 2));
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
  EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {-6, 8}), 10.0f);
  Vector2Int clamped(10, -10);
  clamped.Clamp({0, 0}, {5, 5});
  EXPECT_EQ(clamped, Vector2Int(5, 0));
  EXPECT_NE(Vector2Int(1, 1), Vector2Int(1, 2));
}

TEST(MathVectorTest, TextFormUsesTwoDecimalsAndAPoint) {
  EXPECT_EQ(Vector3(1, -2.5f, 1.0f / 3.0f).ToString(), "(1.00, -2.50, 0.33)");
  EXPECT_EQ(Vector2(0.126f, 2).ToString(), "(0.13, 2.00)");
  EXPECT_EQ(Vector2Int(-3, 7).ToString(), "(-3, 7)");
}

}  // namespace
}  // namespace Engine
