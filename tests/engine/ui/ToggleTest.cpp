/*
 * Clicks a toggle and sets it from code, then checks its state, the alpha of its check mark and
 * the values its event raised, which the fixture records in order.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasRenderer.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

class ToggleTest : public UiEventWorld {
 protected:
  void SetUp() override {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    toggle_ = MakeBoxWith<Toggle>("Sound", canvas->GetGameObject(), Rect(0, 0, 100, 100));
    check_ = MakeBox("Check", toggle_->GetGameObject(), Rect(10, 10, 80, 80))->GetComponent<Image>();
    toggle_->SetGraphic(check_);
    // Collects each raised value, so a test can check how often the event came as well as what it
    // carried.
    toggle_->OnValueChanged().AddListener(
        UiEvent1<bool>::Listener([this](bool on) { raised_.push_back(on); }));
  }
  float CheckAlpha() const { return check_->CanvasRenderer()->GetAlpha(); }

  Ref<Toggle> toggle_;
  Ref<Image> check_;
  std::vector<bool> raised_;
};

TEST_F(ToggleTest, AClickFlipsItRaisesTheNewValueAndShowsTheGraphicWhileOn) {
  EXPECT_TRUE(toggle_->IsOn());
  EXPECT_FLOAT_EQ(CheckAlpha(), 1.0f);
  Click({50, 50});  // on the check mark: it goes up to the toggle
  EXPECT_FALSE(toggle_->IsOn());
  EXPECT_FLOAT_EQ(CheckAlpha(), 0.0f);
  Click({50, 50});
  EXPECT_TRUE(toggle_->IsOn());
  EXPECT_FLOAT_EQ(CheckAlpha(), 1.0f);
  EXPECT_EQ(raised_, (std::vector<bool>{false, true}));

  // A click on a toggle that isn't interactable changes nothing, so the two values from the
  // earlier clicks remain the only ones.
  toggle_->SetInteractable(false);
  Click({50, 50});
  EXPECT_TRUE(toggle_->IsOn());
  EXPECT_EQ(raised_.size(), 2u);
}

TEST_F(ToggleTest, CodeRaisesTheEventOnlyOnAChangeAndNeverWithoutNotify) {
  toggle_->SetIsOn(true);  // unchanged
  // Turns it off without an event, so the next call is a real change and the only one recorded.
  toggle_->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle_->IsOn());
  EXPECT_FLOAT_EQ(CheckAlpha(), 0.0f);  // the graphic follows all the same
  toggle_->SetIsOn(true);
  EXPECT_EQ(raised_, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace Engine::UiTests
