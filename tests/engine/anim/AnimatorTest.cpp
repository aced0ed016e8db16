/*
 * Runs an Animator inside a small test world and checks what it plays, when it plays it and what
 * it writes. Make puts a Puppet, a Listener and an Animator on one object; a test then queues
 * states with Play and lets time pass with world_.Step, or calls Update(0) to evaluate at once.
 * Results are read from three places: the state info for name and normalised time, the Puppet's
 * fields for the pose, and the Journal for events and the animation message. The Journal is shared
 * static state, so the fixture clears it before each test, and tests clear it again between
 * phases. Expected values are mostly clip times in seconds, because the Ramp clips write their own
 * time into alpha.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/engine/anim/AnimatorTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::AnimTests {
namespace {

using Lines = std::vector<std::string>;

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() { Journal::Clear(); }

  // A clip of `length` seconds that drives the root's Puppet.alpha along the clip time (the
  // alpha shows where the clip was sampled).
  static std::shared_ptr<AnimationClip> Ramp(const std::string& name, float length,
                                             bool loop = false) {
    auto clip = AnimationClip::Create(name);
    clip->SetLength(length);
    clip->SetLooping(loop);
    // Value equals time at both ends of the line, so alpha is in seconds and not normalised: a 2 s
    // clip at normalised time 0.25 gives 0.5.
    clip->SetCurve("", "Puppet", "alpha", AnimationCurve::Linear(0.0f, 0.0f, length, length));
    return clip;
  }

  // An object with a Puppet, a Listener ("L") and an Animator playing the controller.
  Ref<Animator> Make(const std::shared_ptr<AnimatorController>& controller) {
    // Keeps the controller alive for the test, as the animator is handed a Ref built from the raw
    // pointer.
    controllers_.push_back(controller);
    Ref<GameObject> object = world_.CreateObject("Hero");
    puppet_ = object->AddComponent<Puppet>();
    listener_ = object->AddComponent<Listener>();
    Ref<Animator> animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    return animator;
  }

  // What the listeners heard, without the animation message.
  static Lines Heard() {
    Lines heard;
    for (const std::string& line : Journal::Lines()) {
      if (line.find(".Applied") == std::string::npos) heard.push_back(line);
    }
    return heard;
  }

  // Tries the known names one by one and answers "?" when none fits, which is also what an empty
  // state gives. New state names used with this helper belong in the list.
  static std::string StateOf(const Ref<Animator>& animator) {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Idle", "Run", "Hidden", "SlideIn", "Shown", "SlideOut", "Reveal"}) {
      if (info.IsName(name)) return name;
    }
    return "?";
  }

  // Destroyed last, after the refs and the controllers declared below it.
  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<AnimatorController>> controllers_;
  Ref<Puppet> puppet_;
  Ref<Listener> listener_;
};

// Idle is added first and is the state an animator starts in. Tests that do not play Run pass a
// null clip for it.
std::shared_ptr<AnimatorController> IdleRun(std::shared_ptr<AnimationClip> idle,
                                            std::shared_ptr<AnimationClip> run) {
  auto controller = AnimatorController::Create("Hero");
  controller->AddState("Idle", std::move(idle));
  controller->AddState("Run", std::move(run));
  return controller;
}

// ---- Play ----

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextEvaluationOrAtOnceThroughUpdateZero) {
  // Run is twice as long as Idle, so the same 0.25 s step reads as 0.25 in Idle and as 0.25 / 2 =
  // 0.125 in Run.
  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 1.0f), Ramp("run", 2.0f)));
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Idle");
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.25f);

  animator->Play("Run");
  EXPECT_EQ(StateOf(animator), "Idle");  // until the next evaluation, the previous state
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  world_.Step(0.25);  // applied in this frame's Animators phase, then played by the frame
  EXPECT_EQ(StateOf(animator), "Run");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.125f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.25f);

  animator->Play(Animator::StringToHash("Idle"), 0, 0.5f);
  animator->Update(0.0f);  // at once: the state and its pose
  EXPECT_EQ(StateOf(animator), "Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The driver's callbacks bracket the Animators phase: onUpdate runs before it and onLateUpdate
// after it. A Play from the first is visible in the same frame's LateUpdate, one from the second
// waits a whole frame.
TEST_F(AnimatorTest, APlayMadeBeforeTheAnimatorsPhaseCountsThisFrameOneMadeAfterItTheNext) {
  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 1.0f), Ramp("run", 1.0f)));
  Ref<Driver> driver = animator->GetGameObject()->AddComponent<Driver>();
  world_.Step(0.25);
  std::string seenInLateUpdate;
  driver->onUpdate = [&] { animator->Play("Run"); };
  driver->onLateUpdate = [&] { seenInLateUpdate = StateOf(animator); };
  world_.Step(0.25);
  EXPECT_EQ(seenInLateUpdate, "Run");

  driver->onUpdate = nullptr;
  driver->onLateUpdate = [&] {
    animator->Play("Idle");
    driver->onLateUpdate = nullptr;
  };
  // The phase has already run when this frame's LateUpdate asks for Idle, so Run is still current
  // after the step.
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Run");
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Idle");
}

// The three steps cover 0 to 0.25 (Hit), 0.25 to 0.75 (Say) and, after the replay, 0 to 0.25 again
// (Hit). Without a restart the last step would have gone from 0.75 to 1.0 and fired nothing.
TEST_F(AnimatorTest, AReplayWithoutATimeRestartsTheCurrentStateAndItsStartEvents) {
  auto reveal = Ramp("reveal", 1.0f);
  reveal->AddEvent({0.0f, "Hit", {}});
  reveal->AddEvent({0.5f, "Say", std::string("middle")});
  auto controller = AnimatorController::Create("Gift");
  controller->AddState("Reveal", reveal);
  Ref<Animator> animator = Make(controller);

  world_.Step(0.25);  // the default state starts at 0: its event at 0 fires
  world_.Step(0.5);
  animator->Play("Reveal");
  world_.Step(0.25);
  EXPECT_EQ(Heard(), (Lines{"L.Hit", "L.Say middle", "L.Hit"}));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.25f);
}

TEST_F(AnimatorTest, AnUnknownStateLogsAWarningAndPlaysNothing) {
  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 1.0f), Ramp("run", 1.0f)));
  world_.Step(0.25);
  animator->Play("Fly");
  animator->Play(Animator::StringToHash("Swim"));
  // Run exists, but the layer does not; the three calls cover an unknown name, an unknown hash and
  // an unknown layer, each with its own warning.
  animator->Play("Run", 3);
  animator->Update(0.0f);
  EXPECT_EQ(StateOf(animator), "Idle");
  // The refused plays leave the current state and its time as they were.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "'Fly' could not be found"));
  EXPECT_TRUE(
      world_.Logged(LogType::Warning, "hash " + std::to_string(Animator::StringToHash("Swim"))));
  EXPECT_TRUE(world_.Logged(LogType::Warning, "layer 3 does not exist"));
  EXPECT_EQ(world_.LogCount(LogType::Warning), 3u);
}

TEST_F(AnimatorTest, HashesAreTheCrc32OfTheNameAsASignedNumber) {
  EXPECT_EQ(Animator::StringToHash(""), 0);
  // The unsigned value 3421780262 does not fit a signed 32-bit number, so it reads as 3421780262 -
  // 4294967296 = -873187034. These numbers are fixed on purpose: hashes stored elsewhere would
  // stop matching if the function changed.
  EXPECT_EQ(Animator::StringToHash("123456789"), -873187034);  // 0xCBF43926
  EXPECT_EQ(Animator::StringToHash("Idle"), 2081823275);
  EXPECT_EQ(Animator::StringToHash("Base Layer.Run"), -827840423);

  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 1.0f), Ramp("run", 1.0f)));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Run")));
  // A state answers to the hash of its short name and to that of its path with the layer name in
  // front.
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Run")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Fly")));
  // The controller has a single layer, so the same hash is not found in layer 1.
  EXPECT_FALSE(animator->HasState(1, Animator::StringToHash("Run")));
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.ShortNameHash(), 2081823275);
  EXPECT_EQ(info.FullPathHash(), Animator::StringToHash("Base Layer.Idle"));
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  EXPECT_FALSE(info.IsName("Run"));
}

// Covers the three stages of a controller: absent, assigned and destroyed. A short name hash of 0
// marks the empty state in the first and the last.
TEST_F(AnimatorTest, WithoutAControllerNothingPlaysAndTheStateIsEmpty) {
  Ref<Animator> animator = world_.CreateWith<Animator>();
  animator->Play("Idle");
  animator->Update(0.0f);
  world_.Step(0.25);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).ShortNameHash(), 0);
  EXPECT_FALSE(animator->RuntimeAnimatorController());
  EXPECT_TRUE(world_.Logged(LogType::Warning, "has no controller"));

  auto controller = IdleRun(Ramp("idle", 1.0f), nullptr);
  animator->SetRuntimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
  EXPECT_EQ(animator->RuntimeAnimatorController()->Name(), "Hero");
  // The default state can be read as soon as the controller is set, before a step or an Update.
  EXPECT_EQ(StateOf(animator), "Idle");
  // The local shared_ptr still holds the C++ object here; the animator has to notice the destroyed
  // state and not the end of the memory.
  Object::DestroyImmediate(Ref<Object>(controller.get()));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).ShortNameHash(), 0);
  world_.Step(0.25);  // a destroyed controller plays nothing
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// ---- Time ----

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneAndANonLoopingStateHoldsItsLastPose) {
  auto controller = IdleRun(Ramp("idle", 2.0f, /*loop=*/true), Ramp("run", 2.0f));
  Ref<Animator> animator = Make(controller);
  // The start is given in normalised time, so 4.0 means four lengths of the 2 s clip, or 8 s. The
  // reported time keeps that value while the pose stops at the clip's end, 2.0.
  animator->Play("Run", 0, 4.0f);
  animator->Update(0.0f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 4.0f);
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).Loop());
  EXPECT_FLOAT_EQ(puppet_->alpha_, 2.0f);  // the end pose
  // 0.5 s of a 2 s state adds 0.25, so the time goes on growing although the pose no longer
  // changes.
  world_.Step(0.5);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 4.25f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 2.0f);

  // For the pose only the fraction counts: 0.25 of 2 s is 0.5 s.
  animator->Play("Idle", 0, 4.25f);  // a looping state wraps its pose
  animator->Update(0.0f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).Loop());
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 4.25f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);
}

