#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.Game/Battle/RecordingSeams.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Orlith::Testing::TestWorld;
using Tarv::Game::TimelineMarkerView;
using Tarv::Game::TurnTimeline;

// A gauge with a pool of markers under one bar (each with its rectangle, its view and a
// portrait child like a scene's marker), frames of 1/60 s, and a log of ready announcements.
class TurnTimelineTest : public ::testing::Test {
 protected:
  TurnTimelineTest() {
    bar_ = world_.CreateObject("Bar");
    bar_->AddComponent<Engine::RectTransform>();
    gauge_ = world_.CreateWith<TurnTimeline>("Gauge");
    gauge_->SetMarkers({NewMarker("Marker 0")});
    gauge_->SetReadyHandler([this](const std::string& id) {
      ready_.push_back(id);
      pausedAtReady_.push_back(gauge_->Paused());
      if (resumeOnReady_) gauge_->Resume();
    });
    // The controller's provider answers each unit's current speed; here, its spawn speed.
    gauge_->SetSpeedProvider([this](const std::string& id) { return speeds_[id]; });
    portrait_ = world_.CreateObject("Portrait");
  }

  Ref<Engine::GameObject> NewMarker(const std::string& name) {
    Ref<Engine::GameObject> marker = world_.CreateObject(name);
    marker->AddComponent<Engine::RectTransform>()->SetAnchoredPosition(Engine::Vector2(0, 7));
    marker->GetTransform()->SetParent(bar_->GetTransform(), false);
    marker->AddComponent<TimelineMarkerView>();
    world_.CreateObject(name + " portrait")
        ->GetTransform()
        ->SetParent(marker->GetTransform(), false);
    return marker;
  }

  void Spawn(const std::string& id, std::int32_t speed, bool leader = false) {
    speeds_[id] = speed;
    gauge_->SpawnEntry(id, speed, "party", portrait_, leader);
  }
  float ValueOf(const std::string& id) const { return gauge_->FindEntry(id)->value; }
  Engine::Vector2 MarkerPosition(const std::string& id) const {
    return gauge_->FindEntry(id)->marker->GetComponent<Engine::RectTransform>()->AnchoredPosition();
  }
  // Frames until the next announcement (the frame it happens on counts); -1 after `limit`.
  int FramesToReady(int limit = 500) {
    const std::size_t before = ready_.size();
    for (int frame = 1; frame <= limit; ++frame) {
      world_.Step(TestWorld::kFrame);
      if (ready_.size() > before) return frame;
    }
    return -1;
  }

  TestWorld world_;
  Ref<Engine::GameObject> bar_;
  Ref<TurnTimeline> gauge_;
  Ref<Engine::GameObject> portrait_;
  std::vector<std::string> ready_;
  std::vector<bool> pausedAtReady_;
  bool resumeOnReady_ = false;
  std::map<std::string, std::int32_t> speeds_;
};

TEST_F(TurnTimelineTest, StartsPausedWithTheSceneDefaults) {
  EXPECT_EQ(gauge_->EndValue(), 1230);
  EXPECT_EQ(gauge_->BaseRate(), 700);
  EXPECT_EQ(gauge_->Scale(), 1.0f);
  EXPECT_TRUE(gauge_->Paused());
  EXPECT_EQ(gauge_->ReferenceSpeed(), 0);
  Spawn("A", 100);
  world_.StepFrames(10);
  EXPECT_EQ(ValueOf("A"), 0.0f) << "a paused gauge does not move";
}

// The rate in bar units per second, relative to the largest spawned speed (here 100).
TEST_F(TurnTimelineTest, FillRateFollowsTheSquareRootOfTheSpeedOverTheReference) {
  Spawn("reference", 100);
  struct Case {
    std::int32_t speed;
    float rate;
  };
  const Case cases[] = {
      {100, 1680.0f},                  // 2.4 x 700: the bar in about 0.73 s
      {25, 1190.0f},                   // a quarter of the reference: (0.7 + 1) x 700
      {1, 798.0f},    {400, 2660.0f},  // four times the reference
      {0, 798.0f},                     // below 1 counts as 1
      {-7, 798.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gauge_->FillRate(c.speed), c.rate) << "speed " << c.speed;
  }
  gauge_->SetScale(0.5f);
  EXPECT_EQ(gauge_->FillRate(100), 1190.0f) << "the scale multiplies the speed term";
}

