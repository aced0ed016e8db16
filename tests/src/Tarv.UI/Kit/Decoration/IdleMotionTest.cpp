#include <gtest/gtest.h>

#include <cmath>

#include "Tarv.UI/Kit/Decoration/IdleMotion.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;

class IdleMotionTest : public testing::Test {
 protected:
  // An inactive UI object with an image, so a component's fields are set before its awake.
  template <class T>
  Ref<T> Make(Ref<Engine::Graphic>* graphic = nullptr) {
    Ref<Engine::GameObject> object = world_.CreateObject("Element");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    if (graphic != nullptr) *graphic = image;
    return object->AddComponent<T>();
  }

  float Alpha(const Ref<Engine::Graphic>& graphic) const { return graphic->Color().a; }

  Orlith::Testing::TestWorld world_;
};

TEST_F(IdleMotionTest, BreathingPulseFlashTempoAndFade) {
  Ref<Engine::Graphic> graphic;
  Ref<BreathingPulse> pulse = Make<BreathingPulse>(&graphic);
  pulse->GetGameObject()->SetActive(true);
  world_.Step(0.01);
  const float resting = Alpha(graphic);
  EXPECT_NEAR(resting, 0.6f, 0.01f);  // the start of a breath: alphaMin

  // A flash with no duration is gone after one frame (the duration floor is 0.01 s).
  pulse->Flash(0.3f, 0.0f);
  world_.Step(0.01);
  EXPECT_NEAR(Alpha(graphic), resting, 0.01f);

  // Tempo 0 is floored at 0.05 of the period: a 0.3 s breath, not a frozen one.
  pulse->SetTempo(0.0f, 0.0f);
  world_.StepFrames(15, 0.01);  // half a breath
  EXPECT_NEAR(Alpha(graphic), 0.95f, 0.01f);
  EXPECT_NEAR(pulse->GetTransform()->LocalScale().x, 1.0f, 0.01f);  // smallest when brightest

  pulse->FadeOut(2.0f);
  world_.StepFrames(100, 0.01);
  EXPECT_NEAR(pulse->Visibility(), 0.5f, 1e-3f);
  world_.StepFrames(120, 0.01);
  EXPECT_FLOAT_EQ(pulse->Visibility(), 0.0f);
  EXPECT_NEAR(Alpha(graphic), 0.0f, 1e-5f);  // a graphic ignores changes too small to see
}

TEST_F(IdleMotionTest, DoubleFlashPeaksTwice) {
  Ref<Engine::Graphic> graphic;
  Ref<DoubleFlash> flash = Make<DoubleFlash>(&graphic);
  flash->intervalMin_ = 7.0f;
  flash->intervalMax_ = 7.0f;
  flash->GetGameObject()->SetActive(true);
  world_.Step(0.01);
  const float flashAt = flash->NextFlash();
  ASSERT_NEAR(flashAt, 7.01f, 1e-4f);
  while (Engine::Time::ScaledTime() < flashAt) world_.Step(0.01);
  // The first peak: level 1, less one frame of decay.
  EXPECT_NEAR(Alpha(graphic), 0.45f * (1.0f - 0.04f), 1e-4f);
  // 0.18 s later it has fallen to about 0.126 ...
  world_.StepFrames(17, 0.01);
  EXPECT_NEAR(Alpha(graphic), 0.126f, 0.02f);
  // ... and the second peak lifts it to about 0.315 (0.7 of the first, less a frame's decay).
  ASSERT_TRUE(world_.RunUntil([&] { return Alpha(graphic) > 0.2f; }, 0.03, 0.01));
  EXPECT_NEAR(Alpha(graphic), 0.315f, 0.02f);
  world_.StepFrames(20, 0.01);
  EXPECT_LT(Alpha(graphic), 0.01f);

  // Disabling clears a flash at once.
  flash->SetEnabled(false);
  EXPECT_FLOAT_EQ(Alpha(graphic), 0.0f);
}

