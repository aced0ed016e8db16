/*
 * Drives a show/hide widget and its pop or slide animation through a test world, stepping frames
 * by hand and reading back the panel's active flag, scale and anchored position. Build assembles a
 * host with panel, backdrop and close button; the tests then call Show, Hide or StopAndReset on
 * the widget and step the world. Membership in the shared ShowHideRegistry is checked next to the
 * visuals, since it begins with Show and lasts until the closing has finished. Show and Hide play
 * out over later frames, so what an expectation means depends on the frames stepped before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Kit/Popups/PanelPopAnimation.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::Core::ShowHideRegistry;
using Tarv::UI::AnimatedShowHide;
using Tarv::UI::PanelPopAnimation;
using Tarv::UI::PanelSlideAnimation;

class AnimatedShowHideTest : public testing::Test {
 protected:
  // A host object with the widget; the panel and backdrop are its children. The animation
  // sits on the host too, its fields set before it wakes.
  template <class Animation>
  void Build(bool withCanvas, bool panelHasRect = true) {
    host_ = world_.CreateObject("Host");
    // Kept inactive while components are added, so nothing on the host wakes until SetActive(true)
    // at the end of Build, when panel, backdrop, button and animation are all assigned.
    host_->SetActive(false);
    if (withCanvas) {
      host_->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(1280, 720));
      host_->AddComponent<Engine::Canvas>();
    }
    panel_ = world_.CreateObject("Panel");
    if (panelHasRect) {
      panel_->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(400, 300));
    }
    panel_->GetTransform()->SetParent(host_->GetTransform(), false);
    backdrop_ = world_.CreateObject("Backdrop");
    backdrop_->GetTransform()->SetParent(host_->GetTransform(), false);
    Ref<GameObject> close = world_.CreateObject("Close");
    close->GetTransform()->SetParent(panel_->GetTransform(), false);
    button_ = close->AddComponent<Engine::Button>();

    Ref<Animation> animation = host_->AddComponent<Animation>();
    animation->SetPanel(panel_);
    animation->SetBackdrop(backdrop_);
    animation->SetCloseButton(button_);
    // The member has the pop type, so Animation must be PanelPopAnimation or convert to it. The
    // slide test casts back to reach its own accessors.
    animation_ = animation;
    widget_ = host_->AddComponent<AnimatedShowHide>();
    widget_->SetAnimation(animation_);
    host_->SetActive(true);
  }

  // Asks about the whole registry, not this widget, so a host left registered by an earlier loop
  // case would also make it true.
  bool Registered() const { return ShowHideRegistry::HasAny(); }
  float Scale() const { return panel_->GetTransform()->LocalScale().x; }
  Ref<Engine::RectTransform> PanelRect() const {
    return panel_->GetTransform().As<Engine::RectTransform>();
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> host_;
  Ref<GameObject> panel_;
  Ref<GameObject> backdrop_;
  Ref<Engine::Button> button_;
  Ref<PanelPopAnimation> animation_;
  Ref<AnimatedShowHide> widget_;
};

TEST_F(AnimatedShowHideTest, APanelStartsHiddenAndPopsInOneFrameAfterShow) {
  Build<PanelPopAnimation>(false);
  // Build never deactivates the panel or the backdrop, so their being hidden here is the work of
  // the components as they wake.
  EXPECT_FALSE(panel_->ActiveSelf());
  EXPECT_FALSE(backdrop_->ActiveSelf());

  widget_->Show();
  EXPECT_TRUE(Registered());  // a member from Show on
  EXPECT_FALSE(panel_->ActiveSelf());
  world_.Step();
  EXPECT_TRUE(panel_->ActiveSelf());
  EXPECT_TRUE(backdrop_->ActiveSelf());
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(Registered());
}

TEST_F(AnimatedShowHideTest, HideInTheFrameOfShowCancelsTheOpeningAndUnregistersWhenClosed) {
  Build<PanelPopAnimation>(false);
  widget_->Show();
  widget_->Hide();
  world_.Step();
  EXPECT_FALSE(panel_->ActiveSelf());  // the opening never played
  EXPECT_TRUE(Registered());           // until the closing completes
  world_.StepFrames(30);
  EXPECT_FALSE(Registered());
  EXPECT_FALSE(panel_->ActiveSelf());
  EXPECT_FALSE(backdrop_->ActiveSelf());
}

TEST_F(AnimatedShowHideTest, HideWhileOpeningClosesFromTheCurrentScale) {
  Build<PanelPopAnimation>(false);
  widget_->Show();
  world_.StepFrames(3);
  const float midway = Scale();
  // Asserted, not expected: the rest means something only if the opening is under way after three
  // frames, neither finished nor still to begin.
  ASSERT_GT(midway, 0.5f);
  ASSERT_LT(midway, 1.0f);
  widget_->Hide();
  world_.Step();
  EXPECT_LT(Scale(), midway + 0.2f);  // shrinking from where it was, not from 1
  world_.StepFrames(30);
  EXPECT_FALSE(panel_->ActiveSelf());
  EXPECT_FALSE(Registered());
}

TEST_F(AnimatedShowHideTest, PanelsAnimateWhileTheGameIsPaused) {
  Build<PanelPopAnimation>(false);
  // At time scale 0 scaled time stands still, so a tween driven by it would never finish. Reaching
  // scale 1 shows that the animation runs on unscaled time.
  Engine::Time::SetTimeScale(0.0f);
  widget_->Show();
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  widget_->Hide();
  world_.StepFrames(30);
  EXPECT_FALSE(panel_->ActiveSelf());
}

TEST_F(AnimatedShowHideTest, StopAndResetHidesAtOnce) {
  struct Case {
    const char* name;
    bool slide;
  };
  for (const Case& c : {Case{"pop", false}, Case{"slide", true}}) {
    SCOPED_TRACE(c.name);
    if (c.slide) {
      Build<PanelSlideAnimation>(true);
    } else {
      Build<PanelPopAnimation>(true);
    }
    // Read before Show, because a slide moves the panel away from this position and the reset has
    // to bring it back.
    const float homeX = PanelRect()->AnchoredPosition().x;
    widget_->Show();
    world_.StepFrames(3);
    widget_->StopAndReset();
    EXPECT_FALSE(panel_->ActiveSelf());
    EXPECT_FALSE(backdrop_->ActiveSelf());
    // Scale and position are both checked in both cases, so neither animation may leave a
    // half-played value behind for the next showing.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(PanelRect()->AnchoredPosition().x, homeX);
    EXPECT_FALSE(Registered());
    world_.StepFrames(30);  // no tween left to bring it back
    EXPECT_FALSE(panel_->ActiveSelf());
  }
}

TEST_F(AnimatedShowHideTest, TheCloseButtonRunsTheCloseHandlersInOrderThenHides) {
  Build<PanelPopAnimation>(false);
  std::vector<int> order;
  widget_->OnClose.Add([&order] { order.push_back(1); });
  widget_->OnClose.Add([&order] { order.push_back(2); });
  widget_->Show();
  world_.StepFrames(30);
  button_->OnClick().Invoke();
  // Checked before any frame is stepped: the handlers run inside Invoke, while the hiding needs
  // the frames that follow.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  world_.StepFrames(30);
  EXPECT_FALSE(panel_->ActiveSelf());
}

TEST_F(AnimatedShowHideTest, ASlideEntersFromTheLeftAndLeavesToTheRight) {
  struct Case {
    const char* name;
    bool canvas;
  };
  const Case cases[] = {{"under a canvas", true}, {"without a canvas", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build<PanelSlideAnimation>(c.canvas);
    auto slide = animation_.As<PanelSlideAnimation>();
    // The root canvas's own width, or 2000 without one.
    const float rootWidth =
        c.canvas ? host_->GetTransform().As<Engine::RectTransform>()->Rect().Width() : 2000.0f;
    ASSERT_GT(rootWidth, 0.0f);
    // Panel width plus root width plus 100, so 400 + 2000 + 100 = 2500 without a canvas. Changing
    // the panel size in Build changes this sum.
    const float distance = 400.0f + rootWidth + 100.0f;
    EXPECT_FLOAT_EQ(slide->OffscreenDistance(), distance);
    widget_->Show();
    world_.Step();
    // One frame in, the panel is still more than half the distance left of home, which is over
    // 1250 units without a canvas.
    EXPECT_LT(PanelRect()->AnchoredPosition().x, slide->HomeX() - distance * 0.5f);
    world_.StepFrames(60);
    EXPECT_FLOAT_EQ(PanelRect()->AnchoredPosition().x, slide->HomeX());
    widget_->Hide();
    world_.StepFrames(60);
    EXPECT_FALSE(panel_->ActiveSelf());
    // After closing, the hidden panel stays parked on the right; it isn't moved back home.
    EXPECT_FLOAT_EQ(PanelRect()->AnchoredPosition().x, slide->HomeX() + distance);
    EXPECT_FALSE(Registered());
    // The next Build overwrites host_, so the host goes now, while it can still be reached, and
    // takes its children with it.
    Engine::Object::DestroyImmediate(host_);
  }
}

TEST_F(AnimatedShowHideTest, ASlideWithoutARectTransformPops) {
  // The second false leaves the panel with a plain Transform and so no anchored position to slide;
  // the test watches the scale instead.
  Build<PanelSlideAnimation>(false, false);
  widget_->Show();
  world_.Step();
  EXPECT_LT(Scale(), 1.0f);
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AnimatedShowHideTest, ShowUnderAnInactiveParentWarnsAndRegistersNothing) {
  Build<PanelPopAnimation>(false);
  Ref<GameObject> parent = world_.CreateObject("Closed parent");
  host_->GetTransform()->SetParent(parent->GetTransform(), false);
  parent->SetActive(false);
  widget_->Show();
  // ActiveSelf is the object's own flag, so it can be true while the inactive parent keeps the
  // host out of the active hierarchy.
  EXPECT_TRUE(host_->ActiveSelf());
  EXPECT_FALSE(Registered());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
}

TEST_F(AnimatedShowHideTest, AMissingAnimationIsANullReference) {
  // The object is already active, so Awake runs during AddComponent and leaves no moment to set an
  // animation first, unlike in Build.
  Ref<AnimatedShowHide> widget = world_.CreateObject("Bare")->AddComponent<AnimatedShowHide>();
  world_.ClearLog();  // Awake reached the missing animation and was logged
  EXPECT_THROW(widget->Show(), Engine::NullReferenceError);
  EXPECT_THROW(widget->Hide(), Engine::NullReferenceError);
  EXPECT_THROW(widget->StopAndReset(), Engine::NullReferenceError);
}

}  // namespace
