/*
 * Checks how a unit animator plays states by method or by name, passes animation events on to
 * callbacks and dresses its figure from a profile. The fixture builds a controller with seven
 * one-second clips, and the callbacks write letters into one list, so the order of events can be
 * compared. A play takes effect at the next animator update, which tests make with a step or with
 * an update of zero length. The dressing tests replace the content loaders and finish each load by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/FigureLook.h"
#include "Tarv.DataGame/Figures/UnitAnimator.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;

// A figure whose controller has the seven default states; the defeat and evade clips raise
// events B and C at their ends, the attack clip event A halfway, the idle clip none.
class UnitAnimatorTest : public testing::Test {
 protected:
  UnitAnimatorTest() : kit_(world_) {
    controller_ = Engine::AnimatorController::Create("Unit");
    for (const char* name : {"Idle", "Attack", "Defeat", "Evade", "Hurt", "UseItem", "Escape"}) {
      auto clip = Engine::AnimationClip::Create(name);
      clip->SetLength(1.0f);
      // Only the idle clip loops.
      clip->SetLooping(std::string(name) == "Idle");
      // The string is the name of the UnitAnimator method the event calls when playback passes its
      // time, in seconds.
      if (std::string(name) == "Attack") clip->AddEvent({0.5f, "RaiseEventA", {}});
      if (std::string(name) == "Defeat") clip->AddEvent({1.0f, "RaiseEventB", {}});
      if (std::string(name) == "Evade") clip->AddEvent({1.0f, "RaiseEventC", {}});
      clips_.push_back(clip);
      controller_->AddState(name, clip);
    }
    Ref<Engine::GameObject> object = world_.CreateObject("Unit");
    // The animator goes on the object before the unit animator, which picks it up by itself; no
    // test hands it over.
    animator_ = object->AddComponent<Engine::Animator>();
    animator_->SetRuntimeAnimatorController(
        Ref<Engine::RuntimeAnimatorController>(controller_.get()));
    figure_ = object->AddComponent<UnitAnimator>();
    figure_->SetEventA([this] { heard_.push_back("A"); });
    figure_->SetEventB([this] { heard_.push_back("B"); });
    figure_->SetEventC([this] { heard_.push_back("C"); });
  }

  // Asks about each known name in turn, because the state info can only be compared with a name
  // here. A "?" means the layer is in none of the seven states.
  std::string State() const {
    const Engine::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Idle", "Attack", "Defeat", "Evade", "Hurt", "UseItem", "Escape"}) {
      if (info.IsName(name)) return name;
    }
    return "?";
  }

  Orlith::Testing::TestWorld world_;
  FigureTests::FigureKit kit_;
  std::shared_ptr<Engine::AnimatorController> controller_;
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
  Ref<Engine::Animator> animator_;
  Ref<UnitAnimator> figure_;
  std::vector<std::string> heard_;
};

TEST_F(UnitAnimatorTest, InitTakesTheAnimatorAndKeepsItsStateWhileDisabled) {
  EXPECT_EQ(figure_->Animator(), animator_);
  EXPECT_TRUE(animator_->KeepAnimatorStateOnDisable());
  // PlayStateD enters "Hurt", a state other than idle, so a reset while the object is off would
  // show.
  figure_->PlayStateD();
  world_.Step(0.25);
  figure_->GetGameObject()->SetActive(false);
  figure_->GetGameObject()->SetActive(true);
  EXPECT_EQ(State(), "Hurt");
}

TEST_F(UnitAnimatorTest, EachPlayStartsItsOwnStateFromItsStart) {
  using Play = void (UnitAnimator::*)();
  struct Case {
    Play play;
    std::string state;
  };
  // Every play method is tied to its default state; G and its alias both lead to "Idle".
  const Case cases[] = {
      {&UnitAnimator::PlayStateA, "Attack"},  {&UnitAnimator::PlayStateB, "Defeat"},
      {&UnitAnimator::PlayStateC, "Evade"},   {&UnitAnimator::PlayStateD, "Hurt"},
      {&UnitAnimator::PlayStateE, "UseItem"}, {&UnitAnimator::PlayStateF, "Escape"},
      {&UnitAnimator::PlayStateG, "Idle"},    {&UnitAnimator::PlayStateGAlias, "Idle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Each case begins 0.4 seconds into "Hurt", so a time of 0 afterwards proves a fresh start.
    // For PlayStateD it is the same state, which must restart too.
    animator_->Play("Hurt");
    world_.Step(0.4);
    (figure_.Get()->*c.play)();
    // An update of zero length carries out the play without advancing it, so the normalized time
    // can be exactly 0.
    animator_->Update(0.0f);
    EXPECT_EQ(State(), c.state);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
  }
}

TEST_F(UnitAnimatorTest, PlayingTheCurrentStateAgainRestartsIt) {
  figure_->Play("Escape");
  world_.Step(0.5);
  // The clip is one second long, so half a second is a normalized time of 0.5.
  ASSERT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.5f);
  figure_->PlayStateF();
  animator_->Update(0.0f);
  EXPECT_EQ(State(), "Escape");
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
}

TEST_F(UnitAnimatorTest, AnimationEventsReachTheCallbacksAndAnIdleFigureRaisesNone) {
  figure_->PlayStateG();
  world_.StepFrames(240);  // four seconds of idle loops
  EXPECT_TRUE(heard_.empty());

  figure_->PlayStateA();
  // At 60 frames a second this is one second, past the attack event at 0.5.
  world_.StepFrames(60);
  figure_->PlayStateB();
  // The defeat and evade events sit at the very end of their clips, at 1.0, so ten extra frames
  // carry playback past them.
  world_.StepFrames(70);
  figure_->PlayStateC();
  world_.StepFrames(70);
  // The exact list shows that each event was raised once and in order.
  EXPECT_EQ(heard_, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(UnitAnimatorTest, EventsWithoutCallbacksDoNothingAndANewCallbackReplacesTheOld) {
  // An empty callback is allowed and makes the event do nothing.
  figure_->SetEventA({});
  figure_->RaiseEventA();
  EXPECT_TRUE(heard_.empty());
  // The new callback takes the old one's place: with both kept, the list would also hold "B".
  figure_->SetEventB([this] { heard_.push_back("B2"); });
  figure_->RaiseEventB();
  EXPECT_EQ(heard_, (std::vector<std::string>{"B2"}));
}

TEST_F(UnitAnimatorTest, PlayingWithoutAnAnimatorIsANullReference) {
  // This object has no animator, so playing fails while stopping is accepted.
  Ref<UnitAnimator> bare = world_.CreateWith<UnitAnimator>("Bare");
  EXPECT_THROW(bare->PlayStateA(), Engine::NullReferenceError);
  EXPECT_THROW(bare->Play("Idle"), Engine::NullReferenceError);
  bare->StopPlayback();  // nothing to stop: no failure
}

TEST_F(UnitAnimatorTest, StateNamesAreTheDefaultsUntilAPrefabOverridesThem) {
  EXPECT_EQ(figure_->StateName('G'), "Idle");
  // The letter is the one in the method's name, so the override of 'G' changes what PlayStateG
  // plays.
  figure_->SetStateName('G', "Hurt");
  figure_->PlayStateG();
  animator_->Update(0.0f);
  EXPECT_EQ(State(), "Hurt");
}

TEST_F(UnitAnimatorTest, ApplyProfileDressesTheAppearanceFromTheProfile) {
  // Must exist before the profile is applied, because it swaps in the loaders that the dressing
  // calls. Its destructor puts the defaults back.
  FigureTests::HandContent content;
  figure_->SetAppearance(kit_.Figure());
  auto profile = std::make_shared<Managers::UnitProfile>();
  profile->Variant = "VariantB";
  profile->Colours = "#102030";
  Engine::Task<void> apply = figure_->ApplyProfileAsync(profile);
  // The variant and the colours are set at once, while all four loads are still waiting.
  EXPECT_EQ(figure_->Appearance()->Variant(), "VariantB");
  EXPECT_EQ(figure_->Appearance()->BodyColours(), "#102030");
  // No item ids: nothing to prepare; the loads come next.
  for (const char* what : {"body", "visual", "twoSided", "posed"}) {
    // An empty result is a valid answer meaning no part, so the dressing completes once all four
    // are in.
    content.Find(what).load->SetResult({});
  }
  apply.Result();
  EXPECT_EQ(figure_->BodyRoot(), figure_->Appearance()->BodyRoot());
}

TEST_F(UnitAnimatorTest, AFailingDressingFailsTheTask) {
  FigureTests::HandContent content;
  figure_->SetAppearance(kit_.Figure());
  Engine::Task<void> apply = figure_->ApplyProfileAsync(std::make_shared<Managers::UnitProfile>());
  // Only the body load fails and the other three finish normally, so the error from Result is the
  // body's.
  content.Find("body").load->SetException(
      std::make_exception_ptr(Engine::InvalidOperationError("body missing")));
  for (const char* what : {"visual", "twoSided", "posed"}) content.Find(what).load->SetResult({});
  EXPECT_THROW(apply.Result(), Engine::InvalidOperationError);
  // A null profile is reported when the task's result is read.
  EXPECT_THROW(figure_->ApplyProfileAsync(nullptr).Result(), Engine::ArgumentNullError);
}

}  // namespace
}  // namespace Tarv::DataGame