// The expected length is 2 / (stateSpeed * animatorSpeed), infinite when the product is 0, and the
// expected time is 0.5 divided by that length. At state speed 3 this gives 2 / 3 and 0.5 / (2 / 3)
// = 0.75.
struct SpeedCase {
  const char* name;
  float stateSpeed;
  float animatorSpeed;
  float length;          // of the 2 s clip's state
  float normalizedTime;  // after 0.5 s
};

TEST_F(AnimatorTest, StateLengthIsTheClipLengthOverBothSpeeds) {
  const float infinity = std::numeric_limits<float>::infinity();
  const SpeedCase cases[] = {
      {"plain", 1.0f, 1.0f, 2.0f, 0.25f},
      {"state twice as fast, animator half", 2.0f, 0.5f, 2.0f, 0.25f},
      {"state three times as fast", 3.0f, 1.0f, 2.0f / 3.0f, 0.75f},
      {"animator speed 0 holds the state", 1.0f, 0.0f, infinity, 0.0f},
      {"state speed 0", 0.0f, 1.0f, infinity, 0.0f},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto controller = AnimatorController::Create("Speeds");
    controller->AddState("Run", Ramp("run", 2.0f), c.stateSpeed);
    Ref<Animator> animator = Make(controller);
    animator->SetSpeed(c.animatorSpeed);
    world_.Step(0.5);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.Length(), c.length);
    EXPECT_FLOAT_EQ(info.NormalizedTime(), c.normalizedTime);
    // Turns normalised time back into seconds of the 2 s clip, which is what the ramp writes.
    EXPECT_FLOAT_EQ(puppet_->alpha_, c.normalizedTime * 2.0f);
    // Each case leaves the world without its animator before the next one is built.
    Object::DestroyImmediate(animator->GetGameObject());
  }
  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 1.0f), nullptr));
  // NaN is rejected with an exception when it is set, before it can reach the state's time.
  EXPECT_THROW(animator->SetSpeed(std::nanf("")), ArgumentOutOfRangeError);
}

