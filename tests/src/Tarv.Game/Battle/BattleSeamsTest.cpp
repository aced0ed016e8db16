// The seams' own behaviour: the observer list, the turn-start action queue, the timed effect
// driver and the null forms standing in until a presentation is installed.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Game/Battle/BattleSeams.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/src/Tarv.Game/Battle/RecordingSeams.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

using Tarv::Game::BattleObserver;
using Tarv::Game::BattleObserverList;
using Tarv::Game::BattleSeams;
using Tarv::Game::EffectDriver;
using Tarv::Game::LocalTurnHooks;

// Each seam is driven directly and its answers are compared with recorded strings: observers write
// one line per event into a CallLog, hooks and effect callbacks push names into a vector. The two
// observer classes below provoke the hard moments of a broadcast, one by throwing and one by
// changing the list during the walk. Tests that need objects, frames or the captured log create a
// TestWorld first. Time passes there only by stepping frames, 60 to the second.
class ThrowingObserver final : public BattleObserver {
 public:
  void Step(std::int32_t, std::int32_t) override { throw std::runtime_error("observer broke"); }
};

// Removes another observer while it hears an event.
class RemovingObserver final : public BattleObserver {
 public:
  RemovingObserver(BattleObserverList& list, BattleObserver* other) : list_(list), other_(other) {}
  // Calls back into the list in the middle of its broadcast; the list has to bear a removal while
  // it is being walked.
  void Step(std::int32_t, std::int32_t) override { list_.Remove(other_); }

 private:
  BattleObserverList& list_;
  BattleObserver* other_;
};

TEST(BattleObserverListTest, ObserversHearEveryEventInOrderAndOneFailureStopsNoOther) {
  TestWorld world;
  CallLog first;
  CallLog second;
  RecordingObserver a(first);
  RecordingObserver b(second);
  ThrowingObserver broken;
  BattleObserverList list;
  list.Add(&a);
  // Sits between the two recorders, so an exception that escaped the walk would show as a missing
  // line in the second log only.
  list.Add(&broken);
  list.Add(&b);
  list.Add(&a);  // once only
  list.Add(nullptr);
  // Five calls to Add leave three entries: the repeated pointer and the null are dropped.
  EXPECT_EQ(list.Count(), 3u);

  FakeUnit unit("u1");
  list.TurnStarted(unit);
  list.ActionStarted(unit, "attack", "", {"t1", "t2"});
  list.UnitChanged(unit);
  list.Step(1, 3);
  list.StatusChanged("u1", "Buff01", 0);
  list.ActionEnded(unit);
  list.BattleEnded("WinResult");
  const CallLog expected = {"turn:u1",         "action:u1|attack||t1,t2", "unit:u1",
                            "step:1/3",        "status:u1|Buff01|0",      "ended:u1",
                            "finish:WinResult"};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected) << "an observer after the failing one still hears it";
  EXPECT_TRUE(world.Logged(Engine::LogType::Error, "observer broke"));
  world.ClearLog();

  // Removed while an event is raised: it does not hear the rest of that event.
  CallLog third;
  RecordingObserver c(third);
  BattleObserverList other;
  RemovingObserver remover(other, &c);
  // The remover must come before its victim. Added the other way round, c would have heard the
  // step before it was taken out.
  other.Add(&remover);
  other.Add(&c);
  other.Step(1, 1);
  EXPECT_TRUE(third.empty());
  EXPECT_EQ(other.Count(), 1u);
}

