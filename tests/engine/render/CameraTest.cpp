/*
 * Checks how a camera turns its rect, size and transform into pixel rectangles, screen and
 * viewport points and matrices, and how the set of enabled cameras yields the main one. Nothing is
 * rendered here: expectations are plain numbers for a 1920 x 1080 screen. Each test gets its
 * cameras from a fresh test world, placed at z = -10, so for an unturned camera the z of a screen
 * point is the world z plus 10.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

// Compares component by component, and prints the whole vector on failure so that one wrong axis
// shows beside the other two.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

class CameraTest : public testing::Test {
 protected:
  Ref<Camera> MakeCamera(const std::string& name = "Camera") {
    Ref<Camera> camera = world_.CreateWith<Camera>(name);
    camera->GetTransform()->SetPosition({0, 0, -10});
    return camera;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(CameraTest, ANewCameraIsAnOrthographicViewOfTheWholeScreen) {
  Ref<Camera> camera = MakeCamera();
  EXPECT_TRUE(camera->Orthographic());
  // Perspective is refused with an exception, so the view stays orthographic for the lines below.
  EXPECT_THROW(camera->SetOrthographic(false), NotSupportedError);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1000);
  EXPECT_EQ(camera->Rect(), Rect(0, 0, 1, 1));
  EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 1920, 1080));
  EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
  EXPECT_EQ(camera->CullingMask(), -1);
  EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Skybox);
  EXPECT_FLOAT_EQ(camera->Depth(), 0);

  // In pixels x would run from 480 to 4320 and y from -540 to 540; cutting that to the screen
  // leaves 1440 x 540, and the aspect follows the cut rectangle.
  camera->SetRect({0.25f, -0.5f, 2, 1});  // clipped to the screen
  EXPECT_EQ(camera->PixelRect(), Rect(480, 0, 1440, 540));
  EXPECT_FLOAT_EQ(camera->Aspect(), 1440.0f / 540.0f);
  // A set aspect overrides the one derived from the pixel rectangle until ResetAspect.
  camera->SetAspect(1);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1);
  camera->ResetAspect();
  // The pixel rectangle is kept as fractions of the screen: 270 / 1080 gives 0.25, which at a
  // height of 500 becomes 125 after the resolution changes.
  camera->SetPixelRect({0, 270, 960, 540});
  EXPECT_EQ(camera->Rect(), Rect(0, 0.25f, 0.5f, 0.5f));
  Screen::SetResolution(1000, 500, false);
  EXPECT_EQ(camera->PixelRect(), Rect(0, 125, 500, 250));
}

TEST_F(CameraTest, KnownPointsLandWhereTheViewPutsThem) {
  Ref<Camera> camera = MakeCamera();
  // Orthographic size is half the view's height, so half the width is 5 x 16 / 9, about 8.89
  // units.
  const float halfWidth = 5 * 1920.0f / 1080.0f;
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
  ExpectNear(camera->WorldToScreenPoint({halfWidth, 5, 5}), {1920, 1080, 15});
  ExpectNear(camera->WorldToViewportPoint({-halfWidth, -5, -9}), {0, 0, 1});
  // The z given is the distance from the camera: 2 in front of z = -10 is -8.
  ExpectNear(camera->ScreenToWorldPoint({0, 1080, 2}), {-halfWidth, 5, -8});
  camera->SetRect({0.5f, 0, 0.5f, 1});  // half as wide: the view narrows, the height stays
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {1440, 540, 10});
  ExpectNear(camera->WorldToScreenPoint({halfWidth / 2, 5, 0}), {1920, 1080, 10});

  // The matrices: the camera's position goes to the origin, its view runs down -z.
  camera->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
  ExpectNear(camera->WorldToCameraMatrix().MultiplyPoint3x4({0, 0, -10}), {0, 0, 0});
  ExpectNear(camera->WorldToCameraMatrix().MultiplyPoint3x4({3, 0, -10}), {0, 0, -3});
  EXPECT_EQ(camera->ProjectionMatrix(),
            Matrix4x4::Ortho(-camera->Aspect() * 5, camera->Aspect() * 5, -5, 5, 0.3f, 1000));
  // Screen z is the positive distance ahead, 3, where the camera matrix above gives -3.
  ExpectNear(camera->WorldToScreenPoint({3, 0, -10}), {1440, 540, 3});
}

TEST_F(CameraTest, ConversionsRoundTripForATurnedCameraOnPartOfTheScreen) {
  Ref<Camera> camera = MakeCamera();
  camera->GetTransform()->SetPosition({4, -3, 2});
  camera->GetTransform()->SetRotation(Quaternion::Euler(20, -35, 10));
  camera->SetRect({0.1f, 0.2f, 0.6f, 0.5f});
  camera->SetOrthographicSize(7.5f);
  for (Vector3 world : {Vector3(0, 0, 0), Vector3(10, -4, 30), Vector3(-2.5f, 6, 12)}) {
    SCOPED_TRACE(testing::Message() << world);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(camera->ScreenToViewportPoint(camera->ViewportToScreenPoint(viewport)), viewport);
  }
  // The second point is the rect's lower left corner, 0.1 x 1920 and 0.2 x 1080. The tolerance is
  // wider because these are pixels: 540 of them span 15 units, so a world error grows 36 times.
  for (Vector3 screen : {Vector3(400, 300, 5), Vector3(192, 216, 50)}) {
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
  }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_FALSE(Camera::Main());
  Ref<Camera> untagged = MakeCamera("Untagged");
  Ref<Camera> first = MakeCamera("First");
  Ref<Camera> second = MakeCamera("Second");
  first->GetGameObject()->SetTag("MainCamera");
  second->GetGameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);
  // The list follows the order in which cameras were enabled, tagged or not, and Main takes the
  // first tagged entry.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Ref<Camera>>{untagged, first, second}));

  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);  // enabled again: now after the second
  EXPECT_EQ(Camera::Main(), second);
  second->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
  // With both tagged cameras gone there is no main camera; the untagged one is not used instead.
  Object::DestroyImmediate(first->GetGameObject());
  EXPECT_FALSE(Camera::Main());
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Ref<Camera>>{untagged}));
}

TEST_F(CameraTest, ACameraReadFromDataKeepsItsFields) {
  // The enum is read as its number, 2 for SolidColor, and the mask 5 selects layers 0 and 2.
  Ref<GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Cam",
      "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"clearFlags": 2,
        "backgroundColor": [0, 0, 0, 1], "orthographicSize": 3, "rect": [0, 0, 0.5, 1],
        "depth": -1, "cullingMask": 5}}]}]})");
  Ref<Camera> camera = object->GetComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->BackgroundColor(), Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
  EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 960, 1080));
  EXPECT_FLOAT_EQ(camera->Depth(), -1);
  EXPECT_EQ(camera->CullingMask(), 5);
}

}  // namespace
}  // namespace Engine
