/*
 * Pins down how a canvas sizes and places its rect in the overlay, camera and world modes, how
 * nested canvases resolve to their root, and how scale factors, sorting layers and event cameras
 * are answered. A test builds objects in world_, changes canvas, camera or screen settings, and
 * reads the effect. Some effects show at once and others wait for world_.Step() or
 * ForceUpdateCanvases(), so where a Step stands, and where none does, is part of what is tested.
 * The expected sizes count on a 1920 x 1080 screen at the start of a test.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

class CanvasTest : public testing::Test {
 protected:
  // The parent is set before the Canvas is added, so a nested canvas starts out under its parent
  // and is not a root first.
  Ref<Canvas> MakeCanvas(const std::string& name, const Ref<Transform>& parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
    if (parent) object->GetTransform()->SetParent(parent, false);
    return object->AddComponent<Canvas>();
  }
  static Ref<RectTransform> RectOf(const Ref<Canvas>& canvas) {
    return canvas->GetTransform().As<RectTransform>();
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(CanvasTest, AnOverlayRootSpansTheScreenInPixelsAtItsScaleFactor) {
  for (float scale : {1.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Ref<Canvas> canvas = MakeCanvas("Canvas");  // added at run time to a plain object
    canvas->SetScaleFactor(scale);
    Ref<RectTransform> rect = RectOf(canvas);
    ASSERT_TRUE(rect);
    // At scale 0.5 the rect is 1920 / 0.5 = 3840 units wide, and its local scale brings it back to
    // 3840 x 0.5 = 1920 pixels. That is why the position and world corners below are the same for
    // the three scales.
    EXPECT_FLOAT_EQ(rect->Rect().Width(), 1920 / scale);
    EXPECT_FLOAT_EQ(rect->Rect().Height(), 1080 / scale);
    ExpectNear(rect->LocalScale(), {scale, scale, scale});
    ExpectNear(rect->Position(), {960, 540, 0});
    const auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {1920, 1080, 0});
    Object::DestroyImmediate(canvas->GetGameObject());
  }
}

TEST_F(CanvasTest, AnOverlayFollowsTheScreenAtTheNextCanvasUpdateOrAForcedOne) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<RectTransform> rect = RectOf(canvas);
  Screen::SetResolution(1280, 720, false);
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 1920);  // driven values wait for the update
  world_.Step();
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 1280);
  ExpectNear(rect->Position(), {640, 360, 0});
  Screen::SetResolution(800, 600, false);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(rect->Rect().Height(), 600);
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCamerasViewAndFollowsTheCamera) {
  Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
  camera->GetTransform()->SetPosition({3, -2, -10});
  camera->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 30));
  camera->SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen: 960 x 1080
  camera->SetOrthographicSize(4);
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  canvas->SetScaleFactor(0.5f);
  canvas->SetWorldCamera(camera);
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  Ref<RectTransform> rect = RectOf(canvas);

  // Captures by reference, so a second call compares with the camera as it stands then. Three
  // corners are enough: in a rectangle they fix the fourth.
  auto expectFilled = [&] {
    EXPECT_FLOAT_EQ(rect->Rect().Width(), 960 / 0.5f);
    EXPECT_FLOAT_EQ(rect->Rect().Height(), 1080 / 0.5f);
    const auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], camera->ViewportToWorldPoint({0, 0, Canvas::kPlaneDistance}));
    ExpectNear(corners[1], camera->ViewportToWorldPoint({0, 1, Canvas::kPlaneDistance}));
    ExpectNear(corners[2], camera->ViewportToWorldPoint({1, 1, Canvas::kPlaneDistance}));
  };
  expectFilled();
  camera->GetTransform()->SetPosition({-7, 1, 0});
  // Raising the size from 4 to 6 makes the view 1.5 times as tall while the rect keeps its 1920 x
  // 2160 units, so the canvas has to take a new scale and not just a new position.
  camera->SetOrthographicSize(6);
  world_.Step();
  expectFilled();

  // Without its camera it is an overlay again.
  Object::DestroyImmediate(camera->GetGameObject());
  world_.Step();
  // The centre of the whole screen, not of the camera's right half, and below it the full 1920 /
  // 0.5 = 3840 units.
  ExpectNear(rect->Position(), {960, 540, 0});
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 1920 / 0.5f);
}

TEST_F(CanvasTest, AWorldCanvasIsAPlainObject) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  canvas->SetRenderMode(RenderMode::WorldSpace);
  Ref<RectTransform> rect = RectOf(canvas);
  rect->SetSizeDelta({300, 200});
  rect->SetPosition({1, 2, 3});
  rect->SetLocalScale({0.01f, 0.01f, 0.01f});
  // This and the new resolution would resize or rescale a screen canvas. The two frames then give
  // the canvas update its chance to overwrite the values set above.
  canvas->SetScaleFactor(0.25f);
  Screen::SetResolution(1024, 768, false);
  world_.StepFrames(2);
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 300);
  ExpectNear(rect->Position(), {1, 2, 3});
  ExpectNear(rect->LocalScale(), {0.01f, 0.01f, 0.01f});
}

TEST_F(CanvasTest, NestedCanvasesAreFoundUpwardsAndTakeTheirRootsPlacement) {
  Ref<Canvas> root = MakeCanvas("Root");
  root->SetScaleFactor(0.5f);
  Ref<Canvas> nested = MakeCanvas("Nested", root->GetTransform());
  Ref<GameObject> leaf = world_.CreateObject("Leaf");
  leaf->GetTransform()->SetParent(nested->GetTransform(), false);
  Ref<GameObject> outside = world_.CreateObject("Outside");

  EXPECT_EQ(Canvas::FindCanvasOf(*leaf), nested);
  EXPECT_EQ(Canvas::FindCanvasOf(*nested->GetGameObject()), nested);
  EXPECT_FALSE(Canvas::FindCanvasOf(*outside));
  EXPECT_TRUE(root->IsRootCanvas());
  EXPECT_FALSE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), root);
  EXPECT_EQ(root->RootCanvas(), root);
  EXPECT_FLOAT_EQ(nested->ScaleFactor(), 0.5f);
  nested->SetRenderMode(RenderMode::WorldSpace);  // ignored while nested
  // The mode answered is the root's, but the one set is kept: it shows up below once the canvas
  // has been moved out.
  EXPECT_EQ(nested->RenderMode(), RenderMode::ScreenSpaceOverlay);

  // A nested canvas is a plain rect of its parent's tree: nothing drives it.
  RectOf(nested)->SetSizeDelta({10, 20});
  world_.Step();
  EXPECT_FLOAT_EQ(RectOf(nested)->Rect().Width(), 10);

  // A disabled canvas is passed over.
  nested->SetEnabled(false);
  EXPECT_EQ(Canvas::FindCanvasOf(*leaf), root);
  nested->SetEnabled(true);

  // Moved out, it becomes a root with its own placement at once; moved back, a nested one.
  nested->GetTransform()->SetParent(nullptr, false);
  EXPECT_TRUE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RenderMode(), RenderMode::WorldSpace);
  nested->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  // 1920 and not 3840: as a root it goes by its own factor of 1, no longer by the 0.5 of its
  // former root.
  EXPECT_FLOAT_EQ(RectOf(nested)->Rect().Width(), 1920);
  nested->GetTransform()->SetParent(root->GetTransform(), false);
  EXPECT_EQ(nested->RootCanvas(), root);
  // Nested canvases are listed too. Comparing the whole vector also catches an entry doubled or
  // lost by the disabling and moving above.
  EXPECT_EQ(CanvasUpdateRegistry::EnabledCanvases(), (std::vector<Ref<Canvas>>{root, nested}));
}

TEST_F(CanvasTest, SortingLayerNamesAndIdsAgree) {
  SortingLayer::Define({"Back", "Default", "Popups"});
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  EXPECT_EQ(canvas->SortingLayerName(), "Default");
  // Default is the second layer defined yet has the id 0, so an id is not an index into the list.
  EXPECT_EQ(canvas->SortingLayerID(), 0);
  canvas->SetSortingLayerID(SortingLayer::NameToID("Popups"));
  EXPECT_EQ(canvas->SortingLayerName(), "Popups");
  canvas->SetSortingLayerName("Back");
  EXPECT_EQ(canvas->SortingLayerID(), SortingLayer::NameToID("Back"));
  canvas->SetSortingLayerID(12345);  // no such layer
  EXPECT_EQ(canvas->SortingLayerName(), "Default");
}

TEST_F(CanvasTest, AScaleFactorMustBePositiveAndFinite) {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  EXPECT_THROW(canvas->SetScaleFactor(0), ArgumentOutOfRangeError);
  EXPECT_THROW(canvas->SetScaleFactor(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(canvas->SetScaleFactor(std::numeric_limits<float>::infinity()),
               ArgumentOutOfRangeError);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
}

TEST_F(CanvasTest, ARaycastersEventCameraIsNoneForOverlaysAndTheCanvasCameraOrTheMainOne) {
  Ref<Camera> main = world_.CreateWith<Camera>("Main");
  main->GetGameObject()->SetTag("MainCamera");
  Ref<Camera> own = world_.CreateWith<Camera>("Own");
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<GraphicRaycaster> raycaster = canvas->GetGameObject()->AddComponent<GraphicRaycaster>();

  // A main camera exists from the start, so an empty answer here shows that an overlay does not
  // fall back to it.
  EXPECT_FALSE(raycaster->EventCamera());
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  EXPECT_FALSE(raycaster->EventCamera());  // a camera canvas without a camera is an overlay
  canvas->SetWorldCamera(own);
  EXPECT_EQ(raycaster->EventCamera(), own);
  canvas->SetRenderMode(RenderMode::WorldSpace);
  EXPECT_EQ(raycaster->EventCamera(), own);
  canvas->SetWorldCamera(nullptr);
  // The world canvas falls back to the main camera, whereas the camera canvas above, equally
  // without a camera of its own, answered none.
  EXPECT_EQ(raycaster->EventCamera(), main);
}

}  // namespace
}  // namespace Engine::UiTests
