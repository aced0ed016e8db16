/*
 * These tests cover a track that places keyed markers by percent and slides them along its width.
 * The fixture builds one hidden template marker; adding a key takes a free marker or clones a new
 * one, and removing the key frees it again. MoveAll starts a batch of slides that advance as the
 * test world steps its frames. The counter done_ records how often the track reports that a batch
 * has finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/BoardTimelineTrack.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Engine::Ref;

// A track under a panel with its one template marker, which sits at 300 on the track and 40
// up (the y must never change).
class BoardTimelineTrackTest : public testing::Test {
 protected:
  // The marker is placed and hidden before it is handed to the track, so the template starts in a
  // known state: inactive and away from the start of the track.
  BoardTimelineTrackTest() {
    Ref<Engine::GameObject> panel = world_.CreateObject("Track");
    panel->AddComponent<Engine::RectTransform>();
    Ref<Engine::GameObject> marker = world_.CreateObject("Marker");
    marker->AddComponent<Engine::RectTransform>();
    marker->GetTransform()->SetParent(panel->GetTransform(), false);
    Rect(marker)->SetAnchoredPosition(Engine::Vector2(300, 40));
    marker->SetActive(false);
    track_ = panel->AddComponent<BoardTimelineTrack>();
    track_->SetMarkers({marker});
    track_->OnAllMovesDone.Add([this] { ++done_; });
  }

  static Ref<Engine::RectTransform> Rect(const Ref<Engine::GameObject>& object) {
    return object->GetTransform().As<Engine::RectTransform>();
  }
  // The key must already have a marker, since the result of MarkerOf is used without a check.
  float XOf(const std::string& key) const {
    return Rect(track_->MarkerOf(key))->AnchoredPosition().x;
  }
  void Add(const std::string& key) { track_->AddMarker(key, nullptr, "kind", false); }

  Orlith::Testing::TestWorld world_;
  Ref<BoardTimelineTrack> track_;
  int done_ = 0;
};

// One percent is 12.4 units, so 25 percent gives 310, and GetPercent must invert that exactly
// enough to return the input.
TEST_F(BoardTimelineTrackTest, PercentsMapOntoATrack1240Wide) {
  const struct {
    float percent;
    float x;
  } cases[] = {{0, 0}, {50, 620}, {100, 1240}, {25, 310}};
  Ref<Engine::RectTransform> rect = Rect(track_->Markers().front());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    BoardTimelineTrack::SetPercent(rect, c.percent);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, c.x);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(BoardTimelineTrack::GetPercent(rect), c.percent);
  }
}

TEST_F(BoardTimelineTrackTest, MarkersAreTheTemplateThenClonesAndFreedSlotsAreReusedOldestFirst) {
  Add("a");
  Add("b");
  Add("c");
  ASSERT_EQ(track_->Markers().size(), 3u);
  EXPECT_EQ(track_->MarkerOf("a"), track_->Markers()[0]);  // the template itself
  EXPECT_EQ(track_->Markers()[1]->Name(), std::string(BoardTexts::kTrackCloneNamePrefix) + "1");
  EXPECT_EQ(track_->Markers()[2]->Name(), std::string(BoardTexts::kTrackCloneNamePrefix) + "2");
  for (const char* key : {"a", "b", "c"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(track_->MarkerOf(key)->ActiveSelf());
    // The template stood at 300, so adding a marker must reset its x while keeping its y.
    EXPECT_FLOAT_EQ(XOf(key), 0.0f);  // at the start of the track
    EXPECT_FLOAT_EQ(Rect(track_->MarkerOf(key))->AnchoredPosition().y, 40.0f);
  }
  // The clones sit under the template's parent.
  EXPECT_EQ(track_->Markers()[2]->GetTransform()->Parent(), track_->GetTransform());

  // Kept here because the key no longer leads to the marker once it is removed.
  Ref<Engine::GameObject> second = track_->MarkerOf("b");
  track_->RemoveMarker("b");
  EXPECT_FALSE(second->ActiveSelf());
  EXPECT_FALSE(track_->MarkerOf("b"));
  track_->RemoveMarker("never added");  // nothing

  Add("d");
  EXPECT_EQ(track_->MarkerOf("d"), second);  // index 1 again, no new clone
  EXPECT_EQ(track_->Markers().size(), 3u);
  // With indices 0 to 2 all taken again, this add has to clone a fourth marker.
  Add("e");
  EXPECT_EQ(track_->Markers().size(), 4u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BoardTimelineTrackTest, BadAddsChangeNothing) {
  Add("a");
  // The duplicate is refused before a marker is taken or cloned, so the count stays at one.
  EXPECT_THROW(Add("a"), Engine::ArgumentError);
  EXPECT_EQ(track_->Markers().size(), 1u);

  // An empty list leaves no template to clone, and the failed add must not leave its key
  // registered.
  track_->SetMarkers({});
  EXPECT_THROW(Add("b"), Engine::InvalidOperationError);
  EXPECT_FALSE(track_->MarkerOf("b"));
}

TEST_F(BoardTimelineTrackTest, MoveAllSlidesOnUnscaledTimeAndSignalsOnceWhenAllArrive) {
  Add("a");
  Add("b");
  Engine::Time::SetTimeScale(0.0f);  // slides ignore the game's time scale
  // The unknown key is skipped and not counted, which leaves two pending moves out of three. If it
  // were counted, the batch would never finish.
  track_->MoveAll({{1.0f, 50.0f, "a"}, {0.5f, 100.0f, "b"}, {1.0f, 30.0f, "unknown"}}, "a");
  EXPECT_EQ(track_->PendingMoves(), 2);
  EXPECT_EQ(track_->CurrentKey(), "a");
  world_.StepFrames(15, 1.0 / 30.0);  // 0.5 s
  // Half of the one-second slide to 620 is 310. One frame covers about 21 units, so the tolerance
  // allows for being a frame early or late.
  EXPECT_NEAR(XOf("a"), 310.0f, 25.0f);
  EXPECT_EQ(done_, 0);
  // This brings the total to 35 frames, about 1.17 s, which is past the longer of the two slides.
  world_.StepFrames(20, 1.0 / 30.0);
  EXPECT_FLOAT_EQ(XOf("a"), 620.0f);
  EXPECT_FLOAT_EQ(XOf("b"), 1240.0f);
  EXPECT_EQ(done_, 1);
  world_.StepFrames(10);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BoardTimelineTrackTest, UnknownKeysOrZeroDurationsFinishAtOnce) {
  Add("a");
  // With no valid move there is nothing to wait for, so the signal comes from inside MoveAll,
  // before any frame is stepped.
  track_->MoveAll({{1.0f, 50.0f, "nobody"}}, "nobody");
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(track_->PendingMoves(), 0);

  track_->MoveAll({{0.0f, 75.0f, "a"}}, "a");
  EXPECT_FLOAT_EQ(XOf("a"), 930.0f);  // set in the slide's first step
  EXPECT_EQ(track_->PendingMoves(), 0);
  EXPECT_EQ(done_, 2);
}

TEST_F(BoardTimelineTrackTest, ALaterMoveAllStopsTheEarlierAndSendsThePreviousActorBackToTheStart) {
  Add("a");
  Add("b");
  track_->MoveAll({{1.0f, 100.0f, "a"}, {1.0f, 100.0f, "b"}}, "a");
  world_.StepFrames(30, 1.0 / 60.0);  // half way
  const float bHalfWay = XOf("b");
  EXPECT_GT(bHalfWay, 0.0f);

  // The current key was "a", so changing it to "b" sends "a" back to the start, from where it
  // slides to 20 percent, 20 * 12.4 = 248. "b" has no move in this batch and stays put.
  track_->MoveAll({{1.0f, 20.0f, "a"}}, "b");
  EXPECT_FLOAT_EQ(XOf("a"), 0.0f);      // the previous actor jumped back before the slides began
  EXPECT_FLOAT_EQ(XOf("b"), bHalfWay);  // stopped where it was
  EXPECT_EQ(track_->PendingMoves(), 1);
  world_.StepFrames(90, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(XOf("a"), 248.0f);
  EXPECT_FLOAT_EQ(XOf("b"), bHalfWay);
  EXPECT_EQ(done_, 1);  // once, for the latest call
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Game::Board
