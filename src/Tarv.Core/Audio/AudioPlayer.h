#pragma once
// The game's one audio component: background music on two alternating sources with
// cross-fades (a chosen clip, a default clip, or a looping playlist with a fallback clip),
// sound effects on a pool of sources that grows on demand up to a limit, each play with its
// own handle, and one throttled interface sound. Three volume channels (music, effects,
// interface) go to an audio mixer's exposed parameters in decibels when one is configured,
// and straight to the sources otherwise. Fades and the playlist run on unscaled time, so they
// go on while the game's time scale is 0.
// Owned by: its GameObject (a single-instance component; callers use Instance()).
// Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Audio/SoundHandle.h"
#include "Tarv.Core/CoreServiceTexts.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Core {

class AudioPlayer final : public SingletonBehaviour<AudioPlayer> {
  ENGINE_COMPONENT(AudioPlayer, SingletonBehaviour<AudioPlayer>)
  ENGINE_FIELDS(mixer_, musicGroup_, effectsGroup_, interfaceGroup_, musicVolumeParameter_,
                effectsVolumeParameter_, interfaceVolumeParameter_, fallbackClip_, playlist_,
                playlistFadeLead_, playlistFadeIn_, defaultMusicClip_, musicVolume_,
                crossFadeSeconds_, effectsVolume_, interfaceVolume_, initialEffectSources_,
                maxEffectSources_, interfaceSoundMinIntervalMs_, interfaceClip_)

 public:
  AudioPlayer() = default;

