/*
 * Drives a SummonActionView through actions, reactions and staging in a simulated world, with
 * fakes for the unit above it and for the stage. Hit, finish and return callbacks are marked on a
 * timeline, and the fakes record the calls they receive, so the tests can compare times, counts
 * and order. The timing tests step frames to let the view's own waits run out; the staging tests
 * mostly call the steps of an action directly. A pose or prop taken to the stage has to come back
 * as it was, and each action may report just one hit and one finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.DataGame/Battle/EnemyTestKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Orlith::Testing::TestWorld;
using Orlith::Testing::EnemyKit::ExpectAbout;
using Orlith::Testing::EnemyKit::Timeline;
using Tarv::DataGame::ActionOffset;
using Tarv::DataGame::SummonActionView;
using Tarv::DataGame::SummonPresentationKind;
using Tarv::DataGame::SummonSkillDefinition;
using Tarv::DataGame::SummonSkillRecord;
namespace Keys = Tarv::Config::BattleKeys;

// The animation key of the action whose staging entry has number 3.
const std::string kKey = std::string(Keys::SkillAnimationPrefix) + "03";

// The summoned unit above the view, as far as the view sees it.
class FakeSummonHost final : public Engine::Behaviour, public Tarv::DataGame::SummonViewHost {
  ENGINE_COMPONENT(FakeSummonHost, Engine::Behaviour)

 public:
  std::string GetSideKey() const override { return side; }
  void ReturnHome() override { calls.push_back("home"); }
  void KeepWorldScale() override { calls.push_back("scale"); }
  void RestoreSorting() override { calls.push_back("sorting"); }

  // This side makes UnmirroredSide() true in the staging test, where the same text is also passed
  // to BeginAction.
  std::string side = std::string(Keys::FacingTextB);
  // Holds the requests in the order they arrive; the tests compare the whole list, so an extra or
  // repeated request fails too.
  std::vector<std::string> calls;
};

// Slot 3: takes what it is given under its own object, keeping world placement.
class StageFocus final : public Tarv::Core::IAnchorHandlerSlot {
 public:
  explicit StageFocus(Ref<Engine::Transform> root) : root_(std::move(root)) {}
  bool Present(const Ref<Engine::GameObject>& object) override {
    calls.push_back("present");
    // The true argument keeps the world position while the parent changes. The expected positions
    // in the move test depend on it, since the offsets are added to where the view already was.
    object->GetTransform()->SetParent(root_, true);
    return true;
  }
  void Leave(const Ref<Engine::GameObject>&) override { calls.push_back("leave"); }
  void AttachWithOffset(const Ref<Engine::GameObject>&, float, Vector3) override {}
  void Attach(const Ref<Engine::GameObject>& object, Vector2 scale) override {
    calls.push_back("attach");
    // The scale is only recorded; applying it to the object is left to the view.
    attachedScale = scale;
    object->GetTransform()->SetParent(root_, true);
  }
  void AddLayer(const Ref<Engine::GameObject>&, Vector2, std::int32_t) override {}

  std::vector<std::string> calls;
  Vector2 attachedScale;

 private:
  Ref<Engine::Transform> root_;
};

class SummonActionViewTest : public ::testing::Test {
 protected:
  // The view is a child of the host, so coming home can be checked by its parent as well as by its
  // local position. One test calls this again for each of its cases to get a view without
  // leftovers, and host_ and view_ then point to the new objects.
  void SetUp() override {
    host_ = world_.CreateWith<FakeSummonHost>("Summon");
    auto object = world_.CreateObject("View");
    object->GetTransform()->SetParent(host_->GetTransform(), false);
    view_ = object->AddComponent<SummonActionView>();
    view_->HasIdleState = false;
    view_->Setup();
    view_->OnHit = timeline_.Mark("hit");
    view_->OnFinished = timeline_.Mark("finished");
    view_->OnReturned = timeline_.Mark("returned");
  }
  // The registry is static, so a focus left in the slot would still be there for the next test.
  void TearDown() override { Tarv::Core::SceneReferenceRegistry::SetSlot3(nullptr); }

  std::shared_ptr<StageFocus> InstallFocus() {
    // The stage object is named Stage, and the prop test finds it again by that name to change its
    // scale.
    auto focus = std::make_shared<StageFocus>(world_.CreateObject("Stage")->GetTransform());
    Tarv::Core::SceneReferenceRegistry::SetSlot3(focus);
    return focus;
  }
  std::shared_ptr<SummonSkillRecord> Skill(std::string_view style, SummonPresentationKind kind) {
    auto definition = Engine::ScriptableObject::CreateInstance<SummonSkillDefinition>();
    // The skill's number is one below that of its staging entry: 2 here goes with an ActionOffset
    // whose Number is 3 and with the animation key ending in 03.
    definition->Number = 2;
    definition->TargetStyle = std::string(style);
    definition->PresentationKind = kind;
    definitions_.push_back(definition);
    // The record gets a reference made from a raw pointer, so definitions_ must hold the
    // definition for as long as the record is used.
    return std::make_shared<SummonSkillRecord>(Ref<SummonSkillDefinition>(definition.get()));
  }
  void Animate(float clipSeconds, float speed) {
    auto controller = Engine::AnimatorController::Create("Summon");
    auto clip = Engine::AnimationClip::Create("Skill03");
    clip->SetLength(clipSeconds);
    controller->AddState("Skill03", clip);
    controllers_.push_back(controller);
    clips_.push_back(clip);
    auto animator = view_->GetGameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Ref<Engine::RuntimeAnimatorController>(controller.get()));
    animator->SetSpeed(speed);
    // The animator is added after the Setup() call in SetUp, so the view has to be set up again to
    // work with it.
    view_->Setup();
  }

  TestWorld world_;
  Timeline timeline_;
  Ref<FakeSummonHost> host_;
  Ref<SummonActionView> view_;
  std::vector<std::shared_ptr<SummonSkillDefinition>> definitions_;
  std::vector<std::shared_ptr<Engine::AnimatorController>> controllers_;
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
};

// ---- timing ---------------------------------------------------------------------------------

TEST_F(SummonActionViewTest, ActionsEndOnTimeWithOrWithoutAnimation) {
  struct Case {
    const char* name;
    bool playsImmediately;
    float clipSeconds;  // < 0: no animator
    float speed;
    double hit;
    double finished;
    bool warns;
  };
  // An immediate action ends 0.15 s after its clip, hit and finish together. The clip time is the
  // length divided by the size of the speed: 0.5 / 2 + 0.15 = 0.4 for speed -2, and 0.01 / 0.01 +
  // 0.15 = 1.15 for speed 0. Without a clip 0.8 s is used, which gives 0.95. The action that does
  // not play immediately hits at 0.8 and finishes another 0.8 s later, without a warning.
  const Case cases[] = {
      {"no animation", false, -1.0f, 1.0f, 0.8, 1.6, false},
      {"no clip", true, -1.0f, 1.0f, 0.95, 0.95, true},
      {"clip of 0.5 s", true, 0.5f, 1.0f, 0.65, 0.65, true},
      {"speed 0 divides by 0.01", true, 0.01f, 0.0f, 1.15, 1.15, true},
      {"double speed", true, 0.5f, -2.0f, 0.4, 0.4, true},
  };
  for (const auto& c : cases) {
    SetUp();
    view_->PlaysImmediately = c.playsImmediately;
    if (c.clipSeconds >= 0.0f) Animate(c.clipSeconds, c.speed);
    // Setting up the view and its animator may leave entries behind, so the log is emptied here
    // and the warning check covers the action alone.
    world_.ClearLog();
    timeline_.events.clear();
    timeline_.Start();
    view_->PlayAction("Skill03", false, Keys::FacingTextA);
    EXPECT_TRUE(view_->IsBusy()) << c.name;
    world_.StepFrames(150);
    ExpectAbout(c.hit, timeline_.At("hit"), std::string(c.name) + ": hit");
    ExpectAbout(c.finished, timeline_.At("finished"), std::string(c.name) + ": finished",
                c.playsImmediately ? 1 : 2);
    EXPECT_EQ(1, timeline_.Count("hit")) << c.name;
    EXPECT_EQ(1, timeline_.Count("finished")) << c.name;
    EXPECT_EQ(1, timeline_.Count("returned")) << c.name;
    EXPECT_FALSE(view_->IsBusy()) << c.name;
    EXPECT_EQ(c.warns, world_.Logged(Engine::LogType::Warning, "Skill03")) << c.name;
  }
}

TEST_F(SummonActionViewTest, EveryActionReportsExactlyOneHit) {
  // The animation's hit, then its end.
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  // The first call reports the hit and the second is ignored, as is the hit that the end of the
  // action would otherwise supply. The counts in this test run on from action to action, hence 1,
  // 2 and 3.
  view_->FireHit();
  view_->FireHit();
  view_->OnActionEnd();
  EXPECT_EQ(1, timeline_.Count("hit"));
  EXPECT_EQ(1, timeline_.Count("finished"));
  world_.StepFrames(90);  // the wait finds the view idle: nothing more
  EXPECT_EQ(1, timeline_.Count("hit"));
  EXPECT_EQ(1, timeline_.Count("finished"));

  // An end without a hit still reports one.
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  view_->FinishAction();
  view_->FinishAction();
  EXPECT_EQ(2, timeline_.Count("hit"));
  EXPECT_EQ(2, timeline_.Count("finished"));

  // The timed path after an early hit does not hit again.
  view_->PlaysImmediately = false;
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  view_->FireHit();
  world_.StepFrames(120);
  EXPECT_EQ(3, timeline_.Count("hit"));
  EXPECT_EQ(3, timeline_.Count("finished"));
}

TEST_F(SummonActionViewTest, ANewActionDropsTheStandInsOfTheOneBefore) {
  view_->PlaysImmediately = false;
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  world_.StepFrames(30);
  // The clock restarts with the second action, while the first one is still waiting for its hit.
  // Had that wait survived, there would be a second hit, or one earlier than 0.8 s.
  timeline_.Start();
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  world_.StepFrames(150);
  EXPECT_EQ(1, timeline_.Count("hit"));
  EXPECT_EQ(1, timeline_.Count("finished"));
  ExpectAbout(0.8, timeline_.At("hit"), "hit of the second action");
}

TEST_F(SummonActionViewTest, ReactionsWithoutTheirStateFinishAfter07WithoutAHit) {
  using Play = void (SummonActionView::*)();
  const Play plays[] = {&SummonActionView::PlayDefeat, &SummonActionView::PlayEvade,
                        &SummonActionView::PlayHurt};
  // Flags clear (the first round), then set on a visual whose animator lacks the states (a
  // headless one): both end on the timer instead of waiting for an animation.
  std::vector<std::pair<bool, Play>> rounds;
  for (const bool flags : {false, true}) {
    for (const Play play : plays) rounds.emplace_back(flags, play);
  }
  // Only the state Skill03 exists in this animator, so none of the three reactions can find its
  // own, even in the rounds where the flags claim that it exists.
  Animate(0.5f, 1.0f);
  for (const auto& [flags, play] : rounds) {
    view_->HasDefeatState = flags;
    view_->HasWaitState = flags;
    view_->HasHurtState = flags;
    timeline_.events.clear();
    timeline_.Start();
    ((*view_).*play)();
    EXPECT_TRUE(view_->IsBusy());
    world_.StepFrames(60);
    // Reactions use one fixed time of 0.7 s, unlike actions, and the 0.5 s clip on the animator
    // has no part in it.
    ExpectAbout(0.7, timeline_.At("finished"), "reaction");
    EXPECT_EQ(0, timeline_.Count("hit"));
    EXPECT_EQ(0, timeline_.Count("returned"));  // no action: only the home pose
    EXPECT_FALSE(view_->IsBusy());
  }
}

TEST_F(SummonActionViewTest, AnAnimatedReactionIsLeftToItsAnimation) {
  auto controller = Engine::AnimatorController::Create("Summon");
  auto clip = Engine::AnimationClip::Create("Hurt");
  clip->SetLength(0.5f);
  controller->AddState(std::string(Keys::HurtState), clip);
  controllers_.push_back(controller);
  clips_.push_back(clip);
  auto animator = view_->GetGameObject()->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(Ref<Engine::RuntimeAnimatorController>(controller.get()));
  view_->Setup();

  // With the state present no timer runs. After 90 frames both the 0.5 s clip and the 0.7 s of the
  // timed reaction are over, yet the view stays busy, because nothing here reports the end of the
  // animation.
  view_->PlayHurt();
  world_.StepFrames(90);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(std::string(Keys::HurtState)));
  EXPECT_EQ(0, timeline_.Count("finished"));
  EXPECT_TRUE(view_->IsBusy());
}

// ---- staging --------------------------------------------------------------------------------

TEST_F(SummonActionViewTest, OwnerAimedActionsMoveAndComeHome) {
  struct Case {
    std::string_view style;
    SummonPresentationKind kind;
    bool moves;
    bool stays;
  };
  // The style must aim at the owner before the kind matters: the same PresentationKeyA moves with
  // TargetOwner and does nothing with an empty style. Of the owner-aimed kinds, A and C move, E
  // stays in place and B does neither.
  const Case cases[] = {
      {Keys::TargetOwner, SummonPresentationKind::PresentationKeyA, true, false},
      {Keys::TargetOwner, SummonPresentationKind::PresentationKeyC, true, false},
      {Keys::TargetOwner, SummonPresentationKind::PresentationKeyE, false, true},
      {Keys::TargetOwner, SummonPresentationKind::PresentationKeyB, false, false},
      {"", SummonPresentationKind::PresentationKeyA, false, false},
  };
  for (const auto& c : cases) {
    auto skill = Skill(c.style, c.kind);
    view_->BeginAction(skill.get(), Keys::FacingTextB);
    EXPECT_EQ(c.moves, view_->MovesToOwner()) << static_cast<int>(c.kind);
    EXPECT_EQ(c.stays, view_->StaysInPlace()) << static_cast<int>(c.kind);
    EXPECT_TRUE(view_->UnmirroredSide());
    EXPECT_EQ(skill->AnimationKey(), view_->CurrentActionKey());
    // RestoreHome() returns whether there was a pose to restore. The third case expects false
    // right after two that moved, so a saved pose must not carry over from one case to the next.
    EXPECT_EQ(c.moves, view_->RestoreHome());  // a pose is saved only for a move
  }
  // The skill is required; a null one is refused at once instead of starting an empty action.
  EXPECT_THROW(view_->BeginAction(nullptr, Keys::FacingTextA), Engine::ArgumentNullError);

  // A move: onto the stage with the owner offset of the side, then back exactly.
  auto focus = InstallFocus();
  // The general offset and the owner offset of the current side are added to the position. From
  // (4, 1), adding (1, 0) and the unmirrored (0, 2) gives (5, 3); the mirrored offset would put y
  // at -4.
  auto offset = std::make_shared<ActionOffset>();
  offset->Number = 3;
  offset->Offset = Vector2(1.0f, 0.0f);
  offset->OwnerOffsetUnmirrored = Vector2(0.0f, 2.0f);
  offset->OwnerOffsetMirrored = Vector2(0.0f, -5.0f);
  view_->ActionOffsets = {offset};
  const auto transform = view_->GetTransform();
  transform->SetLocalPosition(Vector3(4.0f, 1.0f, 0.0f));
  auto skill = Skill(Keys::TargetOwner, SummonPresentationKind::PresentationKeyA);  // number 3
  view_->BeginAction(skill.get(), Keys::FacingTextB);
  view_->MoveToOwnerStage();
  EXPECT_EQ((std::vector<std::string>{"present"}), focus->calls);
  EXPECT_EQ((std::vector<std::string>{"scale"}), host_->calls);
  EXPECT_FLOAT_EQ(5.0f, transform->Position().x);
  EXPECT_FLOAT_EQ(3.0f, transform->Position().y);
  EXPECT_NE(host_->GetTransform(), transform->Parent());

  view_->PlayAction(skill->AnimationKey(), true, Keys::FacingTextB);
  // The saved pose brings the view back under the host, so the unit is only asked to restore the
  // sorting. "home" must not appear, since ReturnHome() is the way back for an action without a
  // saved pose.
  view_->FinishAction();
  EXPECT_EQ(host_->GetTransform(), transform->Parent());
  EXPECT_FLOAT_EQ(4.0f, transform->LocalPosition().x);
  EXPECT_FLOAT_EQ(1.0f, transform->LocalPosition().y);
  EXPECT_EQ((std::vector<std::string>{"scale", "sorting"}), host_->calls);
  EXPECT_EQ(1, timeline_.Count("returned"));
}

TEST_F(SummonActionViewTest, NothingSavedMeansNothingRestoredAndAResumeWithoutSuspendIsIdle) {
  const auto transform = view_->GetTransform();
  transform->SetLocalPosition(Vector3(2.0f, 3.0f, 0.0f));
  EXPECT_FALSE(view_->RestoreHome());
  EXPECT_FLOAT_EQ(2.0f, transform->LocalPosition().x);

  // Resume() has no suspension to undo here, so it must leave both the state and the position
  // alone.
  view_->Resume();
  EXPECT_FALSE(view_->IsSuspended());
  EXPECT_FLOAT_EQ(2.0f, transform->LocalPosition().x);

  // A finished action without a saved pose sends the view home through its unit.
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  view_->FinishAction();
  EXPECT_EQ((std::vector<std::string>{"home", "sorting"}), host_->calls);

  // Disabled while an action runs: the wait stops with it, so nothing ends the action.
  view_->PlayAction("Skill03", false, Keys::FacingTextA);
  // The count of finishes stays at the 1 from the action before, although 120 frames pass.
  // Enabling the view again ends the suspension.
  view_->SetEnabled(false);
  EXPECT_TRUE(view_->IsSuspended());
  world_.StepFrames(120);
  EXPECT_EQ(1, timeline_.Count("finished"));
  view_->SetEnabled(true);
  EXPECT_FALSE(view_->IsSuspended());
}

TEST_F(SummonActionViewTest, PropsGoToTheStageKeepingTheirSizeAndComeBackExactly) {
  struct Case {
    const char* name;
    Vector2 propScale;
    Vector3 parentScale;  // of the stage root
    bool aimedAtOwner;
    Vector3 expectedScale;
  };
  // A prop scale other than zero is used as it stands, with x negated when the action is aimed at
  // the owner. A zero scale means that the prop keeps its world size, so its 0.5 is divided by the
  // stage's scale: 0.5 / 2 = 0.25 and 0.5 / 4 = 0.125. On a stage axis of scale 0 the result is 0,
  // which avoids a division by zero.
  const Case cases[] = {
      {"own scale", Vector2(2.0f, 3.0f), Vector3(1.0f, 1.0f, 1.0f), false,
       Vector3(2.0f, 3.0f, 1.0f)},
      {"keeps world size", Vector2(0.0f, 0.0f), Vector3(2.0f, 4.0f, 1.0f), false,
       Vector3(0.25f, 0.125f, 1.0f)},
      {"flat parent axis", Vector2(0.0f, 0.0f), Vector3(0.0f, 2.0f, 1.0f), false,
       Vector3(0.0f, 0.25f, 1.0f)},
      {"mirrored for the owner", Vector2(2.0f, 3.0f), Vector3(1.0f, 1.0f, 1.0f), true,
       Vector3(-2.0f, 3.0f, 1.0f)},
  };
  for (const auto& c : cases) {
    auto focus = InstallFocus();
    // The stage root of the focus object (the last object made) gets the case's scale.
    auto stage = Engine::GameObject::Find("Stage");
    ASSERT_TRUE(stage);
    stage->GetTransform()->SetLocalScale(c.parentScale);

    auto prop = world_.CreateObject("Prop");
    // The prop has to lie inside the view, or it would be refused as in the test that follows. It
    // starts inactive so that attaching and releasing can be seen in its active state.
    prop->GetTransform()->SetParent(view_->GetTransform(), false);
    prop->GetTransform()->SetLocalPosition(Vector3(1.0f, 1.0f, 0.0f));
    prop->GetTransform()->SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
    prop->SetActive(false);
    auto offset = std::make_shared<ActionOffset>();
    offset->Number = 3;
    offset->Prop = prop;
    offset->PropScale = c.propScale;
    offset->Offset = Vector2(0.0f, 1.0f);
    view_->ActionOffsets = {offset};

    view_->PlayAction(kKey, c.aimedAtOwner, Keys::FacingTextA);
    // Attaches the prop directly, without stepping frames until the action would do it. PlayAction
    // has to come first, because its key selects the entry and its second argument decides the
    // mirroring.
    view_->AttachPropNow();
    ASSERT_EQ(prop, view_->AttachedProp()) << c.name;
    EXPECT_TRUE(prop->ActiveSelf()) << c.name;
    const Vector3 scale = prop->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(c.expectedScale.x, scale.x) << c.name;
    EXPECT_FLOAT_EQ(c.expectedScale.y, scale.y) << c.name;

    // Release undoes the whole change: parent, local position, local scale and the inactive state
    // all return to what they were before the prop was attached.
    view_->ReleaseProp();
    EXPECT_EQ(view_->GetTransform(), prop->GetTransform()->Parent()) << c.name;
    EXPECT_FLOAT_EQ(1.0f, prop->GetTransform()->LocalPosition().x) << c.name;
    EXPECT_FLOAT_EQ(0.5f, prop->GetTransform()->LocalScale().x) << c.name;
    EXPECT_FALSE(prop->ActiveSelf()) << c.name;
    view_->FinishAction();
    // Find looks objects up by name, so this round's stage must be gone before the next round
    // creates another one called Stage. The prop goes as well, and the next round sets a new list
    // of offsets.
    Engine::Object::DestroyImmediate(stage);
    Engine::Object::DestroyImmediate(prop);
  }
}

TEST_F(SummonActionViewTest, APropOutsideTheViewOrMissingIsOnlyAWarning) {
  InstallFocus();
  auto outside = world_.CreateObject("Outside");
  auto offset = std::make_shared<ActionOffset>();
  offset->Number = 3;
  offset->Prop = outside;
  view_->ActionOffsets = {offset};
  view_->PlayAction(kKey, false, Keys::FacingTextA);
  // No frame is stepped in this test, so the warning counts cover only what the direct calls
  // report. A prop that is not a child of the view is left where it is and not attached.
  view_->AttachPropNow();
  EXPECT_FALSE(view_->AttachedProp());
  EXPECT_EQ(1u, world_.LogCount(Engine::LogType::Warning));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "not inside"));

  view_->PlayAction("Skill09", false, Keys::FacingTextA);  // no entry for this key
  // The only entry has number 3, so nothing matches 09. The hit moment then logs one more warning,
  // and the missing prop is not counted as a failure.
  view_->OnHitMoment();
  EXPECT_EQ(2u, world_.LogCount(Engine::LogType::Warning));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no prop"));
  EXPECT_EQ(0u, world_.FailureCount());
}

TEST_F(SummonActionViewTest, BindMakesAFreshBehaviourForTheState) {
  EXPECT_THROW(view_->Bind(nullptr), Engine::ArgumentNullError);
  auto state = std::make_shared<Tarv::DataGame::SummonState>();
  // The random stream is optional, as the second call to Bind shows. The view and its behaviour
  // share the state object that was passed in; neither makes a copy.
  view_->Bind(state, std::make_shared<Engine::RandomStream>(5));
  ASSERT_TRUE(view_->GetBehaviour());
  EXPECT_EQ(state, view_->GetBehaviour()->State());
  EXPECT_EQ(state, view_->State());
  const auto first = view_->GetBehaviour();
  // Binding the same state again still replaces the behaviour, so a reference taken from
  // GetBehaviour() before a Bind no longer belongs to the view.
  view_->Bind(state);
  EXPECT_NE(first, view_->GetBehaviour());
}

}  // namespace
