/*
 * Steps a test world by hand and checks what tweens made through TransformTweens write to a
 * transform's scale, position and rotation. A tween's first step only reads and writes its start
 * value, so a tween of n steps' length needs n + 1 steps to finish, and the loops and step counts
 * below allow for that extra frame. Expected values come from the easing formula, worked out for
 * the time after that first step. Rotations are compared by direction, while the tests on killing
 * and destruction look at the tween handles and the world's failure count.
 */
#include "engine/anim/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Object.h"
#include "tests/engine/anim/TweenTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;
using Engine::TransformTweens;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;

constexpr double kPi = 3.14159265358979323846;

class TransformTweensTest : public testing::Test {
 protected:
  Ref<Transform> MakeTransform(const std::string& name) {
    return world_.CreateObject(name)->GetTransform();
  }
  // Where the world rotation takes the x axis, as an angle in degrees about z.
  static void ExpectTurnedTo(const Ref<Transform>& transform, double degrees) {
    // Comparing cosine and sine makes angles a whole turn apart equal, so -270 and 90 both pass. A
    // test that must tell them apart has to check angles along the way.
    const Vector3 right = transform->TransformDirection(Vector3::Right());
    EXPECT_NEAR(right.x, std::cos(degrees * kPi / 180.0), 1e-4);
    EXPECT_NEAR(right.y, std::sin(degrees * kPi / 180.0), 1e-4);
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(TransformTweensTest, APopInOvershootsAndEndsExactlyThroughTheTransformsSetter) {
  Ref<Engine::TweenTests::TweenCountingTransform> panel =
      world_.CreateObject("Panel")->AddComponent<Engine::TweenTests::TweenCountingTransform>();
  panel->SetLocalScale(Vector3(0.4f, 0.4f, 0.4f));
  // Cleared after the setup write, so the count at the end covers only the tween's own writes.
  panel->changes = 0;
  Tween popIn = TransformTweens::LocalScaleTo(panel, Vector3::One(), 0.4f).SetEase(Ease::OutBack);
  std::vector<float> scales;
  // Five steps put the tween at 0, 0.1, 0.2, 0.3 and 0.4 s. At 0.2 s OutBack gives about 1.088, so
  // the scale is 0.4 + 0.6 * 1.088, about 1.053, which clears the 1.03 bound.
  for (int frame = 0; frame < 5; ++frame) {
    world_.Step(0.1);
    scales.push_back(panel->LocalScale().x);
  }
  EXPECT_EQ(scales.front(), 0.4f);
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.03f);  // OutBack's overshoot
  EXPECT_EQ(panel->LocalScale().x, 1.0f);
  EXPECT_EQ(panel->LocalScale().y, 1.0f);
  EXPECT_EQ(panel->LocalScale().z, 1.0f);
  EXPECT_FALSE(popIn.IsActive());
  EXPECT_EQ(panel->changes, 5);  // one notification per write
}

TEST_F(TransformTweensTest, PositionXMovesOnlyXInWorldOrLocalSpaceKeepingTheOtherAxesAsTheyAre) {
  Ref<Transform> parent = MakeTransform("Parent");
  parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  parent->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  Ref<Transform> world = MakeTransform("World");
  world->SetParent(parent, false);
  world->SetLocalPosition(Vector3(1.0f, 5.0f, 0.0f));  // world (12, 10, 0)
  Ref<Transform> local = MakeTransform("Local");
  local->SetParent(parent, false);
  local->SetLocalPosition(Vector3(1.0f, 5.0f, 0.0f));

  TransformTweens::PositionXTo(world, 20.0f, 0.5f).SetEase(Ease::Linear);
  TransformTweens::LocalPositionXTo(local, 3.0f, 0.5f).SetEase(Ease::Linear);
  world_.Step(0.25);
  // Written between two ticks: a tween that put back the y and z it saw at its start would undo
  // this.
  world->SetLocalPosition(Vector3(world->LocalPosition().x, 7.0f, 1.0f));  // moved by others
  local->SetLocalPosition(Vector3(local->LocalPosition().x, 7.0f, 1.0f));
  world_.Step(0.25);
  // Halfway from 12 to 20 is 16, and the parent's scale of 2 turns the local y and z of 7 and 1
  // into 14 and 2.
  EXPECT_EQ(world->Position(), Vector3(16.0f, 14.0f, 2.0f));
  EXPECT_EQ(local->LocalPosition(), Vector3(2.0f, 7.0f, 1.0f));
  world_.Step(0.25);
  EXPECT_EQ(world->Position().x, 20.0f);
  EXPECT_EQ(local->LocalPosition().x, 3.0f);
}

// The wheel of a spinning popup: an endless linear idle turn of -360 degrees about z in world
// space, then, when the result is known, a turn from wherever it stands to -2304 degrees.
TEST_F(TransformTweensTest, MinusThreeSixtyIsOneFullTurnAndLaterTurnsGoBeyondIt) {
  Ref<Transform> wheel = MakeTransform("Wheel");
  int turns = 0;
  Tween idle = TransformTweens::EulerAnglesTo(wheel, Vector3(0.0f, 0.0f, -360.0f), 1.0f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Restart)
                   .OnStepComplete([&] { ++turns; });
  // A full turn ends looking as it began, so only the eighths in between show that the wheel
  // moves, and which way.
  for (int eighth = 0; eighth <= 8; ++eighth) {
    SCOPED_TRACE("eighth " + std::to_string(eighth));
    world_.Step(0.125);
    ExpectTurnedTo(wheel, -45.0 * eighth);  // clockwise through every angle
  }
  EXPECT_EQ(turns, 1);
  world_.StepFrames(3, 0.125);
  ExpectTurnedTo(wheel, -135.0);  // the second turn, three eighths in
  EXPECT_TRUE(idle.IsActive());

  // Killed before the next step, or the idle turn would move the wheel on before the new tween
  // reads its start. The wheel stands at -135, which reads back as 225.
  idle.Kill();
  bool landed = false;
  Tween stop = TransformTweens::EulerAnglesTo(wheel, Vector3(0.0f, 0.0f, -2304.0f), 3.0f)
                   .SetEase(Ease::OutCubic)
                   .OnComplete([&] { landed = true; });
  // From the rotation's own angle (225, in [0, 360)), more than six turns clockwise.
  const double from = 225.0;
  const double to = -2304.0;
  world_.Step(0.5);
  ExpectTurnedTo(wheel, from);
  world_.Step(0.5);
  // The step before this one only wrote the start, so 0.5 s of 3 s have passed. OutCubic gives 1 -
  // (5/6)^3, about 0.421 of the -2529 degrees, so the wheel is near -840.
  const double t = 1.0 / 6.0;
  ExpectTurnedTo(wheel, from + (to - from) * (1.0 - std::pow(1.0 - t, 3.0)));
  world_.StepFrames(5, 0.5);
  EXPECT_TRUE(landed);
  EXPECT_FALSE(stop.IsActive());
  EXPECT_EQ(wheel->Rotation(), Quaternion::Euler(0.0f, 0.0f, -2304.0f));
  // Seven full turns added to -2304 leave 216.
  EXPECT_NEAR(wheel->EulerAngles().z, 216.0f, 1e-3f);
}

TEST_F(TransformTweensTest, TheRotationIsTheWorldRotation) {
  Ref<Transform> parent = MakeTransform("Parent");
  parent->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
  Ref<Transform> child = MakeTransform("Child");
  child->SetParent(parent, false);  // world 90
  TransformTweens::EulerAnglesTo(child, Vector3(0.0f, 0.0f, -270.0f), 1.0f).SetEase(Ease::Linear);
  // This is the check that separates the two spaces: a tween of the local angle would run from 0
  // to -270 and show world -45 here.
  world_.StepFrames(2, 0.5);  // halfway from 90 to -270: -90
  ExpectTurnedTo(child, -90.0);
  world_.Step(0.5);
  ExpectTurnedTo(child, -270.0);
}

TEST_F(TransformTweensTest, KillingATransformsTweensLeavesOtherTransformsAlone) {
  Ref<Transform> panel = MakeTransform("Panel");
  Ref<Transform> other = MakeTransform("Other");
  Tween scale = TransformTweens::LocalScaleTo(panel, Vector3(2.0f, 2.0f, 2.0f), 1.0f);
  Tween move = TransformTweens::PositionXTo(panel, 5.0f, 1.0f);
  Tween turn = TransformTweens::EulerAnglesTo(panel, Vector3(0.0f, 0.0f, 90.0f), 1.0f);
  Tween otherScale = TransformTweens::LocalScaleTo(other, Vector3(2.0f, 2.0f, 2.0f), 1.0f);
  world_.Step(0.25);
  // The transform's GameObject is not the transform: its tweens are the transform's own.
  EXPECT_EQ(Tweens::Kill(panel->GetGameObject()), 0);
  EXPECT_EQ(Tweens::Kill(panel), 3);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(turn.IsActive());
  EXPECT_TRUE(otherScale.IsActive());
  // Only the first tick has run, so this is still the starting scale; another write after the kill
  // would change it.
  const Vector3 held = panel->LocalScale();
  world_.Step(0.25);
  EXPECT_EQ(panel->LocalScale(), held);
  EXPECT_GT(other->LocalScale().x, 1.0f);
}

TEST_F(TransformTweensTest, ADestroyedTransformEndsItsTweensQuietly) {
  Ref<Transform> panel = MakeTransform("Panel");
  Tween scale = TransformTweens::LocalScaleTo(panel, Vector3(2.0f, 2.0f, 2.0f), 1.0f);
  Tween made = TransformTweens::PositionXTo(panel, 1.0f, 1.0f);
  world_.Step(0.25);
  Engine::Object::DestroyImmediate(panel->GetGameObject());
  // Making a tween on a destroyed transform does not throw, unlike the null one at the end of this
  // test.
  Tween late = TransformTweens::EulerAnglesTo(panel, Vector3(0.0f, 0.0f, 90.0f), 1.0f);
  world_.Step(0.25);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(made.IsActive());
  EXPECT_FALSE(late.IsActive());
  EXPECT_EQ(world_.FailureCount(), 0u);
  EXPECT_THROW(TransformTweens::LocalScaleTo(nullptr, Vector3::One(), 1.0f),
               Engine::ArgumentNullError);
}

}  // namespace
