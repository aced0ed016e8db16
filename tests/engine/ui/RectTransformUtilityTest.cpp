/*
 * Checks conversions between screen pixels, world points and a rect's own units by sending known
 * points through them, then comparing the answers or sending them back. The fixture builds a
 * camera, a canvas and a target rect; a test places them and passes the camera the rect is seen
 * through, or null for an overlay. The point conversions answer an optional, empty when the screen
 * ray finds no point on the rect's plane. The looping tests build a new camera and canvas each
 * round and remove them before the next. The last test leaves the screen aside and measures bounds
 * in a root's space.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

class RectTransformUtilityTest : public testing::Test {
 protected:
  // A camera at (0, 0, -10) looking along +z, 5 units high each way, on the whole screen.
  Ref<Camera> MakeCamera() {
    Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    return camera;
  }

  // No step follows these setters, so the tests rely on the canvas having its size and scale by
  // the time a rect under it is read. The camera may be null, as it is for the overlay in the
  // bounds test.
  Ref<Canvas> MakeCanvas(RenderMode mode, float scaleFactor, const Ref<Camera>& camera) {
    Ref<Canvas> canvas = world_.CreateWith<Canvas>("Canvas");
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(mode);
    canvas->SetScaleFactor(scaleFactor);
    return canvas;
  }

  // A 200 x 100 rect at the centre of its parent.
  Ref<RectTransform> MakeTarget(const Ref<Transform>& parent) {
    Ref<GameObject> object = world_.CreateObject("Target");
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // False keeps the local values rather than the world pose, so the rect takes on its parent's
    // place and scale.
    rect->SetParent(parent, false);
    rect->SetSizeDelta({200, 100});
    return rect;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(RectTransformUtilityTest, ScreenPointsMeetRectsOfOverlayAndCameraCanvasesAtEitherScale) {
  // For (1010, 565) the offset from the centre is (50, 25) pixels: local (50, 25) at scale 1, but
  // (100, 50) at 0.5. That is exactly the target's top-right corner, and it counts as outside. At
  // 0.5 the target covers 100 x 50 pixels, so its bottom left is (960 - 50, 540 - 25) = (910,
  // 515).
  struct Case {
    RenderMode mode;
    float scaleFactor;
    Vector2 screen;
    Vector2 local;
    bool inside;
    Vector2 bottomLeftOnScreen;  // of the target
  };
  // The screen is 1920 x 1080, so its centre (960, 540) is the target's centre; a pixel is
  // 1 / scale factor canvas units. A camera canvas fills the view and agrees pixel for pixel.
  const Case cases[] = {
      {RenderMode::ScreenSpaceOverlay, 1.0f, {1010, 565}, {50, 25}, true, {860, 490}},
      {RenderMode::ScreenSpaceOverlay, 1.0f, {1070, 540}, {110, 0}, false, {860, 490}},
      {RenderMode::ScreenSpaceOverlay, 0.5f, {1010, 565}, {100, 50}, false, {910, 515}},
      {RenderMode::ScreenSpaceOverlay, 0.5f, {950, 530}, {-20, -20}, true, {910, 515}},
      {RenderMode::ScreenSpaceCamera, 1.0f, {1010, 565}, {50, 25}, true, {860, 490}},
      {RenderMode::ScreenSpaceCamera, 1.0f, {1070, 540}, {110, 0}, false, {860, 490}},
      {RenderMode::ScreenSpaceCamera, 0.5f, {1010, 565}, {100, 50}, false, {910, 515}},
      {RenderMode::ScreenSpaceCamera, 0.5f, {950, 530}, {-20, -20}, true, {910, 515}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", scale "
                                    << c.scaleFactor << ", point " << c.screen);
    const Ref<Camera> camera = MakeCamera();
    const Ref<Canvas> canvas = MakeCanvas(c.mode, c.scaleFactor, camera);
    const Ref<RectTransform> target = MakeTarget(canvas->GetTransform());
    // The camera a rect of this canvas is seen through: none for an overlay.
    const Ref<Camera> eventCamera = c.mode == RenderMode::ScreenSpaceOverlay ? nullptr : camera;

    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, c.screen, eventCamera);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, c.local.x, 1e-2f);
    EXPECT_NEAR(local->y, c.local.y, 1e-2f);
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*target, c.screen, eventCamera),
              c.inside);
    // Corner 0 is the bottom left. With a null camera the world point is already in screen pixels.
    const Vector2 corner =
        RectTransformUtility::WorldToScreenPoint(eventCamera, target->GetWorldCorners()[0]);
    EXPECT_NEAR(corner.x, c.bottomLeftOnScreen.x, 1e-2f);
    EXPECT_NEAR(corner.y, c.bottomLeftOnScreen.y, 1e-2f);
    // The world answer is taken back into the target's space: x must match the local answer, and z
    // near 0 shows that the point lies on the rect's plane.
    const std::optional<Vector3> world =
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*target, c.screen, eventCamera);
    ASSERT_TRUE(world.has_value());
    const Vector3 back = target->InverseTransformPoint(*world);
    EXPECT_NEAR(back.x, c.local.x, 1e-2f);
    EXPECT_NEAR(back.z, 0.0f, 1e-3f);
    // The step comes after both Destroy calls and before the next round, which makes another
    // camera and canvas in the same world.
    Object::Destroy(canvas->GetGameObject());
    Object::Destroy(camera->GetGameObject());
    world_.Step();
  }
}

TEST_F(RectTransformUtilityTest, AWorldCanvasIsSeenThroughTheCameraWhereverItStandsAndTurns) {
  for (float scaleFactor : {1.0f, 0.5f}) {
    SCOPED_TRACE(testing::Message() << "scale " << scaleFactor);
    const Ref<Camera> camera = MakeCamera();
    const Ref<Canvas> canvas = MakeCanvas(RenderMode::WorldSpace, scaleFactor, camera);
    Ref<RectTransform> rect = canvas->GetTransform().As<RectTransform>();
    rect->SetSizeDelta({400, 200});
    rect->SetPosition({2, 1, 5});
    // The turn makes depth change along the rect's width, so a conversion that assumed one depth
    // for the whole rect would miss the starting point.
    rect->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    const Ref<RectTransform> target = MakeTarget(rect);
    target->SetAnchoredPosition({-50, 20});
    // A world canvas is a plain object: the scale factor does not size or place it.
    EXPECT_FLOAT_EQ(rect->Rect().Width(), 400);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.01f);

    // The target reaches from -100 to 100 across and -50 to 50 up, so (-99, 49) is one unit inside
    // two edges and must still be contained. One canvas unit is about one pixel here: 0.01 world
    // units at 1080 / 10 pixels each.
    for (Vector2 local : {Vector2(0, 0), Vector2(60, -30), Vector2(-99, 49)}) {
      const Vector2 screen = RectTransformUtility::WorldToScreenPoint(
          camera, target->TransformPoint({local.x, local.y, 0}));
      const std::optional<Vector2> back =
          RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, screen, camera);
      ASSERT_TRUE(back.has_value());
      EXPECT_NEAR(back->x, local.x, 0.05f);
      EXPECT_NEAR(back->y, local.y, 0.05f);
      EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*target, screen, camera));
    }
    Object::Destroy(canvas->GetGameObject());
    Object::Destroy(camera->GetGameObject());
    world_.Step();
  }
}

TEST_F(RectTransformUtilityTest, ARayThatMissesTheRectsPlaneAnswersNothing) {
  const Ref<Camera> camera = MakeCamera();
  const Ref<Canvas> canvas = MakeCanvas(RenderMode::WorldSpace, 1.0f, camera);
  Ref<RectTransform> rect = canvas->GetTransform().As<RectTransform>();
  // Edge-on to the view: every ray runs along the plane.
  rect->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  // With no single crossing point, both conversions answer empty and the containment test answers
  // false.
  EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {960, 540}, camera));
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 540}, camera));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {960, 540}, camera));
  // Behind the camera.
  rect->SetLocalRotation(Quaternion::Identity());
  // The camera stands at z -10 and looks along +z, so this plane is 10 units behind it. At z 20
  // below, the same rect is 30 units in front and the same pixel gets an answer.
  rect->SetPosition({0, 0, -20});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 540}, camera));
  rect->SetPosition({0, 0, 20});
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 540}, camera));
}

TEST_F(RectTransformUtilityTest, RelativeBoundsHoldEveryActiveRectBelowInTheRootsSpace) {
  const Ref<Canvas> canvas = MakeCanvas(RenderMode::ScreenSpaceOverlay, 0.5f, nullptr);
  const Ref<RectTransform> panel = MakeTarget(canvas->GetTransform());
  panel->SetAnchoredPosition({100, 0});  // x 0..200 in the canvas
  const Ref<RectTransform> badge = MakeTarget(panel);
  badge->SetSizeDelta({100, 100});
  badge->SetAnchoredPosition({150, 10});  // x 200..300, y -40..60 in the canvas
  const Ref<RectTransform> hidden = MakeTarget(panel);
  // Its left edge would be at 100 - 1000 - 100 = -1000 in the canvas, so counting this inactive
  // rect would show in the minimum.
  hidden->SetAnchoredPosition({-1000, 0});
  hidden->GetGameObject()->SetActive(false);

  // The panel's 0..200 joined with the badge's 200..300 gives x 0..300; y joins -50..50 with
  // -40..60. The canvas's 0.5 scale does not enter, as the result is in the canvas's own units.
  const Bounds inCanvas =
      RectTransformUtility::CalculateRelativeRectTransformBounds(*canvas->GetTransform(), *panel);
  EXPECT_EQ(inCanvas.Min(), Vector3(0, -50, 0));
  EXPECT_EQ(inCanvas.Max(), Vector3(300, 60, 0));
  // With one argument the panel is both the root and the top of what is measured, so x is 100 less
  // than in the canvas: -100..200.
  const Bounds own = RectTransformUtility::CalculateRelativeRectTransformBounds(*panel);
  EXPECT_EQ(own.Min(), Vector3(-100, -50, 0));
  EXPECT_EQ(own.Max(), Vector3(200, 60, 0));
  // An object without a RectTransform, and with none below it, gives bounds of zero size.
  const Bounds none = RectTransformUtility::CalculateRelativeRectTransformBounds(
      *world_.CreateObject("Plain")->GetTransform());
  EXPECT_EQ(none.Size(), Vector3::Zero());
}

}  // namespace
}  // namespace Engine::UiTests