// The worked numbers at 1/60 s, which hold only with the float value, the float 1.4 and no
// contraction: a step of 28.000002, the end on frame 44 from 0 and 43 frames from 50.
TEST_F(TurnTimelineTest, ReachesTheEndOnTheWorkedFramesAndRestartsAtFifty) {
  Spawn("A", 100);
  Spawn("B", 25);
  gauge_->Resume();
  world_.Step(TestWorld::kFrame);
  EXPECT_EQ(ValueOf("A"), 28.000002f);
  EXPECT_EQ(MarkerPosition("A").x, 28.000002f);
  EXPECT_EQ(MarkerPosition("A").y, 7.0f) << "only the x of the marker moves";

  EXPECT_EQ(FramesToReady(), 43) << "frame 44 from 0";
  EXPECT_EQ(ready_, std::vector<std::string>{"A"});
  EXPECT_EQ(ValueOf("A"), 1230.0f);
  EXPECT_EQ(MarkerPosition("A").x, 1230.0f);
  // B, spawned after A, did not fill on the frame on which A stopped the walk.
  EXPECT_NEAR(ValueOf("B"), 852.833f, 0.001f);
  EXPECT_TRUE(gauge_->Paused());

  // Alone on the bar, A restarts at 50 without filling and needs 43 frames from there.
  gauge_->SetEntryActive("B", false);
  gauge_->Resume();
  world_.Step(TestWorld::kFrame);
  EXPECT_EQ(ValueOf("A"), 50.0f);
  EXPECT_EQ(MarkerPosition("A").x, 50.0f);
  EXPECT_TRUE(gauge_->FindEntry("A")->marker->ActiveSelf());
  EXPECT_EQ(FramesToReady(), 43);
  EXPECT_EQ(ready_, (std::vector<std::string>{"A", "A"}));
}

