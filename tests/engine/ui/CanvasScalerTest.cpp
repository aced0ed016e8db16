/*
 * Checks the scale factor a canvas scaler gives the canvas on its own object, and the canvas rect
 * that follows from it. Changes made through the scaler's setters show in the canvas at once,
 * while a new screen size or camera rect is followed by a world step before the factor is read.
 * The tests cover scaling by screen size, a constant factor, a camera's pixel rect and a scaler
 * loaded from data.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

class CanvasScalerTest : public testing::Test {
 protected:
  CanvasScalerTest() {
    canvas_ = world_.CreateWith<Canvas>("Canvas");
    scaler_ = canvas_->GetGameObject()->AddComponent<CanvasScaler>();
  }

  Orlith::Testing::TestWorld world_;
  Ref<Canvas> canvas_;
  Ref<CanvasScaler> scaler_;
};

TEST_F(CanvasScalerTest, ScaleWithScreenSizeBlendsTheTwoRatiosGeometricallyAsTheScreenChanges) {
  scaler_->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler_->SetReferenceResolution({1920, 1080});
  // 1280 x 720 and 2560 x 1440 keep the reference's 16:9 shape, so match must make no difference
  // there. 1000 x 1000 does not: match 0 follows the width alone, match 1 the height alone.
  struct Case {
    int width, height;
    float match;
    float factor;
  };
  // 2^lerp(log2(w / 1920), log2(h / 1080), match).
  const Case cases[] = {
      {1280, 720, 0.0f, 2.0f / 3.0f},     {1280, 720, 0.5f, 2.0f / 3.0f},
      {1280, 720, 1.0f, 2.0f / 3.0f},     {2560, 1440, 0.0f, 4.0f / 3.0f},
      {2560, 1440, 0.5f, 4.0f / 3.0f},    {2560, 1440, 1.0f, 4.0f / 3.0f},
      {1000, 1000, 0.0f, 1000.0f / 1920}, {1000, 1000, 0.5f, 0.6944444f},  // sqrt(0.5208 * 0.9259)
      {1000, 1000, 1.0f, 1000.0f / 1080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", match " << c.match);
    scaler_->SetMatchWidthOrHeight(c.match);
    Screen::SetResolution(c.width, c.height, false);
    world_.Step();  // the screen's new size is taken up in the canvas update
    EXPECT_NEAR(canvas_->ScaleFactor(), c.factor, 1e-5f);
    // The rect is the screen in canvas units: 1000 pixels at a factor of 0.6944 are 1440 units.
    const Rect rect = canvas_->GetTransform().As<RectTransform>()->Rect();
    EXPECT_NEAR(rect.Width(), c.width / c.factor, 1e-2f);
    EXPECT_NEAR(rect.Height(), c.height / c.factor, 1e-2f);
  }
}

TEST_F(CanvasScalerTest, ConstantPixelSizeUsesItsOwnFactorAndADisabledScalerLeavesOne) {
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 1.0f);
  scaler_->SetScaleFactor(1.5f);
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 1.5f);
  // 1920 pixels / 1.5 = 1280 units, with no step needed after the setter.
  EXPECT_FLOAT_EQ(canvas_->GetTransform().As<RectTransform>()->Rect().Width(), 1280);
  Screen::SetResolution(800, 600, false);
  world_.Step();
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 1.5f);

  scaler_->SetEnabled(false);
  // Disabling puts the canvas back to 1, but the scaler keeps its 1.5 and applies it again once
  // enabled.
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 1.0f);
  scaler_->SetEnabled(true);
  EXPECT_FLOAT_EQ(canvas_->ScaleFactor(), 1.5f);
}

TEST_F(CanvasScalerTest, ACameraCanvasIsScaledByItsCamerasPixelRect) {
  Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
  camera->SetRect({0, 0, 0.5f, 0.5f});  // 960 x 540 of the 1920 x 1080 screen
  canvas_->SetWorldCamera(camera);
  canvas_->SetRenderMode(RenderMode::ScreenSpaceCamera);
  scaler_->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler_->SetReferenceResolution({1920, 1080});
  // 960 / 1920 and 540 / 1080 are both 0.5, so the result does not depend on match.
  EXPECT_NEAR(canvas_->ScaleFactor(), 0.5f, 1e-6f);
  camera->SetRect({0, 0, 1, 1});
  world_.Step();
  EXPECT_NEAR(canvas_->ScaleFactor(), 1.0f, 1e-6f);
  EXPECT_NEAR(canvas_->GetTransform().As<RectTransform>()->Rect().Width(), 1920, 1e-3f);
}

TEST_F(CanvasScalerTest, AScalerReadFromDataAppliesWhenItsObjectWakes) {
  Ref<GameObject> root = world_.InstantiateJson(R"({"objects": [{"name": "Hud",
      "transform": {"type": "RectTransform"},
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {
        "uiScaleMode": 1, "referenceResolution": [960, 540], "matchWidthOrHeight": 1}}]}]})");
  // On a 1920 x 1080 screen, 1080 / 540 = 2, already in place before any step.
  EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
}

}  // namespace
}  // namespace Engine::UiTests
