// The countdown bar on a fixed clock the tests move: the fill over the period, the ticking
// text, the zero text without an end, the hidden bar when the time is up, a period of no
// length, scaled time (a paused game stops the text) and a click without a callback.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Kit/Controls/CountdownTimer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// The timer sits on the parent and the bar view on a child, so hiding the bar leaves the timer's
// own object active and able to show it again.
constexpr const char* kTimerJson = R"({"objects": [{"name": "Timer",
  "transform": {"type": "RectTransform"},
  "components": [{"type": "CountdownTimer", "fields": {"bar": {"ref": 1}}}],
  "children": [{"name": "Bar", "transform": {"type": "RectTransform"},
    "components": [{"type": "TimerBarView", "id": 1, "fields": {"titleText": {"ref": 2},
      "timeText": {"ref": 3}, "button": {"ref": 4}, "fillImage": {"ref": 5}}},
      {"type": "Image", "id": 6}, {"type": "Button", "id": 4, "fields": {"targetGraphic": {"ref": 6}}}],
    "children": [
      {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 2}]},
      {"name": "Time", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]},
      {"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 5}]}]}]}]})";

class CountdownTimerTest : public testing::Test {
 protected:
  // The source reads now_ through this at each call, so a test moves the clock just by assigning
  // now_. It is installed before the timer exists, so the timer does not see the real time.
  CountdownTimerTest() {
    Engine::Clock::SetSource([this] { return now_; });
    Engine::Ref<Engine::GameObject> root = world_.InstantiateJson(kTimerJson);
    timer_ = root->GetComponent<CountdownTimer>();
    bar_ = root->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<TimerBarView>();
  }
  // Time scale and clock source are global. The source captures this fixture and must be removed
  // before its members go, and a scale left at 0 would stop the ticks of later tests.
  ~CountdownTimerTest() override {
    Engine::Time::SetTimeScale(1.0f);
    Engine::Clock::SetSource({});
  }

  // The offset counts from now_ at the moment of the call, so the same argument gives a later
  // instant once the clock has moved.
  std::string At(double hours) const { return now_.AddHours(hours).ToString("o"); }
  // One second of the clock and of game time.
  void Second() {
    now_ = now_.AddSeconds(1.0);
    world_.StepFrames(11, 0.1);  // the tick's one second of game time, and a frame to spare
  }
  std::string Time() const { return bar_->TimeText()->GetText(); }
  float Fill() const { return bar_->Fill()->FillAmount(); }
  bool BarShown() const { return bar_->GetGameObject()->ActiveSelf(); }

  Engine::DateTime now_ = Engine::DateTime(2030, 5, 6, 10, 0, 0, Engine::DateTimeKind::Utc);
  Orlith::Testing::TestWorld world_;
  Engine::Ref<CountdownTimer> timer_;
  Engine::Ref<TimerBarView> bar_;
};

TEST_F(CountdownTimerTest, HalfwayThroughThePeriodTheBarIsHalfFullAndTheTextTicks) {
  timer_->Setup("Season", At(1), At(-1));
  // From one hour ago to one hour ahead is 7200 seconds. With 3600 left, half of the period has
  // passed and the fill is 0.5.
  EXPECT_DOUBLE_EQ(timer_->TotalSeconds(), 7200.0);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  world_.Step();
  EXPECT_EQ(Time(), "01:00:00");
  Second();
  EXPECT_EQ(Time(), "00:59:59");
  EXPECT_TRUE(timer_->Running());
  EXPECT_TRUE(BarShown());
}

TEST_F(CountdownTimerTest, FillKnownAnswers) {
  struct Case {
    const char* name;
    double startHours, endHours;
    double remaining;
    float fill;
  };
  // The fill is the share of the period already used, held between 0 and 1: 99999 seconds left of
  // 7200 gives 0, not a negative fill. When the start lies after the end there is nothing to
  // divide by, and the fill depends only on whether time is left.
  const Case cases[] = {
      {"half", -1, 1, 3600, 0.5f},
      {"none left", -1, 1, 0, 1.0f},
      {"more than the period", -1, 1, 99999, 0.0f},
      {"no period, time left", 2, 1, 10, 0.0f},
      {"no period, none left", 2, 1, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setup takes the end before the start, the reverse of the order in the case table.
    timer_->Setup("t", At(c.endHours), At(c.startHours));
    EXPECT_FLOAT_EQ(timer_->ComputeFill(c.remaining), c.fill);
  }
}

TEST_F(CountdownTimerTest, NoEndShowsTheZeroTextAndAFullBarWithoutTicking) {
  timer_->Setup("t", "", At(-1));
  EXPECT_EQ(Time(), "00:00:00");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_FALSE(timer_->Running());
  // A missing end keeps the bar visible, unlike an end that has passed, which hides it.
  EXPECT_TRUE(BarShown());
}

TEST_F(CountdownTimerTest, TheTimeRunningOutHidesTheBarUntilTheNextSetup) {
  timer_->Setup("t", At(-0.5), At(-1));  // already over
  world_.Step();
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(Time(), "00:00:00");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);

  timer_->SetEnd(At(1));
  EXPECT_FALSE(BarShown()) << "a new end alone does not show the bar again";
  // The offset is in hours, so two seconds are written as 2/3600.
  timer_->Setup("t", At(1.0 / 3600 * 2), At(-1));  // two seconds left
  EXPECT_TRUE(BarShown());
  world_.Step();
  EXPECT_EQ(Time(), "00:00:02");
  Second();
  Second();
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(timer_->Running());
}

TEST_F(CountdownTimerTest, APausedGameStopsTheTextAndAClickWithoutCallbackDoesNothing) {
  timer_->Setup("t", At(1), At(-1));
  world_.Step();
  Engine::Time::SetTimeScale(0.0f);
  // The clock moves on during the pause while scaled time stands still. The first tick afterwards
  // computes from the clock, so the text drops by the full five seconds to 00:59:55 and not by
  // one.
  now_ = now_.AddSeconds(5.0);
  world_.StepFrames(50, 0.1);
  EXPECT_EQ(Time(), "01:00:00") << "the tick waits in scaled time";
  Engine::Time::SetTimeScale(1.0f);
  world_.StepFrames(11, 0.1);
  EXPECT_EQ(Time(), "00:59:55");

  // No callback is set yet; the failure count at the end shows that this press raised nothing.
  bar_->GetButton()->OnClick().Invoke();
  int clicks = 0;
  timer_->SetOnClick([&clicks] { ++clicks; });
  bar_->GetButton()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(CountdownTimerTest, DisablingStopsTheTick) {
  timer_->Setup("t", At(1), At(-1));
  world_.Step();
  timer_->SetEnabled(false);
  EXPECT_FALSE(timer_->Running());
  // Both clocks move after the disabling, so a tick that was still alive would have changed the
  // text.
  now_ = now_.AddSeconds(3.0);
  world_.StepFrames(30, 0.1);
  EXPECT_EQ(Time(), "01:00:00");
}

}  // namespace
}  // namespace Tarv::UI