TEST_F(TurnTimelineTest, EqualSpeedsGoInSpawnOrderAndTheWalkStopsAtThePause) {
  Spawn("A", 50);
  Spawn("B", 50);
  gauge_->Resume();
  EXPECT_EQ(FramesToReady(), 44);
  EXPECT_EQ(ready_, std::vector<std::string>{"A"});
  EXPECT_EQ(pausedAtReady_, std::vector<bool>{true}) << "ready is raised after the pause is set";
  EXPECT_LT(ValueOf("B"), 1230.0f) << "B keeps its value";

  gauge_->Resume();
  EXPECT_EQ(FramesToReady(), 1) << "B crosses on the next frame, A restarts";
  EXPECT_EQ(ready_, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(ValueOf("A"), 50.0f);
}

TEST_F(TurnTimelineTest, AHandlerThatResumesLetsTheWalkGoOnInTheSameFrame) {
  resumeOnReady_ = true;
  Spawn("A", 50);
  Spawn("B", 50);
  gauge_->Resume();
  EXPECT_EQ(FramesToReady(), 44);
  EXPECT_EQ(ready_, (std::vector<std::string>{"A", "B"})) << "both in frame 44";
  EXPECT_EQ(pausedAtReady_, (std::vector<bool>{true, true}));
}

TEST_F(TurnTimelineTest, SpeedComesFromTheProviderAndCountsAsOneBelowOne) {
  Spawn("A", 100);
  speeds_["zero"] = 0;
  speeds_["negative"] = -3;
  EXPECT_EQ(gauge_->GetSpeed("A"), 100);
  EXPECT_EQ(gauge_->GetSpeed("zero"), 1);
  EXPECT_EQ(gauge_->GetSpeed("negative"), 1);

  // The tick asks the provider every frame: a unit that slows down moves slower at once.
  gauge_->Resume();
  world_.Step(TestWorld::kFrame);
  EXPECT_EQ(ValueOf("A"), 28.000002f);
  speeds_["A"] = 0;
  world_.Step(TestWorld::kFrame);
  const float frame = static_cast<float>(TestWorld::kFrame);
  float expected = 28.000002f + frame * 798.0f;
  EXPECT_EQ(ValueOf("A"), expected);

  // Without a provider every entry moves at the rate for speed 1.
  gauge_->SetSpeedProvider({});
  EXPECT_FALSE(gauge_->HasSpeedProvider());
  EXPECT_EQ(gauge_->GetSpeed("A"), 1);
  speeds_["A"] = 100;
  world_.Step(TestWorld::kFrame);
  expected = expected + frame * 798.0f;
  EXPECT_EQ(ValueOf("A"), expected);
}

// A gauge never cleared whose spawn speeds were all 0 or below keeps a reference of 0; the
// rate must not divide by it.
TEST_F(TurnTimelineTest, AReferenceSpeedBelowOneCountsAsOne) {
  Spawn("A", 0);
  Spawn("B", -5);
  EXPECT_EQ(gauge_->ReferenceSpeed(), 0);
  EXPECT_EQ(gauge_->FillRate(1), 1680.0f);
  gauge_->Resume();
  world_.Step(TestWorld::kFrame);
  EXPECT_TRUE(std::isfinite(ValueOf("A")));
  EXPECT_EQ(ValueOf("A"), 28.000002f);
}

TEST_F(TurnTimelineTest, ABusyPopupPresenterFreezesTheGauge) {
  Orlith::Testing::CallLog log;
  Orlith::Testing::RecordingPopupPresenter popups(log);
  Tarv::Core::SceneReferenceRegistry::SetSlot2(&popups);
  Spawn("A", 100);
  gauge_->Resume();
  popups.SetBusy(true);
  world_.StepFrames(60);
  EXPECT_EQ(ValueOf("A"), 0.0f);
  EXPECT_TRUE(ready_.empty());
  popups.SetBusy(false);
  world_.Step(TestWorld::kFrame);
  EXPECT_EQ(ValueOf("A"), 28.000002f);
  Tarv::Core::SceneReferenceRegistry::SetSlot2(nullptr);
}

TEST_F(TurnTimelineTest, SpawningShowsTheMarkerOnceAndIgnoresADuplicate) {
  Spawn("A", 10, true);
  const Ref<Engine::GameObject> marker = gauge_->FindEntry("A")->marker;
  EXPECT_EQ(marker, gauge_->Markers()[0]);
  EXPECT_TRUE(marker->ActiveSelf());
  const Ref<TimelineMarkerView> view = marker->GetComponent<TimelineMarkerView>();
  ASSERT_TRUE(view->Portrait());
  EXPECT_EQ(view->Portrait()->GetTransform()->Parent(), marker->GetTransform());
  EXPECT_EQ(view->Kind(), "party");
  EXPECT_TRUE(view->Leader());

  gauge_->SpawnEntry("A", 50, "opponent", portrait_, false);
  EXPECT_EQ(gauge_->ReferenceSpeed(), 10) << "not even the reference speed changes";
  EXPECT_EQ(gauge_->EntryIds(), std::vector<std::string>{"A"});
  EXPECT_EQ(gauge_->NextMarker(), 1);
  EXPECT_EQ(view->Kind(), "party");
}

TEST_F(TurnTimelineTest, AfterClearSpawnsReuseThePoolAndAFourthClonesTheTemplate) {
  gauge_->SetMarkers({gauge_->Markers()[0], NewMarker("Marker 1"), NewMarker("Marker 2")});
  const std::vector<Ref<Engine::GameObject>> pool = gauge_->Markers();
  Spawn("A", 30);
  Spawn("B", 20);
  gauge_->Resume();
  gauge_->Clear();
  EXPECT_TRUE(gauge_->Paused());
  EXPECT_EQ(gauge_->ReferenceSpeed(), 1);
  EXPECT_TRUE(gauge_->EntryIds().empty());
  EXPECT_FALSE(pool[0]->ActiveSelf());
  EXPECT_FALSE(pool[0]->GetComponent<TimelineMarkerView>()->Portrait());

  for (const char* id : {"C", "D", "E"}) Spawn(id, 10);
  EXPECT_EQ(gauge_->FindEntry("C")->marker, pool[0]);
  EXPECT_EQ(gauge_->FindEntry("D")->marker, pool[1]);
  EXPECT_EQ(gauge_->FindEntry("E")->marker, pool[2]);
  ASSERT_EQ(gauge_->Markers().size(), 3u);

  Spawn("F", 10);
  ASSERT_EQ(gauge_->Markers().size(), 4u);
  const Ref<Engine::GameObject> clone = gauge_->Markers()[3];
  EXPECT_EQ(gauge_->FindEntry("F")->marker, clone);
  EXPECT_EQ(clone->GetTransform()->Parent(), bar_->GetTransform());
  world_.Step(TestWorld::kFrame);  // the copied children go at the end of the frame
  ASSERT_EQ(clone->GetTransform()->ChildCount(), 1) << "only the new portrait is left";
  EXPECT_EQ(clone->GetTransform()->GetChild(0)->GetGameObject(),
            clone->GetComponent<TimelineMarkerView>()->Portrait());
  EXPECT_EQ(pool[0]->GetTransform()->ChildCount() >= 1, true) << "the template keeps its own";
}

TEST_F(TurnTimelineTest, InactiveEntriesStopForGoodAndHidingTakesTheMarker) {
  Spawn("A", 10);
  Spawn("B", 10);
  gauge_->Resume();
  world_.Step(TestWorld::kFrame);
  gauge_->SetEntryActive("A", false);
  gauge_->SetEntryActive("B", true);
  gauge_->SetEntryActive("nobody", true);
  const float a = ValueOf("A");
  world_.StepFrames(120);
  EXPECT_EQ(ValueOf("A"), a);
  EXPECT_TRUE(gauge_->FindEntry("A")->marker->ActiveSelf());
  EXPECT_FALSE(gauge_->FindEntry("B")->marker->ActiveSelf());
  EXPECT_TRUE(ready_.empty());
  EXPECT_EQ(gauge_->EntryIds(), (std::vector<std::string>{"A", "B"})) << "entries stay";
}

TEST_F(TurnTimelineTest, ForceReadyPausesAndAnnouncesAtOnce) {
  Spawn("A", 10);
  gauge_->Resume();
  gauge_->ForceReady("somebody");
  EXPECT_EQ(ready_, std::vector<std::string>{"somebody"});
  EXPECT_EQ(pausedAtReady_, std::vector<bool>{true});
  EXPECT_TRUE(gauge_->Paused());
}

// A headless scene's marker may be a plain object: nothing to move, the gauge fills as ever.
TEST_F(TurnTimelineTest, AMarkerWithoutARectangleStillFills) {
  Ref<Engine::GameObject> plain = world_.CreateObject("Plain marker");
  plain->AddComponent<TimelineMarkerView>();
  gauge_->SetMarkers({plain});
  Spawn("A", 100);
  gauge_->Resume();
  EXPECT_EQ(FramesToReady(), 44);
  gauge_->Resume();
  world_.Step(TestWorld::kFrame);
  EXPECT_EQ(ValueOf("A"), 50.0f);
}

TEST_F(TurnTimelineTest, AnEmptyMarkerPoolIsAnIndexError) {
  gauge_->SetMarkers({});
  EXPECT_THROW(Spawn("A", 10), Engine::IndexOutOfRangeError);
  EXPECT_TRUE(gauge_->EntryIds().empty());
}

}  // namespace
