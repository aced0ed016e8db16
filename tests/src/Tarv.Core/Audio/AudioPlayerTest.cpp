#include <gtest/gtest.h>

#include <limits>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Ref;

constexpr double kDt = 0.1;

class AudioPlayerTest : public testing::Test {
 protected:
  AudioPlayerTest() {
    world_.Step(kDt);  // so that the first fade step sees a frame's unscaled time
  }

  // A clip of the given length in seconds (1 kHz mono), kept alive by the fixture.
  Ref<AudioClip> Clip(const std::string& name, float seconds) {
    clips_.push_back(
        AudioClip::Create(name, static_cast<std::int32_t>(seconds * 1000.0f), 1, 1000));
    return Ref<AudioClip>(clips_.back());
  }

  Ref<AudioPlayer> Player() {
    Ref<AudioPlayer> player = AudioPlayer::Instance();
    EXPECT_TRUE(player);
    return player;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<AudioClip>> clips_;
};

TEST_F(AudioPlayerTest, SetUpMakesItsSourcesOnceWhicheverPathRegistersIt) {
  // Found by the scene search on an inactive object, before its own Awake.
  Ref<Engine::GameObject> object = world_.CreateObject("Audio");
  object->SetActive(false);
  Ref<AudioPlayer> placed = object->AddComponent<AudioPlayer>();
  Ref<AudioPlayer> player = AudioPlayer::Instance();
  ASSERT_TRUE(player == placed);
  EXPECT_TRUE(player->MusicSourceA() && player->MusicSourceB() && player->InterfaceSource());
  EXPECT_EQ(player->EffectSources().size(), 8u);
  object->SetActive(true);  // its Awake finds the set-up done
  EXPECT_EQ(object->GetComponents<AudioSource>().size(), 3u);
  EXPECT_EQ(object->GetTransform()->ChildCount(), 1);  // one effects container
  EXPECT_EQ(player->EffectSources().size(), 8u);
}

TEST_F(AudioPlayerTest, PlayMusicCrossFadesToTheOtherSourceOverTheFadeTime) {
  Ref<AudioPlayer> player = Player();
  const Ref<AudioClip> first = Clip("first", 30.0f);
  const Ref<AudioClip> second = Clip("second", 30.0f);
  player->PlayMusic(first);
  world_.StepFrames(20, kDt);
  const Ref<AudioSource> a = player->ActiveMusicSource();
  EXPECT_NEAR(a->Volume(), 1.0f, 1e-6);

  player->PlayMusic(first);  // already playing it: nothing
  EXPECT_FALSE(player->IsFading());
  player->PlayMusic(second);
  const Ref<AudioSource> b = player->ActiveMusicSource();
  ASSERT_FALSE(a == b);
  EXPECT_TRUE(b->Clip() == second);
  world_.StepFrames(7, kDt);  // 0.8 s of 1.5 s
  EXPECT_NEAR(b->Volume(), 0.8f / 1.5f, 1e-3);
  EXPECT_NEAR(a->Volume(), 1.0f - 0.8f / 1.5f, 1e-3);
  world_.StepFrames(8, kDt);
  EXPECT_FALSE(player->IsFading());
  EXPECT_NEAR(b->Volume(), 1.0f, 1e-6);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(a->Clip().IsAssigned());
  EXPECT_EQ(a->Volume(), 0.0f);
  EXPECT_TRUE(player->IsMusicPlaying(second));
}

TEST_F(AudioPlayerTest, AChangeDuringAFadeFadesTheIncomingSourceOutFromWhereItIs) {
  Ref<AudioPlayer> player = Player();
  player->PlayMusic(Clip("a", 30.0f));
  world_.StepFrames(20, kDt);
  player->PlayMusic(Clip("b", 30.0f));
  const Ref<AudioSource> fadingIn = player->ActiveMusicSource();
  world_.StepFrames(5, kDt);  // 0.6 s in: 0.4
  const float reached = fadingIn->Volume();
  EXPECT_NEAR(reached, 0.4f, 1e-3);
  player->PlayMusic(Clip("c", 30.0f));
  EXPECT_FALSE(player->ActiveMusicSource() == fadingIn);
  EXPECT_NEAR(fadingIn->Volume(), reached * (1.0f - 0.1f / 1.5f), 1e-3);  // first step at once
  world_.StepFrames(16, kDt);
  EXPECT_FALSE(fadingIn->IsPlaying());
  EXPECT_EQ(player->CurrentMusicClip()->Name(), "c");
}

TEST_F(AudioPlayerTest, StopMusicFadesOutOverSixTenthsOfTheCrossFadeTime) {
  Ref<AudioPlayer> player = Player();
  player->PlayMusic(Clip("theme", 30.0f));
  world_.StepFrames(20, kDt);
  const Ref<AudioSource> active = player->ActiveMusicSource();
  player->StopMusic();
  world_.StepFrames(5, kDt);  // 0.6 s of 0.9 s
  EXPECT_NEAR(active->Volume(), 1.0f - 0.6f / 0.9f, 1e-3);
  world_.StepFrames(5, kDt);
  EXPECT_FALSE(active->IsPlaying());
  EXPECT_FALSE(player->IsMusicPlaying());

  player->PlayMusic(Clip("again", 30.0f));
  world_.StepFrames(20, kDt);
  player->StopMusic(0.0f);  // raised to 0.01 s: done after the first frame
  world_.StepFrames(2, kDt);
  EXPECT_FALSE(player->IsMusicPlaying());
  EXPECT_FALSE(player->IsFading());
}

TEST(AudioPlayerPlaylistTest, ThePlaylistPlaysInOrderSkippingMissingEntries) {
  struct Case {
    const char* name;
    std::vector<const char*> entries;  // nullptr: a missing entry
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"three tracks", {"t0", "t1", "t2"}, {"t0", "t1", "t2", "t0"}},
      {"second missing", {"t0", nullptr, "t2"}, {"t0", "t2", "t0", "t2"}},
  };
  for (const Case& c : cases) {
    Engine::StaticReset::ResetAll();  // each case with a fresh player, as a test has
    Orlith::Testing::TestWorld world;
    world.Step(kDt);
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<Ref<AudioClip>> playlist;
    for (const char* entry : c.entries) {
      if (entry == nullptr) {
        playlist.emplace_back();
        continue;
      }
      clips.push_back(AudioClip::Create(entry, 2000, 1, 1000));  // 2 s: moves on after 1 s
      playlist.emplace_back(clips.back());
    }
    Ref<AudioPlayer> player = AudioPlayer::Instance();
    player->SetPlaylist(playlist);
    player->PlayPlaylist();
    std::vector<std::string> heard;
    for (double t = 0.0; t < 3.9; t += kDt) {
      const Ref<AudioClip> current = player->CurrentMusicClip();
      const std::string name = current ? current->Name() : "-";
      if (heard.empty() || heard.back() != name) heard.push_back(name);
      world.Step(kDt);
    }
    heard.resize(std::min<std::size_t>(heard.size(), 4));
    EXPECT_EQ(heard, c.expected) << c.name;
  }
}

