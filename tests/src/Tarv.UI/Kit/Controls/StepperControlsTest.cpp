/*
 * Checks a quantity stepper, an option cycler and a pulsing alpha against fixed sequences of calls
 * and frames. The stepper tests share one builder that wires a label, four buttons and a listener
 * writing to a list kept by the fixture, so both the shown text and the reported changes can be
 * compared. The cycler test follows the ids it raises, and the pulse test steps frames of a known
 * length and reads the alpha.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::AlphaPulse;
using Tarv::UI::CyclerOption;
using Tarv::UI::OptionCycler;
using Tarv::UI::QuantityStepper;

class StepperControlsTest : public testing::Test {
 protected:
  // Adds the stepper to an inactive object so that label, buttons and listener are in place before
  // activation. The step afterwards lets the stepper finish starting; callers then rely on a count
  // of 1, the text "1" and nothing heard.
  Ref<QuantityStepper> MakeStepper() {
    Ref<Engine::GameObject> object = world_.CreateObject("Stepper");
    object->SetActive(false);
    Ref<QuantityStepper> stepper = object->AddComponent<QuantityStepper>();
    stepper->countText_ = world_.CreateWith<Engine::Text>("Count");
    for (Ref<Engine::Button>* button : {&stepper->plusOneButton_, &stepper->plusTenButton_,
                                        &stepper->minusOneButton_, &stepper->minusTenButton_}) {
      *button = world_.CreateWith<Engine::Button>("Button");
    }
    stepper->changed = [this](std::int32_t count) { heard_.push_back(count); };
    object->SetActive(true);
    world_.Step();
    return stepper;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::int32_t> heard_;
};

TEST_F(StepperControlsTest, TheStepperStaysWithinOneAndItsLimit) {
  struct Case {
    const char* name;
    std::int32_t max;  // -1: none set
    std::int32_t from;
    std::int32_t delta;
    int presses;
    std::int32_t expected;
  };
  // 95 + 10 would be 105, which is cut to 99 even with no maximum set, and 5 - 10 is raised to 1.
  // From 15 the fifth press reaches 20 and the other five change nothing. With a maximum of 0 the
  // two limits contradict each other and the lower one, 1, wins.
  const Case cases[] = {
      {"+10 ten times from 95 stops at 99", -1, 95, 10, 10, 99},
      {"-10 from 5 gives 1", -1, 5, -10, 1, 1},
      {"a maximum of 20", 20, 15, 1, 10, 20},
      {"a maximum of 0: every step gives 1", 0, 1, 10, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<QuantityStepper> stepper = MakeStepper();
    EXPECT_EQ(stepper->Count(), 1);
    EXPECT_EQ(stepper->countText_->GetText(), "1");
    stepper->SetMax(c.max);
    stepper->SetCount(c.from);
    for (int i = 0; i < c.presses; ++i) stepper->Step(c.delta);
    EXPECT_EQ(stepper->Count(), c.expected);
    EXPECT_EQ(stepper->countText_->GetText(), std::to_string(c.expected));
  }
}

TEST_F(StepperControlsTest, OnlyChangesAreHeardAndTheButtonsStep) {
  Ref<QuantityStepper> stepper = MakeStepper();
  stepper->Step(-1);  // already 1: no change, nothing heard
  EXPECT_TRUE(heard_.empty());
  // From 1 the buttons give 1 + 10 = 11 and 11 - 1 = 10, one callback each.
  stepper->plusTenButton_->OnClick().Invoke();
  stepper->minusOneButton_->OnClick().Invoke();
  EXPECT_EQ(heard_, (std::vector<std::int32_t>{11, 10}));

  stepper->SetMax(150);  // out of range: ignored
  EXPECT_EQ(stepper->Maximum(), QuantityStepper::kUnlimited);
  stepper->SetMaxShown(5);  // the badge's name for the same
  EXPECT_EQ(stepper->Maximum(), 5);
  EXPECT_EQ(stepper->Count(), 10);  // not adjusted

  // The count is already 10, so this call is not heard; only the change to 3 adds a third entry.
  stepper->SetCountNotify(10);
  stepper->SetCountNotify(3);
  EXPECT_EQ(heard_.back(), 3);
  EXPECT_EQ(heard_.size(), 3u);
  // The silent setter leaves the label alone, so the text still reads 3.
  stepper->SetCountSilently(7);
  EXPECT_EQ(stepper->countText_->GetText(), "3");

  stepper->HideParts();
  EXPECT_FALSE(stepper->plusOneButton_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(stepper->minusTenButton_->GetGameObject()->ActiveSelf());
  stepper->ShowButtons();
  EXPECT_TRUE(stepper->plusTenButton_->GetGameObject()->ActiveSelf());
}

TEST_F(StepperControlsTest, TheCyclerWrapsBothWays) {
  Ref<OptionCycler> cycler = world_.CreateWith<OptionCycler>("Cycler");
  cycler->label_ = world_.CreateWith<Engine::Text>("Label");
  std::vector<std::string> raised;
  cycler->changed.Add([&](const CyclerOption& option) { raised.push_back(option.id); });

  cycler->Next();  // no options: nothing
  EXPECT_TRUE(raised.empty());

  const std::vector<CyclerOption> options = {{"Low", "low"}, {"Mid", "mid"}, {"High", "high"}};
  // An initial option whose id is not found selects the first entry.
  cycler->SetOptions(options, CyclerOption{"Ultra", "ultra"});  // not in the list
  EXPECT_EQ(cycler->Current()->id, "low");
  EXPECT_EQ(cycler->label_->GetText(), "Low");
  EXPECT_TRUE(raised.empty());  // setting options raises nothing

  // Going back from index 0 wraps to index 2, "High"; the two calls after it wrap to "Low" and
  // move on to "Mid".
  cycler->Previous();
  EXPECT_EQ(cycler->label_->GetText(), "High");
  cycler->Next();
  cycler->Next();
  EXPECT_EQ(raised, (std::vector<std::string>{"high", "low", "mid"}));

  cycler->SetOptions(options, CyclerOption{"other label", "high"});  // matched by id
  EXPECT_EQ(cycler->IndexOfCurrent(), 2);
}

TEST_F(StepperControlsTest, ThePulseBreathesOnUnscaledTime) {
  Ref<Engine::GameObject> object = world_.CreateObject("Pulse");
  Ref<Engine::CanvasGroup> group = object->AddComponent<Engine::CanvasGroup>();
  object->SetActive(false);
  Ref<AlphaPulse> pulse = object->AddComponent<AlphaPulse>();
  object->SetActive(true);
  Engine::Time::SetTimeScale(0.0f);  // the game's time scale does not matter
  // Sixty frames of 0.01 s make 0.6 s, the time from full alpha down to 0.3; another 0.6 s brings
  // it back to 1. With the time scale at 0, a pulse on scaled time would not move at all.
  world_.StepFrames(60, 0.01);
  EXPECT_NEAR(group->Alpha(), 0.3f, 1e-3f);
  world_.StepFrames(60, 0.01);
  EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
  world_.StepFrames(30, 0.01);
  EXPECT_LT(group->Alpha(), 0.9f);
  // Disabled partway down, the pulse must put the alpha back to 1, or the group would stay half
  // faded.
  pulse->SetEnabled(false);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
