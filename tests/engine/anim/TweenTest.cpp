#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "tests/engine/anim/TweenTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Ref;
using Engine::Tween;
using Engine::Tweens;
using Engine::TweenTests::HolderTo;
using Engine::TweenTests::Probe;
using Engine::TweenTests::TweenFrameHook;
using Engine::TweenTests::TweenValueHolder;
using Lines = std::vector<std::string>;

// Frames of a quarter second: every time and every eased value below is exact in binary.
constexpr double kQuarter = 0.25;

std::string Text(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

// A float whose writes and callbacks go into one journal, in the order they happen.
struct Journaled {
  Journaled(Lines& journal, std::string name, float start = 0.0f)
      : journal(journal), name(std::move(name)), value(start) {}

  Tween To(float end, float duration) {
    return Tweens::To([this] { return value; },
                      [this](float v) {
                        value = v;
                        journal.push_back(name + Text(v));
                      },
                      end, duration);
  }
  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { journal.push_back(what); };
  }

  Lines& journal;
  std::string name;
  float value;
};

class TweenTest : public testing::Test {
 protected:
  // Steps a frame and answers what it journaled.
  Lines Frame(double dt = kQuarter) {
    journal_.clear();
    world_.Step(dt);
    return journal_;
  }

  Orlith::Testing::TestWorld world_;
  Lines journal_;
};

// ---- When tweens tick ----

