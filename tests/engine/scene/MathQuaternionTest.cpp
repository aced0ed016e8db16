#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Quaternion.h"

namespace Engine {
namespace {

// Rotations compared by the angle between them, so q and -q count as equal here.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 0.01f) {
  EXPECT_LT(Quaternion::Angle(actual, expected), toleranceDegrees)
      << "actual " << actual << " expected " << expected;
}

TEST(MathQuaternionTest, SingleAxisEulerRotationsTurnTheBasisVectors) {
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::Up(), Vector3::Forward());
  EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::Identity());
}

TEST(MathQuaternionTest, EulerAppliesZThenXThenY) {
  // X before Y: forward -> down under X, and Y leaves down alone. (Y first would give right.)
  EXPECT_EQ(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down());
  // Z before X: right -> up under Z, then up -> forward under X. (X first would give up.)
  EXPECT_EQ(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward());
  // The composition it stands for.
  ExpectSameRotation(
      Quaternion::Euler(30, 45, 60),
      Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60));
}

TEST(MathQuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 angles;
    Vector3 expected;
  };
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}}, {{-30, 0, 0}, {330, 0, 0}},    {{10, 200, 300}, {10, 200, 300}},
      {{0, -90, 0}, {0, 270, 0}},   {{45, 0, -170}, {45, 0, 190}},
  };
  for (const auto& c : cases) {
    const Vector3 angles = Quaternion::Euler(c.angles).EulerAngles();
    EXPECT_NEAR(angles.x, c.expected.x, 1e-3f) << c.angles;
    EXPECT_NEAR(angles.y, c.expected.y, 1e-3f) << c.angles;
    EXPECT_NEAR(angles.z, c.expected.z, 1e-3f) << c.angles;
  }
}

TEST(MathQuaternionTest, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
  for (const Vector3 angles : {Vector3(90, 30, 20), Vector3(-90, 10, 40), Vector3(270, 0, 0)}) {
    const Quaternion q = Quaternion::Euler(angles);
    ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.05f);
  }
}

TEST(MathQuaternionTest, AngleAxisMatchesEulerAndIgnoresAZeroAxis) {
  ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
  EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(72, {1, 1, 0})),
                  72.0f);
}

TEST(MathQuaternionTest, LookRotationPointsForwardAndKeepsUpUpright) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  const Quaternion diagonal = Quaternion::LookRotation({1, 0, 1});
  EXPECT_EQ(diagonal * Vector3::Up(), Vector3::Up());
  EXPECT_EQ(diagonal * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
  const Quaternion tilted = Quaternion::LookRotation({0, 1, 1}, Vector3::Up());
  EXPECT_EQ(tilted * Vector3::Forward(), Vector3(0, 1, 1).Normalized());
  EXPECT_GT((tilted * Vector3::Up()).y, 0.0f);
  // Degenerate inputs never give NaN.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  EXPECT_EQ(Quaternion::LookRotation({0, -3, 0}) * Vector3::Forward(), Vector3::Down());
}

TEST(MathQuaternionTest, FromToRotationHandlesOppositeDirections) {
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Up()) * Vector3::Right(),
            Vector3::Up());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(),
            Vector3::Left());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(),
            Vector3::Down());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Up()), Quaternion::Identity());
}

TEST(MathQuaternionTest, SlerpFollowsTheArcAndClampsT) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
  // The short way: -b is the same rotation as b.
  const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 120.0f), b);
}

TEST(MathQuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(20, -70, 135);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
  const Vector3 v(1, 2, 3);
  EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
}

TEST(MathQuaternionTest, EqualityIsByDotProductSoTheNegatedQuaternionDiffers) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
  EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
  EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
  EXPECT_FLOAT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
  EXPECT_THROW(q[4], IndexOutOfRangeError);
}

}  // namespace
}  // namespace Engine
