/*
 * Checks input that is read frame by frame: Feed calls queue events from any thread, and
 * BeginFrame applies them, so answers hold still between two BeginFrame calls. Presses, releases,
 * scroll and typed text last for one frame, while held keys, the mouse position and resting
 * fingers carry over. The state is static and belongs to no world or test object. Most tests call
 * BeginFrame themselves; the one with a TestWorld leaves that to Step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

// Followed over four frames: down and held, held only, up and no longer held, then nothing.
TEST(InputTest, AKeyPressIsDownForExactlyOneFrameAndHeldUntilReleased) {
  Input::FeedKey(KeyCode::Space, true);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // nothing changes until the frame begins
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));  // the same all frame long
  EXPECT_TRUE(Input::AnyKey());
  EXPECT_TRUE(Input::AnyKeyDown());
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::AnyKeyDown());
  Input::FeedKey(KeyCode::Space, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::AnyKey());
}

TEST(InputTest, APressAndReleaseBetweenFramesShowsBoth) {
  Input::FeedKey(KeyCode::Return, true);
  // Both edges are kept for the frame, so a quick tap is not lost, while GetKey gives the state
  // after the last event, which is released.
  Input::FeedKey(KeyCode::Return, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST(InputTest, RepeatedDownEventsDoNotPressAgain) {
  Input::FeedKey(KeyCode::A, true);
  Input::BeginFrame();
  // A press counts only when the key was not held before, so this event changes nothing. The
  // release of B below is ignored by the same rule, as B was not down.
  Input::FeedKey(KeyCode::A, true);  // auto-repeat from a window
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  Input::FeedKey(KeyCode::B, false);  // released without a press
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
}

TEST(InputTest, MouseButtonsAreTheMouseKeys) {
  Input::FeedMouseButton(0, true);
  Input::FeedMousePosition({120, 45});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // The fed position has two coordinates; z is filled with 0.
  EXPECT_EQ(Input::MousePosition(), Vector3(120, 45, 0));
  EXPECT_TRUE(Input::AnyKey());
  Input::FeedMouseButton(0, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), Vector3(120, 45, 0));  // stays where it was
  // Button numbers and key codes outside the known range answer false instead of throwing.
  EXPECT_FALSE(Input::GetMouseButton(-1));
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(5000)));
}

TEST(InputTest, ScrollCountsOnlyForTheFrameItHappenedIn) {
  Input::FeedScroll({0, 1});
  // Scroll events within one frame add up, 1 + 2 = 3, and the next frame starts from zero again.
  Input::FeedScroll({0, 2});
  Input::BeginFrame();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
  Input::BeginFrame();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2::Zero());
}

TEST(InputTest, TouchesGoThroughTheirPhasesOnePerFrame) {
  Input::FeedTouch(7, {10, 10}, TouchPhase::Began);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);

  // Nothing was fed for the finger, so it is still counted as a touch but turns Stationary.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::FeedTouch(7, {15, 12}, TouchPhase::Moved);
  Input::FeedTouch(7, {20, 20}, TouchPhase::Moved);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 20));
  // Measured from the position in the previous frame, (20, 20) - (10, 10), and not from the event
  // in between at (15, 12).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 10));

  // An ended touch stays readable for one frame and is gone in the next, where index 0 is out of
  // range.
  Input::FeedTouch(7, {20, 20}, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), IndexOutOfRangeError);
}

TEST(InputTest, ATapBetweenFramesIsSeenAsBeganThenEnded) {
  Input::FeedTouch(1, {5, 5}, TouchPhase::Began);
  // A touch has one phase per frame, so unlike a key, which shows both edges at once, the end is
  // held back until the following frame.
  Input::FeedTouch(1, {5, 5}, TouchPhase::Ended);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputTest, UpdatesForFingersThatAreNotDownAreIgnored) {
  // Only Began starts a touch, so moves and ends for unknown fingers create none.
  Input::FeedTouch(3, {1, 1}, TouchPhase::Moved);
  Input::FeedTouch(4, {1, 1}, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputTest, EventsFedFromAnotherThreadArriveAtTheNextFrame) {
  std::thread window([] {
    for (int i = 0; i < 100; ++i) Input::FeedMousePosition({static_cast<float>(i), 0});
    Input::FeedKey(KeyCode::Escape, true);
  });
  // The join makes sure that all events are queued before the frame begins. Of the 100 positions
  // the last one, x = 99, wins.
  window.join();
  Input::BeginFrame();
  EXPECT_EQ(Input::MousePosition(), Vector3(99, 0, 0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST(InputTest, TypedTextIsTheNextFramesInputStringForThatFrameOnly) {
  Input::FeedText("ab");
  Input::FeedKey(KeyCode::Backspace, true);  // editing keys stay keys
  // Joins the text fed before the Backspace key: "ab" and "cé" arrive as one string, and the key
  // adds no character to it.
  Input::FeedText("c\xC3\xA9");              // "cé"
  EXPECT_EQ(Input::InputString(), "");       // nothing changes until the frame begins
  Input::BeginFrame();
  EXPECT_EQ(Input::InputString(), "abc\xC3\xA9");
  EXPECT_EQ(Input::InputString(), "abc\xC3\xA9");  // the same all frame long
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  Input::FeedText("d");  // typed during the frame: the next frame's
  EXPECT_EQ(Input::InputString(), "abc\xC3\xA9");
  Input::BeginFrame();
  EXPECT_EQ(Input::InputString(), "d");
  Input::BeginFrame();
  EXPECT_EQ(Input::InputString(), "");
  Input::FeedText("");
  Input::BeginFrame();
  EXPECT_EQ(Input::InputString(), "");
}

TEST(InputTest, IllFormedTypedTextArrivesWithReplacementCharacters) {
  // Each fault becomes one U+FFFD, the bytes EF BF BD: one for FF, and one for E2 82 together. The
  // valid x and y are kept.
  Input::FeedText("x\xFFy\xE2\x82");  // a stray byte, then a cut three-byte sequence
  Input::BeginFrame();
  EXPECT_EQ(Input::InputString(), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

// Reads the typed text in every Update, as an input field does.
class TextReader final : public Behaviour {
  ENGINE_COMPONENT(TextReader, Behaviour)

 public:
  std::vector<std::string> seen;

 protected:
  void Update() override { seen.push_back(Input::InputString()); }
};

TEST(InputTest, ThePlayersInputPhaseHandsTypedTextToOneFramesUpdates) {
  Orlith::Testing::TestWorld world;
  Ref<TextReader> reader = world.CreateWith<TextReader>();
  // One Update runs per Step, so seen gets one string per frame, and an empty one when nothing was
  // typed. "x" and "y", fed before the same Step, arrive together as "xy".
  world.Step();
  Input::FeedText("hi");
  world.Step();
  world.Step();
  Input::FeedText("x");
  Input::FeedText("y");
  world.Step();
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"", "hi", "", "xy"}));
}

TEST(InputTest, KeyNumbersAreTheEngines) {
  // Letters carry the ASCII codes of the lowercase characters, so A is 97 and not 65. Casts and
  // stored numbers depend on these values.
  EXPECT_EQ(static_cast<int>(KeyCode::A), 97);
  EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
  EXPECT_EQ(static_cast<int>(KeyCode::Alpha9), 57);
  EXPECT_EQ(static_cast<int>(KeyCode::F12), 293);
  EXPECT_EQ(static_cast<int>(KeyCode::Keypad9), 265);
  EXPECT_EQ(static_cast<int>(KeyCode::Mouse6), 329);
  EXPECT_FALSE(Input::TouchSupported());
  Input::SetTouchSupported(true);
  EXPECT_TRUE(Input::TouchSupported());
}

}  // namespace
}  // namespace Engine
