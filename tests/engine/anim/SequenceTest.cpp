#include "engine/anim/Sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Object.h"
#include "tests/engine/anim/TweenTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Ref;
using Engine::Sequence;
using Engine::TransformTweens;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;
using Engine::TweenTests::HolderTo;
using Engine::TweenTests::Probe;
using Engine::TweenTests::TweenValueHolder;

constexpr double kQuarter = 0.25;

class SequenceTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
  struct Placed {
    std::string name;
    double at;      // where the sequence below puts it
    double length;
    Probe probe;
  };
  std::vector<Placed> placed = {{"a", 0.5, 1.0, Probe()},  {"b", 0.5, 0.5, Probe()},
                                {"c", 2.0, 1.0, Probe()},  {"e", 2.0, 0.25, Probe()},
                                {"d", 0.75, 0.5, Probe()}};
  const auto linear = [&](std::size_t i) {
    return placed[i].probe.To(1.0f, static_cast<float>(placed[i].length)).SetEase(Ease::Linear);
  };
  int steps = 0;
  int completes = 0;
  Sequence sequence = Sequence::Create();
  sequence.Append(linear(0))          // a at 0
      .Join(linear(1))                // b with a
      .AppendInterval(0.5f)           // a pause from 1 to 1.5
      .Append(linear(2))              // c at 1.5
      .Join(linear(3))                // e with c, the last appended
      .Insert(0.25f, linear(4))       // d at 0.25, whatever else is there
      .PrependInterval(0.5f);         // everything half a second later
  sequence.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });

  for (int frame = 0; frame <= 12; ++frame) {
    world_.Step(kQuarter);
    const double position = frame * kQuarter;
    for (const Placed& p : placed) {
      SCOPED_TRACE(p.name + " at " + std::to_string(position));
      const bool reached = position >= p.at;
      EXPECT_EQ(!p.probe.writes.empty(), reached);
      if (reached) {
        EXPECT_EQ(p.probe.value,
                  static_cast<float>(std::clamp((position - p.at) / p.length, 0.0, 1.0)));
      }
    }
    EXPECT_EQ(sequence.IsActive(), frame < 12);
  }
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, ANestedTweenReadsItsStartWhenReachedAndRestartLoopsRewindToIt) {
  Probe x{1.0f};
  Sequence sequence = Sequence::Create();
  sequence.AppendInterval(0.5f).Append(x.To(10.0f, 0.5f).SetEase(Ease::Linear)).SetLoops(2);
  world_.Step(kQuarter);  // position 0: the tween is not reached
  x.value = 4.0f;
  world_.Step(kQuarter);
  EXPECT_TRUE(x.writes.empty());
  world_.Step(kQuarter);  // 0.5: reached, from where the value is now
  EXPECT_EQ(x.writes, (std::vector<float>{4.0f}));
  world_.StepFrames(2, kQuarter);  // 0.75: 7, 1.0: the end of the first loop
  EXPECT_EQ(x.value, 10.0f);
  x.value = 8.0f;
  world_.Step(kQuarter);  // the second loop's pause: back at the start read the first time
  EXPECT_EQ(x.value, 4.0f);
  world_.StepFrames(3, kQuarter);
  EXPECT_EQ(x.writes, (std::vector<float>{4.0f, 7.0f, 10.0f, 4.0f, 4.0f, 7.0f, 10.0f}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweensOfOneValueRunInTimeOrderWhateverTheOrderTheyWereAddedIn) {
  Probe x;
  Sequence sequence = Sequence::Create();
  sequence.Insert(0.5f, x.To(0.0f, 0.5f).SetEase(Ease::Linear));  // added first, runs second
  sequence.Insert(0.0f, x.To(8.0f, 0.5f).SetEase(Ease::Linear));
  world_.StepFrames(3, kQuarter);
  // At 0.5 the first tween ends at 8 before the second reads its start there.
  EXPECT_EQ(x.writes, (std::vector<float>{0.0f, 4.0f, 8.0f, 8.0f}));
  world_.Step(kQuarter);
  EXPECT_EQ(x.value, 4.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheWholeTimelineBackward) {
  Probe first;
  Probe second;
  Sequence sequence = Sequence::Create();
  sequence.Append(first.To(1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(second.To(1.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  world_.StepFrames(5, kQuarter);  // forward: 0 .. 1
  EXPECT_EQ(first.value, 1.0f);
  EXPECT_EQ(second.value, 1.0f);
  world_.StepFrames(2, kQuarter);  // backward, 0.5 s: the second tween is back at its start
  EXPECT_EQ(first.value, 1.0f);
  EXPECT_EQ(second.value, 0.0f);
  world_.StepFrames(1, kQuarter);
  EXPECT_EQ(first.value, 0.5f);
  world_.StepFrames(1, kQuarter);
  EXPECT_EQ(first.value, 0.0f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequenceCannotChangeOnceStartedNorTakeATweenItCannotControl) {
  Probe probe;
  Sequence started = Sequence::Create();
  started.Append(probe.To(1.0f, 1.0f));
  world_.Step(kQuarter);
  const std::vector<std::pair<std::string, std::function<void()>>> building = {
      {"Append", [&] { started.Append(probe.To(1.0f, 1.0f)); }},
      {"Join", [&] { started.Join(probe.To(1.0f, 1.0f)); }},
      {"Insert", [&] { started.Insert(0.0f, probe.To(1.0f, 1.0f)); }},
      {"AppendInterval", [&] { started.AppendInterval(1.0f); }},
      {"PrependInterval", [&] { started.PrependInterval(1.0f); }},
  };
  for (const auto& [name, build] : building) {
    SCOPED_TRACE(name);
    EXPECT_THROW(build(), Engine::InvalidOperationError);
  }

  Tween running = probe.To(1.0f, 1.0f);
  world_.Step(kQuarter);
  Tween nested = probe.To(1.0f, 1.0f);
  Sequence holder = Sequence::Create();
  holder.Append(nested);
  Tween killed = probe.To(1.0f, 1.0f);
  killed.Kill();
  const std::vector<std::pair<std::string, Tween>> refused = {
      {"started", running},
      {"in a sequence already", nested},
      {"dead", killed},
      {"a sequence", Sequence::Create()},
      {"with loops", probe.To(1.0f, 1.0f).SetLoops(2)},
      {"with a delay", probe.To(1.0f, 1.0f).SetDelay(1.0f)},
      {"with a callback", probe.To(1.0f, 1.0f).OnComplete([] {})},
  };
  for (const auto& [name, tween] : refused) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Sequence::Create().Append(tween), Engine::InvalidOperationError);
  }
  EXPECT_THROW(Sequence::Create().Append(Tween()), Engine::ArgumentNullError);
  EXPECT_THROW(Sequence::Create().Insert(-1.0f, probe.To(1.0f, 1.0f)),
               Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Sequence::Create().SetEase(Ease::Linear), Engine::InvalidOperationError);
  // A nested tween takes its ease, and nothing the sequence decides.
  EXPECT_NO_THROW(nested.SetEase(Ease::InQuad));
  EXPECT_THROW(nested.SetLoops(2), Engine::InvalidOperationError);
  EXPECT_THROW(nested.OnComplete([] {}), Engine::InvalidOperationError);
}

TEST_F(SequenceTest, OnlyTheSequenceControlsItsTweens) {
  Ref<TweenValueHolder> target = world_.CreateWith<TweenValueHolder>("Target");
  Ref<TweenValueHolder> other = world_.CreateWith<TweenValueHolder>("Other");
  Tween nested = HolderTo(target, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tween dying = HolderTo(other, 1.0f, 1.0f);
  Sequence sequence = Sequence::Create();
  sequence.Append(nested).Join(dying);
  world_.Step(kQuarter);

  nested.Kill();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "nested in a sequence"));
  EXPECT_EQ(Tweens::Kill(target), 0);
  EXPECT_TRUE(nested.IsActive());
  // A nested tween whose target dies is skipped quietly; the sequence goes on.
  Engine::Object::DestroyImmediate(other->GetGameObject());
  world_.Step(kQuarter);
  EXPECT_EQ(target->Value(), 0.25f);
  EXPECT_EQ(world_.FailureCount(), 0u);

  sequence.Kill();
  EXPECT_FALSE(nested.IsActive());
  world_.Step(kQuarter);
  EXPECT_EQ(target->Value(), 0.25f);
}

// The looping pulse of an interface effect: the graphic's rect scales up while its alpha
// fades in over the first share of the pulse and out over the rest, and every loop starts
// with a pause in the start look.
TEST_F(SequenceTest, APulseInsertsItsFadesAtZeroAndAtTheFadeInShareAndRestartsAfterAPause) {
  const float duration = 2.0f;
  const float fadeIn = duration * 0.25f;
  const float peak = 0.6f;
  const float pause = 0.5f;
  Ref<Engine::Transform> rect = world_.CreateObject("Pulse")->GetTransform();
  Probe alpha;  // the graphic's alpha
  rect->SetLocalScale(Vector3::One());
  alpha.value = 0.0f;  // the start look when it fades in

  Sequence pulse = Sequence::Create();
  pulse.Append(TransformTweens::LocalScaleTo(rect, Vector3(1.06f, 1.3f, 1.0f), duration)
                   .SetEase(Ease::OutQuad));
  pulse.Insert(0.0f, alpha.To(peak, fadeIn).SetEase(Ease::OutQuad));
  pulse.Insert(fadeIn, alpha.To(0.0f, duration - fadeIn).SetEase(Ease::InQuad));
  pulse.SetLoops(-1, LoopType::Restart);
  pulse.PrependInterval(pause);
  int pulses = 0;
  pulse.OnStepComplete([&] { ++pulses; });

  struct Sample {
    double time;  // into the loop
    float alpha;
    float scaleY;
  };
  // OutQuad and InQuad at the quarters: the fade in is half done (0.75 of the way) at 0.75,
  // the fade out a quarter done (InQuad 0.5 = 0.25) at 1.75; the scale reaches 1.3 at 2.5.
  const Sample samples[] = {
      {0.0, 0.0f, 1.0f},   {0.25, 0.0f, 1.0f},
      {0.5, 0.0f, 1.0f},   {0.75, peak * 0.75f, 1.0f + 0.3f * 0.234375f},
      {1.0, peak, 1.0f + 0.3f * 0.4375f},   {1.75, peak * 0.75f, 1.0f + 0.3f * 0.859375f},
      {2.5, 0.0f, 1.3f},
  };
  for (int loop = 0; loop < 2; ++loop) {
    double now = 0.0;
    for (const Sample& sample : samples) {
      SCOPED_TRACE("loop " + std::to_string(loop) + " at " + std::to_string(sample.time));
      while (now < sample.time) {
        world_.Step(kQuarter);
        now += kQuarter;
      }
      if (sample.time == 0.0) {
        // The first loop's first frame is the sequence's time 0; a later loop's first frame
        // already lies a frame into it (the next sample).
        if (loop > 0) continue;
        world_.Step(kQuarter);
      }
      EXPECT_NEAR(alpha.value, sample.alpha, 1e-6f);
      EXPECT_NEAR(rect->LocalScale().y, sample.scaleY, 1e-6f);
      EXPECT_NEAR(rect->LocalScale().x, 1.0f + (sample.scaleY - 1.0f) * 0.2f, 1e-6f);
    }
    EXPECT_EQ(pulses, loop + 1);
    EXPECT_EQ(rect->LocalScale(), Vector3(1.06f, 1.3f, 1.0f));
    EXPECT_EQ(alpha.value, 0.0f);
  }
  EXPECT_TRUE(pulse.IsActive());
}

// The shine sweep: a pause, then the progress crosses from 0 to 1, again and again; the end
// of every loop puts the band back at 0.
TEST_F(SequenceTest, ASweepWaitsItsIntervalCrossesAndResetsAtEveryLoopsEnd) {
  float progress = 0.0f;
  std::vector<float> written;
  const auto setProgress = [&](float t) {
    progress = t;
    written.push_back(t);
  };
  Sequence sweep = Sequence::Create();
  sweep.AppendInterval(0.5f).Append(
      Tweens::To([&] { return progress; }, setProgress, 1.0f, 1.0f).SetEase(Ease::InOutSine));
  sweep.SetLoops(-1, LoopType::Restart).OnStepComplete([&] { setProgress(0.0f); });

  world_.StepFrames(2, kQuarter);  // the pause
  EXPECT_TRUE(written.empty());
  world_.StepFrames(5, kQuarter);  // the crossing, 0 .. 1, then the reset
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[0], 0.0f);
  EXPECT_NEAR(written[1], 0.1464466f, 1e-6f);
  EXPECT_NEAR(written[2], 0.5f, 1e-6f);
  EXPECT_NEAR(written[3], 0.8535534f, 1e-6f);
  EXPECT_EQ(written[4], 1.0f);
  EXPECT_EQ(written[5], 0.0f);
  world_.StepFrames(4, kQuarter);  // the second loop: its pause at 0, then crossing again
  EXPECT_NEAR(progress, 0.5f, 1e-6f);

  // Stopped mid-sweep, the band stays where it was.
  sweep.Kill();
  world_.StepFrames(4, kQuarter);
  EXPECT_NEAR(progress, 0.5f, 1e-6f);
}

}  // namespace
