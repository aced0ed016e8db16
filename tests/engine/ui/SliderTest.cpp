/*
 * Checks a slider's value rules, the anchors it gives its fill and handle, and its response to the
 * pointer. The fixture builds a 200-pixel track with separate areas for fill and handle, and
 * records raised values in raised_. With the range at 0 to 1, a pointer's x divided by 200 is the
 * value expected on a left-to-right track.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

// Allows for float rounding in computed anchors such as 1 - 0.25, and prints the whole vector if
// either axis fails.
void ExpectVector(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << actual;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << actual;
}

// A 200 x 20 slider at the screen's corner: a fill area with its fill, and a handle area
// with a 20-pixel handle.
class SliderTest : public UiEventWorld {
 protected:
  void SetUp() override {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    slider_ = MakeBoxWith<Slider>("Volume", canvas->GetGameObject(), Rect(0, 0, 200, 20));
    Ref<GameObject> fillArea = MakeBox("Fill Area", slider_->GetGameObject(), Rect(), false);
    Stretch(fillArea);
    Ref<GameObject> fill = MakeBox("Fill", fillArea, Rect());
    Stretch(fill);
    Ref<GameObject> handleArea = MakeBox("Handle Area", slider_->GetGameObject(), Rect(), false);
    Stretch(handleArea);
    Ref<GameObject> handle = MakeBox("Handle", handleArea, Rect());
    Stretch(handle);
    Ref<RectTransform> handleRect = handle->GetTransform().As<RectTransform>();
    // The handle's two anchors meet at the value's point along the track, so its width comes from
    // the size delta alone and the centred pivot puts its middle on that point.
    handleRect->SetPivot({0.5f, 0.5f});
    handleRect->SetSizeDelta({20.0f, 0.0f});
    slider_->SetFillRect(fill->GetTransform().As<RectTransform>());
    slider_->SetHandleRect(handleRect);
    slider_->OnValueChanged().AddListener(
        UiEvent1<float>::Listener([this](float value) { raised_.push_back(value); }));
  }

  Ref<Slider> slider_;
  std::vector<float> raised_;
};

TEST_F(SliderTest, TheValueIsClampedRoundedAndRaisedOnlyWhenItChanges) {
  struct Case {
    float min;
    float max;
    bool whole;
    // Differs from the expected value in each case, so the first SetValue is a real change and
    // must raise exactly one event.
    float from;
    float set;
    float value;
  };
  const Case cases[] = {
      {0, 1, false, 0, 0.4f, 0.4f},     {0, 1, false, 0, 3.0f, 1.0f},
      {0, 1, false, 0.5f, -2.0f, 0.0f}, {0, 10, true, 0, 3.6f, 4.0f},
      {0, 10, true, 0, 12.2f, 10.0f},   {-5, 5, false, 0, -7.0f, -5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
    slider_->SetMinValue(c.min);
    slider_->SetMaxValue(c.max);
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValueWithoutNotify(c.from);
    // Cleared after the range is set up, since that can raise events too: the last case lowers the
    // maximum from 10 to 5 while the value is still 10.
    raised_.clear();
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->Value(), c.value);
    slider_->SetValue(c.set);  // unchanged: nothing more
    EXPECT_EQ(raised_, (std::vector<float>{c.value})) << "raised " << raised_.size();
  }
  raised_.clear();
  // The range is still -5 to 5 from the last case, so -1 is a real change that must stay silent.
  slider_->SetValueWithoutNotify(-1.0f);
  EXPECT_TRUE(raised_.empty());
  // Narrowing the range pulls the value in, and says so.
  slider_->SetValue(4.0f);
  slider_->SetMaxValue(2.0f);
  EXPECT_FLOAT_EQ(slider_->Value(), 2.0f);
  EXPECT_EQ(raised_, (std::vector<float>{4.0f, 2.0f}));
}

TEST_F(SliderTest, FillAndHandleAnchorsFollowTheValueAlongTheDirection) {
  struct Case {
    SliderDirection direction;
    Vector2 fillMin, fillMax, handleMin, handleMax;
  };
  const Case cases[] = {
      {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
      {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
      {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
      {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}},
  };
  // A quarter of the way: the fill covers 0 to 0.25 along the axis, or 0.75 to 1 when the
  // direction is reversed, and the handle sits at the fill's moving end.
  slider_->SetValue(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    slider_->SetDirection(c.direction);
    ExpectVector(slider_->FillRect()->AnchorMin(), c.fillMin);
    ExpectVector(slider_->FillRect()->AnchorMax(), c.fillMax);
    ExpectVector(slider_->HandleRect()->AnchorMin(), c.handleMin);
    ExpectVector(slider_->HandleRect()->AnchorMax(), c.handleMax);
  }
}

TEST_F(SliderTest, APressOnTheTrackJumpsThereAndADragFollowsThePointer) {
  Press({150, 10});  // on the track, three quarters along
  EXPECT_NEAR(slider_->Value(), 0.75f, 1e-5f);
  MoveMouse({152, 10});  // dragging starts at once: no threshold for a slider
  EXPECT_NEAR(slider_->Value(), 0.76f, 1e-5f);
  MoveMouse({50, 10});
  EXPECT_NEAR(slider_->Value(), 0.25f, 1e-5f);
  Release({50, 10});
  // One event for the press and one for each of the two moves; the release adds none.
  EXPECT_EQ(raised_.size(), 3u);

  // A press on the handle off its centre moves nothing; the drag keeps that offset.
  Press({56, 10});  // the handle's centre is at 50
  EXPECT_NEAR(slider_->Value(), 0.25f, 1e-5f);
  // The press was 6 pixels right of the centre, so a pointer at 106 puts the centre at 100, and
  // 100 / 200 is 0.5.
  MoveMouse({106, 10});
  EXPECT_NEAR(slider_->Value(), 0.5f, 1e-5f);
  Release({106, 10});

  slider_->SetInteractable(false);
  // On a usable slider this press would jump well past 0.5, so an unchanged value shows the click
  // was ignored.
  Click({190, 10});
  EXPECT_NEAR(slider_->Value(), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Engine::UiTests