TEST_F(AnimatorTest, AnimatorsMoveOnScaledTime) {
  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 10.0f), nullptr));
  Time::SetTimeScale(0.0f);
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.0f);
  // The clip stood still at scale 0, so the step from 0 now covers 0.25 * 2 = 0.5 s.
  Time::SetTimeScale(2.0f);
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);
}

// ---- Events ----

TEST_F(AnimatorTest, EventsFireInTimeOrderAndAgainOnEveryLoop) {
  // The events are added in falling time order to show that they fire by time and not by the order
  // of adding.
  auto loop = Ramp("loop", 1.0f, /*loop=*/true);
  loop->AddEvent({0.75f, "Count", 2});
  loop->AddEvent({0.25f, "Count", 1});
  loop->AddEvent({0.0f, "Hit", {}});
  auto controller = AnimatorController::Create("Looper");
  controller->AddState("Idle", loop);
  Make(controller);

  world_.Step(0.5);
  EXPECT_EQ(Heard(), (Lines{"L.Hit", "L.Count 1"}));
  Journal::Clear();
  world_.Step(1.0);  // 0.5 -> 1.5: the rest of this loop, then the next one's start
  EXPECT_EQ(Heard(), (Lines{"L.Count 2", "L.Hit", "L.Count 1"}));
  Journal::Clear();
  world_.Step(0.25);  // 1.5 -> 1.75: an event exactly at the new time fires now, once
  // This step runs from 1.75 to 1.875. The time it starts from is not counted again, so the event
  // at 0.75 of the loop is heard once.
  world_.Step(0.125);
  EXPECT_EQ(Heard(), (Lines{"L.Count 2"}));
}

