/*
 * Runs the countdowns and the ten-minute counter on a clock held by the fixture, which the tests
 * move by hand or together with the game frames. A target is set, time is advanced, and the tests
 * then read the title and value texts, the finished callbacks and whether the count still ticks.
 * The views are put together from bare components whose fields are assigned directly, so the parts
 * must be assigned before the first target or value is set. The counter tests extend the same
 * fixture and add growth at clock boundaries, values arriving over the event bus and switching the
 * object off and on.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "Tarv.UI/Kit/Controls/Countdowns.h"
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::DateTime;
using Engine::Ref;
using namespace Tarv::UI;
namespace Keys = Tarv::Config::KeyTexts;

DateTime At(int hour, int minute, int second) {
  return DateTime(2026, 6, 1, hour, minute, second, Engine::DateTimeKind::Utc);
}

class CountdownsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Fixes the zone, so results do not depend on the machine that runs the tests.
    Engine::Clock::SetTimeZone("UTC");
    Engine::Clock::SetSource([this] { return now_; });
  }
  // The source captures this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { Engine::Clock::SetSource({}); }

  // Moves the wall clock and the game clock together, a second at a time.
  void Wait(int seconds) {
    // Going second by second lets a tick see each moment in turn. A test that wants a jump over
    // several boundaries changes now_ directly.
    for (int i = 0; i < seconds; ++i) {
      now_ = now_.AddSeconds(1.0);
      world_.StepFrames(60);
    }
  }

  Ref<CountdownTextView> TextView() {
    Ref<CountdownTextView> view = world_.CreateWith<CountdownTextView>("View");
    view->titleText_ = world_.CreateWith<Engine::Text>("Title");
    view->valueText_ = world_.CreateWith<Engine::Text>("Value");
    return view;
  }

  Orlith::Testing::TestWorld world_;
  DateTime now_ = At(12, 0, 0);
};

TEST_F(CountdownsTest, ThePastEndsAtOnceAndEachTargetFiresOnce) {
  Ref<SimpleCountdown> countdown = world_.CreateWith<SimpleCountdown>("Countdown");
  countdown->view_ = TextView();
  int fired = 0;
  countdown->finished = [&] { ++fired; };

  countdown->SetTarget(At(11, 0, 0));  // already passed: the first tick, at once, ends it
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(countdown->Ticking());
  EXPECT_EQ(countdown->view_->valueText_->GetText(), Tarv::Config::ConfigTexts::kRemainingFinished);
  EXPECT_EQ(countdown->view_->titleText_->GetText(), ControlTexts::kSimpleEnded);

  // A finished countdown accepts a new target: the title goes back to the running text and the end
  // can fire again.
  countdown->SetTarget(now_.AddSeconds(5.0));
  EXPECT_EQ(countdown->view_->titleText_->GetText(), ControlTexts::kSimpleRunning);
  Wait(2);
  // Two seconds in, a target three seconds ahead falls on the same instant as the first one, five
  // seconds from the start. If the old count still ran beside the new one, fired would reach 3.
  countdown->SetTarget(now_.AddSeconds(3.0));  // before the end: restarted, fires once
  Wait(6);
  EXPECT_EQ(fired, 2);
  Wait(3);
  EXPECT_EQ(fired, 2);

  // Disabling stops the count without firing; enabling does not restart it.
  countdown->SetTarget(now_.AddSeconds(2.0));
  countdown->SetEnabled(false);
  // The end, two seconds ahead, passes while the countdown is disabled, so neither this wait nor
  // the one after enabling may add to the count.
  Wait(4);
  countdown->SetEnabled(true);
  Wait(2);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(countdown->Ticking());
}

TEST_F(CountdownsTest, NamedAndLabelledCountdownsShowTheirTitles) {
  Ref<NamedCountdown> named = world_.CreateWith<NamedCountdown>("Named");
  named->view_ = TextView();
  named->SetTarget(now_.AddSeconds(2.0), "Festival");
  EXPECT_EQ(named->view_->titleText_->GetText(), "Festival ends in");
  Wait(3);
  EXPECT_EQ(named->view_->titleText_->GetText(), "Festival has ended");

  Ref<LabeledCountdown> labelled = world_.CreateWith<LabeledCountdown>("Labelled");
  Ref<TwoStateStyleView> view = world_.CreateWith<TwoStateStyleView>("Style");
  view->titleText_ = world_.CreateWith<Engine::Text>("Title");
  view->valueText_ = world_.CreateWith<Engine::Text>("Value");
  view->image_ = world_.CreateWith<Engine::Image>("Image");
  view->mainGraphic_ = world_.CreateWith<Engine::Image>("Main");
  view->shadeGraphic_ = world_.CreateWith<Engine::Image>("Shade");
  // The shade is the main colour made darker: green 1.0 becomes 0.85 while alpha stays 0.6. The
  // text colour's alpha of 0.4 is not taken over, as the title is expected to be fully opaque.
  view->colourB_ = {0.5f, 1.0f, 0.2f, 0.6f};
  view->textColourB_ = {0.1f, 0.2f, 0.3f, 0.4f};
  labelled->view_ = view;
  labelled->SetTarget(now_.AddSeconds(90.0), std::string(Keys::kCountdownLabelB));
  EXPECT_EQ(view->titleText_->GetText(), ControlTexts::kLabeledTitleB);
  EXPECT_FLOAT_EQ(view->shadeGraphic_->Color().g, 0.85f);
  EXPECT_FLOAT_EQ(view->shadeGraphic_->Color().a, 0.6f);
  EXPECT_FLOAT_EQ(view->titleText_->Color().a, 1.0f);

  // Another label keeps the title and the look, and still counts.
  labelled->SetTarget(now_.AddSeconds(30.0), "other");
  EXPECT_EQ(view->titleText_->GetText(), ControlTexts::kLabeledTitleB);
  // The exact text does not matter here; a changed text is enough to show that the count runs
  // under an unknown label.
  const std::string before = view->valueText_->GetText();
  Wait(2);
  EXPECT_NE(view->valueText_->GetText(), before);

  // An amount above 1 would push the channels below zero. They stop at 0, and alpha keeps its 0.7.
  const Engine::Color black = TwoStateStyleView::Darken({0.4f, 0.6f, 0.8f, 0.7f}, 1.5f);
  EXPECT_EQ(black, Engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
}

class TenMinuteCounterTest : public CountdownsTest {
 protected:
  // Assigns the view while the object is inactive, so the counter finds it on activation. The step
  // then lets a frame pass before a test uses the counter.
  Ref<TenMinuteCounter> MakeCounter() {
    Ref<Engine::GameObject> object = world_.CreateObject("Counter");
    object->SetActive(false);
    Ref<TenMinuteCounter> counter = object->AddComponent<TenMinuteCounter>();
    Ref<CounterView> view = world_.CreateWith<CounterView>("CounterView");
    view->titleText_ = world_.CreateWith<Engine::Text>("Title");
    view->valueText_ = world_.CreateWith<Engine::Text>("Value");
    view->fill_ = world_.CreateWith<Engine::Image>("Fill");
    view->refillButton_ = world_.CreateObject("Refill");
    view->refillButton_->AddComponent<Engine::Button>();
    counter->view_ = view;
    object->SetActive(true);
    world_.Step();
    return counter;
  }
};

TEST_F(TenMinuteCounterTest, TheTimeToTheNextBoundary) {
  const struct {
    DateTime at;
    // From 12:34:56 to 12:40:00 is 5:04. Exactly on a boundary the next one counts, so 12:40:00
    // gives "10:00" and not zero.
    const char* text;
  } cases[] = {{At(12, 34, 56), "05:04"}, {At(12, 40, 0), "10:00"}, {At(12, 49, 59), "00:01"}};
  for (const auto& c : cases) {
    now_ = c.at;
    EXPECT_EQ(TenMinuteCounter::UntilNextTenMinutes(), c.text);
  }
}

TEST_F(TenMinuteCounterTest, GrowsOnePerBoundaryUntilFull) {
  // Two seconds before the 12:10 boundary, so that a short wait crosses it.
  now_ = At(12, 9, 58);
  Ref<TenMinuteCounter> counter = MakeCounter();
  int clicks = 0;
  counter->clicked = [&] { ++clicks; };
  // Sets the value and starts the growth; after the object has been switched off, only another
  // call starts it again.
  counter->SetValue(8);
  CounterView& view = *counter->view_;
  EXPECT_EQ(view.valueText_->GetText(), "8/10");
  EXPECT_FLOAT_EQ(view.fill_->FillAmount(), 0.8f);
  EXPECT_EQ(view.titleText_->GetText(), "Next in 00:02");
  view.refillButton_->GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);

  Wait(3);  // 12:10:01
  EXPECT_EQ(counter->Value(), 9);
  now_ = now_.AddMinutes(30.0);  // three boundaries at once: still one step
  Wait(1);
  EXPECT_EQ(counter->Value(), 10);
  // At 10 of 10 there is nothing to refill: the button goes and the title changes from the waiting
  // time to the full text.
  EXPECT_FALSE(view.refillButton_->ActiveSelf());
  EXPECT_EQ(view.titleText_->GetText(), ControlTexts::kCounterFull);
  // Crosses one more boundary while full, which must not lift the value above 10.
  now_ = now_.AddMinutes(10.0);
  Wait(1);
  EXPECT_EQ(counter->Value(), 10);

  // The server's word through the bus is shown without restarting the growth.
  Tarv::Core::TypeEventBus::Publish(HubCounterChanged{3});
  EXPECT_EQ(view.valueText_->GetText(), "3/10");
  EXPECT_TRUE(view.refillButton_->ActiveSelf());

  // Off for an hour, then on again: nothing grows until the next SetValue.
  counter->GetGameObject()->SetActive(false);
  // The hour spans six boundaries, yet the value stays 3: missed growth is not made up on return.
  now_ = now_.AddHours(1.0);
  counter->GetGameObject()->SetActive(true);
  Wait(2);
  EXPECT_EQ(counter->Value(), 3);
  EXPECT_FALSE(counter->Ticking());
  Tarv::Core::TypeEventBus::Publish(HubCounterChanged{4});  // subscribed again while enabled
  EXPECT_EQ(counter->Value(), 4);
}

}  // namespace
