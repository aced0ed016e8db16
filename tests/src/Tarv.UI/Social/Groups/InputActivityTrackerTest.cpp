// The pointer activity tracker on the engine's input and its virtual real-time clock: jitter of
// a pixel is not movement, longer moves add up and round halves to even, a press starts the
// distance again, two samples in one frame, and a touch taking the mouse's place.

#include <gtest/gtest.h>

#include <vector>

#include "Tarv.Dto/MenuActionsEntry.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/InputActivityTracker.h"
#include "engine/scene/Input.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

constexpr double kFrame = 0.25;  // a quarter second: every time below is exact in float

class InputActivityTrackerTest : public testing::Test {
 protected:
  // Puts the mouse at (x, y) and plays one frame, then ticks as the lobby does in Update.
  void MoveMouse(InputActivityTracker& tracker, float x, float y) {
    Engine::Input::FeedMousePosition({x, y});
    world_.Step(kFrame);
    tracker.Tick();
  }
  static Dto::MenuActionsEntry Only(const std::vector<Dto::MenuActionsEntry>& list) {
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? Dto::MenuActionsEntry{} : list.front();
  }

  Orlith::Testing::TestWorld world_;
};

// Per-frame steps along x: a pixel or less never counts (and never moves the last-move time),
// more adds the whole step; the distance is rounded halves to even.
TEST_F(InputActivityTrackerTest, MovesOfAPixelOrLessAreNotMovement) {
  struct Case {
    float step;
    int frames;
    std::int32_t distance;
    std::int32_t sinceMoveMs;
  };
  const Case cases[] = {
      {1.0f, 4, 0, 1000},   // jitter: the last move is the tracker's start, a second ago
      {0.5f, 4, 0, 1000},
      {1.5f, 3, 4, 0},      // 4.5 rounds to 4
      {2.5f, 1, 2, 0},      // 2.5 rounds to 2
      {3.5f, 1, 4, 0},      // 3.5 rounds to 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Engine::Input::FeedMousePosition({100.0f, 100.0f});
    world_.Step(kFrame);
    InputActivityTracker tracker("linuxplayer", 1280, 720);
    float x = 100.0f;
    for (int i = 0; i < c.frames; ++i) MoveMouse(tracker, x += c.step, 100.0f);
    // The sample is taken a whole number of frames after the start.
    for (int i = c.frames; i < 4; ++i) world_.Step(kFrame);
    const Dto::MenuActionsEntry sample = Only(tracker.TakeSample());
    EXPECT_EQ(sample.IntG, c.distance);
    if (c.distance == 0) {
      EXPECT_EQ(sample.IntH, c.sinceMoveMs);
    }
    EXPECT_EQ(sample.Id, 1000);
    EXPECT_EQ(sample.IntC, 0) << "no press was seen";
  }
}

// The sample's fields: position rounded, the three given values, the pointer kind, the
// intervals in milliseconds; then a second sample in the same frame starts from nothing.
TEST_F(InputActivityTrackerTest, TwoSamplesInOneFrame) {
  Engine::Input::FeedMousePosition({10.0f, 20.0f});
  world_.Step(kFrame);
  InputActivityTracker tracker("linuxplayer", 1280, 720);
  MoveMouse(tracker, 13.0f, 24.0f);  // 5 pixels
  MoveMouse(tracker, 13.25f, 24.75f);
  world_.Step(kFrame);

  const Dto::MenuActionsEntry first = Only(tracker.TakeSample());
  EXPECT_EQ(first.Id, 750);
  EXPECT_EQ(first.IntA, 13);
  EXPECT_EQ(first.IntB, 25);
  EXPECT_EQ(first.TextA, "linuxplayer");
  EXPECT_EQ(first.TextB, GroupTexts::kInputKindPointer);
  EXPECT_EQ(first.IntD, 1280);
  EXPECT_EQ(first.IntE, 720);
  EXPECT_EQ(first.IntF, 750);
  EXPECT_EQ(first.IntG, 5);
  EXPECT_EQ(first.IntH, 500) << "the move of 5 pixels was two frames before the sample";
  EXPECT_EQ(first.FloatA, 0.0f);

  const Dto::MenuActionsEntry second = Only(tracker.TakeSample());
  EXPECT_EQ(second.Id, 750) << "the start stays";
  EXPECT_EQ(second.IntF, 0);
  EXPECT_EQ(second.IntH, 0);
  EXPECT_EQ(second.IntG, 0);
}