TEST_F(IdleMotionTest, NoiseFlickerBlackouts) {
  Engine::Random::InitState(7);
  Ref<Engine::Graphic> graphic;
  Ref<NoiseFlicker> flicker = Make<NoiseFlicker>(&graphic);
  flicker->blackoutInterval_ = 10.0f;
  flicker->GetGameObject()->SetActive(true);
  const float first = flicker->NextBlackout();
  EXPECT_GE(first, 7.0f);
  EXPECT_LE(first, 13.0f);
  while (Engine::Time::ScaledTime() < first) {
    world_.Step(0.01);
    if (Engine::Time::ScaledTime() < first) {
      ASSERT_GT(Alpha(graphic), 0.0f);
    }
  }
  EXPECT_FLOAT_EQ(Alpha(graphic), 0.0f);
  world_.StepFrames(13, 0.01);  // 0.12 s of blackout, then the next one is set
  EXPECT_GE(flicker->NextBlackout(), first + 7.0f);
  world_.Step(0.01);
  EXPECT_GT(Alpha(graphic), 0.0f);

  // Without an interval it never goes dark.
  Ref<Engine::Graphic> steadyGraphic;
  Ref<NoiseFlicker> steady = Make<NoiseFlicker>(&steadyGraphic);
  steady->noiseAmplitude_ = 0.5f;
  steady->GetGameObject()->SetActive(true);
  for (int frame = 0; frame < 600; ++frame) {
    world_.Step(0.05);
    ASSERT_GE(Alpha(steadyGraphic), 0.1f - 1e-5f);
    ASSERT_LE(Alpha(steadyGraphic), 1.0f);
  }
}

TEST_F(IdleMotionTest, ShimmerWrapsAndWobbleLeavesRotationAlone) {
  Ref<Engine::GameObject> object = world_.CreateObject("Shimmer");
  object->SetActive(false);
  Ref<Engine::RawImage> image = object->AddComponent<Engine::RawImage>();
  image->SetUvRect(Engine::Rect(0.995f, 0.25f, 0.5f, 0.5f));
  Ref<UvScrollShimmer> shimmer = object->AddComponent<UvScrollShimmer>();
  shimmer->scrollSpeed_ = 1.0f;
  object->SetActive(true);
  world_.Step(0.01);
  EXPECT_NEAR(image->UvRect().X(), 0.005f, 1e-4f);
  EXPECT_FLOAT_EQ(image->UvRect().Y(), 0.25f);
  EXPECT_FLOAT_EQ(image->UvRect().Width(), 0.5f);

  Ref<FloatWobble> wobble = Make<FloatWobble>();
  Ref<Engine::RectTransform> rect = wobble->GetComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition({10.0f, 20.0f});
  rect->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
  wobble->GetGameObject()->SetActive(true);
  for (int frame = 0; frame < 120; ++frame) {
    world_.Step();
    ASSERT_NEAR(rect->AnchoredPosition().x, 10.0f, 1e-4f);  // amplitudeX 0
    ASSERT_LE(std::fabs(rect->AnchoredPosition().y - 20.0f), 8.0f + 1e-4f);
    ASSERT_NEAR(rect->LocalRotation().EulerAngles().z, 30.0f, 1e-3f);
  }
}

TEST_F(IdleMotionTest, HeartbeatAndSwayRestOnTheNegativeHalf) {
  Ref<Engine::Graphic> graphic;
  Ref<HeartbeatPulse> beat = Make<HeartbeatPulse>(&graphic);
  beat->frequency_ = 1.0f;
  beat->GetGameObject()->SetActive(true);
  world_.Step(0.25);  // the top of the beat
  EXPECT_NEAR(Alpha(graphic), 0.6f, 1e-4f);
  EXPECT_NEAR(beat->GetTransform()->LocalScale().x, 1.04f, 1e-4f);
  world_.Step(0.5);  // three quarters: the rest
  EXPECT_NEAR(Alpha(graphic), 0.2f, 1e-4f);
  EXPECT_NEAR(beat->GetTransform()->LocalScale().x, 1.0f, 1e-4f);

  Ref<SwayRotation> sway = world_.CreateWith<SwayRotation>("Sway");
  sway->period_ = 0.0f;  // floored at 0.01 s, never a division by zero
  world_.Step(0.0025);
  EXPECT_TRUE(std::isfinite(sway->GetTransform()->LocalRotation().EulerAngles().z));
}

}  // namespace
