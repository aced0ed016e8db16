// The keyboard-aware panel's geometry on a 1920x1080 screen: the lift that clears the keyboard
// (its top taken at 55 % of the height, the field 12 pixels above it), the return after the
// keyboard has been gone for 0.2 s of unscaled time, and the scroll that brings a field into
// its viewport.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Start/Registration/KeyboardAwarePanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Two fields under a full-screen panel of the root canvas: Upper with its lower edge at screen
// y = 700, Lower at y = 300 (both 60 high, centred horizontally).
constexpr const char* kFormJson = R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas", "fields": {"renderMode": 0}}], "children": [
  {"name": "Panel", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}, "components": [], "children": [
    {"name": "Upper", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
      "pivot": [0.5, 0], "anchoredPosition": [0, 700], "sizeDelta": [400, 60]}},
     "components": [{"type": "Image"}, {"type": "InputField"}], "children": []},
    {"name": "Lower", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
      "pivot": [0.5, 0], "anchoredPosition": [0, 300], "sizeDelta": [400, 60]}},
     "components": [{"type": "Image"}, {"type": "InputField"}], "children": []}]}]}]})";

class KeyboardAwarePanelTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetResolution(1920, 1080, false);
    Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
    root_ = world_.InstantiateJson(kFormJson);
    upper_ = Field("Panel/Upper");
    lower_ = Field("Panel/Lower");
    panel_ = root_->GetTransform()->Find("Panel").As<Engine::RectTransform>();
  }
  Engine::Ref<Engine::InputField> Field(const char* path) const {
    return root_->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::InputField>();
  }
  Engine::Ref<KeyboardAwarePanel> Attach(Engine::Ref<Engine::ScrollRect> scroll = {}) {
    Engine::Ref<KeyboardAwarePanel> keyboard = root_->AddComponent<KeyboardAwarePanel>();
    keyboard->Attach(std::move(scroll), {Engine::Ref<Engine::InputField>(), upper_, lower_});
    return keyboard;
  }
  void Focus(const Engine::Ref<Engine::InputField>& field) {
    field->ActivateInputField();
    world_.Step();
  }
  // Frames of 0.05 s unscaled (the time scale is 0: a paused game).
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-6; t += 0.05) world_.Step(0.05);
  }
  float Y() const { return panel_->AnchoredPosition().y; }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::InputField> upper_, lower_;
  Engine::Ref<Engine::RectTransform> panel_;
};

TEST_F(KeyboardAwarePanelTest, TheFocusedFieldIsLiftedAboveTheKeyboardOnUnscaledTime) {
  Engine::Time::SetTimeScale(0.0f);
  Engine::TouchScreenKeyboard::SetIsSupported(true);
  Engine::TouchScreenKeyboard::SetVisible(true);
  Engine::Ref<KeyboardAwarePanel> keyboard = Attach();
  ASSERT_TRUE(keyboard->Attached());
  EXPECT_EQ(keyboard->MovableRect(), panel_);
  EXPECT_FLOAT_EQ(keyboard->ComputeLift(lower_), 1080 * 0.55f + 12 - 300);  // 306
  EXPECT_FLOAT_EQ(keyboard->ComputeLift(upper_), 0.0f);

  Focus(lower_);
  Run(0.3);
  EXPECT_NEAR(Y(), 306.0f, 0.01f);
  EXPECT_TRUE(keyboard->Lifted());

  // Gone for 0.1 s between two fields: still lifted; the next field's lift (0) is measured from
  // the rest position, so the panel moves back down to it.
  Engine::TouchScreenKeyboard::SetVisible(false);
  Run(0.1);
  EXPECT_NEAR(Y(), 306.0f, 0.01f);
  Engine::TouchScreenKeyboard::SetVisible(true);
  Focus(upper_);
  Run(0.3);
  EXPECT_NEAR(Y(), 0.0f, 0.01f);
  EXPECT_TRUE(keyboard->Lifted());

  Engine::TouchScreenKeyboard::SetVisible(false);
  Run(0.5);
  EXPECT_FALSE(keyboard->Lifted());
  EXPECT_NEAR(Y(), 0.0f, 0.01f);
}

