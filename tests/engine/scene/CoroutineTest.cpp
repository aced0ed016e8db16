/*
 * Tests when coroutines start, resume and stop, by driving a test world frame by frame and
 * comparing what was written down. Components and coroutines note lines in the shared Journal; a
 * test steps the world and reads the journal whole or filtered by text. StartCoroutine runs the
 * body up to its first yield, and later steps run between Update and LateUpdate, or after
 * LateUpdate for an end-of-frame wait. Lambdas that capture are kept in named locals, because a
 * coroutine reaches its captures through the lambda object, which has to live as long as the
 * coroutine may run.
 */
#include "engine/scene/Coroutine.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

// A host for coroutines written as lambdas in the tests.
class Host : public Behaviour {
  ENGINE_COMPONENT(Host, Behaviour)

 protected:
  // These two notes mark the frame's phases, so the journal shows on which side of them a
  // coroutine step fell.
  void Update() override { Journal::Note("Update"); }
  void LateUpdate() override { Journal::Note("LateUpdate"); }
};

// A screen whose member coroutine outlives it.
class Screen : public Behaviour {
  ENGINE_COMPONENT(Screen, Behaviour)

 public:
  // Reports through pointers to the test's variables, since the component is already destroyed
  // when the second half runs. The first half ends at the yield inside StartCoroutine.
  Coroutine Run(bool* resumed, bool* engineCallFailed, std::string* readTitle) {
    co_yield nullptr;
    *resumed = true;
    *readTitle = title_;  // its own field: still readable
    // A destroyed component's own fields can still be read, but a call that needs its engine
    // object throws. The test wants both to hold at once.
    try {
      (void)GetGameObject();
    } catch (const NullReferenceError&) {
      *engineCallFailed = true;
    }
  }
  std::string title_ = "the screen's title";
};

// An object whose messages and coroutines go into the journal under "Target.".
class Target : public Behaviour {
  ENGINE_COMPONENT(Target, Behaviour)

 protected:
  void Update() override { Journal::Note("Target.Update"); }
  void LateUpdate() override { Journal::Note("Target.LateUpdate"); }
  // OnDisable and OnDestroy show where in the frame the deferred destroy is carried out.
  void OnDisable() override { Journal::Note("Target.OnDisable"); }
  void OnDestroy() override { Journal::Note("Target.OnDestroy"); }
};

// Destroys its victim (deferred) from its Update, once.
class Destroyer : public Behaviour {
  ENGINE_COMPONENT(Destroyer, Behaviour)

 public:
  Ref<GameObject> victim;

 protected:
  void Update() override {
    if (!victim) return;
    // Deferred: the victim still exists after this call, so the reference has to be cleared by
    // hand, or a later Update in which it is still set would ask again.
    Object::Destroy(victim);
    victim = nullptr;
  }
};

class CoroutineTest : public testing::Test {
 protected:
  CoroutineTest() {
    // The journal is static and outlives a test, so it is emptied before the host can write to it.
    Journal::Clear();
    host_ = world_.CreateWith<Host>("Host");
  }

  // Declared before host_, so it is destroyed after it: the reference is let go while the world
  // still exists.
  Orlith::Testing::TestWorld world_;
  Ref<Host> host_;
};

