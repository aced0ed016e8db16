/*
 * Drives a countdown view with a clock the test moves by hand and compares its three texts, joined
 * as "days hours minutes". Two separate kinds of time are involved: now_ decides how much time is
 * left, while stepping the world decides when the view looks at it again. A test therefore moves
 * now_ first and steps afterwards. The clock source is shared static state, installed before the
 * view exists and removed after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::DateTime;
using Engine::Ref;
using Tarv::UI::CountdownView;

class CountdownViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads now_ at every call, so assigning now_ later is enough to move the clock.
    Engine::Clock::SetSource([this] { return now_; });
    Ref<Engine::GameObject> object = world_.CreateObject("Countdown");
    // Kept inactive until the text fields are filled, so the view is not enabled with null texts.
    object->SetActive(false);
    view_ = object->AddComponent<CountdownView>();
    for (const char* field : {"daysText", "hoursText", "minutesText"}) {
      Ref<Engine::GameObject> child = world_.CreateObject(field);
      child->GetTransform()->SetParent(object->GetTransform(), false);
      Ref<Engine::Text> text = child->AddComponent<Engine::Text>();
      *view_->FindField<Ref<Engine::Text>>(field) = text;
      texts_.push_back(text);
    }
    object->SetActive(true);
  }
  // The source captures this, so it has to go before the fixture does.
  void TearDown() override { Engine::Clock::SetSource({}); }

  std::string Shown() const {
    return texts_[0]->GetText() + " " + texts_[1]->GetText() + " " + texts_[2]->GetText();
  }

  Orlith::Testing::TestWorld world_;
  DateTime now_{2026, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc};
  Ref<CountdownView> view_;
  std::vector<Ref<Engine::Text>> texts_;
};

TEST_F(CountdownViewTest, ThePartsOfTheTimeLeft) {
  struct Case {
    double minutesLeft;
    std::string shown;
  };
  // Parts are cut toward zero and carry the sign of the whole: 59.9 minutes show 59, and -90
  // minutes show 0 days, -1 hour and -30 minutes.
  const Case cases[] = {
      {24 * 60 + 2 * 60 + 3 + 0.5, "1 2 3"}, {59.9, "0 0 59"}, {0.0, "0 0 0"}, {-90.0, "0 -1 -30"},
      {-(2 * 24 * 60 + 5), "-2 0 -5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutesLeft);
    view_->SetEndTime(now_.AddMinutes(c.minutesLeft));
    view_->Refresh();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(CountdownViewTest, ItRefreshesEverySecondAndTakesANewEndAtTheNextRefresh) {
  view_->SetEndTime(now_.AddMinutes(10));
  EXPECT_EQ(Shown(), "0 0 10");            // the first refresh happens at once
  view_->SetEndTime(now_.AddMinutes(20));  // running: one coroutine, no refresh now
  EXPECT_EQ(Shown(), "0 0 10");
  // 61 seconds off the new 20 minutes leave 18 minutes 59 seconds, shown as 18.
  now_ = now_.AddSeconds(61);
  world_.Step(1.01);
  EXPECT_EQ(Shown(), "0 0 18");
  view_->ShowZero();
  EXPECT_EQ(Shown(), "0 0 0");
  world_.Step(1.01);
  EXPECT_EQ(Shown(), "0 0 18");  // zeros are overwritten while it runs
}

TEST_F(CountdownViewTest, APausedGameFreezesTheTexts) {
  view_->SetEndTime(now_.AddMinutes(10));
  Engine::Time::SetTimeScale(0.0f);
  now_ = now_.AddMinutes(5);
  // The clock has moved 5 minutes, but at time scale 0 the wait between refreshes does not run
  // out, so the old text stays.
  world_.StepFrames(10, 0.5);
  EXPECT_EQ(Shown(), "0 0 10");
  Engine::Time::SetTimeScale(1.0f);
  world_.Step(1.01);
  EXPECT_EQ(Shown(), "0 0 5");
}

TEST_F(CountdownViewTest, StopAndDisableEndTheRefreshAndASetEndTimeStartsAgain) {
  view_->SetEndTime(now_.AddMinutes(10));
  view_->Stop();
  now_ = now_.AddMinutes(3);
  world_.Step(1.01);
  world_.Step(1.01);
  EXPECT_EQ(Shown(), "0 0 10");
  view_->SetEndTime(now_.AddMinutes(10));
  EXPECT_EQ(Shown(), "0 0 10");
  view_->GetGameObject()->SetActive(false);
  EXPECT_FALSE(view_->Running());
  view_->GetGameObject()->SetActive(true);
  // Reactivating the object alone is not relied on here: the new end time starts the refresh, and
  // 4 differs from the 10 shown before.
  view_->SetEndTime(now_.AddMinutes(4));
  EXPECT_EQ(Shown(), "0 0 4");
}

}  // namespace