  // ---- Music ----
  // Nothing for no clip or the clip the active source plays; otherwise the playlist stops
  // and the music cross-fades to the clip (fade: given, else crossFadeSeconds).
  void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip,
                 std::optional<float> fade = std::nullopt);
  void PlayDefaultMusic(std::optional<float> fade = std::nullopt);
  // The playlist when it has entries, else the fallback clip.
  void PlayPlaylist(std::optional<float> fade = std::nullopt);
  // Fades both music sources out (fade: given, else crossFadeSeconds * 0.6; at least 0.01 s).
  void StopMusic(std::optional<float> fade = std::nullopt);
  void StartPlaylist(float fade);
  void StopPlaylist();
  // The active music source plays (that clip, when one is given).
  bool IsMusicPlaying(const Engine::Ref<Engine::AudioClip>& clip = nullptr) const;
  Engine::Ref<Engine::AudioClip> CurrentMusicClip() const;
  bool HasPlaylist() const;
  // The music change every music operation uses; fades of at least 0.01 s.
  void CrossFadeTo(const Engine::Ref<Engine::AudioClip>& clip, float volume, float fadeOut,
                   float fadeIn);
  void CrossFadeTo(const Engine::Ref<Engine::AudioClip>& clip, float volume, float fade) {
    CrossFadeTo(clip, volume, fade, fade);
  }
  Engine::Ref<Engine::AudioSource> ActiveMusicSource() const;
  Engine::Ref<Engine::AudioSource> IdleMusicSource() const;

  // ---- Effects ----
  void PlaySound(const Engine::Ref<Engine::AudioClip>& clip, float volume = 1.0f,
                 float pitch = 1.0f) {
    (void)PlaySoundCore(clip, volume, pitch);
  }
  // No clip: an empty handle and nothing plays.
  SoundHandle PlaySoundCore(const Engine::Ref<Engine::AudioClip>& clip, float volume, float pitch);
  // Stops the play only while the handle still owns its source.
  void StopSound(const SoundHandle& handle);
  void PlayInterfaceSound(bool playWithoutClip = false, float volume = 1.0f, float pitch = 1.0f,
                          bool throttled = true);

  // ---- Volumes (0..1) ----
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetInterfaceVolume(float volume);
  float MusicVolume() const { return musicVolume_; }
  float EffectsVolume() const { return effectsVolume_; }
  float InterfaceVolume() const { return interfaceVolume_; }
  // -80 dB at 0.0001 and below, else 20 * log10(volume).
  static float LinearToDecibels(float volume);

  // Waits while the source plays, then sets its spatial blend to 0.
  Engine::Coroutine ResetSpatialBlendWhenDone(Engine::Ref<Engine::AudioSource> source);

  // ---- Settings (content) and state, for the scene data and tests ----
  void SetMixer(const Engine::Ref<Engine::AudioMixer>& mixer) { mixer_ = mixer; }
  void SetGroups(const Engine::Ref<Engine::AudioMixerGroup>& music,
                 const Engine::Ref<Engine::AudioMixerGroup>& effects,
                 const Engine::Ref<Engine::AudioMixerGroup>& ui) {
    musicGroup_ = music;
    effectsGroup_ = effects;
    interfaceGroup_ = ui;
  }
  void SetPlaylist(std::vector<Engine::Ref<Engine::AudioClip>> playlist) {
    playlist_ = std::move(playlist);
  }
  void SetFallbackClip(const Engine::Ref<Engine::AudioClip>& clip) { fallbackClip_ = clip; }
  void SetDefaultMusicClip(const Engine::Ref<Engine::AudioClip>& clip) { defaultMusicClip_ = clip; }
  void SetInterfaceClip(const Engine::Ref<Engine::AudioClip>& clip) { interfaceClip_ = clip; }
  void SetCrossFadeSeconds(float seconds) { crossFadeSeconds_ = seconds; }
  void SetEffectSourceLimits(std::int32_t initial, std::int32_t maximum) {
    initialEffectSources_ = initial;
    maxEffectSources_ = maximum;
  }
  const std::vector<Engine::Ref<Engine::AudioSource>>& EffectSources() const {
    return effectSources_;
  }
  Engine::Ref<Engine::AudioSource> InterfaceSource() const { return interfaceSource_; }
  Engine::Ref<Engine::AudioSource> MusicSourceA() const { return musicSourceA_; }
  Engine::Ref<Engine::AudioSource> MusicSourceB() const { return musicSourceB_; }
  bool IsFading() const { return fadeRoutine_.IsRunning(); }
  bool IsPlaylistRunning() const { return playlistRoutine_.IsRunning(); }
  std::int32_t PlaylistIndex() const { return playlistIndex_; }
  // The id the next effect play gets (tests reach the wrap-around without 2^31 plays).
  void SetNextPlayIdForTesting(std::int32_t id) { nextPlayId_ = id == 0 ? 1 : id; }

 protected:
  // Set-up: the two music sources, the effects container with its first sources, the
  // interface source, and the mixer's three parameters.
  void OnRegistered() override;
  // ReleaseIdleSources: idle effect sources let go of their clips.
  void Update() override;

 private:
  void ConfigureMusicSource(const Engine::Ref<Engine::AudioSource>& source);
  Engine::Ref<Engine::AudioSource> CreateEffectSource(const Engine::Ref<Engine::Transform>& parent);
  bool IsSourceFree(const Engine::Ref<Engine::AudioSource>& source) const;
  Engine::Ref<Engine::AudioSource> AcquireEffectSource();
  Engine::Ref<Engine::AudioClip> NextPlaylistClip();
  void ReleaseIdleSources();
  bool ApplyToMixer(const std::string& parameter, float volume);
  void StopRoutine(Engine::CoroutineHandle& routine);
  void Forget(const Engine::Ref<Engine::AudioSource>& source);

  Engine::Coroutine CrossFadeRoutine(Engine::Ref<Engine::AudioSource> outgoing,
                                     Engine::Ref<Engine::AudioSource> incoming, float fadeOut,
                                     float fadeIn, float volume);
  Engine::Coroutine FadeOutRoutine(float seconds);
  Engine::Coroutine PlaylistRoutine();

  // ---- Settings ----
  Engine::Ref<Engine::AudioMixer> mixer_;
  Engine::Ref<Engine::AudioMixerGroup> musicGroup_;
  Engine::Ref<Engine::AudioMixerGroup> effectsGroup_;
  Engine::Ref<Engine::AudioMixerGroup> interfaceGroup_;
  std::string musicVolumeParameter_{CoreServiceTexts::kMusicVolumeParameter};
  std::string effectsVolumeParameter_{CoreServiceTexts::kEffectsVolumeParameter};
  std::string interfaceVolumeParameter_{CoreServiceTexts::kInterfaceVolumeParameter};
  Engine::Ref<Engine::AudioClip> fallbackClip_;
  std::vector<Engine::Ref<Engine::AudioClip>> playlist_;
  float playlistFadeLead_ = 4.0f;
  float playlistFadeIn_ = 6.0f;
  Engine::Ref<Engine::AudioClip> defaultMusicClip_;
  float musicVolume_ = 1.0f;
  float crossFadeSeconds_ = 1.5f;
  float effectsVolume_ = 1.0f;
  float interfaceVolume_ = 1.0f;
  std::int32_t initialEffectSources_ = 8;
  std::int32_t maxEffectSources_ = 24;
  float interfaceSoundMinIntervalMs_ = 40.0f;
  Engine::Ref<Engine::AudioClip> interfaceClip_;

  // ---- State ----
  std::vector<Engine::Ref<Engine::AudioSource>> effectSources_;
  std::unordered_map<const void*, float> busyUntil_;       // by source identity
  std::unordered_map<const void*, std::int32_t> playIds_;  // by source identity
  std::int32_t nextPlayId_ = 1;
  float lastInterfaceSoundMs_ = 0.0f;
  Engine::Ref<Engine::AudioSource> musicSourceA_;
  Engine::Ref<Engine::AudioSource> musicSourceB_;
  Engine::Ref<Engine::AudioSource> interfaceSource_;
  bool musicAActive_ = true;
  Engine::CoroutineHandle fadeRoutine_;
  Engine::CoroutineHandle playlistRoutine_;
  std::int32_t playlistIndex_ = -1;
};

}  // namespace Tarv::Core