TEST_F(CoroutineTest, TheFirstStepRunsInsideStartAndANullYieldWaitsForTheNextCoroutinePhase) {
  auto routine = []() -> Coroutine {
    Journal::Note("step 1");
    co_yield nullptr;
    Journal::Note("step 2");
    co_yield nullptr;
    Journal::Note("step 3");
  };
  CoroutineHandle handle = host_->StartCoroutine(routine());
  // The first step has run although no frame has passed.
  EXPECT_EQ(Journal::Lines(), (Lines{"step 1"}));
  EXPECT_TRUE(handle.IsRunning());
  Journal::Clear();
  world_.Step();
  world_.Step();
  EXPECT_EQ(Journal::Lines(),
            (Lines{"Update", "step 2", "LateUpdate", "Update", "step 3", "LateUpdate"}));
  // The body ran off its end in the second frame, which finishes the coroutine without an explicit
  // co_return.
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineTest, ATimeScaleOfZeroFreezesScaledWaitsOnly) {
  auto scaled = []() -> Coroutine {
    co_yield WaitForSeconds(0.5f);
    Journal::Note("scaled done");
  };
  auto realtime = []() -> Coroutine {
    co_yield WaitForSecondsRealtime(0.5f);
    Journal::Note("realtime done");
  };
  auto frames = []() -> Coroutine {
    for (int i = 0; i < 3; ++i) co_yield nullptr;
    Journal::Note("frames done");
  };
  // Set before the coroutines start, so the scaled wait sees no time pass at all.
  Time::SetTimeScale(0.0f);
  host_->StartCoroutine(scaled());
  host_->StartCoroutine(realtime());
  // A null yield counts frames, not seconds, so this one finishes in the third frame whatever the
  // time scale.
  host_->StartCoroutine(frames());
  world_.StepFrames(60, 0.1);  // 6 s of real time, no scaled time
  EXPECT_EQ(Journal::Of("scaled"), Lines{});
  EXPECT_EQ(Journal::Of("realtime"), (Lines{"realtime done"}));
  EXPECT_EQ(Journal::Of("frames"), (Lines{"frames done"}));

  // The scaled wait is still pending and now starts to count: four steps give 0.4 s, short of 0.5,
  // and the fifth reaches it.
  Time::SetTimeScale(1.0f);
  world_.StepFrames(4, 0.1);
  EXPECT_TRUE(Journal::Of("scaled").empty());  // 0.4 s
  world_.Step(0.1);
  EXPECT_EQ(Journal::Of("scaled"), (Lines{"scaled done"}));
}

TEST_F(CoroutineTest, AWaitEndsInTheFirstFrameAtOrPastItsTimeAndNeverInsideTheCall) {
  auto routine = []() -> Coroutine {
    co_yield WaitForSeconds(0.0f);
    Journal::Note("after zero seconds");
    co_yield WaitForSeconds(0.25f);
    Journal::Note("after a quarter");
  };
  host_->StartCoroutine(routine());
  // A wait of zero seconds still gives up control, so nothing is noted inside StartCoroutine.
  EXPECT_TRUE(Journal::Of("after").empty());
  world_.Step(0.1);
  EXPECT_EQ(Journal::Of("after"), (Lines{"after zero seconds"}));
  world_.Step(0.1);
  world_.Step(0.1);
  EXPECT_EQ(Journal::Of("after").size(), 1u);  // 0.2 s after the second wait began
  // The second wait began in the frame at 0.1 s. The frames at 0.2 and 0.3 are 0.1 and 0.2 s into
  // it; the one at 0.4 is 0.3 s in, the first at or past 0.25.
  world_.Step(0.1);
  EXPECT_EQ(Journal::Of("after").size(), 2u);
}

TEST_F(CoroutineTest, OneRealtimeWaitObjectServesAWholeLoop) {
  WaitForSecondsRealtime every(1.0f);
  int ticks = 0;
  auto loop = [&]() -> Coroutine {
    while (true) {
      ++ticks;
      // Yields the same object every round, so a wait has to begin anew at each yield. If it kept
      // its first end time, the second round would already be over and ticks would rise every
      // frame.
      co_yield every;
    }
  };
  host_->StartCoroutine(loop());
  EXPECT_EQ(ticks, 1);
  world_.StepFrames(35, 0.1);  // 3.5 s
  // One tick at the start and one after each full second: 1 + 3 in 3.5 s. The half second to spare
  // keeps rounding in the 0.1 steps from changing the count.
  EXPECT_EQ(ticks, 4);
}

