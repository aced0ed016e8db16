#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

constexpr double kDt = 0.1;

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    clip_ = AudioClip::Create("one second", 1000, 1, 1000);
    source_ = world_.CreateWith<AudioSource>("Speaker");
    source_->SetPlayOnAwake(false);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<AudioClip> clip_;
  Ref<AudioSource> source_;
};

TEST_F(AudioSourceTest, PlaybackAdvancesByTheFrameClockTimesPitchFromTheNextFrameOn) {
  source_->SetClip(clip_);
  source_->SetPitch(2.0f);
  world_.Step(kDt);  // a frame before Play: nothing moves
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_EQ(source_->Time(), 0.0f);
  world_.Step(kDt);
  EXPECT_NEAR(source_->Time(), 0.2f, 1e-5);
  world_.StepFrames(3, kDt);
  EXPECT_NEAR(source_->Time(), 0.8f, 1e-5);
  world_.Step(kDt);  // runs off the end: a sound that does not loop stops
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(source_->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopWrapsAndAStartedFramesPlayIsNotAdvancedInThatFrame) {
  source_->SetClip(clip_);
  source_->SetLoop(true);
  source_->Play();
  world_.StepFrames(13, kDt);  // 1.3 s of a 1 s clip
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_NEAR(source_->Time(), 0.3f, 1e-5);
}

TEST_F(AudioSourceTest, OneShotsSoundOnTopAndEndWithoutTouchingTheClip) {
  auto shortClip = AudioClip::Create("short", 250, 1, 1000);
  source_->PlayOneShot(Ref<AudioClip>(shortClip), 0.5f);
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FALSE(source_->Clip());
  world_.StepFrames(2, kDt);
  EXPECT_TRUE(source_->IsPlaying());
  world_.Step(kDt);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  Ref<AudioSource> ignoring = world_.CreateWith<AudioSource>("Interface");
  for (const Ref<AudioSource>& s : {source_, ignoring}) {
    s->SetClip(clip_);
    s->Play();
  }
  ignoring->SetIgnoreListenerPause(true);
  world_.Step(kDt);
  AudioListener::SetPause(true);
  world_.StepFrames(2, kDt);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_NEAR(source_->Time(), 0.1f, 1e-5);
  EXPECT_TRUE(ignoring->IsPlaying());
  EXPECT_NEAR(ignoring->Time(), 0.3f, 1e-5);
  AudioListener::SetPause(false);
  EXPECT_TRUE(source_->IsPlaying());
  world_.Step(kDt);
  EXPECT_NEAR(source_->Time(), 0.2f, 1e-5);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  source_->SetClip(clip_);
  source_->Play();
  source_->SetEnabled(false);
  EXPECT_FALSE(source_->IsPlaying());
  source_->Play();  // a disabled source stays silent
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_TRUE(world_.Logged(LogType::Warning, "can not play a disabled audio source"));
  source_->SetPlayOnAwake(true);
  source_->SetEnabled(true);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsThePlayAndSettingsStayInRange) {
  source_->SetClip(clip_);
  source_->Play();
  world_.StepFrames(2, kDt);
  source_->SetClip(clip_);  // the same clip: nothing changes
  EXPECT_TRUE(source_->IsPlaying());
  const auto other = AudioClip::Create("other", 10, 1, 1000);
  source_->SetClip(Ref<AudioClip>(other));
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(source_->Time(), 0.0f);

  source_->SetVolume(1.5f);
  EXPECT_EQ(source_->Volume(), 1.0f);
  source_->SetVolume(-0.5f);
  EXPECT_EQ(source_->Volume(), 0.0f);
  source_->SetPitch(9.0f);
  EXPECT_EQ(source_->Pitch(), 3.0f);
  source_->SetSpatialBlend(2.0f);
  EXPECT_EQ(source_->SpatialBlend(), 1.0f);
  source_->SetTime(5.0f);
  EXPECT_NEAR(source_->Time(), 0.01f, 1e-6);  // clamped to the clip's length
}

}  // namespace
}  // namespace Engine
