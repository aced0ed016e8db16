/*
 * Drives a cut-in from Show through its reached moment to its finish, and checks who hears of each
 * moment and in what order. The fixture's callbacks and a listener component write to one shared
 * journal, so a complete run leaves four entries. Show starts four loads for the figure that the
 * test completes by hand, so most tests go through a helper that does both. The failure tests call
 * Show directly and expect the same four entries, because whoever waits for the cut-in must be
 * released even when it cannot play. Removal of the object is checked only after a further world
 * step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Rendering/SpriteGroupBackdrop.h"
#include "Tarv.Core/Rendering/SpriteGroupOutline.h"
#include "Tarv.Core/Rendering/SpriteGroupOverlay.h"
#include "Tarv.Core/Rendering/SpriteGroupTrail.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.DataGame/Figures/ActionCutIn.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;
using FigureTests::ObjectRef;

// Gives the cut-in a fixed view object and profile. The view objects are children of the board, so
// raising a unit shows up as a change in sibling order.
class TestUnit final : public UnitView {
 public:
  TestUnit(ObjectRef view, std::shared_ptr<Managers::UnitProfile> profile)
      : view_(std::move(view)), profile_(std::move(profile)) {}
  ObjectRef GetViewObject() override { return view_; }
  std::shared_ptr<Managers::UnitProfile> GetProfile() override { return profile_; }

 private:
  ObjectRef view_;
  std::shared_ptr<Managers::UnitProfile> profile_;
};

// Journals what reaches it, after the cut-in's own callbacks.
class JournalListener final : public CutInListener {
  ENGINE_COMPONENT(JournalListener, CutInListener)

 public:
  void OnCutInFinished() override { heard->push_back("listener finished"); }
  void OnCutInReached() override { heard->push_back("listener reached"); }
  // Must be set before the cut-in can report, since both callbacks write through it. MakeCutIn
  // does this right after adding the component.
  std::vector<std::string>* heard = nullptr;
};

// The stage focus: journals what registers with it.
class RecordingStage final : public Core::IAnchorHandlerSlot {
 public:
  bool Present(const ObjectRef&) override { return true; }
  void AttachWithOffset(const ObjectRef&, float, Engine::Vector3) override {}
  void Attach(const ObjectRef&, Engine::Vector2) override {}
  void AddLayer(const ObjectRef&, Engine::Vector2, std::int32_t) override {}
  void Register(const ObjectRef& object, bool flag) override {
    // Object name and flag go into one string, so a single comparison checks both.
    registered.push_back(object->Name() + (flag ? " true" : " false"));
  }
  std::vector<std::string> registered;
};

class ActionCutInTest : public testing::Test {
 protected:
  ActionCutInTest() : kit_(world_) {
    board_ = world_.CreateObject("Board");
    // The actor is at index 1 and the other unit at 2, with a bystander on each side, so that a
    // wrong index shows up in the order.
    for (const char* name : {"First", "Actor", "Other", "Last"})
      units_.push_back(kit_.Child(board_, name));
    actor_ = std::make_unique<TestUnit>(units_[1], std::make_shared<Managers::UnitProfile>());
    other_ = std::make_unique<TestUnit>(units_[2], std::make_shared<Managers::UnitProfile>());
  }

  // A cut-in whose animation lasts clipSeconds at the given speed; its figure is a full
  // character.
  Ref<ActionCutIn> MakeCutIn(float clipSeconds = 1.5f, float speed = 1.0f,
                             bool withAnimator = true) {
    ObjectRef object = world_.CreateObject("CutIn");
    if (withAnimator) {
      auto clip = Engine::AnimationClip::Create("cut");
      clip->SetLength(clipSeconds);
      auto controller = Engine::AnimatorController::Create("CutIn");
      controller->AddState("Play", clip);
      // The fixture holds the controller and clip, as the animator is given only a Ref made from
      // the raw pointer. It also lets a test add events to the newest clip through clips_.back().
      controllers_.push_back(controller);
      clips_.push_back(clip);
      Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
      animator->SetRuntimeAnimatorController(
          Ref<Engine::RuntimeAnimatorController>(controller.get()));
      animator->SetSpeed(speed);
    }
    Ref<ActionCutIn> cutIn = object->AddComponent<ActionCutIn>();
    Ref<CharacterAppearance> figure = kit_.Figure();
    figure->GetTransform()->SetParent(object->GetTransform(), false);
    cutIn->SetMainAppearance(figure);
    // The listener sits on the cut-in's own object and is never passed to it, so the cut-in has to
    // find it there.
    Ref<JournalListener> listener = object->AddComponent<JournalListener>();
    listener->heard = &heard_;
    cutIn->SetOnReached([this] { heard_.push_back("reached"); });
    cutIn->SetOnFinished([this] { heard_.push_back("finished"); });
    return cutIn;
  }

  // Shows the cut-in and completes the figure's dressing (a profile without items).
  void ShowDressed(const Ref<ActionCutIn>& cutIn) {
    cutIn->Show("skill", actor_.get(), other_.get(), "caption", board_);
    // dressed_ counts the cut-ins already dressed, so a second one in the same test completes its
    // own loads and not those of the first. A Show made outside this helper does not move the
    // count, so mixing the two in one test would put it out of step.
    for (const char* what : {"body", "visual", "twoSided", "posed"}) {
      content_.Find(what, dressed_).load->SetResult({});
    }
    ++dressed_;
  }

  // Reads the names of the board's children in sibling order, which is what the lift and its
  // undoing change.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < board_->GetTransform()->ChildCount(); ++i) {
      names.push_back(board_->GetTransform()->GetChild(i)->Name());
    }
    return names;
  }

  Orlith::Testing::TestWorld world_;
  FigureTests::FigureKit kit_;
  FigureTests::HandContent content_;
  ObjectRef board_;
  std::vector<ObjectRef> units_;
  std::unique_ptr<TestUnit> actor_, other_;
  std::vector<std::shared_ptr<Engine::AnimatorController>> controllers_;
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
  std::vector<std::string> heard_;
  std::size_t dressed_ = 0;
};

TEST_F(ActionCutInTest, TheWatchdogWaitsTheLongestClipAtTheAnimatorsSpeedPlusTwoSeconds) {
  struct Case {
    float clip, speed, seconds;
  };
  // The wait is clip / speed + 2, so 1.5 / 0.5 + 2 = 5. A negative speed counts by its size: 1.5 /
  // 3 + 2 = 2.5. A speed of 0 is treated as 0.01, which avoids a division by zero and gives 1.5 /
  // 0.01 + 2 = 152. An empty clip leaves just the 2 seconds.
  const Case cases[] = {
      {1.5f, 0.5f, 5.0f}, {1.5f, 0.0f, 152.0f}, {1.5f, -3.0f, 2.5f}, {0.0f, 1.0f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Ref<ActionCutIn> cutIn = MakeCutIn(c.clip, c.speed);
    // Set by hand because this test never calls Show, and MakeCutIn does not assign it.
    cutIn->SetCutInAnimator(cutIn->GetComponent<Engine::Animator>());
    EXPECT_FLOAT_EQ(cutIn->WatchdogSeconds(), c.seconds);
  }
  // Without an animator there is no clip to measure, so only the 2 seconds remain.
  EXPECT_FLOAT_EQ(MakeCutIn(1.0f, 1.0f, false)->WatchdogSeconds(), 2.0f);
}

TEST_F(ActionCutInTest, FinishWithoutReachedFiresBothReachedFirstAndOnlyOnce) {
  Ref<ActionCutIn> cutIn = MakeCutIn();
  ShowDressed(cutIn);
  ASSERT_TRUE(heard_.empty());
  cutIn->Finish();
  // The object is still there until the next step, so the cut-in itself has to ignore these late
  // calls.
  cutIn->Finish();
  cutIn->MarkReached();
  EXPECT_EQ(heard_, (std::vector<std::string>{"reached", "listener reached", "finished",
                                              "listener finished"}));
  world_.Step();
  EXPECT_FALSE(cutIn);  // the cut-in removed itself
}

TEST_F(ActionCutInTest, AMarkedReachIsNotRepeatedByFinish) {
  Ref<ActionCutIn> cutIn = MakeCutIn();
  ShowDressed(cutIn);
  cutIn->MarkReached();
  // A repeated mark is dropped too, as an animation event and other code may both report the same
  // moment.
  cutIn->MarkReached();
  cutIn->Finish();
  EXPECT_EQ(heard_, (std::vector<std::string>{"reached", "listener reached", "finished",
                                              "listener finished"}));
}

TEST_F(ActionCutInTest, ShowingLiftsTheActorAboveTheOtherUnitAndFinishingRestoresIt) {
  // The actor now starts at 0 and Other at 2. Taking the actor out moves Other down to 1, so the
  // actor has to land at 2; using Other's old index plus one would put it behind Last.
  units_[1]->GetTransform()->SetAsFirstSibling();  // Actor, First, Other, Last
  Ref<ActionCutIn> cutIn = MakeCutIn();
  ShowDressed(cutIn);
  EXPECT_EQ(Order(), (std::vector<std::string>{"First", "Other", "Actor", "Last"}));
  // The index from before the lift is kept, because Finish needs it to put the actor back.
  EXPECT_EQ(cutIn->SavedSiblingIndex(), 0);
  EXPECT_EQ(cutIn->Caption(), "caption");
  EXPECT_EQ(cutIn->Anchor(), board_);
  EXPECT_FLOAT_EQ(cutIn->GetTransform()->LocalScale().x, 0.52f);
  EXPECT_FLOAT_EQ(cutIn->GetTransform()->LocalScale().z, 1.0f);
  // No test code assigned this animator, so Show must have picked it up from the cut-in's own
  // object.
  EXPECT_TRUE(cutIn->CutInAnimator()->Enabled());
  EXPECT_FALSE(cutIn->MainAppearance()->SecondSideSocket()->ActiveSelf());

  cutIn->Finish();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Actor", "First", "Other", "Last"}));

  // From after the other unit it lands right after it too.
  units_[1]->GetTransform()->SetAsLastSibling();  // First, Other, Last, Actor
  Ref<ActionCutIn> again = MakeCutIn();
  ShowDressed(again);
  // Here the actor starts at 3 and Other at 1. Taking the actor out shifts nothing before it, so
  // it lands at 1 + 1 = 2, and the saved 3 later brings it back to the end.
  EXPECT_EQ(Order(), (std::vector<std::string>{"First", "Other", "Actor", "Last"}));
  again->Finish();
  EXPECT_EQ(Order(), (std::vector<std::string>{"First", "Other", "Last", "Actor"}));
}

TEST_F(ActionCutInTest, AnUnfinishedAnimationIsFinishedByTheWatchdogWithAWarning) {
  // A 1.5 second clip at half speed gives a watchdog of 5 seconds. The two steps stop at 4.9 and
  // 5.1, just before and just after it.
  Ref<ActionCutIn> cutIn = MakeCutIn(1.5f, 0.5f);
  ShowDressed(cutIn);
  world_.Step(4.9);
  EXPECT_TRUE(heard_.empty());
  world_.Step(0.2);
  EXPECT_EQ(heard_, (std::vector<std::string>{"reached", "listener reached", "finished",
                                              "listener finished"}));
  // The warning ends with the object's name, so the log tells which cut-in got stuck.
  EXPECT_TRUE(
      world_.Logged(Engine::LogType::Warning, "did not finish the cut-in; finishing CutIn"));
  world_.Step();
  EXPECT_FALSE(cutIn);
}

TEST_F(ActionCutInTest, AnAnimationThatFinishesItselfLeavesTheWatchdogQuiet) {
  Ref<ActionCutIn> cutIn = MakeCutIn(1.0f);
  // Animation events call methods by name, so MarkReached and Finish must keep these names for the
  // clip to reach them.
  clips_.back()->AddEvent({0.4f, "MarkReached", {}});
  clips_.back()->AddEvent({0.9f, "Finish", {}});
  ShowDressed(cutIn);
  world_.StepFrames(70);
  EXPECT_EQ(heard_, (std::vector<std::string>{"reached", "listener reached", "finished",
                                              "listener finished"}));
  // The watchdog for this clip would fire at 1 + 2 = 3 seconds. Running well past that shows that
  // it neither reports again nor logs a warning.
  world_.Step(5.0);
  EXPECT_EQ(heard_.size(), 4u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

TEST_F(ActionCutInTest, ACutInWithoutAnAnimatorLogsTheFailureReportsBothMomentsAndGoes) {
  Ref<ActionCutIn> cutIn = MakeCutIn(1.0f, 1.0f, false);
  // Show is called directly since no loads are requested that could be completed. The journal is
  // read without a step in between, so both moments are reported before Show returns.
  cutIn->Show("skill", actor_.get(), other_.get(), "caption", board_);
  EXPECT_EQ(heard_, (std::vector<std::string>{"reached", "listener reached", "finished",
                                              "listener finished"}));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "ActionCutIn: 'CutIn' has no animator"));
  EXPECT_EQ(content_.calls.size(), 0u);  // nothing was dressed
  world_.Step();
  EXPECT_FALSE(cutIn);
}

TEST_F(ActionCutInTest, AFailedDressingStillReportsBothMomentsInOrder) {
  Ref<ActionCutIn> cutIn = MakeCutIn();
  cutIn->Show("skill", actor_.get(), other_.get(), "caption", board_);
  // One load fails while the other three are still open. They are completed afterwards, and the
  // journal is read only once all four have settled.
  content_.Find("body").load->SetException(
      std::make_exception_ptr(Engine::InvalidOperationError("no body")));
  for (const char* what : {"visual", "twoSided", "posed"}) content_.Find(what).load->SetResult({});
  EXPECT_EQ(heard_, (std::vector<std::string>{"reached", "listener reached", "finished",
                                              "listener finished"}));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "no body"));
}

TEST_F(ActionCutInTest, TheFigureIsBoundToEachSpriteGroupEffectThatExists) {
  // The group effects draw through a glow builder on their own object.
  const auto effect = [this](const Ref<Engine::GameObject>& parent, const char* name) {
    Ref<Engine::GameObject> object = kit_.Child(parent, name);
    object->AddComponent<Core::SpriteMeshBuilder>();
    return object;
  };
  Ref<ActionCutIn> cutIn = MakeCutIn();
  // No setter hands these effects to the cut-in, so it has to find them among its children when it
  // is shown.
  Ref<Core::SpriteGroupOverlay> a =
      effect(cutIn->GetGameObject(), "A")->AddComponent<Core::SpriteGroupOverlay>();
  Ref<Core::SpriteGroupBackdrop> b =
      effect(cutIn->GetGameObject(), "B")->AddComponent<Core::SpriteGroupBackdrop>();
  // Unlike the other effects, the outline gets no mesh builder, as it works on a list of sprite
  // renderers.
  Ref<Core::SpriteGroupOutline> fade =
      kit_.Child(cutIn->GetGameObject(), "Fade")->AddComponent<Core::SpriteGroupOutline>();
  cutIn->SetUseFade(true);
  ShowDressed(cutIn);
  const Ref<Engine::Transform> figure = cutIn->MainAppearance()->GetTransform();
  EXPECT_TRUE(a->IsBegun());
  EXPECT_EQ(a->Builder()->Root(), figure);
  EXPECT_TRUE(b->IsBegun());
  EXPECT_EQ(b->GetComponent<Core::SpriteMeshBuilder>()->Root(), figure);
  // Without a trail, the outline takes the figure's own sprites and fades in over its default.
  EXPECT_EQ(fade->Targets(), cutIn->MainAppearance()->GetOwnSpriteRenderers());
  world_.StepFrames(10, 0.05);  // 0.5 s, past the default 0.4 s fade
  EXPECT_FLOAT_EQ(fade->Visibility(), 1.0f);

  Ref<ActionCutIn> second = MakeCutIn();
  Ref<Core::SpriteGroupTrail> c =
      effect(second->GetGameObject(), "C")->AddComponent<Core::SpriteGroupTrail>();
  Ref<Core::SpriteGroupOutline> unused =
      kit_.Child(second->GetGameObject(), "Fade")->AddComponent<Core::SpriteGroupOutline>();
  // The flag and the outline are set up as before, and a trail is added. The empty target list
  // shows that the trail keeps the outline out of use.
  second->SetUseFade(true);
  ShowDressed(second);
  EXPECT_TRUE(c->IsBegun());
  EXPECT_EQ(c->GetComponent<Core::SpriteMeshBuilder>()->Root(),
            second->MainAppearance()->GetTransform());
  EXPECT_TRUE(unused->Targets().empty());
}

TEST_F(ActionCutInTest, NoSoundAtOnceAndADelayedSoundIsScheduledByName) {
  Ref<ActionCutIn> quiet = MakeCutIn();
  ShowDressed(quiet);
  // No sound was set, so nothing may be scheduled and no audio player may be created on the way.
  EXPECT_FALSE(quiet->IsInvoking());
  EXPECT_FALSE(Core::AudioPlayer::HasInstance());

  Ref<ActionCutIn> loud = MakeCutIn();
  auto clip = Engine::AudioClip::Create("whoosh", 4410, 1, 44100);
  // The delay of 0.3 seconds is what makes the sound scheduled. No time passes in the test, so the
  // call is still pending when it is checked.
  loud->SetSound(Ref<Engine::AudioClip>(clip.get()), 0.3f);
  ShowDressed(loud);
  // The pending call is looked up by its method name, so a rename of that method has to be made in
  // this string as well.
  EXPECT_TRUE(loud->IsInvoking("PlaySound"));
}

TEST_F(ActionCutInTest, AShownCutInRegistersWithTheStageFocus) {
  auto stage = std::make_shared<RecordingStage>();
  Core::SceneReferenceRegistry::SetSlot3(Core::SlotRef<Core::IAnchorHandlerSlot>(stage));
  ShowDressed(MakeCutIn());
  // The slot is static and outlives the test, so it is cleared before the check to keep later
  // cut-ins away from this stage.
  Core::SceneReferenceRegistry::SetSlot3(nullptr);
  EXPECT_EQ(stage->registered, (std::vector<std::string>{"CutIn true"}));
}

TEST_F(ActionCutInTest, AMissingUnitFailsTheShowAndStillFinishes) {
  Ref<ActionCutIn> cutIn = MakeCutIn();
  cutIn->Show("skill", actor_.get(), nullptr, "caption", board_);
  // Two moments, each heard by the callback and the listener, make four entries.
  EXPECT_EQ(heard_.size(), 4u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "both units are needed"));
}

}  // namespace
}  // namespace Tarv::DataGame
