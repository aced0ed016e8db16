// The animator's state machine over frames: bool transitions and exit times, disabling with
// and without keeping the state, Rebind, and AnimationClip::SampleAnimation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/engine/anim/AnimatorTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::AnimTests {
namespace {

using Lines = std::vector<std::string>;

// The curve runs from (0, 0) to (length, length), so alpha equals the clip time in seconds:
// sampling at 0.25 s writes 0.25 whatever the length. The tests read the sampled position back
// from Puppet.alpha_ this way.
std::shared_ptr<AnimationClip> Ramp(const std::string& name, float length, bool loop = false) {
  auto clip = AnimationClip::Create(name);
  clip->SetLength(length);
  clip->SetLooping(loop);
  clip->SetCurve("", "Puppet", "alpha", AnimationCurve::Linear(0.0f, 0.0f, length, length));
  return clip;
}

// Make builds an object whose root carries a Puppet (shows the pose), a Listener (writes to the
// Journal) and the Animator under test. The tests then move time through world_ and read the
// outcome through StateOf, Normalized, puppet_ and the Journal.
class AnimatorStateMachineTest : public testing::Test {
 protected:
  // The Journal is reached through static calls, so lines left by an earlier test would otherwise
  // show up in this one's expectations.
  AnimatorStateMachineTest() { Journal::Clear(); }

  Ref<Animator> Make(const std::shared_ptr<AnimatorController>& controller,
                     const std::string& name = "Panel") {
    // The animator is given a Ref made from the raw pointer, so the shared_ptr is kept here to
    // hold the controller for the whole test, even when the caller passes a temporary.
    controllers_.push_back(controller);
    Ref<GameObject> object = world_.CreateObject(name);
    // Each call replaces puppet_ and listener_, so they refer to the object made last.
    puppet_ = object->AddComponent<Puppet>();
    listener_ = object->AddComponent<Listener>();
    Ref<Animator> animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    return animator;
  }

  // The state info can be asked whether it has a name but is not asked for the name itself, so the
  // known names are tried in turn. A state that is not in this list reads as "?", so a test with a
  // new state name has to add it here.
  static std::string StateOf(const Ref<Animator>& animator) {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Hidden", "SlideIn", "Shown", "SlideOut", "Idle", "Run"}) {
      if (info.IsName(name)) return name;
    }
    return "?";
  }
  static float Normalized(const Ref<Animator>& animator) {
    return animator->GetCurrentAnimatorStateInfo(0).NormalizedTime();
  }
  // Drops the ".Applied" lines, which report the animation message, and leaves what the events
  // wrote, in the order it was written.
  static Lines Heard() {
    Lines heard;
    for (const std::string& line : Journal::Lines()) {
      if (line.find(".Applied") == std::string::npos) heard.push_back(line);
    }
    return heard;
  }

  // Members are destroyed in reverse order of declaration: the two refs first, then the
  // controllers, and the world last.
  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<AnimatorController>> controllers_;
  Ref<Puppet> puppet_;
  Ref<Listener> listener_;
};

// A panel that slides in while "Shown" is set and out when it is cleared; "Reset" sends any
// state back to Hidden.
std::shared_ptr<AnimatorController> SlidingPanel() {
  auto controller = AnimatorController::Create("Panel");
  controller->AddParameter("Shown");
  controller->AddParameter("Reset");
  controller->AddState("Hidden", Ramp("hidden", 1.0f, /*loop=*/true));
  controller->AddState("SlideIn", Ramp("slide_in", 0.5f));
  controller->AddState("Shown", Ramp("shown", 1.0f, /*loop=*/true));
  controller->AddState("SlideOut", Ramp("slide_out", 0.5f));
  controller->AddTransition("Hidden", "SlideIn", {{"Shown", true}});
  // No condition, only an exit time: the state is left once its normalised time reaches 1.0, which
  // for this 0.5 s clip is after 0.5 s.
  controller->AddTransition("SlideIn", "Shown", {}, 1.0f);
  controller->AddTransition("Shown", "SlideOut", {{"Shown", false}});
  // Needs both the cleared bool and the finished clip, so setting "Shown" again during the slide
  // keeps this transition shut.
  controller->AddTransition("SlideOut", "Hidden", {{"Shown", false}}, 1.0f);
  controller->AddAnyStateTransition("Hidden", {{"Reset", true}});
  return controller;
}