TEST_F(AnimatorTest, APlayThatJumpsOverAnEventDoesNotFireIt) {
  auto clip = Ramp("attack", 1.0f);
  clip->AddEvent({0.25f, "Hit", {}});
  clip->AddEvent({0.5f, "Say", std::string("at the jump")});
  clip->AddEvent({0.75f, "Count", 3});
  Ref<Animator> animator = Make(IdleRun(Ramp("idle", 1.0f), clip));
  world_.Step(0.25);
  animator->Play("Run", 0, 0.5f);
  // The event at 0.25 lies before the entry point and stays silent. The one at 0.5 sits exactly on
  // it and fires, and the following step reaches 0.75.
  animator->Update(0.0f);  // the state starts at 0.5: its start counts, the skipped part not
  world_.Step(0.25);
  EXPECT_EQ(Heard(), (Lines{"L.Say at the jump", "L.Count 3"}));
}

// Seven events share time 0 and fire in the order they were added; for each one the Listeners are
// called in the order they were attached, hence A before B throughout.
TEST_F(AnimatorTest, EventsCallEveryDeclaringBehaviourOfTheObjectWithTheirArgument) {
  auto token = Token::Create("Gem");
  auto clip = Ramp("cast", 1.0f);
  clip->AddEvent({0.0f, "Hit", {}});
  clip->AddEvent({0.0f, "Count", 7});
  clip->AddEvent({0.0f, "Level", 0.5f});
  clip->AddEvent({0.0f, "Say", std::string("go")});
  clip->AddEvent({0.0f, "Take", Ref<Object>(token.get())});
  clip->AddEvent({0.0f, "Say", 3});  // does not fit: logged, the rest goes on
  // An event with an empty argument still calls Take, which then hears no object: "none" and not a
  // skipped call.
  clip->AddEvent({0.0f, "Take", {}});
  Ref<Animator> animator = Make(IdleRun(clip, nullptr));
  listener_->label = "A";
  Ref<Listener> second = animator->GetGameObject()->AddComponent<Listener>();
  second->label = "B";
  Ref<GameObject> child = world_.CreateObject("Child");
  child->GetTransform()->SetParent(animator->GetTransform());
  child->AddComponent<Listener>()->label = "Child";  // not the animator's object

  // On an enabled animator a zero-length Update enters the default state and fires the events at
  // its start.
  animator->Update(0.0f);
  EXPECT_EQ(Heard(), (Lines{"A.Hit", "B.Hit", "A.Count 7", "B.Count 7", "A.Level 0.500000",
                            "B.Level 0.500000", "A.Say go", "B.Say go", "A.Take Gem", "B.Take Gem",
                            "A.Take none", "B.Take none"}));
  // The number does not fit Say, and that is logged once for each of the two Listeners on the
  // object.
  EXPECT_EQ(world_.LogCount(LogType::Exception), 2u);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverWarnsOncePerName) {
  auto loop = Ramp("loop", 1.0f, /*loop=*/true);
  loop->AddEvent({0.5f, "Nobody", {}});
  loop->AddEvent({0.6f, "Hit", {}});
  Make(IdleRun(loop, nullptr));
  // Three full loops pass the event at 0.5 three times, but the missing receiver is reported the
  // first time only. The receiver of the later event is called in each loop regardless.
  world_.StepFrames(3, 1.0);
  EXPECT_EQ(world_.LogCount(LogType::Warning), 1u);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "'Nobody'"));
  EXPECT_EQ(Heard(), (Lines{"L.Hit", "L.Hit", "L.Hit"}));
}

