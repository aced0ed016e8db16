// The limit notice's panel: Show and Hide through the Animator's bool (the content stays up
// while the out animation plays, a Show meanwhile keeps it up), a panel without an Animator
// ignores both, and the link button opens the fixed address.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Start/EntrySelect/AnimatedLinkPanel.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectTexts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Application.h"
#include "engine/scene/UrlOpener.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = EntrySelectTexts;

constexpr const char* kPanelJson = R"({"objects": [
  {"name": "Notice", "transform": {"type": "RectTransform"},
   "components": [{"type": "Animator"},
                  {"type": "AnimatedLinkPanel", "fields": {"contentObject": {"ref": 10},
                                                           "linkButton": {"ref": 11}}}],
   "children": [{"name": "Content", "id": 10, "active": false, "transform": {"type": "RectTransform"},
                 "children": [{"name": "Link", "transform": {"type": "RectTransform"},
                               "components": [{"type": "Image", "id": 12},
                                              {"type": "Button", "id": 11,
                                               "fields": {"targetGraphic": {"ref": 12}}}]}]}]}]})";

class AnimatedLinkPanelTest : public testing::Test {
 protected:
  AnimatedLinkPanelTest() { Engine::Application::SetUrlOpener(urls_); }

  // A panel; with an animator whose controller has the panel's bool, or without an Animator.
  void Make(bool withAnimator) {
    Engine::Ref<Engine::GameObject> root = world_.InstantiateJson(kPanelJson);
    panel_ = root->GetComponent<AnimatedLinkPanel>();
    animator_ = root->GetComponent<Engine::Animator>();
    if (withAnimator) {
      controller_ = Engine::AnimatorController::Create();
      controller_->AddParameter(std::string(Texts::kLinkPanelParameter));
      controller_->AddState("Idle");
      animator_->SetRuntimeAnimatorController(
          Engine::Ref<Engine::RuntimeAnimatorController>(controller_));
    } else {
      Engine::Object::DestroyImmediate(animator_);
      animator_ = {};
    }
    world_.Step();
  }
  bool Shown() const { return panel_->ContentObject()->ActiveSelf(); }
  bool Parameter() const { return animator_->GetBool(Texts::kLinkPanelParameter); }
  // Whole frames of game time.
  void Wait(double seconds) {
    world_.StepFrames(static_cast<int>(seconds / Orlith::Testing::TestWorld::kFrame));
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::RecordingUrlOpener> urls_ =
      std::make_shared<Engine::RecordingUrlOpener>();
  std::shared_ptr<Engine::AnimatorController> controller_;
  Engine::Ref<AnimatedLinkPanel> panel_;
  Engine::Ref<Engine::Animator> animator_;
};

TEST_F(AnimatedLinkPanelTest, HideKeepsTheContentUpWhileTheOutAnimationPlays) {
  Make(true);
  panel_->Show();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Parameter());
  panel_->Hide();
  EXPECT_FALSE(Parameter());
  Wait(0.35);
  EXPECT_TRUE(Shown());
  Wait(0.1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(panel_->HidePending());
}

TEST_F(AnimatedLinkPanelTest, AShowDuringThePendingHideKeepsThePanelShown) {
  Make(true);
  panel_->Show();
  panel_->Hide();
  Wait(0.2);
  panel_->Show();
  EXPECT_FALSE(panel_->HidePending());
  Wait(1.0);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Parameter());
  // A second hide after that still ends hidden.
  panel_->Hide();
  Wait(0.5);
  EXPECT_FALSE(Shown());
}

TEST_F(AnimatedLinkPanelTest, APanelWithoutAnAnimatorIgnoresShowAndHide) {
  Make(false);
  panel_->Show();
  EXPECT_FALSE(Shown());
  panel_->ContentObject()->SetActive(true);
  panel_->Hide();
  Wait(1.0);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(AnimatedLinkPanelTest, TheLinkButtonIsShownAtStartAndOpensTheAddress) {
  std::string json = kPanelJson;
  // The same panel with its link button switched off in the document.
  json.replace(json.find(R"("name": "Link",)"), 15, R"("name": "Link", "active": false,)");
  Engine::Ref<Engine::GameObject> root = world_.InstantiateJson(json);
  world_.Step();
  panel_ = root->GetComponent<AnimatedLinkPanel>();
  EXPECT_TRUE(panel_->LinkButton()->GetGameObject()->ActiveSelf());
  panel_->ContentObject()->SetActive(true);
  panel_->LinkButton()->Press();
  EXPECT_EQ(urls_->Opened(), (std::vector<std::string>{std::string(Texts::kLinkPanelAddress)}));
}

}  // namespace
}  // namespace Tarv::UI