TEST_F(CoroutineTest, WaitUntilAndWaitWhileTestTheirPredicateOncePerFrame) {
  bool open = false;
  int tested = 0;
  auto routine = [&]() -> Coroutine {
    co_yield WaitUntil([&] {
      ++tested;
      return open;
    });
    Journal::Note("opened");
    co_yield WaitWhile([&] { return open; });
    Journal::Note("closed");
  };
  host_->StartCoroutine(routine());
  world_.StepFrames(3);
  // Three frames, three tests: the yield inside StartCoroutine does not test the predicate itself,
  // or this would be 4.
  EXPECT_EQ(tested, 3);
  EXPECT_TRUE(Journal::Of("opened").empty());
  open = true;
  world_.Step();
  EXPECT_EQ(Journal::Of("opened").size(), 1u);
  world_.StepFrames(2);
  // WaitWhile is the reverse: it holds as long as the predicate is true, and open still is.
  EXPECT_TRUE(Journal::Of("closed").empty());
  open = false;
  world_.Step();
  EXPECT_EQ(Journal::Of("closed").size(), 1u);
}

TEST_F(CoroutineTest, WaitForEndOfFrameResumesAfterLateUpdate) {
  auto routine = []() -> Coroutine {
    co_yield nullptr;
    Journal::Note("frame phase");
    co_yield WaitForEndOfFrame();
    Journal::Note("end of frame");
  };
  host_->StartCoroutine(routine());
  Journal::Clear();
  world_.Step();
  // Both resumptions fall in one frame, on either side of LateUpdate.
  EXPECT_EQ(Journal::Lines(), (Lines{"Update", "frame phase", "LateUpdate", "end of frame"}));
}

TEST_F(CoroutineTest, ANestedCoroutineRunsToItsEndBeforeItsParentGoesOn) {
  auto inner = []() -> Coroutine {
    Journal::Note("inner 1");
    co_yield nullptr;
    Journal::Note("inner 2");
  };
  auto outer = [&]() -> Coroutine {
    Journal::Note("outer 1");
    co_yield inner();
    Journal::Note("outer 2");
  };
  host_->StartCoroutine(outer());
  // Yielding a coroutine runs its first step at once, inside the same StartCoroutine call.
  EXPECT_EQ(Journal::Lines(), (Lines{"outer 1", "inner 1"}));
  world_.Step();
  EXPECT_EQ(Journal::Of("inner 2").size(), 1u);
  EXPECT_EQ(Journal::Of("outer 2").size(), 1u);  // in the same step
}