// A press sets the press time and starts the distance over; a reset forgets the press.
TEST_F(InputActivityTrackerTest, APressStartsTheDistanceOver) {
  Engine::Input::FeedMousePosition({0.0f, 0.0f});
  world_.Step(kFrame);
  InputActivityTracker tracker("linuxplayer", 800, 600);
  MoveMouse(tracker, 30.0f, 40.0f);  // 50 pixels, then pressed
  Engine::Input::FeedMouseButton(0, true);
  MoveMouse(tracker, 30.0f, 40.0f);
  Engine::Input::FeedMouseButton(0, false);
  MoveMouse(tracker, 36.0f, 48.0f);  // 10 pixels after the press
  world_.Step(kFrame);

  const Dto::MenuActionsEntry sample = Only(tracker.TakeSample());
  EXPECT_EQ(sample.IntG, 10);
  EXPECT_EQ(sample.IntC, 500);
  EXPECT_EQ(sample.IntH, 250);

  tracker.Reset();
  world_.Step(kFrame);
  EXPECT_EQ(Only(tracker.TakeSample()).IntC, 0);
}

// With a finger down the touch is the pointer: its position and the touch kind; the mouse,
// elsewhere, is ignored, a touch that begins counts as a press, and the touch's pressure and
// radius go with the sample.
TEST_F(InputActivityTrackerTest, ATouchTakesTheMousesPlace) {
  Engine::Input::FeedMousePosition({500.0f, 500.0f});
  world_.Step(kFrame);
  InputActivityTracker tracker("android", 1080, 1920);
  Engine::Input::FeedTouch(0, {40.4f, 60.6f}, Engine::TouchPhase::Began, 0.75f, 9.5f);
  world_.Step(kFrame);
  tracker.Tick();
  EXPECT_TRUE(InputActivityTracker::TouchBegan());
  world_.Step(kFrame);

  const Dto::MenuActionsEntry sample = Only(tracker.TakeSample());
  EXPECT_EQ(sample.IntA, 40);
  EXPECT_EQ(sample.IntB, 61);
  EXPECT_EQ(sample.TextB, GroupTexts::kInputKindTouch);
  EXPECT_EQ(sample.IntC, 250) << "the touch's beginning was a press a frame ago";
  EXPECT_EQ(sample.IntG, 0) << "the jump from the mouse to the finger came before the press";
  EXPECT_FLOAT_EQ(sample.FloatA, 0.75f) << "the first touch's pressure";
  EXPECT_FLOAT_EQ(sample.FloatB, 9.5f) << "the first touch's radius";
}

// Milliseconds round to the nearest whole one, either way of zero.
TEST_F(InputActivityTrackerTest, MillisecondsRoundToTheNearest) {
  EXPECT_EQ(InputActivityTracker::Milliseconds(1.5f, 0.0f), 1500);
  EXPECT_EQ(InputActivityTracker::Milliseconds(0.0f, 0.25f), -250);
  // 2^-11 s is 0.48828125 ms and 3 × 2^-11 s 1.46484375 ms.
  EXPECT_EQ(InputActivityTracker::Milliseconds(1.0f / 2048.0f, 0.0f), 0);
  EXPECT_EQ(InputActivityTracker::Milliseconds(3.0f / 2048.0f, 0.0f), 1);
}

}  // namespace
}  // namespace Tarv::UI
