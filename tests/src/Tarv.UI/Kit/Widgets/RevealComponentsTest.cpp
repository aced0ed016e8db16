// The reveal and the three-state panel on a real animator: the reveal's continuation runs
// once per event its clip raises and never while it is empty; the panel plays each state from
// its start and raises Closed after the closing state; a missing animator is a null reference.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.UI/Kit/Widgets/RevealComponents.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Supplies one clip and one controller that cover the states of both components, so a test only
// adds an animator and the component it is about.
class RevealComponentsTest : public testing::Test {
 protected:
  RevealComponentsTest() {
    // The event names its receiver by text: half way through the clip, the animator calls the
    // member OnRevealEvent. Renaming that method means changing this string too.
    clip_ = Engine::AnimationClip::FromJson(
        R"({"length": 0.5, "events": [{"time": 0.25, "member": "OnRevealEvent"}]})");
    // The resolver ignores the guid it is given and returns the same clip for all states but Idle,
    // which has none and so raises no event before Play is called.
    controller_ = Engine::AnimatorController::FromJson(
        R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": null},
            {"name": "Reveal", "clip": {"guid": "c"}}, {"name": "Opening", "clip": {"guid": "c"}},
            {"name": "Result", "clip": {"guid": "c"}}, {"name": "Closing", "clip": {"guid": "c"}}]})",
        "Test", [this](std::string_view) { return Engine::Ref<Engine::Object>(clip_); });
  }
  Engine::Ref<Engine::Animator> AnimatorOn(const Engine::Ref<Engine::GameObject>& object) {
    Engine::Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::Ref<Engine::RuntimeAnimatorController>(controller_));
    return animator;
  }
  // Looks at layer 0. A state that was just requested shows up here after the world has stepped.
  static bool In(const Engine::Ref<Engine::Animator>& animator, std::string_view state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::AnimationClip> clip_;
  std::shared_ptr<Engine::AnimatorController> controller_;
};

TEST_F(RevealComponentsTest, TheContinuationRunsOncePerRevealEventAndNotWhenEmpty) {
  Engine::Ref<Engine::GameObject> gift = world_.CreateObject("Gift");
  Engine::Ref<Engine::Animator> animator = AnimatorOn(gift);
  Engine::Ref<RevealAnimator> reveal = gift->AddComponent<RevealAnimator>();
  reveal->Play();
  // Thirty frames carry the playback past the event at 0.25 s.
  world_.StepFrames(30);  // the event fires with nothing to run
  int revealed = 0;
  reveal->Revealed = [&revealed] { ++revealed; };
  reveal->Play();
  world_.StepFrames(30);
  // The animator is already in the reveal state, so this counts only if Play starts the state
  // again from its beginning.
  reveal->Play();
  world_.StepFrames(30);
  // Two of the three plays had a continuation. More than 2 would mean that one play raised its
  // event twice.
  EXPECT_EQ(revealed, 2);
  EXPECT_TRUE(In(animator, RevealAnimator::kRevealState));
  reveal->Revealed = nullptr;
  // Calls the receiver directly with the continuation emptied again: it must neither fail nor run
  // the old one.
  reveal->OnRevealEvent();
  EXPECT_EQ(revealed, 2);
}

TEST_F(RevealComponentsTest, ARevealWithoutItsStateRunsAtOnceAndWithoutAnAnimatorThrows) {
  Engine::Ref<Engine::GameObject> gift = world_.CreateObject("Gift");
  gift->AddComponent<Engine::Animator>();  // no controller
  Engine::Ref<RevealAnimator> reveal = gift->AddComponent<RevealAnimator>();
  int revealed = 0;
  reveal->Revealed = [&revealed] { ++revealed; };
  // Without a controller there is no state to play and no event would ever come. The continuation
  // therefore runs inside Play, before any step, so that whoever waits for the reveal is not left
  // hanging.
  reveal->Play();
  EXPECT_EQ(revealed, 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "revealed without an animation"));
  world_.ClearLog();

  Engine::Ref<RevealAnimator> bare = world_.CreateWith<RevealAnimator>("Bare");
  bare->Revealed = [&revealed] { ++revealed; };
  EXPECT_THROW(bare->Play(), Engine::NullReferenceError);
  // Still 1: the missing animator throws before the continuation is reached.
  EXPECT_EQ(revealed, 1);
}

TEST_F(RevealComponentsTest, ThePanelPlaysItsStatesAndRaisesClosedAfterClosing) {
  Engine::Ref<Engine::GameObject> host = world_.CreateObject("Panel");
  // Kept inactive until the animator field is set. The animator sits on another object, so the
  // panel must use its field and not search its own object.
  host->SetActive(false);
  Engine::Ref<AnimatorStatePanel> panel = host->AddComponent<AnimatorStatePanel>();
  Engine::Ref<Engine::Animator> animator = AnimatorOn(world_.CreateObject("Box"));
  *panel->FindField<Engine::Ref<Engine::Animator>>("animator") = animator;
  host->SetActive(true);

  panel->PlayClosing();  // no listener: only the state
  world_.Step();
  EXPECT_TRUE(In(animator, AnimatorStatePanel::kClosingState));
  int closed = 0;
  panel->Closed().AddListener(Engine::Delegate<>([&closed] { ++closed; }));
  panel->PlayOpening();
  world_.Step();
  EXPECT_TRUE(In(animator, AnimatorStatePanel::kOpeningState));
  panel->PlayResult();
  world_.Step();
  EXPECT_TRUE(In(animator, AnimatorStatePanel::kResultState));
  // Opening and result ran with the listener attached and raised nothing.
  EXPECT_EQ(closed, 0);
  panel->PlayClosing();
  // Checked without a step: Closed is raised within the PlayClosing call and does not wait for the
  // 0.5 s clip to play out. A listener that destroys the panel would therefore cut the closing
  // animation short.
  EXPECT_EQ(closed, 1);

  Engine::Ref<AnimatorStatePanel> bare = world_.CreateWith<AnimatorStatePanel>("Bare");
  int bareClosed = 0;
  bare->Closed().AddListener(Engine::Delegate<>([&bareClosed] { ++bareClosed; }));
  EXPECT_THROW(bare->PlayOpening(), Engine::NullReferenceError);
  // The animator is used before the event is raised, so a failed closing does not tell its
  // listeners that the panel has closed.
  EXPECT_THROW(bare->PlayClosing(), Engine::NullReferenceError);
  EXPECT_EQ(bareClosed, 0);
}

}  // namespace
}  // namespace Tarv::UI