TEST_F(TweenTest, ATweenMadeBeforeTheTweensPhaseTicksInThatFrameOneMadeLaterInTheNext) {
  struct Case {
    std::string name;
    bool sameFrame;
    std::function<void(TweenFrameHook&, std::function<void()>)> schedule;
  };
  const Case cases[] = {
      {"in Update", true,
       [](TweenFrameHook& hook, std::function<void()> make) { hook.inUpdate = std::move(make); }},
      {"in LateUpdate", false,
       [](TweenFrameHook& hook, std::function<void()> make) {
         hook.inLateUpdate = std::move(make);
       }},
      {"in another tween's callback", false,
       [](TweenFrameHook&, std::function<void()> make) {
         static float unused = 0.0f;
         Tweens::To([] { return unused; }, [](float v) { unused = v; }, 1.0f, 0.0f)
             .OnComplete(std::move(make));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe probe{3.0f};
    Ref<TweenFrameHook> hook = world_.CreateWith<TweenFrameHook>("Hook");
    Tween tween;
    c.schedule(*hook, [&] { tween = probe.To(7.0f, 1.0f).SetEase(Ease::Linear); });
    world_.Step(kQuarter);
    ASSERT_TRUE(tween.IsActive());
    if (c.sameFrame) {
      EXPECT_EQ(probe.writes, (std::vector<float>{3.0f}));
    } else {
      EXPECT_TRUE(probe.writes.empty());
    }
    world_.Step(kQuarter);
    EXPECT_EQ(probe.writes,
              (c.sameFrame ? std::vector<float>{3.0f, 4.0f} : std::vector<float>{3.0f}));
    tween.Kill();
    Engine::Object::DestroyImmediate(hook->GetGameObject());
  }
}

TEST_F(TweenTest, TheFirstTickReadsAndWritesTheStartThenEasesAndTheLastWritesTheExactEnd) {
  Journaled x(journal_, "x=", 2.0f);
  Tween tween = x.To(10.0f, 1.0f).OnStepComplete(x.Note("step")).OnComplete([&] {
    journal_.push_back(tween.IsActive() ? "complete while active" : "complete");
  });
  x.value = 4.0f;  // before its first tick: the start is read then, not when it was made

  // The default ease, OutQuad: 1 - (1 - t)^2 of the way from 4 to 10.
  EXPECT_EQ(Frame(), (Lines{"x=4"}));
  EXPECT_EQ(Frame(), (Lines{"x=6.625"}));
  EXPECT_EQ(Frame(), (Lines{"x=8.5"}));
  EXPECT_EQ(Frame(), (Lines{"x=9.625"}));
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(Frame(), (Lines{"x=10", "step", "complete"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(TweenTest, ADelayIsWaitedOutFirstAndTheStartIsReadWhenItEnds) {
  Journaled x(journal_, "x=", 0.0f);
  Tween tween = x.To(8.0f, 0.5f).SetDelay(0.4f);
  EXPECT_EQ(Frame(), Lines{});  // its first tick: the delay begins
  x.value = 2.0f;               // moved while it waits
  EXPECT_EQ(Frame(), Lines{});  // 0.25 s waited
  // 0.5 s waited: past the delay, it starts at exactly t = 0 (the 0.1 s beyond is dropped).
  EXPECT_EQ(Frame(), (Lines{"x=2"}));
  EXPECT_EQ(Frame(), (Lines{"x=6.5"}));
  EXPECT_EQ(Frame(), (Lines{"x=8"}));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AZeroDurationCompletesAtItsFirstTick) {
  Journaled x(journal_, "x=", 1.0f);
  Tween tween = x.To(5.0f, 0.0f).OnStepComplete(x.Note("step")).OnComplete(x.Note("complete"));
  EXPECT_EQ(Frame(), (Lines{"x=5", "step", "complete"}));
  EXPECT_FALSE(tween.IsActive());
}

// ---- Loops ----

TEST_F(TweenTest, RestartLoopsJumpBackToTheFirstStartAndYoyoLoopsPlayTheEaseBackward) {
  struct Case {
    std::string name;
    LoopType type;
    Lines expected;  // from the second frame on; the first writes the start, 0
  };
  // OutQuad over 1 s from 0 to 10: 4.375, 7.5, 9.375 at the quarters. Backward, the same
  // curve read from its end: 9.375, 7.5, 4.375.
  const Case cases[] = {
      {"restart", LoopType::Restart,
       {"x=4.375", "x=7.5", "x=9.375", "x=10", "step", "x=4.375", "x=7.5", "x=9.375", "x=10",
        "step", "complete"}},
      {"yoyo", LoopType::Yoyo,
       {"x=4.375", "x=7.5", "x=9.375", "x=10", "step", "x=9.375", "x=7.5", "x=4.375", "x=0",
        "step", "complete"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journaled x(journal_, "x=", 0.0f);
    Tween tween = x.To(10.0f, 1.0f).SetLoops(2, c.type).OnStepComplete(x.Note("step")).OnComplete(
        x.Note("complete"));
    EXPECT_EQ(Frame(), (Lines{"x=0"}));
    x.value = 6.0f;  // a restart goes back to the start read at the first tick, not to this
    Lines all;
    for (int i = 0; i < 8; ++i) {
      for (const std::string& line : Frame()) all.push_back(line);
    }
    EXPECT_EQ(all, c.expected);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, LoopsKeepTimeWhenAFrameRunsPastALoopsEnd) {
  Journaled x(journal_, "x=", 0.0f);
  Tween tween = x.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete(
      x.Note("step"));
  tween.OnComplete(x.Note("complete"));
  EXPECT_EQ(Frame(0.75), (Lines{"x=0"}));
  EXPECT_EQ(Frame(0.75), (Lines{"x=0.75"}));
  EXPECT_EQ(Frame(0.75), (Lines{"x=1", "step"}));  // 1.5 s: half a second into the next loop
  EXPECT_EQ(Frame(0.75), (Lines{"x=1", "step"}));  // 2.25 s: a quarter into the third
  // 3 s: three loops of a second each, on the frame where the time says.
  EXPECT_EQ(Frame(0.75), (Lines{"x=1", "step", "complete"}));
}

TEST_F(TweenTest, EndlessLoopsStepCompleteEveryLoopAndNeverComplete) {
  Probe probe;
  int steps = 0;
  bool completed = false;
  Tween tween = probe.To(1.0f, 0.5f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { completed = true; });
  world_.StepFrames(1 + 2 * 10, kQuarter);  // the start, then ten loops of two frames
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(probe.value, 0.0f);  // an even number of yoyo loops ends back at the start
}

// ---- Time ----

TEST_F(TweenTest, AtTimeScaleZeroUnscaledTweensRunAndScaledOnesHoldTheirStart) {
  Engine::Time::SetTimeScale(0.0f);
  Probe scaled{1.0f};
  Probe unscaled{1.0f};
  Tween scaledTween = scaled.To(2.0f, 0.5f).SetEase(Ease::Linear);
  Tween unscaledTween = unscaled.To(2.0f, 0.5f).SetEase(Ease::Linear).SetUnscaledTime(true);
  world_.StepFrames(3, kQuarter);
  EXPECT_EQ(unscaled.writes, (std::vector<float>{1.0f, 1.5f, 2.0f}));
  EXPECT_FALSE(unscaledTween.IsActive());
  EXPECT_EQ(scaled.writes, (std::vector<float>{1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(scaledTween.IsActive());

  Engine::Time::SetTimeScale(2.0f);  // scaled time then runs twice as fast
  world_.Step(kQuarter);
  EXPECT_EQ(scaled.value, 2.0f);
  EXPECT_FALSE(scaledTween.IsActive());
}

// ---- Several tweens ----

TEST_F(TweenTest, TweensOfOneValueAllRunInCreationOrderAndTheLastWriteWins) {
  float value = 0.0f;
  const auto tweenOf = [&](const std::string& name, float end) {
    return Tweens::To([&] { return value; },
                      [&, name](float v) {
                        value = v;
                        journal_.push_back(name + Text(v));
                      },
                      end, 1.0f)
        .SetEase(Ease::Linear);
  };
  Tween first = tweenOf("a=", 10.0f);
  world_.StepFrames(2, kQuarter);  // a: 0, 2.5
  Tween second = tweenOf("b=", 100.0f);
  // b starts from the value a moved it to in the same frame, just before b's first tick.
  EXPECT_EQ(Frame(), (Lines{"a=5", "b=5"}));
  EXPECT_EQ(Frame(), (Lines{"a=7.5", "b=28.75"}));
  EXPECT_EQ(value, 28.75f);
  EXPECT_EQ(Frame(), (Lines{"a=10", "b=52.5"}));
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
}

// ---- Killing ----

TEST_F(TweenTest, KillingFromInsideItsOwnCallbackStopsTheTweenAtOnce) {
  Journaled x(journal_, "x=", 0.0f);
  Tween looping;
  looping = x.To(4.0f, 0.25f).SetLoops(3).SetEase(Ease::Linear).OnStepComplete([&] {
    journal_.push_back("step");
    looping.Kill();
    looping.Kill();  // twice is harmless
  });
  looping.OnComplete(x.Note("complete"));
  EXPECT_EQ(Frame(), (Lines{"x=0"}));
  EXPECT_EQ(Frame(), (Lines{"x=4", "step"}));
  EXPECT_FALSE(looping.IsActive());
  EXPECT_EQ(Frame(), Lines{});

  Journaled y(journal_, "y=", 0.0f);
  Tween once;
  once = y.To(1.0f, 0.0f).OnComplete([&] {
    journal_.push_back("complete");
    once.Kill();  // already complete: nothing to do
  });
  EXPECT_EQ(Frame(), (Lines{"y=1", "complete"}));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(TweenTest, KillingOtherTweensFromACallbackStopsThemBeforeTheirNextWrite) {
  Journaled a(journal_, "a=", 0.0f);
  Journaled b(journal_, "b=", 0.0f);
  Journaled c(journal_, "c=", 0.0f);
  Ref<TweenValueHolder> holder = world_.CreateWith<TweenValueHolder>("Holder");
  Tween earlier = a.To(1.0f, 1.0f).SetEase(Ease::Linear);
  Tween killer = b.To(1.0f, 0.25f).SetEase(Ease::Linear);
  Tween later = c.To(1.0f, 1.0f).SetEase(Ease::Linear);
  Tween onHolder = HolderTo(holder, 1.0f, 1.0f);
  std::int32_t killedByTarget = -1;
  killer.OnComplete([&] {
    earlier.Kill();  // ticked already this frame
    later.Kill();    // not yet: it makes no write this frame
    killedByTarget = Tweens::Kill(holder);
  });
  EXPECT_EQ(Frame(), (Lines{"a=0", "b=0", "c=0"}));
  EXPECT_EQ(Frame(), (Lines{"a=0.25", "b=1"}));
  EXPECT_EQ(killedByTarget, 1);
  EXPECT_EQ(holder->writes, 1);  // its start, in the first frame only
  EXPECT_FALSE(earlier.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_FALSE(onHolder.IsActive());
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(TweenTest, KillByTargetEndsTheTargetsFreeTweensAndSequencesAndAnswersTheCount) {
  Ref<TweenValueHolder> a = world_.CreateWith<TweenValueHolder>("A");
  Ref<TweenValueHolder> b = world_.CreateWith<TweenValueHolder>("B");
  Probe free;
  Tween onA = HolderTo(a, 1.0f, 1.0f);
  Tween onAWaiting = HolderTo(a, 2.0f, 1.0f).SetDelay(5.0f);
  Tween onB = HolderTo(b, 1.0f, 1.0f);
  Tween targetless = free.To(1.0f, 1.0f);
  // A sequence targeting A, and one without a target holding a tween of A.
  Tween nestedInTargeted = HolderTo(a, 3.0f, 1.0f);
  Engine::Sequence targeted = Engine::Sequence::Create();
  targeted.Append(nestedInTargeted).SetTarget(a);
  Tween nestedInOther = HolderTo(a, 4.0f, 1.0f);
  Engine::Sequence other = Engine::Sequence::Create();
  other.Append(nestedInOther);
  world_.Step(kQuarter);

  EXPECT_EQ(Tweens::Kill(a), 3);  // onA, onAWaiting, targeted
  for (const Tween* dead : {&onA, &onAWaiting, &static_cast<Tween&>(targeted), &nestedInTargeted}) {
    EXPECT_FALSE(dead->IsActive());
  }
  for (const Tween* alive : {&onB, &targetless, &static_cast<Tween&>(other), &nestedInOther}) {
    EXPECT_TRUE(alive->IsActive());
  }
  EXPECT_EQ(Tweens::Kill(a), 0);
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  const int bWrites = b->writes;
  world_.Step(kQuarter);
  EXPECT_EQ(b->writes, bWrites + 1);
  // The sequence without a target still drives its tween of A: OutQuad at 0.25 from 0 to 4.
  EXPECT_EQ(a->Value(), 4.0f * 0.4375f);
}

TEST_F(TweenTest, ALinkedTweenDiesWithoutCompletingWhenItsObjectIsDestroyed) {
  struct Case {
    std::string name;
    bool deferred;  // Destroy from an Update (at that frame's end) or DestroyImmediate
  };
  for (const Case& c : {Case{"Destroy", true}, Case{"DestroyImmediate", false}}) {
    SCOPED_TRACE(c.name);
    Ref<TweenFrameHook> owner = world_.CreateWith<TweenFrameHook>("Owner");
    Probe probe;
    bool completed = false;
    Tween tween =
        probe.To(1.0f, 1.0f).SetLink(owner->GetGameObject()).OnComplete([&] { completed = true; });
    world_.Step(kQuarter);
    ASSERT_EQ(probe.writes.size(), 1u);
    if (c.deferred) {
      owner->inUpdate = [owner] { Engine::Object::Destroy(owner->GetGameObject()); };
      world_.Step(kQuarter);  // still alive in this frame's Tweens phase
      EXPECT_EQ(probe.writes.size(), 2u);
    } else {
      Engine::Object::DestroyImmediate(owner->GetGameObject());
    }
    EXPECT_FALSE(tween.IsActive());
    const std::size_t writes = probe.writes.size();
    world_.StepFrames(8, kQuarter);
    EXPECT_EQ(probe.writes.size(), writes);
    EXPECT_FALSE(completed);
  }
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesQuietlyAtItsNextTick) {
  Ref<TweenValueHolder> holder = world_.CreateWith<TweenValueHolder>("Holder");
  bool called = false;
  Tween tween = HolderTo(holder, 1.0f, 1.0f)
                    .OnStepComplete([&] { called = true; })
                    .OnComplete([&] { called = true; });
  world_.Step(kQuarter);
  Engine::Object::DestroyImmediate(holder->GetGameObject());
  world_.StepFrames(8, kQuarter);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(TweenTest, ATweenWhoseSetterThrowsIsLoggedAndKilledAndTheOthersGoOn) {
  Probe healthy;
  Tween failing = Tweens::To([] { return 0.0f; },
                             [](float) { throw Engine::InvalidOperationError("setter broke"); },
                             1.0f, 1.0f);
  Tween other = healthy.To(1.0f, 1.0f);
  world_.StepFrames(3, kQuarter);
  EXPECT_FALSE(failing.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(healthy.writes.size(), 3u);
  EXPECT_EQ(world_.FailureCount(), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "setter broke"));
}

// ---- The facility ----

TEST_F(TweenTest, TheStaticResetKillsEveryTweenWithoutCallbacks) {
  Probe probe;
  bool called = false;
  Tween plain = probe.To(1.0f, 1.0f).OnComplete([&] { called = true; });
  Tween waiting = probe.To(1.0f, 0.0f).SetDelay(1.0f).OnComplete([&] { called = true; });
  Engine::Sequence sequence = Engine::Sequence::Create();
  sequence.Append(probe.To(2.0f, 1.0f)).OnComplete([&] { called = true; });
  world_.Step(kQuarter);
  const std::size_t writes = probe.writes.size();

  Tweens::Reset();
  EXPECT_FALSE(plain.IsActive());
  EXPECT_FALSE(waiting.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(Tweens::IsInitialized());
  world_.StepFrames(8, kQuarter);
  EXPECT_EQ(probe.writes.size(), writes);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, InitialisingAgainChangesNothing) {
  EXPECT_FALSE(Tweens::IsInitialized());
  Tweens::Init();
  Probe probe;
  Tween tween = probe.To(1.0f, 1.0f).SetEase(Ease::Linear);
  world_.Step(kQuarter);
  Tweens::Init();
  world_.Step(kQuarter);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(probe.writes, (std::vector<float>{0.0f, 0.25f}));
  EXPECT_TRUE(Tweens::IsInitialized());

  Tweens::Reset();
  probe.To(1.0f, 1.0f);  // making a tween initialises the facility too
  EXPECT_TRUE(Tweens::IsInitialized());
}

TEST_F(TweenTest, MisuseIsRefusedWithTheEnginesErrors) {
  Probe probe;
  EXPECT_THROW(probe.To(1.0f, -1.0f), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(probe.To(1.0f, std::numeric_limits<float>::quiet_NaN()),
               Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Tweens::To(nullptr, probe.Setter(), 1.0f, 1.0f), Engine::ArgumentNullError);
  EXPECT_THROW(Tweens::To(probe.Getter(), nullptr, 1.0f, 1.0f), Engine::ArgumentNullError);

  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  empty.Kill();
  EXPECT_THROW(empty.SetEase(Ease::Linear), Engine::NullReferenceError);

  Tween tween = probe.To(1.0f, 1.0f);
  EXPECT_THROW(tween.SetLoops(0), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(tween.SetLoops(-2), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(tween.SetDelay(-0.5f), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(tween.SetEase(static_cast<Ease>(3)), Engine::ArgumentOutOfRangeError);
  world_.Step(kQuarter);
  // The timeline is fixed once it has started; the ease and callbacks may still change.
  EXPECT_THROW(tween.SetDelay(1.0f), Engine::InvalidOperationError);
  EXPECT_THROW(tween.SetLoops(2), Engine::InvalidOperationError);
  EXPECT_THROW(tween.SetUnscaledTime(true), Engine::InvalidOperationError);
  EXPECT_NO_THROW(tween.SetEase(Ease::Linear).OnComplete([] {}));
  tween.Kill();
  EXPECT_NO_THROW(tween.SetDelay(1.0f));  // ignored on a dead tween
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
