/*
 * Drives a LongPressTrigger with hand-made pointer events and simulated frames, then compares the
 * words its callbacks write, in order, with an expected list. A press or an enter raises its own
 * event at once and starts a wait; the long press or hover follows later, as world_ steps. The
 * fixture starts as a desktop with a touch-only trigger, so a test must call BeHandheld or open
 * the trigger before events count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Kit/Tooltips/LongPressTrigger.h"
#include "engine/scene/Input.h"
#include "engine/scene/SystemInfo.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Tarv::UI::LongPressTrigger;

// Changes static engine settings. Tests call it after SetUp has made the trigger and it still
// takes effect, because the trigger looks at the device when events arrive, not when it is
// created.
void BeHandheld() {
  Engine::Input::SetTouchSupported(true);
  Engine::SystemInfo::Overrides overrides;
  overrides.deviceType = Engine::DeviceType::Handheld;
  Engine::SystemInfo::SetOverrides(overrides);
}

class LongPressTriggerTest : public testing::Test {
 protected:
  void SetUp() override {
    trigger_ = world_.CreateWith<LongPressTrigger>("Trigger");
    trigger_->DownCallback.Add([this] { events_.push_back("down"); });
    trigger_->UpCallback.Add([this] { events_.push_back("up"); });
    trigger_->LongPressCallback.Add([this] { events_.push_back("long"); });
    trigger_->EnterCallback.Add([this] { events_.push_back("enter"); });
    trigger_->ExitCallback.Add([this] { events_.push_back("exit"); });
    trigger_->HoverCallback.Add([this] { events_.push_back("hover"); });
  }

  void Down() { trigger_->OnPointerDown(data_); }
  void Up() { trigger_->OnPointerUp(data_); }
  // Seconds of frames at 1/50 s, so that 0.44 s falls between frames.
  void Wait(double seconds) {
    // The 1e-9 absorbs the rounding that builds up in t: Wait(0.3) must run 15 frames, and a sum
    // just under 0.3 would otherwise add a 16th.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.02) world_.Step(0.02);
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<LongPressTrigger> trigger_;
  Engine::PointerEventData data_;
  std::vector<std::string> events_;
};

TEST_F(LongPressTriggerTest, OnATouchDeviceAHoldBecomesALongPressAndATapDoesNot) {
  BeHandheld();
  struct Case {
    double heldSeconds;
    std::vector<std::string> expected;
    bool fired;
  };
  const Case cases[] = {
      {0.3, {"down", "up"}, false},
      {0.5, {"down", "long", "up"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldSeconds);
    events_.clear();
    Down();
    EXPECT_TRUE(trigger_->Pressed());
    Wait(c.heldSeconds);
    Up();
    Wait(1.0);  // nothing fires after the release
    EXPECT_EQ(events_, c.expected);
    EXPECT_FALSE(trigger_->Pressed());
    // The fired flag outlives the release, so an up handler can tell a long press.
    EXPECT_EQ(trigger_->LongPressFired(), c.fired);
  }
}

// A second press before any release starts the hold over: one hold fires once, counted from
// the later press.
TEST_F(LongPressTriggerTest, ASecondPressWithoutAReleaseRestartsTheHoldAndItFiresOnce) {
  BeHandheld();
  Down();
  Wait(0.3);
  Down();
  Wait(0.3);  // 0.6 s after the first press, 0.3 s after the second
  // The default hold lies between 0.3 and 0.5 s, so a wait still running from the first press
  // would have added "long" by now.
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "down"}));
  Wait(0.3);
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "down", "long"}));
  // The pointer stays down for another second so that a second firing would show.
  Wait(1.0);
  Up();
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "down", "long", "up"}));
}

TEST_F(LongPressTriggerTest, OnADesktopATouchOnlyTriggerIgnoresEverything) {
  Down();
  Wait(1.0);
  Up();
  trigger_->OnPointerEnter(data_);
  Wait(1.0);
  trigger_->OnPointerExit(data_);
  EXPECT_TRUE(events_.empty());

  // Configure without a callback keeps the callbacks and opens the trigger to desktops.
  trigger_->Configure(1.0f, false);
  EXPECT_FLOAT_EQ(trigger_->HoldSeconds(), 1.0f);
  Down();
  // events_ is still empty from the desktop half, so it needs no clearing. The waits add up to 0.9
  // s and then 1.1 s, on either side of the new 1 s hold.
  Wait(0.9);
  EXPECT_EQ(events_, (std::vector<std::string>{"down"}));
  Wait(0.2);
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "long"}));
}

TEST_F(LongPressTriggerTest, ConfigureWithACallbackReplacesTheLongPressCallbacks) {
  int replaced = 0;
  trigger_->Configure(0.2f, false, [&replaced] { ++replaced; });
  Down();
  Wait(0.3);
  EXPECT_EQ(replaced, 1);
  // SetUp's callback would have written "long"; its absence shows that it was removed, while the
  // down callback stayed.
  EXPECT_EQ(events_, (std::vector<std::string>{"down"}));
}

TEST_F(LongPressTriggerTest, NothingFiresWhileTheGameIsPaused) {
  BeHandheld();
  Engine::Time::SetTimeScale(0.0f);
  Down();
  trigger_->OnPointerEnter(data_);
  // Frames still run here, but scaled time stands still, and both waits count scaled time.
  Wait(2.0);
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "enter"}));
  Engine::Time::SetTimeScale(1.0f);
  Wait(0.5);
  EXPECT_EQ(events_, (std::vector<std::string>{"down", "enter", "long", "hover"}));
}

TEST_F(LongPressTriggerTest, AHoverFiresOnlyWhileThePointerStaysInside) {
  trigger_->SetTouchOnly(false);
  trigger_->OnPointerEnter(data_);
  Wait(0.3);
  trigger_->OnPointerExit(data_);
  Wait(0.5);
  // The two waits make 0.8 s, long enough for a hover if the exit had not stopped it.
  EXPECT_EQ(events_, (std::vector<std::string>{"enter", "exit"}));

  events_.clear();
  trigger_->OnPointerEnter(data_);
  Wait(0.5);
  EXPECT_TRUE(trigger_->HoverFired());
  EXPECT_EQ(events_, (std::vector<std::string>{"enter", "hover"}));

  // ResetHover forgets the hover and stops a wait in progress.
  trigger_->ResetHover();
  EXPECT_FALSE(trigger_->PointerInside());
  EXPECT_FALSE(trigger_->HoverFired());
  events_.clear();
  trigger_->OnPointerEnter(data_);
  Wait(0.2);
  trigger_->ResetHover();
  Wait(0.5);
  // No "exit" appears: ResetHover stops the wait without raising an event.
  EXPECT_EQ(events_, (std::vector<std::string>{"enter"}));
}

TEST_F(LongPressTriggerTest, CancelAbandonsAPressAndASwitchedOffTriggerIgnoresPresses) {
  trigger_->SetTouchOnly(false);
  Down();
  Wait(0.2);
  trigger_->Cancel();
  Wait(0.5);
  // Cancel likewise ends the press without an "up".
  EXPECT_EQ(events_, (std::vector<std::string>{"down"}));
  EXPECT_FALSE(trigger_->Pressed());

  events_.clear();
  trigger_->SetTriggerEnabled(false);
  Down();
  Wait(0.5);
  Up();
  EXPECT_TRUE(events_.empty());
}

}  // namespace
