/*
 * Drives the press tween and the click sound by calling their pointer handlers directly, then
 * steps a test world by hand and reads the resulting scale, helper objects or audio source.
 * Nothing moves between steps, so each expected scale follows from the scale at the start of the
 * change and the frames stepped since. The tween tests share a fixture that wires the component
 * while its object is inactive. The sound test builds its own world, because it needs the shared
 * audio player and a button whose state it changes between clicks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.UI/Kit/Widgets/ButtonPressFeedback.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Tweened scales gather float rounding, so each axis gets a tolerance of 1e-4. Scales that are set
// outright or merely held are compared exactly instead.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PressTweenTest : public testing::Test {
 protected:
  void SetUp() override {
    Ref<GameObject> object = world_.CreateObject("Button");
    object->AddComponent<Engine::RectTransform>();
    // Inactive while it is being wired, so the tween is first enabled at the end of SetUp, with
    // its object lists already filled. The empty second entry in hoverObjects makes every hover
    // change also pass over a reference to nothing.
    object->SetActive(false);
    button_ = object->AddComponent<Engine::Button>();
    hoverObject_ = world_.CreateObject("Hover");
    hoverObject_->SetActive(false);
    disabledObject_ = world_.CreateObject("Disabled");
    tween_ = object->AddComponent<Tarv::UI::PressScaleTween>();
    *tween_->FindField<std::vector<Ref<GameObject>>>("hoverObjects") = {hoverObject_, {}};
    *tween_->FindField<std::vector<Ref<GameObject>>>("disabledObjects") = {disabledObject_};
    object->SetActive(true);
  }
  Vector3 Scale() const { return tween_->GetTransform()->LocalScale(); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::Button> button_;
  Ref<GameObject> hoverObject_;
  Ref<GameObject> disabledObject_;
  Ref<Tarv::UI::PressScaleTween> tween_;
  Engine::PointerEventData data_;
};

TEST_F(PressTweenTest, EachNotificationTweensLinearlyInUnscaledTimeMirroredWhenAsked) {
  struct Case {
    bool mirror;
    float sign;
  };
  for (const Case c : {Case{false, 1.0f}, Case{true, -1.0f}}) {
    SCOPED_TRACE(c.mirror ? "mirrored" : "plain");
    tween_->SetMirrorX(c.mirror);
    // Starts each pass at the normal scale for its mirroring. With mirroring on, that is (-1, 1,
    // 1), and x keeps its negative sign through every later target.
    tween_->GetTransform()->SetLocalScale(Vector3(c.sign, 1, 1));
    // A change takes its first step with the frame it starts in: here one of 0.05 s.
    world_.Step(0.05);
    Engine::Time::SetTimeScale(0.0f);  // paused: the tween still runs
    tween_->OnPointerEnter(data_);
    EXPECT_TRUE(hoverObject_->ActiveSelf());
    world_.Step(0.05);  // half way: 1 + 0.07 / 2
    ExpectNear(Scale(), Vector3(c.sign * 1.035f, 1.035f, 1.035f));
    // Three more frames are more than the remaining half needs, so the scale must stop at 1.07 and
    // not run past it.
    world_.StepFrames(3, 0.05);
    ExpectNear(Scale(), Vector3(c.sign * 1.07f, 1.07f, 1.07f));
    EXPECT_FALSE(tween_->Scaling());

    // A press half way through the hover change starts from the scale reached.
    tween_->OnPointerExit(data_);
    EXPECT_FALSE(hoverObject_->ActiveSelf());
    world_.Step(0.05);
    ExpectNear(Scale(), Vector3(c.sign * 1.035f, 1.035f, 1.035f));
    tween_->OnPointerDown(data_);
    world_.Step(0.05);
    // The press runs from 1.035 to 0.92, and half way is 1.035 - 0.115 x 0.5 = 0.9775. Starting
    // from 1 or 1.07 would give 0.96 or 0.995.
    ExpectNear(Scale(),
               Vector3(c.sign * (1.035f + (0.92f - 1.035f) * 0.5f),
                       1.035f + (0.92f - 1.035f) * 0.5f, 1.035f + (0.92f - 1.035f) * 0.5f));
    world_.StepFrames(3, 0.05);
    ExpectNear(Scale(), Vector3(c.sign * 0.92f, 0.92f, 0.92f));
    // The pulse waits in scaled time, so at a time scale of 0 it would never come back from the
    // pressed scale.
    Engine::Time::SetTimeScale(1.0f);

    // A click pulses: towards pressed, then back to normal after 20 ms of scaled time.
    tween_->OnPointerClick(data_);
    world_.StepFrames(10, 0.05);
    ExpectNear(Scale(), Vector3(c.sign, 1, 1));
  }
}

TEST_F(PressTweenTest, ZeroSecondsSetsTheEndAtOnceAndNotInteractableStillAnimates) {
  tween_->ScaleTo(Vector3(2, 3, 4), 0.0f);
  // Read without a step in between: a duration of 0 must not wait for a frame.
  EXPECT_EQ(Scale(), Vector3(2, 3, 4));
  button_->SetInteractable(false);
  // The button's state is followed per frame, so a step comes before each look at the disabled
  // object.
  world_.Step();
  EXPECT_TRUE(disabledObject_->ActiveSelf());
  tween_->OnPointerDown(data_);
  world_.StepFrames(10, 0.05);
  ExpectNear(Scale(), Vector3(0.92f, 0.92f, 0.92f));
  button_->SetInteractable(true);
  world_.Step();
  EXPECT_FALSE(disabledObject_->ActiveSelf());
  // Disabled mid-change, the scale stays where it had reached.
  tween_->OnPointerEnter(data_);
  world_.Step(0.05);
  const Vector3 reached = Scale();
  tween_->GetGameObject()->SetActive(false);
  tween_->GetGameObject()->SetActive(true);
  // Enabling again must not resume the interrupted change: after four more frames the scale is
  // still exactly the one read before.
  world_.StepFrames(4, 0.05);
  EXPECT_EQ(Scale(), reached);
}

TEST(ButtonClickSoundTest, AClickOfAnInteractableButtonPlaysTheThrottledClick) {
  Orlith::Testing::TestWorld world;
  world.Step(0.5);
  // The clip is short enough to have ended after the 0.02 s step below. The ASSERT there confirms
  // it, as otherwise the rest of the first sound could pass for a second one.
  auto clip = Engine::AudioClip::Create("click", 5, 1, 1000);
  Ref<Tarv::Core::AudioPlayer> player = Tarv::Core::AudioPlayer::Instance();
  player->SetInterfaceClip(Ref<Engine::AudioClip>(clip));
  Ref<GameObject> object = world.CreateObject("Button");
  object->AddComponent<Engine::RectTransform>();
  Ref<Engine::Button> button = object->AddComponent<Engine::Button>();
  Ref<Tarv::UI::ButtonClickSound> sound = object->AddComponent<Tarv::UI::ButtonClickSound>();
  Engine::PointerEventData data;

  button->SetInteractable(false);
  sound->OnPointerClick(data);
  EXPECT_FALSE(player->InterfaceSource()->IsPlaying());
  button->SetInteractable(true);
  // No time passes since the refused click, so this one sounds only if a refused click does not
  // start the minimum interval.
  sound->OnPointerClick(data);
  EXPECT_TRUE(player->InterfaceSource()->IsPlaying());
  world.Step(0.02);
  ASSERT_FALSE(player->InterfaceSource()->IsPlaying());
  sound->OnPointerClick(data);  // inside the player's minimum interval: one sound only
  EXPECT_FALSE(player->InterfaceSource()->IsPlaying());

  // Without a selectable the click plays whatever the state.
  world.Step(0.1);
  // By now 0.12 s have passed since the last sound, which is outside the interval that swallowed
  // the click after 0.02 s.
  Ref<Tarv::UI::ButtonClickSound> bare = world.CreateWith<Tarv::UI::ButtonClickSound>("Bare");
  bare->OnPointerClick(data);
  EXPECT_TRUE(player->InterfaceSource()->IsPlaying());
}

}  // namespace
