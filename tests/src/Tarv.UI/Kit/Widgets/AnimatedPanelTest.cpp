// The scene banner: turn-start texts shown only while enabled, a timed show that hides after
// its seconds whatever was shown meanwhile, and scene slot 5 following the registered panel.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// The panel's text field points to the Text component through id 2, so the ref and the id have to
// change together.
constexpr const char* kPanelJson = R"({"objects": [{"name": "Banner",
  "transform": {"type": "RectTransform"},
  "components": [{"type": "AnimatedPanel", "fields": {"text": {"ref": 2}}}],
  "children": [{"name": "Text", "transform": {"type": "RectTransform"},
                "components": [{"type": "Text", "id": 2}]}]}]})";

class AnimatedPanelTest : public testing::Test {
 protected:
  Engine::Ref<AnimatedPanel> MakePanel() {
    return world_.InstantiateJson(kPanelJson)->GetComponent<AnimatedPanel>();
  }
  Orlith::Testing::TestWorld world_;
};

// The first event shows that a panel listens as soon as it is created; the second must leave even
// the old text in place.
TEST_F(AnimatedPanelTest, TurnStartsShowTheirTextOnlyWhileEnabled) {
  Engine::Ref<AnimatedPanel> panel = MakePanel();
  Core::GameEventHub::RaiseEvent5("Turn of Ash");
  EXPECT_TRUE(panel->Shown());
  EXPECT_EQ(panel->TextComponent()->GetText(), "Turn of Ash");
  panel->Hide();
  // With the object active again, the disabled component is the one thing left that can keep the
  // second turn's text out.
  panel->GetGameObject()->SetActive(true);
  panel->SetEnabled(false);
  Core::GameEventHub::RaiseEvent5("Turn of Birch");
  EXPECT_FALSE(panel->Shown());
  EXPECT_EQ(panel->TextComponent()->GetText(), "Turn of Ash");
}

// Sixty default frames make about one second. After 60 and 59 frames the two seconds are not quite
// over; two more pass them. The Show in between must neither cancel nor restart the timer.
TEST_F(AnimatedPanelTest, ATimedShowHidesAfterItsSecondsEvenWhenShownAgainMeanwhile) {
  Engine::Ref<AnimatedPanel> panel = MakePanel();
  panel->ShowTimed("Wave two", 2.0f);
  world_.StepFrames(60);
  panel->Show("Something else");
  world_.StepFrames(59);
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  world_.StepFrames(2);
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->Shown());
}

TEST_F(AnimatedPanelTest, SlotFiveFollowsTheRegisteredPanel) {
  Engine::Ref<AnimatedPanel> first = MakePanel();
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot5().Holds(first.Get()));
  Engine::Ref<AnimatedPanel> second = MakePanel();  // same scene: takes over
  // The first panel's removal has gone through by the end of this frame, and its Ref then tests
  // false.
  world_.StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot5().Holds(second.Get()));
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot5()->ShowText("via the slot"));
  EXPECT_EQ(second->TextComponent()->GetText(), "via the slot");
  // Destroying the registered panel has to empty the slot, since the first panel is gone and
  // cannot take it back.
  Engine::Object::DestroyImmediate(second->GetGameObject());
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot5());
}

}  // namespace
}  // namespace Tarv::UI