TEST_F(AnimatorTest, ThePoseIsWrittenBeforeTheEventsAndTheMessageComesAfterThem) {
  auto clip = Ramp("hit", 1.0f);
  clip->AddEvent({0.5f, "Hit", {}});
  Make(IdleRun(clip, nullptr));
  // Both start at -1, which the step cannot produce, so a callback that never ran would fail the
  // checks.
  float alphaInEvent = -1.0f;
  int refreshesInEvent = -1;
  listener_->onHit = [&] {
    alphaInEvent = puppet_->alpha_;
    refreshesInEvent = puppet_->refreshes;
  };
  // Restarts the count so that it covers just the step below.
  puppet_->refreshes = 0;
  world_.Step(0.5);
  EXPECT_FLOAT_EQ(alphaInEvent, 0.5f);
  EXPECT_EQ(refreshesInEvent, 1);  // the written component refreshed from its fields first
  EXPECT_FLOAT_EQ(puppet_->alphaAtRefresh, 0.5f);
  // The unfiltered Journal shows the last part of the order: pose, refresh, events, then the
  // message.
  EXPECT_EQ(Journal::Lines(), (Lines{"L.Hit", "L.Applied"}));
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimatorsObjectOrPlayAnotherState) {
  auto clip = Ramp("hit", 1.0f);
  clip->AddEvent({0.25f, "Hit", {}});
  clip->AddEvent({0.5f, "Say", std::string("later")});
  Ref<Animator> animator = Make(IdleRun(clip, Ramp("run", 1.0f)));
  listener_->onHit = [&] { animator->Play("Run"); };
  // The step passes both events, at 0.25 and 0.5. The Play made in the first does not cut the
  // evaluation short, so the second is still heard.
  world_.Step(0.5);
  EXPECT_EQ(Heard(), (Lines{"L.Hit", "L.Say later"}));  // the play waits for the next evaluation
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Run");

  Journal::Clear();
  animator->Play("Idle");
  listener_->onHit = [&] { Object::DestroyImmediate(animator->GetGameObject()); };
  // The same two events are due, but destroying the object in the first drops the second.
  world_.Step(0.5);
  EXPECT_FALSE(animator);
  EXPECT_EQ(Heard(), (Lines{"L.Hit"}));
  // One more step without the object shows that the animator left nothing behind that fails when
  // the world goes on.
  world_.Step(0.5);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// ---- Curves of every kind ----

TEST_F(AnimatorTest, ClipsDriveFloatsVectorPartsColoursBoolsActivityEnablingAndObjects) {
  auto gem = Token::Create("Gem");
  auto coin = Token::Create("Coin");
  auto clip = AnimationClip::Create("everything");
  clip->SetLength(1.0f);
  clip->SetCurve("Body", "Puppet", "offset.y", AnimationCurve::Linear(0, 0, 1, 10));
  clip->SetCurve("Body", "Puppet", "tint.a", AnimationCurve::Linear(0, 1, 1, 0));
  clip->SetCurve("Body", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 4));
  // Bool and object keys are not blended: a key holds its value until the next one is reached.
  clip->SetBoolCurve("Body", "Puppet", "shown", {{0.0f, false}, {0.5f, true}});
  clip->SetBoolCurve("Glow", "GameObject", "active", {{0.0f, true}, {0.5f, false}});
  clip->SetBoolCurve("Glow", "Listener", "enabled", {{0.0f, false}});
  // The later key comes first, so the clip has to put the keys in time order to show the gem
  // before the coin.
  clip->SetObjectCurve("Body", "Puppet", "token",
                       {{0.5f, Ref<Object>(coin.get())}, {0.0f, Ref<Object>(gem.get())}});
  Ref<Animator> animator = Make(IdleRun(clip, nullptr));
  Ref<GameObject> body = world_.CreateObject("Body");
  body->GetTransform()->SetParent(animator->GetTransform());
  Ref<Puppet> part = body->AddComponent<Puppet>();
  Ref<GameObject> glow = world_.CreateObject("Glow");
  glow->GetTransform()->SetParent(animator->GetTransform());
  Ref<Listener> glowListener = glow->AddComponent<Listener>();
  // Starts inactive so that the curve's true at time 0 makes a visible change.
  glow->SetActive(false);

  // At a quarter of the clip: offset.y is 10 * 0.25 = 2.5, tint.a is 1 - 0.25 = 0.75 and x is 4 *
  // 0.25 = 1. The keys at 0.5 are still ahead.
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(part->offset_.y, 2.5f);
  EXPECT_FLOAT_EQ(part->tint_.a, 0.75f);
  EXPECT_FLOAT_EQ(body->GetTransform()->LocalPosition().x, 1.0f);
  EXPECT_FALSE(part->shown_);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_FALSE(glowListener->Enabled());
  EXPECT_EQ(part->token_.Get(), gem.get());

  // Now at 0.75 s, past the keys at 0.5, so the bool, the activity and the token have all changed
  // over.
  world_.Step(0.5);
  EXPECT_FLOAT_EQ(part->offset_.y, 7.5f);
  EXPECT_TRUE(part->shown_);
  EXPECT_FALSE(glow->ActiveSelf());
  EXPECT_EQ(part->token_.Get(), coin.get());
  EXPECT_EQ(world_.FailureCount(), 0u);
  EXPECT_EQ(world_.LogCount(LogType::Warning), 0u);
}

