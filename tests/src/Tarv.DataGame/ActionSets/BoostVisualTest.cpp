// Set 108's boost visual: the boost switches the companion on, shows the effect objects,
// plays the boost state and publishes its event; three seconds of scaled time later the
// shared host switches the companion off if it is still on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/ActionSets/ActionSetBoostVisual.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/ActionSetTriggers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.DataGame/ActionSets/Sets058_141Kit.h"

namespace Tarv::DataGame::ActionSets {

// Records every switch.
class RecordingCompanion final : public CompanionSwitch {
  // Stands in for the unit's companion and keeps the whole sequence of switches. SetOn records a
  // call even when the value does not change, so a repeated switch-off can be told from no call at
  // all.
  ENGINE_COMPONENT(RecordingCompanion, CompanionSwitch)

 public:
  bool IsOn() const override { return on_; }
  void SetOn(bool on) override {
    on_ = on;
    switches.push_back(on);
  }
  std::vector<bool> switches;

 private:
  bool on_ = false;
};

namespace {

namespace K = ActionSetKeys;
namespace M = ActionSetMembers;

// Builds one unit carrying set 108 and collects the texts of its published events. Make has to run
// first in a test: the references stay empty until then, and EffectsShown and EffectsHidden index
// two effect objects.
class BoostVisualTest : public testing::Test {
 protected:
  // The unit: an Animator with the boost and default states (unless without), the
  // companion (unless without), two effect objects shown as the prefab leaves them.
  void Make(bool withAnimator = true, bool withCompanion = true) {
    unit_ = world_.CreateObject("Unit");
    if (withAnimator) {
      // The fixture holds the controller in a shared_ptr, because the Animator is handed only a
      // reference made from the raw pointer.
      controller_ = Engine::AnimatorController::Create();
      controller_->AddState(std::string(K::AnimDefault));
      controller_->AddState(std::string(K::Anim16));
      controller_->SetDefaultState(K::AnimDefault);
      animator_ = unit_->AddComponent<Engine::Animator>();
      animator_->SetRuntimeAnimatorController(
          Engine::Ref<Engine::RuntimeAnimatorController>(controller_.get()));
    }
    // Animator and companion go onto the unit before the set does, so both exist by the time the
    // set looks them up.
    if (withCompanion) companion_ = unit_->AddComponent<RecordingCompanion>();
    set_ = unit_->AddComponent("ActionSet108").As<BoostVisualSet>();
    for (int i = 0; i < 2; ++i) {
      effects_.push_back(world_.CreateObject("Effect" + std::to_string(i)));
      // Both lists get the same objects in the same order, so effects_[0] is also the set's first
      // effect object.
      set_->EffectObjects.push_back(effects_.back());
    }
    stats_ = Testing::MakeStats(100);
    set_->SetStats(stats_);
    // The build comes after the effect objects and the stats are in place: it hides the former and
    // fails without the latter.
    set_->BuildEntries();
    Core::TypeEventBus::Subscribe<LowHpBoostEvent>(Core::TypeEventBus::Handler<LowHpBoostEvent>(
        [this](const LowHpBoostEvent& event) { events_.push_back(event.Text); }));
  }
  bool EffectsShown() const { return effects_[0]->ActiveSelf() && effects_[1]->ActiveSelf(); }
  // Not the negation of EffectsShown: with one object shown and the other hidden both return
  // false, so a half-done change fails either check.
  bool EffectsHidden() const { return !effects_[0]->ActiveSelf() && !effects_[1]->ActiveSelf(); }
  // The update of zero seconds lets a requested state take effect without moving time on. It needs
  // the Animator, so a test that calls Make(false) cannot use it.
  std::int32_t State() {
    animator_->Update(0.0f);
    return animator_->GetCurrentAnimatorStateInfo(0).ShortNameHash();
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> unit_;
  std::shared_ptr<Engine::AnimatorController> controller_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<RecordingCompanion> companion_;
  Engine::Ref<BoostVisualSet> set_;
  std::vector<Engine::Ref<Engine::GameObject>> effects_;
  std::shared_ptr<EnemyStats> stats_;
  std::vector<std::string> events_;
};

TEST_F(BoostVisualTest, TheBuildHidesTheEffectObjectsAndLooksUpTheParts) {
  Make();
  EXPECT_TRUE(EffectsHidden());
  EXPECT_EQ(set_->BoostAnimator().Get(), animator_.Get());
  EXPECT_EQ(set_->Companion().Get(), companion_.Get());
}

TEST_F(BoostVisualTest, TheBoostShowsTheVisualPublishesAndReleasesAfterThreeSeconds) {
  Make();
  // With MakeStats' default maximum of 1000 hit points, 409 still fires the boost, while 410 in a
  // later test does not.
  Testing::RunTrigger(*set_, 409);
  EXPECT_TRUE(set_->Triggers()[0]->Fired);
  EXPECT_EQ(stats_->BaseValue, 130);
  EXPECT_EQ(companion_->switches, std::vector<bool>{true});
  EXPECT_TRUE(EffectsShown());
  EXPECT_EQ(State(), Engine::Animator::StringToHash(K::Anim16));
  EXPECT_EQ(events_, std::vector<std::string>{""});

  world_.StepFrames(170);  // 2.83 s of scaled time
  EXPECT_TRUE(companion_->IsOn());
  // Frames last a sixtieth of a second here, so three seconds are 180 frames: 170 stay short of
  // the release and 170 + 20 = 190 pass it.
  world_.StepFrames(20);
  EXPECT_FALSE(companion_->IsOn());
  // The effect objects are not the release's to hide.
  EXPECT_TRUE(EffectsShown());
}

TEST_F(BoostVisualTest, TheReleaseWaitsWhileTheTimeScaleIsZero) {
  Make();
  // The scale drops to zero before the trigger runs, so none of the 600 frames counts towards the
  // three seconds. Once the scale is back at 1, 190 frames are enough.
  Engine::Time::SetTimeScale(0.0f);
  Testing::RunTrigger(*set_, 0);
  world_.StepFrames(600);
  EXPECT_TRUE(companion_->IsOn());
  Engine::Time::SetTimeScale(1.0f);
  world_.StepFrames(190);
  EXPECT_FALSE(companion_->IsOn());
}

TEST_F(BoostVisualTest, AboveTheThresholdNothingShowsAndNothingIsPublished) {
  Make();
  Testing::RunTrigger(*set_, 410);
  EXPECT_TRUE(companion_->switches.empty());
  EXPECT_TRUE(EffectsHidden());
  EXPECT_TRUE(events_.empty());
}

TEST_F(BoostVisualTest, EndingTheVisualLeavesTheReleaseNothingToDo) {
  Make();
  ASSERT_TRUE(set_->CallMember(M::PlayBoostVisual));
  // The visual alone changes no stat and publishes nothing.
  EXPECT_EQ(stats_->BaseValue, 100);
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(EffectsShown());
  ASSERT_TRUE(set_->CallMember(M::EndBoostVisual));
  EXPECT_EQ(State(), Engine::Animator::StringToHash(K::AnimDefault));
  EXPECT_EQ(companion_->switches, (std::vector<bool>{true, false}));
  // 200 frames pass the release time. A release that switched without looking at IsOn would add a
  // second false to the list.
  world_.StepFrames(200);
  EXPECT_EQ(companion_->switches, (std::vector<bool>{true, false}));
  EXPECT_TRUE(EffectsShown());
}

TEST_F(BoostVisualTest, WithoutAnAnimatorTheBoostStillActsAndPublishes) {
  Make(false);
  Testing::RunTrigger(*set_, 100);
  EXPECT_TRUE(set_->Triggers()[0]->Fired);
  EXPECT_EQ(stats_->BaseValue, 130);
  // Without an Animator the visual is skipped as a whole, companion and effect objects included,
  // while the stat change and the event still go ahead.
  EXPECT_TRUE(companion_->switches.empty());
  EXPECT_TRUE(EffectsHidden());
  EXPECT_EQ(events_, std::vector<std::string>{""});
  // The end switches the companion off even without an Animator.
  set_->EndBoostVisual();
  EXPECT_EQ(companion_->switches, std::vector<bool>{false});
}

TEST_F(BoostVisualTest, WithoutACompanionTheBoostFailsAfterTheStatsBeforeTheEvent) {
  Make(true, false);
  // The exception leaves the boost half done: the base is already 130 and the trigger counts as
  // fired, but the effect objects, which come after the companion, stay hidden.
  EXPECT_THROW(Testing::RunTrigger(*set_, 100), Engine::NullReferenceError);
  EXPECT_EQ(stats_->BaseValue, 130);
  EXPECT_TRUE(set_->Triggers()[0]->Fired);
  EXPECT_TRUE(EffectsHidden());
  EXPECT_TRUE(events_.empty());
}

TEST_F(BoostVisualTest, AnEmptyEffectObjectFailsTheBuildBeforeItsList) {
  Make();
  const auto before = set_->Entries();
  // Shown again by hand, so that finding it hidden afterwards proves the second build got past it
  // before it met the empty reference at index 1.
  effects_[0]->SetActive(true);
  set_->EffectObjects.insert(set_->EffectObjects.begin() + 1, Engine::Ref<Engine::GameObject>());
  EXPECT_THROW(set_->BuildEntries(), Engine::NullReferenceError);
  EXPECT_FALSE(effects_[0]->ActiveSelf());
  EXPECT_EQ(set_->Entries(), before);
  EXPECT_EQ(set_->Triggers().size(), 1u);
}

TEST_F(BoostVisualTest, TheReleaseRunsEvenWhenTheUnitIsGone) {
  Make();
  auto companionObject = world_.CreateObject("Companion");
  auto companion = companionObject->AddComponent<RecordingCompanion>();
  Testing::RunTrigger(*set_, 0);
  // ReleaseCompanion is static and takes the companion itself, so it needs no living set. This
  // second companion was never on, and so gets no switch call.
  BoostVisualSet::ReleaseCompanion(companion);  // not on: nothing
  EXPECT_TRUE(companion->switches.empty());
  // Destroys the set component while its release is still pending. The unit object and its
  // companion remain, which is why the switch can still be read below.
  Engine::Object::Destroy(set_);
  world_.StepFrames(200);
  EXPECT_FALSE(companion_->IsOn());
}

}  // namespace
}  // namespace Tarv::DataGame::ActionSets
