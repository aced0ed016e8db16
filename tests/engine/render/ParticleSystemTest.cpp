/*
 * Checks particle playback by building systems in a small test world, moving its clock by known
 * amounts and comparing the result with counts and positions worked out by hand. Make configures a
 * system on an inactive object and then activates it; from there a test either steps the world,
 * which drives playing systems, or calls Simulate, which advances a system at once and leaves it
 * paused. Results are read as a particle count, as the raw particles, or through Take, which
 * copies what the renderer draws. Systems made in one test share the world and its clock, so
 * several tests deactivate a finished system before building the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Gradient;
using Engine::ParticleSystem;
using Engine::ParticleSystemRenderer;
using Engine::ParticleSystemShapeType;
using Engine::ParticleSystemSimulationSpace;
using Engine::ParticleSystemStopBehavior;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

using Configure = std::function<void(ParticleSystem&)>;

// Everything a run shows of its particles: world position and colour, bit for bit.
using Snapshot = std::vector<std::array<float, 7>>;

// A particle that does not die during a test, and no emission unless a test asks for it.
void Quiet(ParticleSystem& system) {
  // A hundred seconds outlasts the few seconds these tests step, so a count equals the number
  // emitted, with no deaths to subtract. The rate is zeroed so that a test adding only a burst
  // counts that burst alone. Call this first in a configuration: it overwrites both values, and a
  // rate or lifetime set earlier is lost.
  system.Main().startLifetime = 100.0f;
  system.Emission().rateOverTime = 0.0f;
}

class ParticleSystemTest : public testing::Test {
 protected:
  // A system configured before its object becomes active, as one read from data is, so that
  // play on awake starts it with its final settings. With a renderer, to read it back.
  Ref<ParticleSystem> Make(const Configure& configure, std::string name = "Effect") {
    Ref<GameObject> object = world_.CreateObject(std::move(name));
    object->SetActive(false);
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    // Take and the tests that call DrawnParticles look this component up and use it without
    // checking for null, so a system built some other way needs one as well, as the prefab data at
    // the end has.
    object->AddComponent<ParticleSystemRenderer>();
    configure(*system);
    object->SetActive(true);
    return system;
  }

  // Reads through the renderer rather than Particles(), so that the positions are in world space
  // and the colours have their change over lifetime applied. The particles keep the order in which
  // the renderer lists them, so two snapshots are equal only when the order matches too.
  static Snapshot Take(const Ref<ParticleSystem>& system) {
    Snapshot snapshot;
    for (const auto& p : system->GetComponent<ParticleSystemRenderer>()->DrawnParticles()) {
      snapshot.push_back(
          {p.position.x, p.position.y, p.position.z, p.color.r, p.color.g, p.color.b, p.color.a});
    }
    return snapshot;
  }

  // A busy seeded effect: a cone, a burst, steady emission, gravity, a colour ramp.
  static void Busy(ParticleSystem& system) {
    // The automatic seed has to be off for the fixed one to decide the draws. A test that wants
    // another sequence calls SetRandomSeed again after Busy, as the last call wins.
    system.SetUseAutoRandomSeed(false);
    system.SetRandomSeed(1234);
    system.Main().startLifetime = 2.0f;
    system.Main().startSpeed = 3.0f;
    system.Main().gravityModifier = 0.5f;
    system.Emission().rateOverTime = 40.0f;
    system.Emission().bursts = {{0.0f, 12}};
    system.Shape().angle = 35.0f;
    system.Shape().radius = 0.5f;
    system.ColorOverLifetime().enabled = true;
    system.ColorOverLifetime().color.colorKeys = {{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}};
    system.ColorOverLifetime().color.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
  }

  // GoogleTest constructs a new fixture for each test, so no object made by one test lives on in
  // the world of the next. Inside a test, stepping this world advances whatever is active and
  // playing, including systems made for an earlier comparison.
  Orlith::Testing::TestWorld world_;
};

// ---- Seeds ----

TEST_F(ParticleSystemTest, ASeededSystemGivesTheSameParticlesOnEveryRun) {
  Ref<ParticleSystem> first = Make(Busy);
  world_.StepFrames(45);
  const Snapshot run = Take(first);
  // 45 frames are 0.75 s: about 30 particles from the rate of 40 and 12 from the burst, with none
  // dead yet at a lifetime of 2 s. The bound keeps the comparisons below from passing on nearly
  // empty lists.
  ASSERT_GT(run.size(), 40u);

  // A replay of the same system, and a second system of the same settings.
  first->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  // Playing after a clearing stop begins again at time 0 and draws from the seed again. The second
  // system is made before the next step, so both go through the same 45 frames and can be compared
  // exactly, without a tolerance.
  first->Play();
  Ref<ParticleSystem> second = Make(Busy, "Second");
  world_.StepFrames(45);
  EXPECT_EQ(Take(first), run);
  EXPECT_EQ(Take(second), run);

  // The seed is what makes them equal.
  Ref<ParticleSystem> other = Make([](ParticleSystem& system) {
    Busy(system);
    // This has to follow Busy, which sets 1234. With the rest of the settings equal, a difference
    // in the snapshot can only come from the seed.
    system.SetRandomSeed(99);
  });
  world_.StepFrames(45);
  EXPECT_NE(Take(other), run);
}

TEST_F(ParticleSystemTest, WhatASystemShowsDoesNotDependOnHowTheTimeWasCutIntoFrames) {
  // Steady emission only: with bursts, the order of the random draws follows the frames.
  const Configure steady = [](ParticleSystem& system) {
    Busy(system);
    system.Emission().bursts.clear();
    system.Emission().rateOverTime = 30.0f;
  };
  Ref<ParticleSystem> framed = Make(steady, "Framed");
  Ref<ParticleSystem> simulated = Make(steady, "Simulated");
  Ref<ParticleSystem> stepped = Make(steady, "Stepped");
  // Both calls restart from time 0 and leave the system paused, so the 63 frames below move only
  // the framed one. They differ in the last argument: one advances in a single step, the other in
  // fixed steps, and both must land where the frames do.
  simulated->Simulate(1.05f, true, true, false);
  stepped->Simulate(1.05f, true, true, true);
  // 63 frames of a 60th of a second: 1.05 s, a time at which no particle is just due.
  for (int i = 0; i < 63; ++i) {
    world_.Step(1.0 / 60.0);
  }
  const Snapshot expected = Take(framed);
  // At 30 a second particle k is due at k/30 s, and 1.05 s is 31.5 intervals, so 31 are out and
  // the next is half an interval away. A rounding error in the summed frame times therefore can't
  // change the count.
  ASSERT_EQ(expected.size(), 31u);
  for (const Ref<ParticleSystem>& system : {simulated, stepped}) {
    SCOPED_TRACE(system->Name());
    const Snapshot got = Take(system);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // Frame times add up with small rounding errors, so the values are compared with a
      // tolerance. It is still tight enough to show gravity or the colour ramp depending on the
      // length of a step.
      for (std::size_t k = 0; k < 7; ++k) EXPECT_NEAR(got[i][k], expected[i][k], 1e-4f);
    }
  }
}

// ---- Emission ----

TEST_F(ParticleSystemTest, BurstsEmitTheirCountWhenTheCycleReachesTheirTime) {
  // The durations are all one second and the frames an eighth, which binary floating point holds
  // exactly, so the sums land precisely on burst times and cycle ends.
  struct Case {
    std::string name;
    std::vector<ParticleSystem::Burst> bursts;
    bool loop;
    std::int32_t maxParticles;
    int frames;  // of 1/8 s
    std::int32_t expected;
  };
  // A step covers its start but not its end. Four frames reach exactly 0.5 s, and the burst at 0.5
  // has not fired yet (5); the fifth frame starts there and fires it (5 + 7 = 12). Twenty frames
  // are 2.5 s, so a looped burst at 0 fires at 0, 1 and 2 s (3 x 4 = 12). By the same rule a burst
  // at 1.0 in a one-second cycle is never reached, because that moment already belongs to the next
  // cycle's start.
  const Case cases[] = {
      {"a burst at 0 in the first frame", {{0.0f, 30}}, true, 1000, 1, 30},
      {"a later burst waits for its time", {{0.0f, 5}, {0.5f, 7}}, true, 1000, 4, 5},
      {"a later burst at its time", {{0.0f, 5}, {0.5f, 7}}, true, 1000, 5, 12},
      {"every cycle of a loop", {{0.0f, 4}}, true, 1000, 20, 12},
      {"once without a loop", {{0.0f, 4}}, false, 1000, 20, 4},
      {"no more than the most particles", {{0.0f, 30}}, true, 10, 1, 10},
      {"a burst past the cycle never fires", {{1.0f, 30}}, true, 1000, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<ParticleSystem> system = Make([&c](ParticleSystem& s) {
      Quiet(s);
      s.Main().duration = 1.0f;
      s.Main().loop = c.loop;
      s.Main().maxParticles = c.maxParticles;
      s.Emission().bursts = c.bursts;
    });
    world_.StepFrames(c.frames, 0.125);
    EXPECT_EQ(system->ParticleCount(), c.expected);
    // Deactivated, this system no longer plays while the following cases step the shared world.
    system->GetGameObject()->SetActive(false);
  }
}

// The count is checked after each frame rather than once at the end, so a fraction that is dropped
// or added twice shows up where it happens. At 10 a second and 60 frames a second a frame is worth
// a sixth of a particle: rounding each frame alone would emit none, while carrying the fraction
// gives 5 after 30 frames. The last case is the opposite, with about 16.7 particles due in one
// frame.
TEST_F(ParticleSystemTest, EmissionOverTimeStaysWithinOneParticleOfRateTimesTime) {
  struct Case {
    float rate;
    double frame;
    int frames;
  };
  const Case cases[] = {{10.0f, 1.0 / 60.0, 30},
                        {10.0f, 1.0 / 60.0, 150},
                        {37.5f, 0.033, 61},
                        {3.0f, 0.25, 13},
                        {500.0f, 1.0 / 30.0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " a second, " + std::to_string(c.frames) + " frames");
    Ref<ParticleSystem> system = Make([&c](ParticleSystem& s) {
      Quiet(s);
      s.Emission().rateOverTime = c.rate;
    });
    for (int i = 1; i <= c.frames; ++i) {
      world_.Step(c.frame);
      EXPECT_NEAR(system->ParticleCount(), c.rate * c.frame * i, 1.0) << "after frame " << i;
    }
    system->GetGameObject()->SetActive(false);
  }
}

TEST_F(ParticleSystemTest, ParticlesMoveOnScaledTime) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    Quiet(s);
    s.Emission().rateOverTime = 10.0f;
  });
  // At scale 0 the frames pass but no particle time does, so nothing may be emitted. At 0.5 the
  // next 60 frames are worth half a second, which at 10 a second is 5 particles.
  Engine::Time::SetTimeScale(0.0f);
  world_.StepFrames(60);
  EXPECT_EQ(system->ParticleCount(), 0);
  Engine::Time::SetTimeScale(0.5f);
  world_.StepFrames(60);
  EXPECT_NEAR(system->ParticleCount(), 5, 1);
}

// ---- Stop, Clear, the end of a cycle ----

TEST_F(ParticleSystemTest, StopEmittingLetsLiveParticlesFinishThenTheSystemStops) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    s.Main().startLifetime = 1.0f;
    s.Emission().rateOverTime = 20.0f;
  });
  world_.StepFrames(120);
  // After 2 s at 20 a second with a lifetime of 1 s, births and deaths balance at about 20. The
  // exact count is kept because stopping the emission must not change it.
  const std::int32_t live = system->ParticleCount();
  ASSERT_NEAR(live, 20, 1);

  system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  // A system that no longer emits still counts as playing while it has live particles; it becomes
  // stopped when the last one dies.
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), live);
  world_.StepFrames(30);  // half a lifetime: the younger half is still alive
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_NEAR(system->ParticleCount(), live / 2, 1);

  // The youngest particle, emitted just before the stop, dies a lifetime after it.
  int frames = 30;
  // The count starts at 30 for the frames already stepped since the stop, so it measures the time
  // from the stop to the end. The limit of 200 makes the test fail instead of hang if the system
  // never stops. Two frames of slack cover the gap between the last birth and the stop, and the
  // rounding up to a whole frame.
  while (system->IsPlaying() && frames < 200) {
    world_.Step();
    ++frames;
  }
  EXPECT_NEAR(frames * Orlith::Testing::TestWorld::kFrame, 1.0,
              2 * Orlith::Testing::TestWorld::kFrame);
  EXPECT_TRUE(system->IsStopped());
  EXPECT_EQ(system->ParticleCount(), 0);
  world_.StepFrames(30);
  EXPECT_EQ(system->ParticleCount(), 0);  // nothing emitted once stopped
}

TEST_F(ParticleSystemTest, StopEmittingAndClearStopsAtOnce) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) { s.Emission().rateOverTime = 20.0f; });
  world_.StepFrames(30);
  ASSERT_GT(system->ParticleCount(), 0);
  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsStopped());
  EXPECT_EQ(system->ParticleCount(), 0);
  world_.StepFrames(30);
  EXPECT_EQ(system->ParticleCount(), 0);
}

// Two conditions must both hold before the system stops by itself: the cycle has ended and no
// particle is left. The test looks once between the two moments and once after the second.
TEST_F(ParticleSystemTest, ANonLoopingSystemStopsWhenItsCycleIsOverAndItsParticlesHaveDied) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    s.Main().duration = 1.0f;
    s.Main().loop = false;
    s.Main().startLifetime = 0.5f;
    s.Emission().rateOverTime = 10.0f;
  });
  // At 1.25 s the particles of 0.8, 0.9 and 1.0 s live; the cycle is over.
  world_.StepFrames(5, 0.25);
  // At 1.25 s a particle is alive if it was born after 0.75 s, which leaves those of 0.8, 0.9 and
  // 1.0. The one due exactly at the end of the cycle is still emitted. At 1.5 s that one is
  // exactly 0.5 s old, and reaching the lifetime counts as dead.
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), 3);
  world_.Step(0.25);  // the last one, due at 1.0, reaches its half second
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, ClearRemovesTheParticlesAndEmissionGoesOn) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    Quiet(s);
    s.Emission().rateOverTime = 10.0f;
  });
  world_.StepFrames(60);
  ASSERT_NEAR(system->ParticleCount(), 10, 1);
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
  // Clearing leaves the emission and the cycle alone, so half a second later about 5 new particles
  // are there.
  EXPECT_TRUE(system->IsPlaying());
  world_.StepFrames(30);
  EXPECT_NEAR(system->ParticleCount(), 5, 1);

  // A system that has stopped emitting has nothing left once cleared: it is stopped.
  system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  // Still playing, because the particles of the last half second live for 100 s. Clearing takes
  // away the only thing that kept the system going, so it must become stopped at once, without a
  // step.
  ASSERT_TRUE(system->IsPlaying());
  system->Clear();
  EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, PlayRestartsOnlyASystemThatIsNotEmitting) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    Quiet(s);
    s.Main().duration = 1.0f;
    s.Emission().bursts = {{0.0f, 3}};
  });
  // Four frames are 0.5 s, and two more after the second Play make 0.75 s, short of the one-second
  // cycle. A loop would fire its burst again at 1 s, so staying below it means that extra
  // particles could only come from Play restarting the system.
  world_.StepFrames(4, 0.125);
  ASSERT_EQ(system->ParticleCount(), 3);
  system->Play();  // already playing: the cycle goes on, no burst
  world_.StepFrames(2, 0.125);
  EXPECT_EQ(system->ParticleCount(), 3);

  // With no arguments Stop ends the emission but keeps the 3 live particles. Play then starts a
  // new cycle at time 0, whose burst adds 3 more, for 6 in total.
  system->Stop();
  system->Play();  // emits again from time 0, keeping what lives
  world_.Step(0.125);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), 6);
}

// ---- Simulate ----

TEST_F(ParticleSystemTest, SimulateZeroWithRestartThenPlayStartsOverFromTheFirstFrame) {
  Ref<ParticleSystem> system = Make(Busy);
  world_.StepFrames(50);
  ASSERT_GT(system->ParticleCount(), 0);

  // What the avatar capture does to every effect before its first frame.
  system->Clear(true);
  system->Simulate(0.0f, true, true, false);
  // Zero seconds cover no time, so even the burst at time 0 has not fired. The system is now
  // paused, a third state in which neither IsPlaying nor IsStopped is true.
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(system->IsStopped());
  world_.StepFrames(5);  // paused: nothing happens until Play
  EXPECT_EQ(system->ParticleCount(), 0);
  system->Play(true);
  EXPECT_TRUE(system->IsPlaying());

  // Made right after Play and before any step, so both systems run the same 30 frames from time 0.
  // Exact equality shows that the restart also put the random sequence back to its start, although
  // this system had already played 50 frames.
  Ref<ParticleSystem> fresh = Make(Busy, "Fresh");
  world_.StepFrames(30);
  const Snapshot expected = Take(fresh);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Take(system), expected);
}

TEST_F(ParticleSystemTest, SimulateAdvancesAtOnceThenPauses) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    Quiet(s);
    s.Emission().rateOverTime = 10.0f;
    s.Main().startSpeed = 1.0f;
  });
  // At 10 a second 1.05 s is 10.5 intervals, so 10 particles. The later total of 1.55 s gives 15
  // in the same way; keeping half an interval away from a due time lets both counts be exact.
  system->Simulate(1.05f, true, true, false);
  EXPECT_EQ(system->ParticleCount(), 10);
  EXPECT_FALSE(system->IsPlaying());
  const Snapshot paused = Take(system);
  world_.StepFrames(10);
  EXPECT_EQ(Take(system), paused);

  // Without restart it goes on from where it was.
  system->Simulate(0.5f, true, false, false);
  EXPECT_EQ(system->ParticleCount(), 15);
  system->Play();
  // Play after a Simulate resumes from the paused time instead of restarting: 1.55 s plus half a
  // second is 2.05 s, about 20 particles. A restart that cleared would leave only about 5.
  world_.StepFrames(30);
  EXPECT_NEAR(system->ParticleCount(), 20, 1);
}

// Ten million seconds hold 200 million cycles of 0.05 s and a billion particles from the rate.
// Only what was born in the last second can still be alive, so the system must reach the end
// without walking through it all, or this test would not finish in a useful time. That holds for
// fixed steps as well as for one step.
TEST_F(ParticleSystemTest, SimulateOfAHugeTimeOnALoopIsBoundedAndRight) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    s.Main().duration = 0.05f;
    s.Main().startLifetime = 1.0f;
    s.Emission().rateOverTime = 100.0f;
    s.Emission().bursts = {{0.0f, 1}};
  });
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed steps" : "one step");
    system->Simulate(1.0e7f, true, true, fixed);
    // One lifetime's worth: 100 from the rate and 20 cycles' bursts.
    EXPECT_NEAR(system->ParticleCount(), 120, 2);
  }
}

TEST_F(ParticleSystemTest, SimulateRejectsANegativeOrNonFiniteTime) {
  Ref<ParticleSystem> system = Make(Quiet);
  // Comparisons with NaN are false, so a plain check for a negative value would let it through; it
  // has a case of its own here. Zero is a valid time, as the restart test above uses it.
  for (const float seconds : {-1.0f, std::nanf(""), INFINITY}) {
    EXPECT_THROW(system->Simulate(seconds), Engine::ArgumentOutOfRangeError);
  }
}

// ---- Children ----

TEST_F(ParticleSystemTest, WithChildrenReachesEverySystemBelowActiveOrNot) {
  struct Case {
    std::string name;
    std::function<void(ParticleSystem&, bool)> operation;
    bool withChildren;
    // Whether the parent, the child and the grandchild (under a plain object) are then
    // playing and hold particles.
    std::array<bool, 3> playing;
    // Index 0 is the parent, 1 the child and 2 the grandchild, in the order of the systems array
    // below. Playing and holding are separate because Play emits nothing before time passes, while
    // Simulate fills a system and leaves it paused.
    std::array<bool, 3> holding;
  };
  const auto play = [](ParticleSystem& s, bool children) { s.Play(children); };
  const Case cases[] = {
      {"play with children", play, true, {true, true, true}, {false, false, false}},
      {"play alone", play, false, {true, false, false}, {false, false, false}},
      {"stop and clear with children",
       [](ParticleSystem& s, bool children) {
         // Plays and fills the whole tree first, so that the stop has something to end and to
         // clear in all three systems. Without that the expected values would already be true at
         // the start.
         s.Play(true);
         s.Simulate(0.1f, true, true, false);
         s.Stop(children, ParticleSystemStopBehavior::StopEmittingAndClear);
       },
       true,
       {false, false, false},
       {false, false, false}},
      {"clear alone",
       [](ParticleSystem& s, bool children) {
         // Simulating with children gives each of the three systems its burst of 2. Clearing the
         // parent alone must then leave the particles of the other two.
         s.Simulate(0.1f, true, true, false);
         s.Clear(children);
       },
       false,
       {false, false, false},
       {false, true, true}},
      {"simulate with children",
       [](ParticleSystem& s, bool children) { s.Simulate(0.1f, children, true, false); },
       true,
       {false, false, false},
       {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Configure idle = [](ParticleSystem& s) {
      Quiet(s);
      // Without this, activation in Make would start the systems and the flags after the operation
      // would say nothing about it.
      s.Main().playOnAwake = false;
      s.Emission().bursts = {{0.0f, 2}};
    };
    Ref<ParticleSystem> parent = Make(idle, "Parent");
    Ref<ParticleSystem> child = Make(idle, "Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->GetGameObject()->SetActive(false);  // inactive ones are included
    Ref<GameObject> plain = world_.CreateObject("Plain");
    plain->GetTransform()->SetParent(parent->GetTransform());
    Ref<ParticleSystem> grandchild = Make(idle, "Grandchild");
    grandchild->GetTransform()->SetParent(plain->GetTransform());

    c.operation(*parent, c.withChildren);
    const std::array<Ref<ParticleSystem>, 3> systems = {parent, child, grandchild};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(systems[i]->Name());
      EXPECT_EQ(systems[i]->IsPlaying(), c.playing[i]);
      EXPECT_EQ(systems[i]->ParticleCount() > 0, c.holding[i]);
    }
    // Deactivating the parent takes the grandchild with it, as both hang below the same object, so
    // nothing of this case runs on in the next one.
    parent->GetGameObject()->SetActive(false);
  }
}

// ---- Activation ----

TEST_F(ParticleSystemTest, ActivationPlaysOnAwakeAndDeactivationStopsAndClears) {
  for (const bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "play on awake" : "no play on awake");
    Ref<ParticleSystem> system = Make([playOnAwake](ParticleSystem& s) {
      Quiet(s);
      s.Main().playOnAwake = playOnAwake;
      s.Emission().rateOverTime = 10.0f;
    });
    EXPECT_EQ(system->IsPlaying(), playOnAwake);
    world_.StepFrames(60);
    EXPECT_EQ(system->ParticleCount() > 0, playOnAwake);

    // Played explicitly so that in both cases the system is running and holds particles when its
    // object goes inactive. Otherwise the check that deactivation clears would be empty for the
    // case without play on awake.
    system->Play();
    world_.StepFrames(60);
    system->GetGameObject()->SetActive(false);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(system->ParticleCount(), 0);

    // Played while inactive, it waits for its object.
    system->Play();
    world_.StepFrames(60);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Withdraws the Play made while inactive. The activation below is then decided by playOnAwake
    // alone, also in the second round, where the system must stay idle.
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);

    system->GetGameObject()->SetActive(true);
    EXPECT_EQ(system->IsPlaying(), playOnAwake);
    world_.StepFrames(30);
    EXPECT_EQ(system->ParticleCount() > 0, playOnAwake);
    system->GetGameObject()->SetActive(false);
  }
}

// ---- Motion and space ----

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldParticlesStay) {
  struct Case {
    ParticleSystemSimulationSpace space;
    Vector3 expected;
  };
  const Case cases[] = {{ParticleSystemSimulationSpace::Local, {4.0f, 1.0f, 0.0f}},
                        {ParticleSystemSimulationSpace::World, {0.0f, 1.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.space));
    // One particle straight up (the cone turned from +z to +y) at 2 units a second.
    Ref<ParticleSystem> system = Make([&c](ParticleSystem& s) {
      Quiet(s);
      s.Main().simulationSpace = c.space;
      s.Main().startSpeed = 2.0f;
      s.Emission().bursts = {{0.0f, 1}};
      s.Shape().angle = 0.0f;
      s.Shape().radius = 0.0f;
      s.GetTransform()->SetRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    });
    // Half a second at 2 units a second puts the particle at y = 1. The emitter moves only
    // afterwards, while the system is paused, so the change in x comes from the simulation space
    // alone: a local particle is carried to x = 4, a world one stays at 0.
    system->Simulate(0.5f, true, true, false);
    system->GetTransform()->SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    const auto drawn = system->GetComponent<ParticleSystemRenderer>()->DrawnParticles();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(drawn[0].position.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(drawn[0].position.z, c.expected.z, 1e-5f);

    // Moving on, each keeps going the way it went in its own space.
    system->Play();
    // Another half second adds one unit, for y = 2. The x values stay as they were, so the jump of
    // the emitter has not been turned into a velocity.
    world_.Step(0.5);
    const auto later = system->GetComponent<ParticleSystemRenderer>()->DrawnParticles();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NEAR(later[0].position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(later[0].position.x, c.expected.x, 1e-5f);
    system->GetGameObject()->SetActive(false);
  }
}

// With the emitter turned a quarter about z, its own down axis points sideways in the world. In
// local space the pull must be turned back into the emitter's frame first, or the particle would
// drift along x.
TEST_F(ParticleSystemTest, GravityPullsWorldDownWhateverTheEmittersTurn) {
  for (const auto space :
       {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    SCOPED_TRACE(static_cast<int>(space));
    Ref<ParticleSystem> system = Make([space](ParticleSystem& s) {
      Quiet(s);
      s.Main().simulationSpace = space;
      s.Main().startSpeed = 0.0f;
      s.Main().gravityModifier = 2.0f;
      s.Emission().bursts = {{0.0f, 1}};
      s.Shape().enabled = false;
      s.GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    });
    // Run in fixed steps on purpose: the steps must add up to the closed form, half of gravity
    // times time squared. After 1 s with a modifier of 2 that is a fall of 0.5 x kGravity x 2, or
    // exactly kGravity. An integration that lags by part of a step would miss the tolerance of
    // 0.001.
    system->Simulate(1.0f, true, true, true);
    const auto drawn = system->GetComponent<ParticleSystemRenderer>()->DrawnParticles();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(drawn[0].position.y, -0.5f * ParticleSystem::kGravity * 2.0f, 1e-3f);
    system->GetGameObject()->SetActive(false);
  }
}

// The tilt grows in proportion to the distance: with an angle of 30 degrees and a radius of 2, a
// particle starting 1 unit from the centre leans 15 degrees and one at the rim 30.
TEST_F(ParticleSystemTest, AConeTiltsItsDirectionsWithTheDistanceFromItsCentre) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    Quiet(s);
    s.Main().startSpeed = 1.0f;
    s.Main().maxParticles = 500;
    s.Emission().bursts = {{0.0f, 400}};
    s.Shape().angle = 30.0f;
    s.Shape().radius = 2.0f;
  });
  system->Simulate(0.25f, true, true, false);
  ASSERT_EQ(system->ParticleCount(), 400);
  float widest = 0.0f;
  for (const ParticleSystem::Particle& p : system->Particles()) {
    // Nothing accelerates these particles, so going back along the velocity for the particle's age
    // gives the point where it was emitted.
    const Vector3 start = p.position - p.velocity * p.age;
    const float distance = std::sqrt(start.x * start.x + start.y * start.y);
    const float sideways = std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y);
    const float tilt = std::atan2(sideways, p.velocity.z) * Engine::Mathf::Rad2Deg;
    EXPECT_NEAR(start.z, 0.0f, 1e-5f);
    EXPECT_LE(distance, 2.0f + 1e-5f);
    EXPECT_NEAR(tilt, distance / 2.0f * 30.0f, 1e-2f);
    EXPECT_NEAR(p.velocity.Magnitude(), 1.0f, 1e-5f);
    // Outward: the sideways part points away from the centre.
    EXPECT_GE(start.x * p.velocity.x + start.y * p.velocity.y, -1e-6f);
    widest = std::max(widest, tilt);
  }
  // 25 degrees means a start beyond five sixths of the radius. Without this check particles that
  // all start near the centre would satisfy everything above.
  EXPECT_GT(widest, 25.0f);
}

TEST_F(ParticleSystemTest, ACircleEmitsRadiallyInItsPlane) {
  Ref<ParticleSystem> system = Make([](ParticleSystem& s) {
    Quiet(s);
    s.Main().startSpeed = 2.0f;
    s.Emission().bursts = {{0.0f, 200}};
    s.Shape().shapeType = ParticleSystemShapeType::Circle;
    s.Shape().radius = 1.5f;
  });
  system->Simulate(0.25f, true, true, false);
  ASSERT_EQ(system->ParticleCount(), 200);
  float farthest = 0.0f;
  for (const ParticleSystem::Particle& p : system->Particles()) {
    const Vector3 start = p.position - p.velocity * p.age;
    const float distance = std::sqrt(start.x * start.x + start.y * start.y);
    EXPECT_EQ(p.velocity.z, 0.0f);
    EXPECT_EQ(start.z, 0.0f);
    EXPECT_NEAR(p.velocity.Magnitude(), 2.0f, 1e-5f);
    EXPECT_LE(distance, 1.5f + 1e-5f);
    // Along the radius: no sideways part.
    EXPECT_NEAR(start.x * p.velocity.y - start.y * p.velocity.x, 0.0f, 1e-4f);
    EXPECT_GE(start.x * p.velocity.x + start.y * p.velocity.y, 0.0f);
    farthest = std::max(farthest, distance);
  }
  // Of 200 particles at least one must start near the rim of 1.5, which shows that the radius is
  // really used and not only respected as a limit.
  EXPECT_GT(farthest, 1.3f);
}

// ---- Colour ----

TEST_F(ParticleSystemTest, ColourOverLifetimeAtHalfLife) {
  struct Case {
    bool enabled;
    Color expected;
  };
  // Halfway from red to blue with alpha falling from 1 to 0 the ramp gives (0.5, 0, 0.5, 0.5).
  // Multiplied channel by channel with the start colour (1, 1, 0.5, 0.8) that is (0.5, 0, 0.25,
  // 0.4). When the module is off, the start colour comes through unchanged.
  const Case cases[] = {{true, Color(0.5f, 0.0f, 0.25f, 0.4f)},
                        {false, Color(1.0f, 1.0f, 0.5f, 0.8f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enabled ? "enabled" : "disabled");
    Ref<ParticleSystem> system = Make([&c](ParticleSystem& s) {
      Quiet(s);
      s.Main().startLifetime = 2.0f;
      s.Main().startColor = Color(1.0f, 1.0f, 0.5f, 0.8f);
      s.Emission().bursts = {{0.0f, 1}};
      s.ColorOverLifetime().enabled = c.enabled;
      s.ColorOverLifetime().color.colorKeys = {{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}};
      s.ColorOverLifetime().color.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    });
    system->Simulate(1.0f, true, true, false);
    const auto drawn = system->GetComponent<ParticleSystemRenderer>()->DrawnParticles();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].color.r, c.expected.r);
    EXPECT_FLOAT_EQ(drawn[0].color.g, c.expected.g);
    EXPECT_FLOAT_EQ(drawn[0].color.b, c.expected.b);
    EXPECT_FLOAT_EQ(drawn[0].color.a, c.expected.a);
  }
}

TEST(GradientTest, KeysBlendLinearlyAndHoldBeyondTheEnds) {
  Gradient gradient;
  // Out of order on purpose: data may list them so.
  gradient.colorKeys = {{Color(0.0f, 1.0f, 0.0f, 1.0f), 1.0f},
                        {Color(1.0f, 0.0f, 0.0f, 0.3f), 0.25f},
                        {Color(0.0f, 0.0f, 1.0f, 1.0f), 0.75f}};
  gradient.alphaKeys = {{0.2f, 0.5f}};
  struct Case {
    float time;
    Color expected;
  };
  // In time order the colours are red at 0.25, blue at 0.75 and green at 1. So 0.5 is halfway from
  // red to blue and 0.875 halfway from blue to green. Before the first key and after the last the
  // end colour holds, and NaN reads as the first. Alpha comes from the alpha keys alone: a single
  // key gives 0.2 everywhere, and the 0.3 in the red key is ignored.
  const Case cases[] = {
      {-1.0f, {1.0f, 0.0f, 0.0f, 0.2f}},  {0.0f, {1.0f, 0.0f, 0.0f, 0.2f}},
      {0.25f, {1.0f, 0.0f, 0.0f, 0.2f}},  {0.5f, {0.5f, 0.0f, 0.5f, 0.2f}},
      {0.875f, {0.0f, 0.5f, 0.5f, 0.2f}}, {1.0f, {0.0f, 1.0f, 0.0f, 0.2f}},
      {3.0f, {0.0f, 1.0f, 0.0f, 0.2f}},   {std::nanf(""), {1.0f, 0.0f, 0.0f, 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const Color got = gradient.Evaluate(c.time);
    EXPECT_FLOAT_EQ(got.r, c.expected.r);
    EXPECT_FLOAT_EQ(got.g, c.expected.g);
    EXPECT_FLOAT_EQ(got.b, c.expected.b);
    EXPECT_FLOAT_EQ(got.a, c.expected.a);
  }
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

// ---- Data ----

TEST_F(ParticleSystemTest, PrefabsCarryTheModulesByTheirDataNames) {
  // Enumerations are stored as numbers: the checks below expect simulationSpace 1 to be World and
  // shapeType 10 to be Circle. Renumbering either enumeration would change the meaning of existing
  // data.
  Ref<GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Sparks", "components": [
      {"type": "ParticleSystem", "fields": {
        "main": {"duration": 2, "loop": false, "startLifetime": 0.75, "startSpeed": 4,
                 "startSize": 0.5, "startColor": [1, 0.5, 0, 1], "gravityModifier": 0.25,
                 "simulationSpace": 1, "playOnAwake": false, "maxParticles": 64},
        "emission": {"rateOverTime": 8, "bursts": [{"time": 0.5, "count": 3}]},
        "shape": {"shapeType": 10, "radius": 0.2},
        "colorOverLifetime": {"enabled": true, "color": {
          "colorKeys": [{"color": [1, 1, 1, 1], "time": 0}],
          "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}},
        "randomSeed": 42, "useAutoRandomSeed": false}},
      {"type": "ParticleSystemRenderer", "fields": {"sortingOrder": 3, "renderMode": 0}}]}]})");
  Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
  ASSERT_TRUE(system);
  EXPECT_FALSE(system->IsPlaying());  // play on awake is off
  const ParticleSystem::MainModule& main = system->Main();
  EXPECT_EQ(main.duration, 2.0f);
  EXPECT_FALSE(main.loop);
  EXPECT_EQ(main.startLifetime, 0.75f);
  EXPECT_EQ(main.startSpeed, 4.0f);
  EXPECT_EQ(main.startSize, 0.5f);
  EXPECT_EQ(main.startColor, Color(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(main.gravityModifier, 0.25f);
  EXPECT_EQ(main.simulationSpace, ParticleSystemSimulationSpace::World);
  EXPECT_EQ(main.maxParticles, 64);
  EXPECT_TRUE(system->Emission().enabled);  // not given: its default
  EXPECT_EQ(system->Emission().rateOverTime, 8.0f);
  ASSERT_EQ(system->Emission().bursts.size(), 1u);
  EXPECT_EQ(system->Emission().bursts[0].time, 0.5f);
  EXPECT_EQ(system->Emission().bursts[0].count, 3);
  EXPECT_EQ(system->Shape().shapeType, ParticleSystemShapeType::Circle);
  EXPECT_EQ(system->Shape().radius, 0.2f);
  // The data gives no angle, so a module that is only partly listed keeps the defaults of its
  // other fields.
  EXPECT_EQ(system->Shape().angle, 25.0f);
  EXPECT_TRUE(system->ColorOverLifetime().enabled);
  EXPECT_EQ(system->ColorOverLifetime().color.alphaKeys.size(), 2u);
  EXPECT_EQ(system->RandomSeed(), 42u);
  EXPECT_FALSE(system->UseAutoRandomSeed());
  EXPECT_EQ(object->GetComponent<ParticleSystemRenderer>()->SortingOrder(), 3);

  // A copy carries the modules and its own state: it plays the same particles.
  Ref<GameObject> copy = Engine::Object::Instantiate(object);
  Ref<ParticleSystem> copied = copy->GetComponent<ParticleSystem>();
  // Comparing the dumps covers the serialised fields at once, including those not checked one by
  // one above.
  EXPECT_EQ(Engine::PrefabData::DumpComponent(copied), Engine::PrefabData::DumpComponent(system));
  // The copy shares the fixed seed of 42, so both draw the same numbers and the snapshots can be
  // compared exactly. With an automatic seed this could not be expected.
  system->Simulate(1.0f);
  copied->Simulate(1.0f);
  ASSERT_GT(system->ParticleCount(), 0);
  EXPECT_EQ(Take(copied), Take(system));
}

}  // namespace