// Walks the panel through a full cycle in steps of 0.25 s. A transition is checked after the state
// has advanced, so the step that takes it still writes the old state's pose and leaves the new
// state at 0.
TEST_F(AnimatorStateMachineTest, BoolParametersAndExitTimesDriveTheTransitions) {
  Ref<Animator> animator = Make(SlidingPanel());
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Hidden");
  EXPECT_FALSE(animator->GetBool("Shown"));

  animator->SetBool("Shown", true);
  EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Shown")));
  world_.Step(0.25);  // checked after the pose: the switch is at once, the new state at 0
  EXPECT_EQ(StateOf(animator), "SlideIn");
  EXPECT_FLOAT_EQ(Normalized(animator), 0.0f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);  // Hidden's pose until SlideIn plays
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "SlideIn");
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.25f);
  // SlideIn has now played 0.25 + 0.25 = 0.5 s of its 0.5 s, a normalised time of 1.0.
  world_.Step(0.25);  // the exit time (1.0) is reached
  EXPECT_EQ(StateOf(animator), "Shown");

  world_.StepFrames(4, 0.25);  // a looping state with no condition met stays
  EXPECT_EQ(StateOf(animator), "Shown");
  animator->SetBool(Animator::StringToHash("Shown"), false);
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "SlideOut");
  // SlideOut was entered at 0 by the previous step, so this one brings it to 0.25 / 0.5 = 0.5,
  // half of its exit time.
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "SlideOut");  // exit time not reached yet
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Hidden");

  animator->SetBool("Shown", true);
  // The first step switches Hidden to SlideIn at 0, the second plays SlideIn to 0.5.
  world_.StepFrames(2, 0.25);
  EXPECT_EQ(StateOf(animator), "SlideIn");
  animator->SetBool("Shown", false);
  animator->SetBool("Reset", true);  // from any state, first, and never into the state itself
  // This step also brings SlideIn to its exit time of 1.0, so SlideIn to Shown is open as well.
  // Landing in Hidden shows that the any-state transition is taken first.
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Hidden");
  // "Reset" is still true here. Entering Hidden again would put the time back to 0, so the 0.25
  // below proves that the state simply went on.
  world_.Step(0.25);
  EXPECT_EQ(StateOf(animator), "Hidden");
  EXPECT_FLOAT_EQ(Normalized(animator), 0.25f);
}

TEST_F(AnimatorStateMachineTest, AnUnknownParameterLogsAWarning) {
  Ref<Animator> animator = Make(SlidingPanel());
  animator->SetBool("Visible", true);
  EXPECT_FALSE(animator->GetBool("Visible"));
  // One warning from SetBool and one from GetBool; the failed read answers false.
  EXPECT_EQ(world_.LogCount(LogType::Warning), 2u);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "parameter 'Visible' does not exist"));
}

struct DisableCase {
  const char* name;
  bool keepState;
  bool deactivateObject;  // else disable the animator
};

// Runs each way of switching off against both settings of the keep flag. The default state is Idle
// and the test plays Run, so the state's name tells a resumed animator from one that started over.
TEST_F(AnimatorStateMachineTest, ADisabledAnimatorFreezesThenResumesOrStartsOver) {
  const DisableCase cases[] = {
      {"disabled, keeping its state", true, false},
      {"disabled, not keeping its state", false, false},
      {"object deactivated, keeping its state", true, true},
      {"object deactivated, not keeping its state", false, true},
  };
  for (const DisableCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = Ramp("walk", 1.0f);
    clip->AddEvent({0.6f, "Hit", {}});
    auto controller = AnimatorController::Create("Walker");
    controller->AddParameter("Shown");
    controller->AddState("Idle", clip);
    controller->AddState("Run", Ramp("run", 2.0f));
    Ref<Animator> animator = Make(controller);
    animator->SetKeepAnimatorStateOnDisable(c.keepState);
    animator->Play("Run");
    animator->SetBool("Shown", true);
    // Run reaches 0.5 s of its 2 s clip, which leaves alpha at 0.5.
    world_.Step(0.5);
    Journal::Clear();

    const auto set = [&](bool on) {
      if (c.deactivateObject) {
        animator->GetGameObject()->SetActive(on);
      } else {
        animator->SetEnabled(on);
      }
    };
    set(false);
    EXPECT_FALSE(animator->IsActiveAndEnabled());
    // 1.5 s pass while the animator is off. Had they counted, alpha would have moved on to 2.0.
    world_.StepFrames(3, 0.5);
    EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);  // the pose stays
    // The unfiltered Journal is checked, so the animation message must be absent too, not just the
    // events.
    EXPECT_TRUE(Journal::Lines().empty());
    set(true);
    world_.Step(0.25);
    if (c.keepState) {
      EXPECT_EQ(StateOf(animator), "Run");
      // Resumes from the frozen time: 0.5 + 0.25 = 0.75.
      EXPECT_FLOAT_EQ(puppet_->alpha_, 0.75f);
      EXPECT_TRUE(animator->GetBool("Shown"));
    } else {
      EXPECT_EQ(StateOf(animator), "Idle");  // the default state, from its start
      EXPECT_FLOAT_EQ(puppet_->alpha_, 0.25f);
      EXPECT_FALSE(animator->GetBool("Shown"));
    }
    // Removes this case's object so that it is not stepped along with the next one.
    Object::DestroyImmediate(animator->GetGameObject());
  }
}