TEST_F(CoroutineTest, DeactivationAndDestructionStopCoroutinesButDisablingDoesNot) {
  struct Case {
    const char* name;
    std::function<void(const Ref<Host>&)> act;
    bool keepsRunning;
  };
  const Case cases[] = {
      {"component disabled", [](const Ref<Host>& h) { h->SetEnabled(false); }, true},
      {"object deactivated", [](const Ref<Host>& h) { h->GetGameObject()->SetActive(false); },
       false},
      {"parent deactivated",
       [](const Ref<Host>& h) { h->GetTransform()->Parent()->GetGameObject()->SetActive(false); },
       false},
      {"object destroyed", [](const Ref<Host>& h) { Object::DestroyImmediate(h->GetGameObject()); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<GameObject> parent = world_.CreateObject("Parent");
    Ref<Host> host = world_.CreateWith<Host>("Child");
    host->GetTransform()->SetParent(parent->GetTransform());
    int ticks = 0;
    auto counter = [&]() -> Coroutine {
      while (true) {
        ++ticks;
        co_yield nullptr;
      }
    };
    CoroutineHandle handle = host->StartCoroutine(counter());
    world_.Step();
    c.act(host);
    world_.StepFrames(2);
    EXPECT_EQ(handle.IsRunning(), c.keepsRunning);
    // ticks is 1 after the start and 2 after the first Step. A coroutine that goes on adds two
    // more in the two frames after the act; a stopped one stays at 2.
    EXPECT_EQ(ticks, c.keepsRunning ? 4 : 2);
    // After the disabled case the coroutine is still running and refers to ticks and counter, so
    // its host must go before they leave scope.
    if (parent) Object::DestroyImmediate(parent);
  }
  // Reactivating does not bring a stopped coroutine back.
}

TEST_F(CoroutineTest, ADeferredDestroyLetsCoroutinesRunOutTheirFrameAndStopsThemAtItsEnd) {
  // However Destroy is asked for, the object lives to the end of the frame it takes effect
  // in: its frame and end-of-frame coroutines still run there, then the deferred destroy
  // stops them with the object, and nothing of it runs in later frames.
  enum class From { BetweenFrames, AnotherUpdate, ItsOwnCoroutine };
  struct Case {
    const char* name;
    From from;
    Lines destroyFrame;  // the journal of the frame the destroy takes effect in
  };
  // The target's full last frame in order: Update, the frame coroutine, LateUpdate, the
  // end-of-frame coroutine, and only then its disabling and destruction.
  const Lines plain = {"Target.Update",       "Target.tick",      "Target.LateUpdate",
                       "Target.end of frame", "Target.OnDisable", "Target.OnDestroy"};
  const Case cases[] = {
      {"asked between frames: the next frame", From::BetweenFrames, plain},
      {"asked in another object's Update", From::AnotherUpdate, plain},
      {"asked by its own coroutine, which goes on to its next yield",
       From::ItsOwnCoroutine,
       {"Target.Update", "Target.tick", "Target.destroy asked", "Target.after the call",
        "Target.LateUpdate", "Target.end of frame", "Target.OnDisable", "Target.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Target> target = world_.CreateWith<Target>("Target");
    Ref<Destroyer> destroyer = world_.CreateWith<Destroyer>("Destroyer");
    bool destroyNow = false;
    auto ticker = [&]() -> Coroutine {
      while (true) {
        co_yield nullptr;
        Journal::Note("Target.tick");
        // The flag is cleared before the call, so the coroutine asks once. It then carries on to
        // its next yield, and the note after the call records whether the reference is still valid
        // there.
        if (destroyNow) {
          destroyNow = false;
          Object::Destroy(target->GetGameObject());
          Journal::Note("Target.destroy asked");
          Journal::Note(target ? "Target.after the call" : "Target.already gone");
        }
      }
    };
    auto endOfFrame = []() -> Coroutine {
      while (true) {
        co_yield WaitForEndOfFrame();
        Journal::Note("Target.end of frame");
      }
    };
    CoroutineHandle ticking = target->StartCoroutine(ticker());
    CoroutineHandle ending = target->StartCoroutine(endOfFrame());
    // Both coroutines yield before they note anything. This frame takes them into their loops, and
    // clearing the journal leaves just the frame under test.
    world_.Step();
    Journal::Clear();
    switch (c.from) {
      case From::BetweenFrames:
        Object::Destroy(target->GetGameObject());
        EXPECT_TRUE(target);  // alive until its frame ends
        break;
      case From::AnotherUpdate:
        // Only sets the order; the destroy itself is asked for when the destroyer's Update runs in
        // the Step below.
        destroyer->victim = target->GetGameObject();
        break;
      case From::ItsOwnCoroutine:
        destroyNow = true;
        break;
    }
    world_.Step();
    EXPECT_EQ(Journal::Of("Target."), c.destroyFrame);
    EXPECT_FALSE(target);
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_FALSE(ending.IsRunning());
    Journal::Clear();
    // Two more frames would show a coroutine or message that outlived the target.
    world_.StepFrames(2);
    EXPECT_EQ(Journal::Of("Target."), Lines{});
    Object::DestroyImmediate(destroyer->GetGameObject());
  }
}

TEST_F(CoroutineTest, AnExceptionEndsOnlyItsOwnCoroutineAndIsLogged) {
  auto failing = []() -> Coroutine {
    co_yield nullptr;
    throw InvalidOperationError("the coroutine failed");
  };
  int ticks = 0;
  auto healthy = [&]() -> Coroutine {
    for (int i = 0; i < 3; ++i) {
      ++ticks;
      // ticks is 1 at the start, then 2 and 3 in the next two frames. It reaches 3 only if the
      // failure in the first of those frames leaves this coroutine alone.
      co_yield nullptr;
    }
  };
  CoroutineHandle bad = host_->StartCoroutine(failing());
  CoroutineHandle good = host_->StartCoroutine(healthy());
  world_.StepFrames(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(world_.Logged(LogType::Exception, "the coroutine failed"));
  // The exception is caught and logged once, and does not come out of StepFrames.
  EXPECT_EQ(world_.LogCount(LogType::Exception), 1u);
}

TEST_F(CoroutineTest, StartingOnAnInactiveObjectLogsAnErrorAndStartsNothing) {
  bool ran = false;
  auto routine = [&]() -> Coroutine {
    ran = true;
    // A co_ keyword is what makes the lambda a coroutine; without one it would be a plain function
    // that returns nothing.
    co_return;
  };
  host_->GetGameObject()->SetActive(false);
  CoroutineHandle handle = host_->StartCoroutine(routine());
  // Calling routine() creates the coroutine without running its body, so a refused start leaves no
  // side effects.
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(world_.Logged(LogType::Error, "inactive"));
}

TEST_F(CoroutineTest, StopCoroutineEndsOneAndAnotherMayWaitForItsEnd) {
  auto forever = []() -> Coroutine {
    while (true) co_yield nullptr;
  };
  CoroutineHandle first = host_->StartCoroutine(forever());
  auto waiter = [&]() -> Coroutine {
    // Yielding a handle waits for a coroutine that is already running. Being stopped counts as its
    // end, just as finishing would.
    co_yield first;
    Journal::Note("the first one ended");
  };
  host_->StartCoroutine(waiter());
  world_.StepFrames(3);
  EXPECT_TRUE(Journal::Of("the first").empty());
  host_->StopCoroutine(first);
  EXPECT_FALSE(first.IsRunning());
  world_.Step();
  EXPECT_EQ(Journal::Of("the first").size(), 1u);
}

TEST_F(CoroutineTest, ACoroutineCanWaitForASceneLoadAndForATask) {
  SceneManager::RegisterBuiltInScene("Next", [](Scene) { GameObject::Create("In Next"); });
  Ref<Host> keeper = world_.CreateWith<Host>("Keeper");
  // The routine has to survive the change of scene, and destroying its object would stop it.
  Object::DontDestroyOnLoad(keeper->GetGameObject());
  TaskCompletionSource<int> source;
  Task<int> task = source.GetTask();
  auto routine = [&]() -> Coroutine {
    co_yield SceneManager::LoadSceneAsync("Next");
    Journal::Note("loaded");
    co_yield task;
    Journal::Note("task done");
  };
  keeper->StartCoroutine(routine());
  world_.StepFrames(2);
  EXPECT_EQ(Journal::Of("loaded").size(), 1u);
  EXPECT_TRUE(GameObject::Find("In Next"));
  world_.StepFrames(2);
  // Two frames pass without a result, so the coroutine really waits for the task instead of going
  // on at the next frame.
  EXPECT_TRUE(Journal::Of("task done").empty());
  source.SetResult(7);
  // Setting the result completes the task; the coroutine picks that up in the next frame.
  world_.Step();
  EXPECT_EQ(Journal::Of("task done").size(), 1u);
}

TEST_F(CoroutineTest, AMemberCoroutineKeepsItsComponentReadableAfterTheComponentIsDestroyed) {
  Ref<Screen> screen = world_.CreateWith<Screen>("Screen");
  bool resumed = false;
  bool engineCallFailed = false;
  std::string title;
  // The coroutine runs on the host, so the screen's destruction does not stop it.
  host_->StartCoroutine(screen->Run(&resumed, &engineCallFailed, &title));
  Object::DestroyImmediate(screen->GetGameObject());
  world_.Step();  // frees what nothing else holds; the frame still holds the screen
  world_.Step();
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(engineCallFailed);
  EXPECT_EQ(title, "the screen's title");
}

// The quit path destroys a host whose coroutine is still waiting; the test then ends before
// another frame runs, so the static reset meets the stopped coroutine of a released owner.
TEST_F(CoroutineTest, AResetAfterTheQuitPathDoesNotTouchTheOwnerOfAStoppedCoroutine) {
  auto forever = []() -> Coroutine {
    for (;;) co_yield nullptr;
  };
  host_->StartCoroutine(forever());
  world_.StepFrames(1);
  // No expectation follows: the test passes if the teardown after it runs through.
  Player::RunQuitPath();
}

}  // namespace
}  // namespace Engine::SceneTests