TEST(LocalTurnHooksTest, ActionsRunOnceInOrderAtTheUnitsTurn) {
  LocalTurnHooks queue;
  std::vector<std::string> ran;
  queue.AddHook("u1", [&] { ran.push_back("a"); });
  queue.AddHook("u2", [&] { ran.push_back("other"); });
  queue.AddHook("u1", [&] {
    ran.push_back("b");
    // Queued under the id whose hooks are running right now. A queue that walked its live list
    // would run it in the same pass and put "next turn" straight after "b".
    queue.AddHook("u1", [&] { ran.push_back("next turn"); });  // waits for the next turn
  });
  // An empty function is not queued, hence two pending below and not three.
  queue.AddHook("u1", {});
  EXPECT_EQ(queue.PendingCount("u1"), 2u);
  queue.RunHooks("u1");
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(queue.PendingCount("u1"), 1u);
  queue.RunHooks("u1");
  // The second run finds the queue used up, and an id that was never queued does nothing.
  queue.RunHooks("u1");
  queue.RunHooks("nobody");
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "next turn"}));
  EXPECT_EQ(queue.PendingCount("u2"), 1u);
}

TEST(EffectDriverTest, TheBaseDriverCallsTheHitAndTheEndAfterItsDelaysOnce) {
  TestWorld world;
  Engine::Ref<EffectDriver> driver = world.CreateWith<EffectDriver>("Effect");
  EXPECT_EQ(driver->HitSeconds(), 0.5f);
  EXPECT_EQ(driver->EndSeconds(), 1.0f);
  // Both delays count from Play. The end is due at 0.5 s; counted from the hit it would fall at
  // 0.75 s, after the 36 frames (0.6 s) stepped below.
  driver->SetDelays(0.25f, 0.5f);
  std::vector<std::string> moments;
  driver->SetHitCallback([&] { moments.push_back("hit"); });
  driver->SetEndCallback([&] { moments.push_back("end"); });
  driver->Play("kind", nullptr, nullptr, "tag", {});
  world.StepFrames(12);  // 0.2 s
  EXPECT_TRUE(moments.empty());
  world.StepFrames(6);
  EXPECT_EQ(moments, std::vector<std::string>{"hit"});
  world.StepFrames(18);
  EXPECT_EQ(moments, (std::vector<std::string>{"hit", "end"}));
  world.StepFrames(60);
  EXPECT_EQ(moments.size(), 2u) << "each moment once";

  // A driver destroyed before its moments stays silent.
  Engine::Ref<EffectDriver> gone = world.CreateWith<EffectDriver>("Gone");
  gone->SetHitCallback([&] { moments.push_back("late hit"); });
  gone->Play("kind", nullptr, nullptr, "tag", {});
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  // This driver kept the default delays, so 1.5 s lies beyond both its hit at 0.5 s and its end at
  // 1.0 s.
  world.StepFrames(90);
  EXPECT_EQ(moments.size(), 2u);
}

TEST(BattleSeamsTest, NullFormsStandInAndComeBackWhenAPresentationIsRemoved) {
  TestWorld world;
  BattleSeams seams;
  EXPECT_FALSE(seams.Stage().EffectRoot());
  EXPECT_TRUE(seams.Stage().PlacedSummons().empty());
  Engine::Task<void> shown = seams.Stage().ShowUnitViewsAsync({}, {});
  EXPECT_TRUE(shown.IsCompleted());
  // Even null profiles get an entry each, which keeps the views aligned with the profiles by
  // index.
  Engine::Task<Tarv::Game::BattleUnitViewList> views =
      seams.ViewLoader().LoadAsync({nullptr, nullptr}, {}, {}, {}, {});
  ASSERT_TRUE(views.IsCompleted());
  EXPECT_EQ(std::move(views).Result().size(), 2u) << "one (empty) entry per profile";

  CallLog log;
  RecordingStagePresenter stage(log);
  seams.SetStage(&stage);
  seams.Stage().ResetView();
  EXPECT_EQ(log, CallLog{"stage.ResetView"});
  // Null does not leave the seam empty: it selects the null form again, so callers need no check
  // before Stage().
  seams.SetStage(nullptr);
  seams.Stage().ResetView();
  EXPECT_EQ(log.size(), 1u) << "the null stage is back";
}

}  // namespace
}  // namespace Orlith::Testing
