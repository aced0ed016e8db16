/*
 * Runs the sway and drift decorations on real transforms and checks the motion against geometry:
 * targets swing about a fixed top edge, garland hangers rise with the bend, and drifters wrap past
 * their band or stay still. The animators are mostly added to an inactive object, given their
 * fields and then activated, because activation is where they start from those fields. Disabling a
 * sway must put back the poses it found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Tarv.UI/Kit/Decoration/DecorationTexts.h"
#include "Tarv.UI/Kit/Decoration/SwayAnimators.h"
#include "Tarv.UI/Kit/Decoration/WrappingDrifter.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using Tarv::UI::GarlandSway;
using Tarv::UI::SpriteSway;
using Tarv::UI::WrappingDrifter;

// The z angle of a rotation about z only, in degrees.
float ZAngle(const Engine::Transform& transform) {
  // Euler angles are expected from 0 to 360, so a small swing to the left reads as 355; taking off
  // 360 gives -5, which the amplitude checks can use.
  return transform.LocalRotation().EulerAngles().z > 180.0f
             ? transform.LocalRotation().EulerAngles().z - 360.0f
             : transform.LocalRotation().EulerAngles().z;
}

class SwayTest : public testing::Test {
 protected:
  // A sprite of widthPx x heightPx pixels at 100 per unit, pivot in the middle.
  Ref<Engine::SpriteRenderer> SpriteObject(std::string name, float widthPx, float heightPx) {
    auto texture = Engine::Texture2D::Create(static_cast<int>(widthPx), static_cast<int>(heightPx));
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, widthPx, heightPx));
    // The fixture holds on to the sprite, so it does not end with this function's own pointer
    // while the renderer still uses it.
    keep_.push_back(sprite);
    Ref<Engine::SpriteRenderer> renderer =
        world_.CreateWith<Engine::SpriteRenderer>(std::move(name));
    renderer->SetSprite(Ref<Engine::Sprite>(sprite));
    return renderer;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Sprite>> keep_;
};

TEST_F(SwayTest, TargetsSwingAboutTheirTopEdgeAndComeBackWhenDisabled) {
  Ref<Engine::GameObject> object = world_.CreateObject("Sway");
  object->SetActive(false);
  Ref<SpriteSway> sway = object->AddComponent<SpriteSway>();
  Ref<Engine::Transform> bare = world_.CreateObject("Bare")->GetTransform();
  bare->SetLocalPosition({1.0f, 2.0f, 0.0f});
  Ref<Engine::SpriteRenderer> hanging = SpriteObject("Hanging", 200, 100);
  hanging->GetTransform()->SetLocalPosition({-1.0f, 0.0f, 0.0f});
  hanging->GetTransform()->SetLocalScale({1.0f, 2.0f, 1.0f});
  // The empty third entry must be skipped with a warning that names its zero-based index, 2, while
  // the other two still swing.
  sway->targets_ = {bare, hanging->GetTransform(), Ref<Engine::Transform>()};
  object->SetActive(true);

  float largest = 0.0f;
  for (int frame = 0; frame < 240; ++frame) {
    world_.Step();
    // Noise only scales the swing between 0.625 and 0.875 of the amplitude.
    largest = std::max(largest, std::fabs(ZAngle(*bare)));
    // With an amplitude of 5 degrees the swing never goes beyond 0.875 x 5 = 4.375.
    ASSERT_LE(std::fabs(ZAngle(*bare)), 0.875f * 5.0f + 1e-3f);
    // Without a sprite the pivot is the object's own place: only the rotation changes.
    ASSERT_NEAR(bare->LocalPosition().x, 1.0f, 1e-5f);
    ASSERT_NEAR(bare->LocalPosition().y, 2.0f, 1e-5f);
    // With one, the top edge (0.5 units up, scaled by 2) stays put while the body swings.
    const float angle = ZAngle(*hanging->GetTransform()) * 3.14159265f / 180.0f;
    // The sprite is 1 unit high, so its top edge is 0.5 x 2 = 1 unit above the position, at (-1,
    // 1). Turning the body about that point puts its middle at (-1 + sin a, 1 - cos a), which is
    // the starting place (-1, 0) at angle 0.
    ASSERT_NEAR(hanging->GetTransform()->LocalPosition().x, -1.0f + std::sin(angle), 1e-4f);
    ASSERT_NEAR(hanging->GetTransform()->LocalPosition().y, 1.0f - std::cos(angle), 1e-4f);
  }
  // Shows that it swings at all: the peak must come to at least 0.625 x 5 = 3.125 degrees, less a
  // tenth, since a frame need not fall right on it.
  EXPECT_GT(largest, 0.625f * 5.0f * 0.9f);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "target 2"));

  sway->SetEnabled(false);
  // Compared exactly: the stored position is put back, not worked out from the swing.
  EXPECT_EQ(hanging->GetTransform()->LocalPosition(), Vector3(-1.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(ZAngle(*hanging->GetTransform()), 0.0f);
  EXPECT_FLOAT_EQ(ZAngle(*bare), 0.0f);
}

TEST_F(SwayTest, TheGarlandBendsItsMaterialAndLiftsItsHangers) {
  Ref<Engine::SpriteRenderer> garland = SpriteObject("Garland", 400, 100);  // 4 units wide
  Ref<Engine::GameObject> object = world_.CreateObject("GarlandSway");
  object->SetActive(false);
  Ref<GarlandSway> sway = object->AddComponent<GarlandSway>();
  sway->garland_ = garland;
  sway->hangerAmplitude_ = 0.0f;  // no swing: only the lift moves them
  // One hanger at each end of the garland and one in the middle, because the lift depends on the
  // place along its width.
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    Ref<Engine::Transform> hanger = world_.CreateObject("Hanger")->GetTransform();
    hanger->SetLocalPosition({x, -0.5f, 0.0f});
    sway->hangers_.push_back(hanger);
  }
  object->SetActive(true);
  world_.Step();
  // 400 pixels are 4 units about a middle pivot, so the garland runs from -2 to 2.
  EXPECT_FLOAT_EQ(sway->MinX(), -2.0f);
  EXPECT_FLOAT_EQ(sway->Width(), 4.0f);

  // The second argument is the lift at the middle: -0.5 + 0.3 = -0.2 there and nothing at the
  // ends. The zeros keep the other movements out of the result.
  sway->MoveHangers(0.0f, 0.3f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(sway->hangers_[0]->LocalPosition().y, -0.5f);     // edges: no lift
  EXPECT_NEAR(sway->hangers_[1]->LocalPosition().y, -0.2f, 1e-6f);  // the middle: all of it
  EXPECT_NEAR(sway->hangers_[2]->LocalPosition().y, -0.5f, 1e-6f);

  sway->ApplyShader(0.25f, -0.125f);
  const Engine::MaterialPropertyBlock block = garland->GetPropertyBlock();
  EXPECT_FLOAT_EQ(
      block.GetFloat(Engine::Shader::PropertyToID(Tarv::UI::DecorationTexts::kGarlandMinX)), -2.0f);
  EXPECT_FLOAT_EQ(
      block.GetFloat(Engine::Shader::PropertyToID(Tarv::UI::DecorationTexts::kGarlandWidth)), 4.0f);
  EXPECT_FLOAT_EQ(
      block.GetFloat(Engine::Shader::PropertyToID(Tarv::UI::DecorationTexts::kGarlandBend)), 0.25f);
  EXPECT_FLOAT_EQ(
      block.GetFloat(Engine::Shader::PropertyToID(Tarv::UI::DecorationTexts::kGarlandSecondary)),
      -0.125f);

  // Disabling straightens the garland and puts the hangers back.
  sway->SetEnabled(false);
  // The block is fetched again, since the one read above was taken before the garland was
  // disabled.
  EXPECT_FLOAT_EQ(garland->GetPropertyBlock().GetFloat(
                      Engine::Shader::PropertyToID(Tarv::UI::DecorationTexts::kGarlandBend)),
                  0.0f);
  EXPECT_FLOAT_EQ(sway->hangers_[1]->LocalPosition().y, -0.5f);
}

// Without a sprite there is no width to bend over, so the component disables itself on the first
// frame and names its object in the warning.
TEST_F(SwayTest, AGarlandWithoutASpriteTurnsItselfOff) {
  Ref<GarlandSway> sway = world_.CreateWith<GarlandSway>("Bare garland");
  world_.Step();
  EXPECT_FALSE(sway->Enabled());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "Bare garland"));
}

class DrifterTest : public testing::Test {
 protected:
  // Returned inactive, so that the test can set the fields and the position the drifter starts
  // from.
  Ref<WrappingDrifter> MakeDrifter() {
    Ref<Engine::GameObject> object = world_.CreateObject("Cloud");
    object->SetActive(false);
    return object->AddComponent<WrappingDrifter>();
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(DrifterTest, WithoutARendererItWrapsHalfAUnitBeyondTheBand) {
  Ref<WrappingDrifter> drifter = MakeDrifter();
  drifter->leftX_ = -1.0f;
  drifter->rightX_ = 1.0f;
  // No variance and a top speed equal to the base speed leave exactly 1 unit per second, whatever
  // random share is drawn.
  drifter->baseSpeed_ = 1.0f;
  drifter->speedVariance_ = 0.0f;
  drifter->maxSpeed_ = 1.0f;
  // 0.1 units short of the wrap at 1.5, so the crossing comes well within the one second allowed
  // below.
  drifter->GetTransform()->SetPosition({1.4f, 0.0f, 0.0f});
  drifter->GetGameObject()->SetActive(true);
  world_.Step();
  EXPECT_FLOAT_EQ(drifter->Speed(), 1.0f);
  // 1.5 is the right edge plus half a unit; past it the object reappears left of the band by
  // half a unit plus the margin.
  ASSERT_TRUE(world_.RunUntil([&] { return drifter->GetTransform()->Position().x < 0.0f; }, 1.0));
  EXPECT_NEAR(drifter->GetTransform()->Position().x, -1.0f - 0.5f - 1.5f, 1e-4f);
}

// A top speed of zero and a direction of zero each stop the drift alone; the second case keeps a
// top speed of 0.05 to show that. The bob is on, so the drifter is still updated while x must not
// move.
TEST_F(DrifterTest, SettingsThatHoldItStill) {
  struct Case {
    const char* name;
    std::int32_t direction;
    float maxSpeed;
  };
  const Case cases[] = {{"no top speed", 1, 0.0f}, {"no direction", 0, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<WrappingDrifter> drifter = MakeDrifter();
    drifter->direction_ = c.direction;
    drifter->maxSpeed_ = c.maxSpeed;
    drifter->bobAmplitude_ = 1.0f;
    drifter->bobFrequency_ = 1.0f;
    drifter->GetTransform()->SetPosition({3.0f, 2.0f, 0.0f});
    drifter->GetGameObject()->SetActive(true);
    world_.StepFrames(120);
    EXPECT_FLOAT_EQ(drifter->TargetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(drifter->GetTransform()->Position().x, 3.0f);
    // Only the bob remains, about the starting height.
    EXPECT_LE(std::fabs(drifter->GetTransform()->Position().y - 2.0f), 1.0f);
  }
}

TEST_F(DrifterTest, TurningCameraBoundsOnTakesEffectOnTheNextFrame) {
  Ref<Engine::Camera> camera = world_.CreateWith<Engine::Camera>("Main Camera");
  camera->GetGameObject()->SetTag(std::string(Engine::Camera::kMainCameraTag));
  // Half the view's height is 5, and with an aspect of 2 half its width is 10.
  camera->SetOrthographicSize(5.0f);
  camera->SetAspect(2.0f);
  camera->GetTransform()->SetPosition({4.0f, 0.0f, -10.0f});
  Ref<WrappingDrifter> drifter = MakeDrifter();
  drifter->GetGameObject()->SetActive(true);
  world_.Step();
  // While the flag is off the drifter keeps its own left bound, whatever the camera shows.
  EXPECT_FLOAT_EQ(drifter->leftX_, -15.0f);

  // Switched on after the drifter has started, so the bounds cannot be fixed at activation. The
  // next frame overwrites them with the camera's edges and a margin of 1.5 on either side: -7.5
  // and 15.5.
  drifter->boundsFromCamera_ = true;
  world_.Step();
  EXPECT_FLOAT_EQ(drifter->leftX_, 4.0f - 10.0f - 1.5f);
  EXPECT_FLOAT_EQ(drifter->rightX_, 4.0f + 10.0f + 1.5f);
}

}  // namespace
