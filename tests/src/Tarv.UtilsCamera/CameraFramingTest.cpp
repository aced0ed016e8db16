// The orthographic size fitter's known sizes and its log lines, and the pan-and-zoom camera:
// its size limits, scroll steps, drag threshold and grab, glide, framing and the block while
// an animated panel is open.

#include <gtest/gtest.h>

#include <cmath>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "Tarv.UI/Maps/CameraDragState.h"
#include "Tarv.UI/Maps/MapStandins.h"
#include "Tarv.UtilsCamera/CameraController.h"
#include "Tarv.UtilsCamera/OrthoSizeFitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UtilsCamera {
namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  ~CameraTest() override { Engine::Screen::SetResolution(800, 450, false); }

  // A camera at z -10 with the components asked for, awake and started.
  Engine::Ref<Engine::GameObject> Camera(bool fitter, bool controller) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Camera");
    object->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    camera_ = object->AddComponent<Engine::Camera>();
    camera_->SetOrthographic(true);
    if (fitter) fitter_ = object->AddComponent<OrthoSizeFitter>();
    if (controller) controller_ = object->AddComponent<CameraController>();
    world_.Step();
    return object;
  }

  void Frame() { world_.Step(); }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<OrthoSizeFitter> fitter_;
  Engine::Ref<CameraController> controller_;
};

TEST_F(CameraTest, TheFitterSizesTheCameraByTheScreensAspect) {
  struct Case {
    int width, height;
    bool clamp;
    float size;
  };
  const Case cases[] = {
      {1920, 1080, true, 5.0f},     {1024, 768, true, 6.7671f}, {1000, 1000, true, 8.0f},
      {1000, 1000, false, 9.9556f}, {2560, 1080, true, 4.375f}, {3840, 1080, true, 4.0f},
      {3840, 1080, false, 3.75f},
  };
  Camera(true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " clamp " << c.clamp);
    Engine::Screen::SetResolution(c.width, c.height, false);
    fitter_->clampSize = c.clamp;
    fitter_->Refresh();
    EXPECT_NEAR(camera_->OrthographicSize(), c.size, 1e-3f);
    EXPECT_FLOAT_EQ(fitter_->FittedSize(), camera_->OrthographicSize());
  }
}

TEST_F(CameraTest, TheFitterLogsForcedAppliesAndScreenChangesOnly) {
  Camera(true, false);
  world_.ClearLog();
  fitter_->Refresh();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 1u);
  Frame();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 1u);
  Engine::Screen::SetResolution(1024, 768, false);
  Frame();
  Frame();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 2u);
  EXPECT_NEAR(camera_->OrthographicSize(), 6.7671f, 1e-3f);

  // Without a camera nothing is fitted and nothing logged.
  Engine::Ref<OrthoSizeFitter> alone = world_.CreateWith<OrthoSizeFitter>("NoCamera");
  world_.ClearLog();
  alone->Refresh();
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 0u);
  EXPECT_EQ(alone->FittedSize(), 0.0f);
}

TEST_F(CameraTest, ZoomStaysBetweenTheClosestViewAndTheWidestThatFitsTheArea) {
  Engine::Screen::SetResolution(1920, 1080, false);
  Camera(false, true);
  EXPECT_FLOAT_EQ(controller_->BaseSize(), 5.0f);
  // Half of the area's 28 over the aspect is 7.875, below 5 x 1.6.
  EXPECT_NEAR(controller_->ClampSize(100.0f), 7.875f, 1e-4f);
  EXPECT_NEAR(controller_->ClampSize(0.0f), 2.75f, 1e-4f);
}

TEST_F(CameraTest, ScrollStepsTheTargetZoomAndTinyScrollsDoNothing) {
  Camera(false, true);
  Input::FeedScroll(Vector2(0.0f, 0.005f));
  Frame();
  EXPECT_FLOAT_EQ(controller_->TargetZoom(), 1.0f);
  Input::FeedScroll(Vector2(0.0f, 1.0f));
  Frame();
  EXPECT_NEAR(controller_->TargetZoom(), 0.88f, 1e-6f);
  // The size approaches the target a share of the way each frame.
  world_.StepFrames(120);
  EXPECT_NEAR(camera_->OrthographicSize(), 0.88f * 5.0f, 1e-3f);
}

TEST_F(CameraTest, APressThatMovesLessThanTheThresholdNeverPans) {
  Camera(false, true);
  const Vector3 start = camera_->GetTransform()->Position();
  Input::FeedMousePosition(Vector2(400.0f, 225.0f));
  Input::FeedMouseButton(0, true);
  Frame();
  Input::FeedMousePosition(Vector2(405.0f, 229.0f));
  Frame();
  EXPECT_FALSE(controller_->Dragging());
  EXPECT_EQ(UI::CameraDragState::Value, 0);
  Input::FeedMouseButton(0, false);
  Frame();
  EXPECT_EQ(camera_->GetTransform()->Position(), start);
}