// Play only queues the state; the zero-length Update applies it and writes the pose at 0.5 of a 1
// s clip. That works while the component is disabled, and a negative step is refused with an
// exception.
TEST_F(AnimatorStateMachineTest, UpdateByHandWorksOnADisabledAnimatorWithoutFiringEvents) {
  auto clip = Ramp("pose", 1.0f);
  clip->AddEvent({0.0f, "Hit", {}});
  auto controller = AnimatorController::Create("Pose");
  controller->AddState("Idle", clip);
  Ref<Animator> animator = Make(controller);
  animator->SetEnabled(false);
  animator->Play("Idle", 0, 0.5f);
  animator->Update(0.0f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);
  EXPECT_TRUE(Heard().empty());
  EXPECT_THROW(animator->Update(-1.0f), ArgumentOutOfRangeError);
}

TEST_F(AnimatorStateMachineTest, RebindFindsPartsAddedSinceAndStartsOverInTheDefaultState) {
  auto clip = AnimationClip::Create("body");
  clip->SetLength(1.0f);
  // The path names a child called "Body", which does not exist yet, so the first binding cannot
  // resolve this curve.
  clip->SetCurve("Body", "Puppet", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
  auto controller = AnimatorController::Create("Figure");
  controller->AddParameter("Shown");
  controller->AddState("Idle", clip);
  controller->AddState("Run", Ramp("run", 1.0f));
  Ref<Animator> animator = Make(controller, "Figure");
  world_.Step(0.25);
  world_.Step(0.25);
  EXPECT_EQ(world_.LogCount(LogType::Warning), 1u);  // once, not every frame
  EXPECT_TRUE(world_.Logged(LogType::Warning, "'Body' Puppet.alpha"));

  Ref<GameObject> body = world_.CreateObject("Body");  // the appearance arrives later
  body->GetTransform()->SetParent(animator->GetTransform());
  Ref<Puppet> part = body->AddComponent<Puppet>();
  // A marker that the curve, running from 0 to 1, cannot produce: as long as it stays, nothing has
  // written to this part.
  part->alpha_ = 9.0f;
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(part->alpha_, 9.0f);  // still bound to the tree as it was

  animator->SetKeepAnimatorStateOnDisable(true);
  animator->Play("Run");
  animator->SetBool("Shown", true);
  animator->SetEnabled(false);  // disabled animators are rebound too
  // Rebinding discards the queued Play and the bool although the keep flag is set; that flag
  // covers disabling, not a rebind.
  animator->Rebind();
  EXPECT_EQ(StateOf(animator), "Idle");
  EXPECT_FLOAT_EQ(Normalized(animator), 0.0f);
  EXPECT_FALSE(animator->GetBool("Shown"));
  animator->Update(0.0f);
  EXPECT_EQ(StateOf(animator), "Idle");  // the play made before the rebind is gone
  // The marker 9 is gone: the curve now finds the child and writes its value at time 0.
  EXPECT_FLOAT_EQ(part->alpha_, 0.0f);
  animator->SetEnabled(true);
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(part->alpha_, 0.25f);
  // Still the one warning from before, since the new binding resolved the path.
  EXPECT_EQ(world_.LogCount(LogType::Warning), 1u);
}

TEST_F(AnimatorStateMachineTest, AnEditedClipIsBoundAgainWithoutARebind) {
  auto clip = Ramp("idle", 1.0f);
  auto controller = AnimatorController::Create("Edit");
  controller->AddState("Idle", clip);
  Make(controller);
  world_.Step(0.25);
  // Added after the first step has already bound the clip. The next step samples at 0.5 s, where a
  // line from 0 to 2 over 1 s gives 1.0, while alpha carries on to 0.5 without a restart.
  clip->SetCurve("", "Puppet", "offset.x", AnimationCurve::Linear(0, 0, 1, 2));
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(puppet_->offset_.x, 1.0f);
  EXPECT_FLOAT_EQ(puppet_->alpha_, 0.5f);
}

TEST_F(AnimatorStateMachineTest, InstantiatedAnimatorsStartInTheDefaultState) {
  auto controller = SlidingPanel();
  Ref<Animator> original = Make(controller);
  original->SetSpeed(2.0f);
  original->SetKeepAnimatorStateOnDisable(true);
  world_.Step(0.25);
  original->SetBool("Shown", true);
  // At speed 2 the two steps play 1 s of Hidden, and the second also takes the transition, so the
  // original is in SlideIn when it is copied. The copy takes over the settings (controller, speed,
  // keep flag) but neither the state nor the bool.
  world_.Step(0.25);
  Ref<GameObject> copy = Object::Instantiate(original->GetGameObject());
  Ref<Animator> animator = copy->GetComponent<Animator>();
  EXPECT_EQ(animator->RuntimeAnimatorController(), original->RuntimeAnimatorController());
  EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
  EXPECT_TRUE(animator->KeepAnimatorStateOnDisable());
  EXPECT_EQ(StateOf(animator), "Hidden");
  EXPECT_FALSE(animator->GetBool("Shown"));
  EXPECT_EQ(animator->RuntimeAnimatorController()->AnimationClips().size(), 4u);
}

// ---- SampleAnimation ----

TEST_F(AnimatorStateMachineTest, SampleAnimationAppliesTheCurvesNowWithoutEvents) {
  auto gem = Token::Create("Gem");
  auto clip = AnimationClip::Create("pose");
  clip->SetLength(2.0f);
  clip->SetCurve("", "Puppet", "alpha", AnimationCurve::Linear(0, 0, 2, 1));
  clip->SetCurve("Arm", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 2, 4));
  clip->SetCurve("Missing", "Transform", "localPosition.y", AnimationCurve::Linear(0, 0, 2, 4));
  // The keys are given out of time order on purpose. Sampling at 1.0 must find the key at exactly
  // 1.0 and read true.
  clip->SetBoolCurve("", "Puppet", "shown", {{1.0f, true}, {0.0f, false}});
  clip->SetObjectCurve("", "Puppet", "token", {{0.5f, Ref<Object>(gem.get())}});
  clip->AddEvent({0.0f, "Hit", {}});
  clip->AddEvent({1.0f, "Hit", {}});
  Ref<GameObject> root = world_.CreateObject("Avatar");
  Ref<Puppet> puppet = root->AddComponent<Puppet>();
  root->AddComponent<Listener>();
  Ref<GameObject> arm = world_.CreateObject("Arm");
  arm->GetTransform()->SetParent(root->GetTransform());

  // Halfway through the 2 s clip: alpha is 1 / 2 = 0.5 and the arm's y is 4 / 2 = 2. The token's
  // key at 0.5 is the latest one reached, so it holds.
  clip->SampleAnimation(root, 1.0f);
  EXPECT_FLOAT_EQ(puppet->alpha_, 0.5f);
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().y, 2.0f);
  EXPECT_TRUE(puppet->shown_);
  EXPECT_EQ(puppet->token_.Get(), gem.get());
  // Three curves write to the Puppet, yet it is refreshed once per sample.
  EXPECT_EQ(puppet->refreshes, 1);
  EXPECT_EQ(Journal::Lines(), (Lines{"L.Applied"}));  // the message, and no event
  EXPECT_EQ(world_.LogCount(LogType::Warning), 1u);   // the missing object
  clip->SampleAnimation(root, 5.0f);                  // past the end: the last pose
  EXPECT_FLOAT_EQ(puppet->alpha_, 1.0f);
  EXPECT_THROW(clip->SampleAnimation(Ref<GameObject>(), 0.0f), ArgumentNullError);
}