TEST_F(AudioPlayerTest, AnEmptyPlaylistPlaysTheFallbackAndOneOfMissingEntriesNothing) {
  Ref<AudioPlayer> player = Player();
  player->SetFallbackClip(Clip("fallback", 10.0f));
  player->PlayPlaylist();
  EXPECT_EQ(player->CurrentMusicClip()->Name(), "fallback");
  EXPECT_FALSE(player->IsPlaylistRunning());

  player->StopMusic(0.0f);
  world_.StepFrames(2, kDt);
  player->SetPlaylist({Ref<AudioClip>(), Ref<AudioClip>()});
  player->PlayPlaylist();
  EXPECT_FALSE(player->IsPlaylistRunning());
  EXPECT_FALSE(player->IsMusicPlaying());
}

TEST_F(AudioPlayerTest, ATrackMovesOnWithinItsLeadOfTheEnd) {
  for (const float length : {6.0f, 60.0f}) {
    Ref<AudioPlayer> player = Player();
    const float lead = std::min(4.0f, length / 2.0f);
    player->SetPlaylist({Clip("track", length), Clip("next", 60.0f)});
    player->PlayPlaylist();
    double elapsed = 0.0;
    while (player->CurrentMusicClip()->Name() == "track" && elapsed < 100.0) {
      world_.Step(kDt);
      elapsed += kDt;
    }
    EXPECT_NEAR(elapsed, length - lead, 3 * kDt) << length;
    const Ref<AudioSource> outgoing = player->IdleMusicSource();
    world_.StepFrames(static_cast<int>(lead / 2.0f / kDt), kDt);  // half the lead: half out,
    EXPECT_NEAR(outgoing->Volume(), 0.5f, 0.05f) << length;       // a sixth in at 6 s fade-in
    EXPECT_NEAR(player->ActiveMusicSource()->Volume(), lead / 2.0f / 6.0f, 0.05f) << length;
    player->StopMusic(0.0f);
    player->StopPlaylist();
    world_.StepFrames(2, kDt);
  }
}

TEST_F(AudioPlayerTest, AnEffectKeepsItsSourceBusyForItsLengthOverItsPitchPlusAMargin) {
  Ref<AudioPlayer> player = Player();
  const SoundHandle handle = player->PlaySoundCore(Clip("hit", 1.0f), 1.0f, 2.0f);
  ASSERT_TRUE(handle.IsValid());
  EXPECT_EQ(handle.id, 1);
  const double start = Engine::Time::UnscaledTimeAsDouble();
  // Playing ends after 0.5 s; the source counts as busy until 0.55 s and keeps its clip.
  while (Engine::Time::UnscaledTimeAsDouble() - start < 0.52) world_.Step(0.02);
  EXPECT_FALSE(handle.source->IsPlaying());
  EXPECT_TRUE(handle.source->Clip());
  while (Engine::Time::UnscaledTimeAsDouble() - start < 0.58) world_.Step(0.02);
  EXPECT_FALSE(handle.source->Clip().IsAssigned());  // released when idle
}