// The message goes to the objects whose components the clip writes, not to the animator's own
// object as such. The root's Listener therefore stays silent although the Animator sits beside it.
TEST_F(AnimatorTest, TheMessageReachesTheBehavioursOfEveryWrittenObject) {
  auto clip = AnimationClip::Create("parts");
  clip->SetLength(1.0f);
  clip->SetCurve("Body", "Puppet", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
  Ref<Animator> animator = Make(IdleRun(clip, nullptr));
  listener_->label = "Root";  // its object is not written by this clip
  Ref<GameObject> body = world_.CreateObject("Body");
  body->GetTransform()->SetParent(animator->GetTransform());
  body->AddComponent<Puppet>();
  body->AddComponent<Listener>()->label = "Body";

  world_.Step(0.25);
  EXPECT_EQ(Journal::Lines(), (Lines{"Body.Applied"}));
  body->AddComponent<Listener>()->label = "Late";  // added after binding: found all the same
  Journal::Clear();
  // The clip is not bound again here; the receivers are looked up when the message is sent, so the
  // new Listener hears it at the next evaluation.
  world_.Step(0.25);
  EXPECT_EQ(Journal::Lines(), (Lines{"Body.Applied", "Late.Applied"}));
}

}  // namespace
}  // namespace Engine::AnimTests
