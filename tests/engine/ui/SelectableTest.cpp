/*
 * Checks how a button's state decides its tint, whether it accepts clicks and whether it keeps the
 * selection. The fixture puts one button on a panel, so a CanvasGroup added to the panel can
 * switch the button off from above. Simulated mouse input and direct setter calls drive the state,
 * and the tests read the result from the image's colour, the click counter and the event system.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

// Compares with a tolerance because the expected colours are float products. A failure on red also
// prints the actual red, green and blue.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << actual.r << " " << actual.g << " " << actual.b;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class SelectableTest : public UiEventWorld {
 protected:
  // Also called by the click test to rebuild the scene, so it has to reassign each Ref that the
  // tests use afterwards.
  void SetUp() override {
    canvas_ = MakeCanvas("Canvas");
    panel_ = MakeBox("Panel", canvas_->GetGameObject(), Rect(0, 0, 400, 400), false);
    button_ = MakeBoxWith<Button>("Ok", panel_, Rect(0, 0, 200, 100));
    image_ = button_->GetComponent<Image>();
    button_->OnClick().AddListener(UiEvent::Listener([this] { ++clicks_; }));
  }

  Ref<Canvas> canvas_;
  Ref<GameObject> panel_;
  Ref<Button> button_;
  Ref<Image> image_;
  int clicks_ = 0;
};

TEST_F(SelectableTest, TheColourTintFollowsTheStateAtOnceOverTheGraphicsOwnColour) {
  // The channels differ so that a tint replacing the colour instead of multiplying it would show:
  // hovered must give 0.5, 0.25, 0.125.
  const Color base{1.0f, 0.5f, 0.25f, 1.0f};
  image_->SetColor(base);
  ColorBlock colors;
  colors.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
  colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1.0f};
  colors.pressedColor = {0.25f, 0.25f, 0.25f, 1.0f};
  colors.disabledColor = {1.0f, 1.0f, 1.0f, 0.5f};
  button_->SetColors(colors);
  EXPECT_EQ(button_->TargetGraphic(), Ref<Graphic>(image_));  // its own graphic by default
  ExpectColor(image_->Color(), base);

  struct Step {
    const char* name;
    std::function<void()> act;
    Selectable::SelectionState state;
    Color tint;
  };
  // Declared outside the steps because one step creates the group and the next destroys it.
  Ref<CanvasGroup> group;
  // The order matters: each step starts from the pointer position and button state that the one
  // before left behind.
  const Step steps[] = {
      {"hovered", [&] { MoveMouse({50, 50}); }, Selectable::SelectionState::Highlighted,
       colors.highlightedColor},
      {"pressed", [&] { Press({50, 50}); }, Selectable::SelectionState::Pressed, colors.pressedColor},
      {"released inside", [&] { Release({50, 50}); }, Selectable::SelectionState::Highlighted,
       colors.highlightedColor},
      {"left", [&] { MoveMouse({900, 900}); }, Selectable::SelectionState::Normal,
       colors.normalColor},
      {"not interactable", [&] { button_->SetInteractable(false); },
       Selectable::SelectionState::Disabled, colors.disabledColor},
      {"interactable again", [&] { button_->SetInteractable(true); },
       Selectable::SelectionState::Normal, colors.normalColor},
      // A group says nothing when it changes: the frame's LateUpdate shows it.
      {"group not interactable",
       [&] {
         group = panel_->AddComponent<CanvasGroup>();
         group->SetInteractable(false);
         world_.Step();
       },
       Selectable::SelectionState::Disabled, colors.disabledColor},
      {"group gone",
       [&] {
         // Destroyed at once, so the group is already gone when the following frame looks for it.
         Object::DestroyImmediate(group);
         world_.Step();
       },
       Selectable::SelectionState::Normal, colors.normalColor},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(button_->CurrentSelectionState(), step.state);
    ExpectColor(image_->Color(), base * step.tint);
  }

  // A colour the game sets becomes the one tinted.
  const Color green{0.0f, 1.0f, 0.0f, 1.0f};
  image_->SetColor(green);
  // The pointer was left outside at 900, 900, so this move highlights the button again and green
  // shows as 0, 0.5, 0.
  MoveMouse({50, 50});
  ExpectColor(image_->Color(), green * colors.highlightedColor);
  // Without a tint, or once disabled, the graphic keeps (gets back) its own colour.
  button_->SetTransition(SelectableTransition::None);
  ExpectColor(image_->Color(), green);
  button_->SetTransition(SelectableTransition::ColorTint);
  // The pointer is still over the button here, so the highlight tint has to be taken off by the
  // disabling itself.
  button_->SetEnabled(false);
  ExpectColor(image_->Color(), green);
}

TEST_F(SelectableTest, AClickDoesNothingOnAButtonThatIsInactiveDisabledOrNotInteractable) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    // What IsInteractable must report, kept apart from the click count: an inactive or disabled
    // button still answers true although it takes no clicks.
    bool interactable;
    int clicks;
  };
  const Case cases[] = {
      {"usable", [] {}, true, 1},
      {"inactive", [&] { button_->GetGameObject()->SetActive(false); }, true, 0},
      {"disabled", [&] { button_->SetEnabled(false); }, true, 0},
      {"not interactable", [&] { button_->SetInteractable(false); }, false, 0},
      {"under a group that is not interactable",
       [&] { panel_->AddComponent<CanvasGroup>()->SetInteractable(false); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the scene built by the fixture or by the previous case, so that one case's spoiling
    // cannot leak into the next and no old button lies under the click.
    Object::DestroyImmediate(canvas_->GetGameObject());
    clicks_ = 0;
    SetUp();
    c.spoil();
    Click({50, 50});
    EXPECT_EQ(clicks_, c.clicks);
    EXPECT_EQ(button_->IsInteractable(), c.interactable);
  }
}

TEST_F(SelectableTest, NotInteractableAnyMoreGivesTheSelectionUp) {
  Click({50, 50});
  // The click has to select the button first, or the checks below would pass without proving
  // anything.
  ASSERT_EQ(eventSystem_->CurrentSelectedGameObject(), button_->GetGameObject());
  button_->SetInteractable(false);
  EXPECT_FALSE(eventSystem_->CurrentSelectedGameObject());
  EXPECT_FALSE(button_->HasSelection());
}

}  // namespace
}  // namespace Engine::UiTests
