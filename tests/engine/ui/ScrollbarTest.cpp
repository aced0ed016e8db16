/*
 * Checks that a scrollbar's value, its change event and its handle's anchors agree, whether code
 * or the pointer moves the value. The fixture builds the bar and collects each raised value in
 * raised_. HandleSpan reads the anchors back directly, so placement is tested without stepping a
 * frame.
 */
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

// A vertical bar 20 x 400 at the screen's corner, its handle in a stretched sliding area.
class ScrollbarTest : public UiEventWorld {
 protected:
  void SetUp() override {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    bar_ = MakeBoxWith<Scrollbar>("Bar", canvas->GetGameObject(), Rect(0, 0, 20, 400));
    Ref<GameObject> area = MakeBox("Sliding Area", bar_->GetGameObject(), Rect(), false);
    Stretch(area);
    Ref<GameObject> handle = MakeBox("Handle", area, Rect());
    Stretch(handle);
    bar_->SetDirection(SliderDirection::BottomToTop);
    bar_->SetHandleRect(handle->GetTransform().As<RectTransform>());
    bar_->SetSize(0.25f);
    bar_->OnValueChanged().AddListener(
        UiEvent1<float>::Listener([this](float value) { raised_.push_back(value); }));
  }
  // Packs the vertical anchors into one vector: x is the handle's lower end, y its upper end.
  Vector2 HandleSpan() const {
    return {bar_->HandleRect()->AnchorMin().y, bar_->HandleRect()->AnchorMax().y};
  }

  Ref<Scrollbar> bar_;
  std::vector<float> raised_;
};

TEST_F(ScrollbarTest, AValueSetInCodeRaisesTheEventAndPlacesTheHandleFromTheBottom) {
  EXPECT_EQ(HandleSpan(), Vector2(0.0f, 0.25f));  // 0 is the bottom
  bar_->SetValue(1.0f);
  EXPECT_EQ(HandleSpan(), Vector2(0.75f, 1.0f));
  bar_->SetValue(0.5f);
  EXPECT_EQ(HandleSpan(), Vector2(0.375f, 0.625f));
  bar_->SetValue(0.5f);  // unchanged
  bar_->SetValue(7.0f);  // clamped
  bar_->SetValueWithoutNotify(0.0f);
  // The 7 is raised as 1 because clamping comes first; the repeated 0.5 and the silent 0 add
  // nothing.
  EXPECT_EQ(raised_, (std::vector<float>{1.0f, 0.5f, 1.0f}));
  EXPECT_EQ(HandleSpan(), Vector2(0.0f, 0.25f));

  bar_->SetDirection(SliderDirection::TopToBottom);
  EXPECT_EQ(HandleSpan(), Vector2(0.75f, 1.0f));
}

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheValueWithThePointer) {
  // The handle spans 0..100 at value 0; the track leaves 300 pixels to move in.
  Press({10, 50});
  // 75 pixels up out of 300 free ones gives 0.25; the later move to 900 runs past the track and
  // stops at 1.
  MoveMouse({10, 125});
  EXPECT_NEAR(bar_->Value(), 0.25f, 1e-5f);
  MoveMouse({10, 900});
  EXPECT_FLOAT_EQ(bar_->Value(), 1.0f);
  Release({10, 900});
  EXPECT_EQ(raised_, (std::vector<float>{0.25f, 1.0f}));
}

}  // namespace
}  // namespace Engine::UiTests