TEST_F(AudioPlayerTest, AFullPoolCutsOffItsFirstSoundAndThatSoundsHandleStopsNothing) {
  Ref<AudioPlayer> player = Player();
  const Ref<AudioClip> longClip = Clip("long", 30.0f);
  std::vector<SoundHandle> handles;
  for (int i = 0; i < 24; ++i) handles.push_back(player->PlaySoundCore(longClip, 1.0f, 1.0f));
  EXPECT_EQ(player->EffectSources().size(), 24u);  // grown from 8 to the limit
  const SoundHandle newest = player->PlaySoundCore(Clip("newest", 30.0f), 0.6f, 1.0f);
  EXPECT_EQ(player->EffectSources().size(), 24u);
  EXPECT_TRUE(newest.source == handles[0].source);
  player->StopSound(handles[0]);
  EXPECT_TRUE(newest.source->IsPlaying());
  EXPECT_NEAR(newest.source->Volume(), 0.6f, 1e-6);
  player->StopSound(newest);
  EXPECT_FALSE(newest.source->IsPlaying());
  EXPECT_FALSE(player->PlaySoundCore(nullptr, 1.0f, 1.0f).IsValid());  // no clip: nothing
}

TEST_F(AudioPlayerTest, PlayIdsWrapIntoTheNegativesAndNeverIssueZero) {
  Ref<AudioPlayer> player = Player();
  const Ref<AudioClip> clip = Clip("tick", 0.1f);
  player->SetNextPlayIdForTesting(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(player->PlaySoundCore(clip, 1.0f, 1.0f).id, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(player->PlaySoundCore(clip, 1.0f, 1.0f).id, std::numeric_limits<std::int32_t>::min());
  player->SetNextPlayIdForTesting(-1);
  EXPECT_EQ(player->PlaySoundCore(clip, 1.0f, 1.0f).id, -1);
  EXPECT_EQ(player->PlaySoundCore(clip, 1.0f, 1.0f).id, 1);
}

TEST_F(AudioPlayerTest, ThrottledInterfaceSoundsNeedFortyMillisecondsBetweenThem) {
  world_.Step(0.4);  // unscaled time 0.5 s
  Ref<AudioPlayer> player = Player();
  player->SetInterfaceClip(Clip("click", 0.005f));
  player->PlayInterfaceSound();
  EXPECT_TRUE(player->InterfaceSource()->IsPlaying());
  world_.Step(0.039);
  ASSERT_FALSE(player->InterfaceSource()->IsPlaying());
  player->PlayInterfaceSound();  // 39 ms later: dropped
  EXPECT_FALSE(player->InterfaceSource()->IsPlaying());
  world_.Step(0.001);
  player->PlayInterfaceSound();  // 40 ms: plays
  EXPECT_TRUE(player->InterfaceSource()->IsPlaying());
  world_.Step(0.01);
  player->PlayInterfaceSound(false, 1.0f, 1.0f, /*throttled=*/false);
  EXPECT_TRUE(player->InterfaceSource()->IsPlaying());
}

TEST_F(AudioPlayerTest, ChannelVolumesAreClampedAndGoToTheMixerInDecibels) {
  auto mixer = Engine::AudioMixer::Create(
      "Main", {{"MusicVolume", 0.0f}, {"EffectsVolume", 0.0f}, {"InterfaceVolume", 0.0f}});
  Ref<Engine::GameObject> object = world_.CreateObject("Audio");
  object->SetActive(false);
  Ref<AudioPlayer> player = object->AddComponent<AudioPlayer>();
  player->SetMixer(Ref<Engine::AudioMixer>(mixer));
  object->SetActive(true);

  player->SetMusicVolume(1.5f);
  EXPECT_EQ(player->MusicVolume(), 1.0f);
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), 0.0f);
  player->SetMusicVolume(0.0f);
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), -80.0f);
  player->SetEffectsVolume(0.5f);
  EXPECT_NEAR(*mixer->GetFloat("EffectsVolume"), -6.0206f, 1e-3);
  EXPECT_EQ(player->EffectSources()[0]->Volume(), 1.0f);  // with a mixer, sources are left alone
  EXPECT_EQ(AudioPlayer::LinearToDecibels(0.0001f), -80.0f);

  player->SetMixer(nullptr);
  player->SetEffectsVolume(0.25f);
  EXPECT_EQ(player->EffectSources()[0]->Volume(), 0.25f);  // free sources take it directly
}

}  // namespace
}  // namespace Tarv::Core
