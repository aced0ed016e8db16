#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

TEST(AudioMixerTest, ExposedParametersAreSetReadAndClearedByName) {
  auto mixer = AudioMixer::Create("Main", {{"MusicVolume", 0.0f}, {"EffectsVolume", -6.0f}},
                                  {"Music", "Effects"});
  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), -80.0f);
  EXPECT_FALSE(mixer->SetFloat("Unknown", 1.0f));
  EXPECT_FALSE(mixer->GetFloat("Unknown"));
  EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), 0.0f);
  EXPECT_EQ(mixer->ExposedParameters(), (std::vector<std::string>{"MusicVolume", "EffectsVolume"}));

  const auto music = mixer->FindMatchingGroups("Music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0]->Name(), "Music");
  EXPECT_TRUE(music[0]->Mixer() == Ref<AudioMixer>(mixer));
  EXPECT_EQ(mixer->FindMatchingGroups("Master/Effects").size(), 1u);
  EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 1u);
  EXPECT_TRUE(mixer->FindMatchingGroups("usic").empty());

  EXPECT_THROW(AudioMixer::Create("Bad", {{"A", 0.0f}, {"A", 1.0f}}), ArgumentError);
  EXPECT_THROW(AudioMixer::Create("Bad", {{"", 0.0f}}), ArgumentError);
}

TEST(AudioMixerTest, TheListenersMasterVolumeStaysWithinZeroAndOne) {
  AudioListener::SetVolume(1.5f);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
  AudioListener::SetVolume(-1.0f);
  EXPECT_EQ(AudioListener::Volume(), 0.0f);
  AudioListener::SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(AudioListener::Volume(), 0.0f);
  AudioListener::SetVolume(0.25f);
  EXPECT_EQ(AudioListener::Volume(), 0.25f);
}

}  // namespace
}  // namespace Engine