TEST_F(KeyboardAwarePanelTest, AHalfScaleCanvasDoublesTheLiftAndDisablingSnapsBack) {
  root_->GetComponent<Engine::Canvas>()->SetScaleFactor(0.5f);
  world_.Step();
  Engine::TouchScreenKeyboard::SetIsSupported(true);
  Engine::TouchScreenKeyboard::SetVisible(true);
  Engine::Ref<KeyboardAwarePanel> keyboard = Attach();
  // The lower field's edge is at 150 on the screen now.
  const float need = 1080 * 0.55f + 12 - 150;
  EXPECT_NEAR(keyboard->ComputeLift(lower_), need * 2, 0.01f);
  Focus(lower_);
  Run(0.3);
  EXPECT_NEAR(Y(), need * 2, 0.01f);
  keyboard->SetEnabled(false);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  EXPECT_FALSE(keyboard->Lifted());
}

TEST_F(KeyboardAwarePanelTest, WithoutAnOnScreenKeyboardNothingMoves) {
  Engine::TouchScreenKeyboard::SetIsSupported(false);
  Engine::TouchScreenKeyboard::SetVisible(true);
  Engine::Ref<KeyboardAwarePanel> keyboard = Attach();
  Focus(lower_);
  Run(0.5);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  EXPECT_FALSE(keyboard->Lifted());
}

TEST_F(KeyboardAwarePanelTest, FieldsUnderNoCanvasLeaveItInert) {
  Engine::Ref<Engine::GameObject> loose = world_.CreateObject("Loose");
  loose->AddComponent<Engine::RectTransform>();
  Engine::Ref<Engine::InputField> field = loose->AddComponent<Engine::InputField>();
  Engine::Ref<KeyboardAwarePanel> keyboard = loose->AddComponent<KeyboardAwarePanel>();
  keyboard->Attach({}, {field});
  EXPECT_FALSE(keyboard->Attached());
  EXPECT_FALSE(KeyboardAwarePanel::FindPanelRect({}));
}

TEST_F(KeyboardAwarePanelTest, ScrollingMovesTheLeastAndNeverPastTheContentsEnds) {
  // A viewport 400 high; its content 600 high reaching 30 below it; a field 50 below it.
  root_ = world_.InstantiateJson(R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas", "fields": {"renderMode": 0}}], "children": [
    {"name": "Panel", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
      "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}, "components": [], "children": [
      {"name": "Viewport", "transform": {"type": "RectTransform", "id": 1, "fields": {"anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [600, 400]}},
       "components": [{"type": "ScrollRect", "fields": {"content": {"ref": 2}, "viewport": {"ref": 1},
        "horizontal": false, "movementType": 2}}], "children": [
        {"name": "Content", "transform": {"type": "RectTransform", "id": 2, "fields": {"anchorMin": [0.5, 0.5],
          "anchorMax": [0.5, 0.5], "pivot": [0.5, 0], "anchoredPosition": [0, -230], "sizeDelta": [600, 600]}},
         "components": [], "children": []},
        {"name": "Below", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0],
          "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, -50], "sizeDelta": [400, 60]}},
         "components": [{"type": "Image"}, {"type": "InputField"}], "children": []}]}]}]}]})");
  auto scroll = root_->GetTransform()->Find("Panel/Viewport")->GetGameObject()->GetComponent<Engine::ScrollRect>();
  auto content = root_->GetTransform()->Find("Panel/Viewport/Content").As<Engine::RectTransform>();
  auto below = Field("Panel/Viewport/Below");
  Engine::Ref<KeyboardAwarePanel> keyboard = root_->AddComponent<KeyboardAwarePanel>();
  keyboard->Attach(scroll, {below});
  ASSERT_TRUE(keyboard->Attached());
  // The field stands 50 below the viewport, the content's end only 30: the content moves up by
  // its overhang alone.
  keyboard->ScrollFieldIntoView(below);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -230.0f + 30.0f);
  keyboard->ScrollFieldIntoView(below);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -200.0f) << "at the content's end: no further";
}

}  // namespace
}  // namespace Tarv::UI