TEST_F(CameraTest, ADragKeepsTheGrabbedPointUnderThePointerAndGlidesToAStop) {
  Camera(false, true);
  Input::FeedMousePosition(Vector2(400.0f, 225.0f));
  Input::FeedMouseButton(0, true);
  Frame();
  const Vector3 grabbed = controller_->ScreenToWorld(Vector3(400.0f, 225.0f, 0.0f));
  Input::FeedMousePosition(Vector2(380.0f, 225.0f));
  Frame();
  EXPECT_TRUE(controller_->Dragging());
  EXPECT_EQ(UI::CameraDragState::Value, 1);
  EXPECT_NEAR(controller_->ScreenToWorld(Vector3(380.0f, 225.0f, 0.0f)).x, grabbed.x, 1e-4f);

  Input::FeedMouseButton(0, false);
  Frame();
  EXPECT_EQ(UI::CameraDragState::Value, 0);
  const float released = camera_->GetTransform()->Position().x;
  Frame();
  EXPECT_GT(camera_->GetTransform()->Position().x, released);  // gliding on
  world_.StepFrames(600);
  EXPECT_LT(controller_->Velocity().SqrMagnitude(), 0.0001f);
  const float stopped = camera_->GetTransform()->Position().x;
  Frame();
  EXPECT_EQ(camera_->GetTransform()->Position().x, stopped);
}

TEST_F(CameraTest, FramingNeverZoomsInAndAViewWiderThanTheAreaSitsAtItsCentre) {
  Camera(false, true);
  controller_->FocusOnBounds(Engine::Bounds(Vector3(3.0f, 2.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)),
                             1.0f);
  EXPECT_FLOAT_EQ(controller_->CurrentZoom(), 1.0f);
  EXPECT_NEAR(camera_->GetTransform()->Position().x, 3.0f, 1e-5f);

  controller_->boundsWidth = 4.0f;
  controller_->boundsCentre = Vector2(1.0f, 0.0f);
  controller_->RefreshBounds();
  controller_->CenterOn(Vector2(6.0f, 0.5f));
  EXPECT_FLOAT_EQ(camera_->GetTransform()->Position().x, 1.0f);
}

// The node map frames its nodes through the focus an enabled controller installs: it reaches
// the main camera's controller, and answers false while the main camera has none.
TEST_F(CameraTest, TheMapScreensFocusFramesTheMainCameraThroughItsController) {
  Engine::Ref<Engine::GameObject> object = Camera(false, true);
  object->SetTag(std::string(Engine::Camera::kMainCameraTag));
  const UI::MapCameraFocus::Focus& focus = UI::MapCameraFocus::Current();
  ASSERT_TRUE(focus) << "no controller installed the focus";
  const Engine::Bounds box(Vector3(3.0f, 2.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_TRUE(focus(box, 1.25f));
  EXPECT_NEAR(camera_->GetTransform()->Position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(camera_->GetTransform()->Position().y, 2.0f, 1e-5f);

  // Another main camera without a controller: nothing to frame with.
  object->SetTag("Untagged");
  Engine::Ref<Engine::GameObject> other = world_.CreateObject("Other camera");
  other->AddComponent<Engine::Camera>()->SetOrthographic(true);
  other->SetTag(std::string(Engine::Camera::kMainCameraTag));
  EXPECT_FALSE(focus(box, 1.25f));
  Engine::Object::DestroyImmediate(other);
  EXPECT_FALSE(focus(box, 1.25f)) << "no main camera at all";
  object->SetTag(std::string(Engine::Camera::kMainCameraTag));
  controller_->SetEnabled(false);
  EXPECT_FALSE(focus(box, 1.25f)) << "a disabled controller frames nothing";
}

TEST_F(CameraTest, AnOpenPanelBlocksInputUntilThePointerIsReleased) {
  Camera(false, true);
  Engine::Ref<Engine::GameObject> panel = world_.CreateObject("Panel");
  ASSERT_TRUE(Core::ShowHideRegistry::Register(panel));
  Input::FeedMousePosition(Vector2(400.0f, 225.0f));
  Input::FeedMouseButton(0, true);
  Frame();
  Core::ShowHideRegistry::Unregister(panel);
  const Vector3 start = camera_->GetTransform()->Position();
  Input::FeedMousePosition(Vector2(300.0f, 225.0f));
  Frame();
  Frame();
  EXPECT_FALSE(controller_->Dragging());
  EXPECT_EQ(camera_->GetTransform()->Position(), start);
  Input::FeedMouseButton(0, false);
  Frame();
  // Released: the next press drags again.
  Input::FeedMouseButton(0, true);
  Frame();
  Input::FeedMousePosition(Vector2(250.0f, 225.0f));
  Frame();
  EXPECT_TRUE(controller_->Dragging());
}

}  // namespace
}  // namespace Tarv::UtilsCamera