// Six curves that cannot bind stand before one that can, so the last one also shows that a bad
// curve does not stop those after it.
TEST_F(AnimatorStateMachineTest, ACurveOfTheWrongKindOrAMissingFieldIsSkippedWithAWarning) {
  auto clip = AnimationClip::Create("wrong");
  clip->SetLength(1.0f);
  clip->SetCurve("", "Puppet", "count", AnimationCurve::Linear(0, 0, 1, 1));     // an int
  clip->SetCurve("", "Puppet", "offset.q", AnimationCurve::Linear(0, 0, 1, 1));  // no part q
  clip->SetCurve("", "Listener", "alpha", AnimationCurve::Linear(0, 0, 1, 1));   // not declared
  clip->SetCurve("", "Renderer", "alpha", AnimationCurve::Linear(0, 0, 1, 1));   // no such part
  clip->SetBoolCurve("", "GameObject", "static", {{0.0f, true}});
  clip->SetObjectCurve("", "Puppet", "alpha", {{0.0f, {}}});                  // not a reference
  clip->SetCurve("", "Puppet", "alpha", AnimationCurve::Linear(0, 0, 1, 1));  // this one binds
  Ref<GameObject> root = world_.CreateObject("Avatar");
  Ref<Puppet> puppet = root->AddComponent<Puppet>();
  // With the Listener present, its curve above fails for the missing field and not for a missing
  // component.
  root->AddComponent<Listener>();
  clip->SampleAnimation(root, 0.5f);
  EXPECT_FLOAT_EQ(puppet->alpha_, 0.5f);
  // One warning for each of the six bad curves, and none of them counts as a failure.
  EXPECT_EQ(world_.LogCount(LogType::Warning), 6u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Engine::AnimTests
