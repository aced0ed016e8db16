#include <gtest/gtest.h>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/SoundCue.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::Core::AudioPlayer;
using Tarv::Core::SoundCue;

class SoundCueTest : public ::testing::Test {
 protected:
  SoundCueTest() : clip_(Engine::AudioClip::Create("click", 44100, 1, 44100)) {
    cue_ = world_.CreateWith<SoundCue>("Cue");
    cue_->SetClip(Ref<Engine::AudioClip>(clip_));
    cue_->SetPlayEnabled(true);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::AudioClip> clip_;
  Ref<SoundCue> cue_;
};

TEST_F(SoundCueTest, PlayingAgainStopsTheCuesOwnEarlierSoundFirst) {
  cue_->Play();
  const Tarv::Core::SoundHandle first = cue_->Handle();
  ASSERT_TRUE(first.IsValid());
  EXPECT_TRUE(first.source->IsPlaying());
  cue_->SetVolume(3.0f);  // passed on as given; the player clamps
  cue_->Play();
  const Tarv::Core::SoundHandle second = cue_->Handle();
  ASSERT_TRUE(second.IsValid());
  EXPECT_NE(second.id, first.id);
  EXPECT_TRUE(second.source->IsPlaying());
  if (!(second.source == first.source)) {
    EXPECT_FALSE(first.source->IsPlaying());
  }
  cue_->Stop();
  EXPECT_FALSE(cue_->Handle().IsValid());
  EXPECT_FALSE(second.source->IsPlaying());
}

TEST_F(SoundCueTest, PlayingDisabledOrWithoutAClipLeavesTheCueEmpty) {
  cue_->Play();
  const Tarv::Core::SoundHandle earlier = cue_->Handle();
  cue_->SetPlayEnabled(false);
  cue_->Play();
  EXPECT_FALSE(cue_->Handle().IsValid());
  EXPECT_FALSE(earlier.source->IsPlaying());
  cue_->SetPlayEnabled(true);
  cue_->SetClip(nullptr);
  cue_->Play();
  EXPECT_FALSE(cue_->Handle().IsValid());
}

TEST_F(SoundCueTest, StoppingNeverTouchesASoundThatTookTheSourceAndNeverMakesAPlayer) {
  cue_->Stop();  // empty handle, no player: nothing, and none is made
  EXPECT_FALSE(AudioPlayer::HasInstance());
  cue_->Play();
  const Tarv::Core::SoundHandle mine = cue_->Handle();
  Ref<AudioPlayer> player = AudioPlayer::Instance();
  // Another play takes the same source (the player reuses sources once they are free).
  player->StopSound(mine);
  const Tarv::Core::SoundHandle other =
      player->PlaySoundCore(Ref<Engine::AudioClip>(clip_), 1.0f, 1.0f);
  ASSERT_TRUE(other.IsValid());
  cue_->Stop();
  EXPECT_FALSE(cue_->Handle().IsValid());
  EXPECT_TRUE(other.source->IsPlaying());
}

}  // namespace
