// The raw image that shows what a tagged camera elsewhere sees, drawn on a 64 x 48 screen.
#include "engine/ui/CameraTargetImage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ScenePass.h"
#include "engine/render/raster/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::CameraTargetImageTests {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::string_view kTag = "StageCamera";
const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};

class CameraTargetImageTest : public testing::Test {
 protected:
  CameraTargetImageTest() { Screen::SetResolution(kWidth, kHeight, false); }

  Ref<GameObject> MakeRect(const std::string& name, const Ref<GameObject>& parent,
                           Vector2 anchorMin, Vector2 anchorMax) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
  }

  // The screen: an overlay canvas whose left half is the raw image showing the stage.
  Ref<CameraTargetImage> MakeView() {
    Ref<GameObject> canvas = MakeRect("Screen", nullptr, {0, 0}, {1, 1});
    canvas->AddComponent<Canvas>();
    Ref<GameObject> view = MakeRect("View", canvas, {0, 0}, {0.5f, 1});
    view->AddComponent<RawImage>();
    Ref<CameraTargetImage> image = view->AddComponent<CameraTargetImage>();
    image->SetCameraTag(std::string(kTag));
    image->SetSize(16, 16);
    // Applied at enable: the texture is made then.
    view->SetActive(false);
    view->SetActive(true);
    return image;
  }

  // The stage far away: a tagged camera, disabled as it ships, whose camera canvas is green
  // over its lower half and red over its upper half.
  Ref<Camera> MakeStage() {
    Ref<GameObject> root = world_.CreateObject("Stage");
    root->GetTransform()->SetPosition({500, 0, 0});
    Ref<GameObject> eye = world_.CreateObject("Eye");
    eye->GetTransform()->SetParent(root->GetTransform(), false);
    eye->GetTransform()->SetLocalPosition({0, 0, -10});
    eye->SetTag(std::string(kTag));
    Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(8);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetEnabled(false);
    Ref<GameObject> canvas = MakeRect("StageCanvas", root, {0, 0}, {1, 1});
    Ref<Canvas> stageCanvas = canvas->AddComponent<Canvas>();
    stageCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    stageCanvas->SetWorldCamera(camera);
    MakeRect("Low", canvas, {0, 0}, {1, 0.5f})->AddComponent<Image>()->SetColor(Color(0, 1, 0, 1));
    MakeRect("High", canvas, {0, 0.5f}, {1, 1})->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    return camera;
  }

  void RenderFrame() {
    world_.Step();
    ScenePass::RenderTargetCameras();
    ScenePass::RenderScreen();
  }
  static Color32 Pixel(int x, int y) { return Raster::ScreenTarget().Row(y)[x]; }

  Orlith::Testing::TestWorld world_;
};

TEST_F(CameraTargetImageTest, TheImageShowsWhatTheTaggedCameraSeesAndNothingOnceItIsGone) {
  Ref<CameraTargetImage> view = MakeView();
  Ref<RawImage> image = view->GetComponent<RawImage>();
  image->SetColor(Color(0, 0, 0, 1));
  RenderFrame();
  // No camera yet: a plain rect in its colour.
  EXPECT_FALSE(view->Source());
  EXPECT_FALSE(image->Texture());

  Ref<Camera> camera = MakeStage();
  image->SetColor(Color(1, 1, 1, 1));
  RenderFrame();
  ASSERT_EQ(view->Source().Get(), camera.Get());
  EXPECT_TRUE(camera->Enabled());
  EXPECT_EQ(camera->TargetTexture().Get(), view->Target().Get());
  EXPECT_EQ(image->Texture().Get(), view->Target().Get());
  // The stage is drawn into the left half of the screen, its halves where they are on the
  // stage; the camera itself draws nothing over the screen.
  RenderFrame();
  EXPECT_EQ(Pixel(16, 6), kGreen);
  EXPECT_EQ(Pixel(16, 42), kRed);
  EXPECT_EQ(Pixel(48, 24), kBlack);

  // The stage goes away: the image shows no texture, not the last frame it saw.
  Object::DestroyImmediate(camera->GetGameObject()->GetTransform()->Parent()->GetGameObject());
  RenderFrame();
  EXPECT_FALSE(view->Source());
  EXPECT_FALSE(image->Texture());
}

TEST_F(CameraTargetImageTest, ADisabledImageTurnsItsCameraOffAndFreesTheTexture) {
  Ref<CameraTargetImage> view = MakeView();
  Ref<Camera> camera = MakeStage();
  RenderFrame();
  ASSERT_TRUE(view->Source());
  view->SetEnabled(false);
  EXPECT_FALSE(camera->Enabled());
  EXPECT_FALSE(camera->TargetTexture());
  EXPECT_FALSE(view->Target());
  EXPECT_FALSE(view->GetComponent<RawImage>()->Texture());
  // Enabled again, it links the same camera at once with a new texture.
  view->SetEnabled(true);
  EXPECT_EQ(view->Source().Get(), camera.Get());
  EXPECT_EQ(camera->TargetTexture().Get(), view->Target().Get());

  // A camera without the tag is never taken.
  camera->GetGameObject()->SetTag("Untagged");
  RenderFrame();
  EXPECT_FALSE(view->Source());
  EXPECT_FALSE(camera->Enabled());
}

}  // namespace
}  // namespace Engine::CameraTargetImageTests
