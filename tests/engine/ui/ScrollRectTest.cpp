#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Time.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

// A 300 x 300 view at the screen's corner over 600 x 1000 content hung from its top-left:
// at the start the content's top-left corner is at the view's.
class ScrollRectTest : public UiEventWorld {
 protected:
  void SetUp() override {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<GameObject> view = MakeBox("View", canvas->GetGameObject(), Rect(0, 0, 300, 300));
    scroll_ = view->AddComponent<ScrollRect>();
    content_ = MakeBox("Content", view, Rect(), false)->GetTransform().As<RectTransform>();
    content_->SetAnchorMin({0.0f, 1.0f});
    content_->SetAnchorMax({0.0f, 1.0f});
    content_->SetPivot({0.0f, 1.0f});
    content_->SetSizeDelta({600.0f, 1000.0f});
    content_->SetAnchoredPosition({0.0f, 0.0f});
    scroll_->SetContent(content_);
    scroll_->OnValueChanged().AddListener(
        UiEvent1<Vector2>::Listener([this](Vector2 p) { raised_.push_back(p); }));
  }
  Vector2 At() const { return content_->AnchoredPosition(); }

  Ref<ScrollRect> scroll_;
  Ref<RectTransform> content_;
  std::vector<Vector2> raised_;
};

TEST_F(ScrollRectTest, NormalisedPositionsPutTheContentsEdgesAtTheViewsEdgesAtOnce) {
  EXPECT_EQ(scroll_->NormalizedPosition(), Vector2(0.0f, 1.0f));  // left, top
  struct Case {
    Vector2 set;
    Vector2 anchored;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {0.0f, 700.0f}},     // the bottom edge at the view's bottom
      {{1.0f, 0.0f}, {-300.0f, 700.0f}},  // the right edge at the view's right
      {{0.5f, 0.5f}, {-150.0f, 350.0f}},
      {{0.0f, 1.0f}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set);
    raised_.clear();
    scroll_->SetNormalizedPosition(c.set);
    EXPECT_EQ(At(), c.anchored);  // no frame needed
    EXPECT_EQ(scroll_->NormalizedPosition(), c.set);
    ASSERT_FALSE(raised_.empty());
    EXPECT_EQ(raised_.back(), c.set);
  }
  // Reported once: the next frames see nothing new.
  raised_.clear();
  world_.StepFrames(2);
  EXPECT_TRUE(raised_.empty());
  // Content no larger than the view cannot move.
  content_->SetSizeDelta({200.0f, 100.0f});
  scroll_->SetVerticalNormalizedPosition(0.0f);
  EXPECT_EQ(At(), Vector2(0.0f, 0.0f));
  // It fills the view from its pivot down, so the view does not start above it: 0.
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ReleasedContentKeepsItsVelocityDecayingByTheRateEachSecondOnUnscaledTime) {
  scroll_->SetVerticalNormalizedPosition(0.5f);
  Time::SetTimeScale(0.0f);  // a paused game still scrolls
  scroll_->SetVelocity({0.0f, 100.0f});
  const float start = At().y;
  world_.StepFrames(60);  // one second
  EXPECT_NEAR(scroll_->Velocity().y, 100.0f * 0.135f, 0.01f);
  // The distance of a velocity decaying by 0.135 a second over one second.
  EXPECT_NEAR(At().y - start, 100.0f * (1.0f - 0.135f) / 2.00248f, 1.0f);

  scroll_->StopMovement();
  const float stopped = At().y;
  world_.StepFrames(10);
  EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
  EXPECT_FLOAT_EQ(At().y, stopped);

  // A drag's release hands its speed over.
  Time::SetTimeScale(1.0f);
  Drag({150, 150}, {150, 250}, 5);
  EXPECT_GT(scroll_->Velocity().y, 100.0f);
  const float released = At().y;
  world_.Step();
  EXPECT_GT(At().y, released);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentNeverLeaves) {
  content_->SetAnchoredPosition({0.0f, -100.0f});  // pulled 100 below the top
  world_.Step();
  const float after = At().y;
  EXPECT_GT(after, -100.0f);
  EXPECT_LT(after, 0.0f);
  world_.StepFrames(60);
  EXPECT_NEAR(At().y, 0.0f, 0.5f);

  // A drag past the edge gives way less and less (rubber band).
  scroll_->SetInertia(false);
  Press({150, 150});
  MoveMouse({150, 140});
  MoveMouse({150, 40});  // 100 down past the top
  const float pulled = At().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -100.0f);
  Release({150, 40});
  world_.StepFrames(60);
  EXPECT_NEAR(At().y, 0.0f, 0.5f);

  scroll_->SetMovementType(ScrollRectMovementType::Clamped);
  content_->SetAnchoredPosition({0.0f, -100.0f});
  world_.Step();
  EXPECT_EQ(At(), Vector2(0.0f, 0.0f));  // at once
  Drag({150, 150}, {150, 30});
  EXPECT_EQ(At(), Vector2(0.0f, 0.0f));
}

TEST_F(ScrollRectTest, TheWheelScrollsAndLinkedScrollbarsFollowAndDrive) {
  scroll_->SetScrollSensitivity(30.0f);
  MoveMouse({150, 150});
  Input::FeedScroll({0.0f, -1.0f});  // a notch down shows what lies below
  world_.Step();
  EXPECT_EQ(At(), Vector2(0.0f, 30.0f));

  Ref<Canvas> canvas = scroll_->GetComponentInParent<Canvas>();
  Ref<Scrollbar> bar = MakeBoxWith<Scrollbar>("Bar", canvas->GetGameObject(), Rect(300, 0, 20, 300));
  Ref<GameObject> handle = MakeBox("Handle", bar->GetGameObject(), Rect());
  Stretch(handle);
  bar->SetHandleRect(handle->GetTransform().As<RectTransform>());
  bar->SetDirection(SliderDirection::BottomToTop);
  std::vector<float> barValues;
  bar->OnValueChanged().AddListener(
      UiEvent1<float>::Listener([&](float value) { barValues.push_back(value); }));
  scroll_->SetVerticalScrollbar(bar);
  scroll_->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(bar->Size(), 0.3f);  // 300 of 1000 shown
  EXPECT_NEAR(bar->Value(), 0.25f, 1e-5f);
  // The sync set the bar like any code does: its event was raised.
  ASSERT_EQ(barValues.size(), 1u);
  EXPECT_NEAR(barValues[0], 0.25f, 1e-5f);

  bar->SetValue(0.5f);  // the bar drives the content
  EXPECT_EQ(At(), Vector2(0.0f, 350.0f));
  EXPECT_EQ(raised_.back(), Vector2(0.0f, 0.5f));
}

}  // namespace
}  // namespace Engine::UiTests
