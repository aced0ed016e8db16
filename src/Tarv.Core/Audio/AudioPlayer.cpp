#include "Tarv.Core/Audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {
namespace {

namespace T = CoreServiceTexts;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Ref;

constexpr float kMinimumFade = 0.01f;

float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// ---- Set-up ----

void AudioPlayer::OnRegistered() {
  const Ref<Engine::GameObject> self = GetGameObject();
  musicSourceA_ = self->AddComponent<AudioSource>();
  ConfigureMusicSource(musicSourceA_);
  musicSourceB_ = self->AddComponent<AudioSource>();
  ConfigureMusicSource(musicSourceB_);

  Ref<Engine::GameObject> container =
      Engine::GameObject::Create(std::string(T::kEffectsContainerName));
  container->GetTransform()->SetParent(GetTransform(), false);
  for (std::int32_t i = 0; i < initialEffectSources_; ++i) {
    effectSources_.push_back(CreateEffectSource(container->GetTransform()));
  }

  interfaceSource_ = self->AddComponent<AudioSource>();
  interfaceSource_->SetPlayOnAwake(false);
  interfaceSource_->SetLoop(false);
  interfaceSource_->SetSpatialBlend(0.0f);
  interfaceSource_->SetVolume(interfaceVolume_);
  if (interfaceGroup_) interfaceSource_->SetOutputAudioMixerGroup(interfaceGroup_);

  if (mixer_) {
    ApplyToMixer(musicVolumeParameter_, musicVolume_);
    ApplyToMixer(effectsVolumeParameter_, effectsVolume_);
    ApplyToMixer(interfaceVolumeParameter_, interfaceVolume_);
  }
}

void AudioPlayer::ConfigureMusicSource(const Ref<AudioSource>& source) {
  source->SetLoop(true);
  source->SetPlayOnAwake(false);
  source->SetVolume(0.0f);
  source->SetSpatialBlend(0.0f);
  if (musicGroup_) source->SetOutputAudioMixerGroup(musicGroup_);
}

Ref<AudioSource> AudioPlayer::CreateEffectSource(const Ref<Engine::Transform>& parent) {
  Ref<Engine::GameObject> object = Engine::GameObject::Create(std::string(T::kEffectSourceName));
  object->GetTransform()->SetParent(parent, false);
  Ref<AudioSource> source = object->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(false);
  source->SetVolume(effectsVolume_);
  source->SetSpatialBlend(0.0f);
  if (effectsGroup_) source->SetOutputAudioMixerGroup(effectsGroup_);
  return source;
}

float AudioPlayer::LinearToDecibels(float volume) {
  if (!(volume > 0.0001f)) return -80.0f;
  return 20.0f * std::log10(volume);
}

bool AudioPlayer::ApplyToMixer(const std::string& parameter, float volume) {
  if (!mixer_ || parameter.empty()) return false;
  mixer_->SetFloat(parameter, LinearToDecibels(volume));
  return true;
}

// ---- Music ----

Ref<AudioSource> AudioPlayer::ActiveMusicSource() const {
  return musicAActive_ ? musicSourceA_ : musicSourceB_;
}

Ref<AudioSource> AudioPlayer::IdleMusicSource() const {
  return musicAActive_ ? musicSourceB_ : musicSourceA_;
}

void AudioPlayer::StopRoutine(Engine::CoroutineHandle& routine) {
  if (routine.IsRunning()) StopCoroutine(routine);
  routine = {};
}

void AudioPlayer::CrossFadeTo(const Ref<AudioClip>& clip, float volume, float fadeOut,
                              float fadeIn) {
  StopRoutine(fadeRoutine_);
  const Ref<AudioSource> incoming = IdleMusicSource();
  const Ref<AudioSource> outgoing = ActiveMusicSource();
  incoming->SetClip(clip);
  incoming->SetVolume(0.0f);
  incoming->Play();
  const float target = Clamp01(volume);
  fadeOut = std::max(kMinimumFade, fadeOut);
  fadeIn = std::max(kMinimumFade, fadeIn);
  fadeRoutine_ = StartCoroutine(CrossFadeRoutine(outgoing, incoming, fadeOut, fadeIn, target));
  musicAActive_ = incoming.Identity() == musicSourceA_.Identity();
}

Engine::Coroutine AudioPlayer::CrossFadeRoutine(Ref<AudioSource> outgoing,
                                                Ref<AudioSource> incoming, float fadeOut,
                                                float fadeIn, float volume) {
  const float startVolume = outgoing ? outgoing->Volume() : 0.0f;
  float elapsed = 0.0f;
  const float total = std::max(fadeOut, fadeIn);
  while (elapsed < total) {
    elapsed += Engine::Time::UnscaledDeltaTime();
    if (outgoing) outgoing->SetVolume(startVolume * (1.0f - std::min(1.0f, elapsed / fadeOut)));
    if (incoming) incoming->SetVolume(volume * std::min(1.0f, elapsed / fadeIn));
    co_yield nullptr;
  }
  if (outgoing) {
    outgoing->Stop();
    outgoing->SetClip(nullptr);
    outgoing->SetVolume(0.0f);
  }
  if (incoming) incoming->SetVolume(volume);
  fadeRoutine_ = {};
}

void AudioPlayer::PlayMusic(const Ref<AudioClip>& clip, std::optional<float> fade) {
  if (!clip) return;
  const Ref<AudioSource> active = ActiveMusicSource();
  if (active->IsPlaying() && active->Clip() == clip) return;
  StopRoutine(playlistRoutine_);
  const float seconds = fade.value_or(crossFadeSeconds_);
  CrossFadeTo(clip, musicVolume_, seconds, seconds);
}

void AudioPlayer::PlayDefaultMusic(std::optional<float> fade) {
  PlayMusic(defaultMusicClip_, fade);
}

bool AudioPlayer::HasPlaylist() const { return !playlist_.empty(); }

void AudioPlayer::PlayPlaylist(std::optional<float> fade) {
  const float seconds = fade.value_or(crossFadeSeconds_);
  if (HasPlaylist()) {
    StartPlaylist(seconds);
    return;
  }
  if (!fallbackClip_) return;
  const Ref<AudioSource> active = ActiveMusicSource();
  if (active->IsPlaying() && active->Clip() == fallbackClip_) return;
  CrossFadeTo(fallbackClip_, musicVolume_, seconds, seconds);
}

void AudioPlayer::StartPlaylist(float fade) {
  if (playlistRoutine_.IsRunning()) return;
  const Ref<AudioClip> clip = NextPlaylistClip();
  if (!clip) return;
  CrossFadeTo(clip, musicVolume_, fade, fade);
  playlistRoutine_ = StartCoroutine(PlaylistRoutine());
}

void AudioPlayer::StopPlaylist() { StopRoutine(playlistRoutine_); }

Ref<AudioClip> AudioPlayer::NextPlaylistClip() {
  const auto count = static_cast<std::int32_t>(playlist_.size());
  for (std::int32_t tries = 0; tries < count; ++tries) {
    playlistIndex_ = (playlistIndex_ + 1) % count;
    const Ref<AudioClip>& entry = playlist_[static_cast<std::size_t>(playlistIndex_)];
    if (entry) return entry;
  }
  return nullptr;
}

Engine::Coroutine AudioPlayer::PlaylistRoutine() {
  for (;;) {
    const Ref<AudioSource> source = ActiveMusicSource();
    const Ref<AudioClip> clip = source ? source->Clip() : nullptr;
    const float lead = clip ? std::min(playlistFadeLead_, clip->Length() * 0.5f) : 0.0f;
    float lastTime = source ? source->Time() : 0.0f;
    // On while the track plays on: the same clip, not yet within lead of its end, and not
    // wrapped round to its start (the music sources loop).
    while (clip && source && source->Clip() == clip && clip->Length() - source->Time() > lead &&
           source->Time() >= lastTime) {
      lastTime = source->Time();
      co_yield nullptr;
    }
    const Ref<AudioClip> next = NextPlaylistClip();
    if (!next) {
      playlistRoutine_ = {};
      co_return;
    }
    CrossFadeTo(next, musicVolume_, lead, playlistFadeIn_);
    co_yield nullptr;
  }
}

void AudioPlayer::StopMusic(std::optional<float> fade) {
  const float seconds = std::max(kMinimumFade, fade.value_or(crossFadeSeconds_ * 0.6f));
  StopRoutine(playlistRoutine_);
  StopRoutine(fadeRoutine_);
  fadeRoutine_ = StartCoroutine(FadeOutRoutine(seconds));
}

Engine::Coroutine AudioPlayer::FadeOutRoutine(float seconds) {
  const float startA = musicSourceA_ ? musicSourceA_->Volume() : 0.0f;
  const float startB = musicSourceB_ ? musicSourceB_->Volume() : 0.0f;
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    elapsed += Engine::Time::UnscaledDeltaTime();
    const float keep = 1.0f - elapsed / seconds;
    if (musicSourceA_) musicSourceA_->SetVolume(startA * keep);
    if (musicSourceB_) musicSourceB_->SetVolume(startB * keep);
    co_yield nullptr;
  }
  for (const Ref<AudioSource>& source : {musicSourceA_, musicSourceB_}) {
    if (!source) continue;
    source->Stop();
    source->SetClip(nullptr);
    source->SetVolume(0.0f);
  }
  fadeRoutine_ = {};
}

bool AudioPlayer::IsMusicPlaying(const Ref<AudioClip>& clip) const {
  const Ref<AudioSource> active = ActiveMusicSource();
  if (!active || !active->IsPlaying()) return false;
  return !clip.IsAssigned() || active->Clip() == clip;
}

Ref<AudioClip> AudioPlayer::CurrentMusicClip() const {
  const Ref<AudioSource> active = ActiveMusicSource();
  return active && active->IsPlaying() ? active->Clip() : nullptr;
}

// ---- Effects ----

bool AudioPlayer::IsSourceFree(const Ref<AudioSource>& source) const {
  if (!source || source->IsPlaying()) return false;
  const auto busy = busyUntil_.find(source.Identity());
  return busy == busyUntil_.end() || Engine::Time::UnscaledTime() >= busy->second;
}

Ref<AudioSource> AudioPlayer::AcquireEffectSource() {
  for (const Ref<AudioSource>& source : effectSources_) {
    if (IsSourceFree(source)) {
      source->SetSpatialBlend(0.0f);
      return source;
    }
  }
  if (static_cast<std::int32_t>(effectSources_.size()) < maxEffectSources_) {
    const Ref<Engine::Transform> container = GetTransform()->Find(T::kEffectsContainerName);
    effectSources_.push_back(CreateEffectSource(container));
    return effectSources_.back();
  }
  // The pool is full and busy: the first source is cut off for the new sound.
  return effectSources_.empty() ? nullptr : effectSources_.front();
}

void AudioPlayer::Forget(const Ref<AudioSource>& source) {
  busyUntil_.erase(source.Identity());
  playIds_.erase(source.Identity());
}

SoundHandle AudioPlayer::PlaySoundCore(const Ref<AudioClip>& clip, float volume, float pitch) {
  if (!clip) return {};
  const Ref<AudioSource> source = AcquireEffectSource();
  if (!source) return {};
  source->SetPitch(pitch);
  source->SetVolume(Clamp01(volume * effectsVolume_));
  source->SetClip(clip);
  source->Play();
  busyUntil_[source.Identity()] =
      Engine::Time::UnscaledTime() + clip->Length() / std::max(0.01f, std::fabs(pitch)) + 0.05f;
  const std::int32_t id = nextPlayId_;
  // Ids wrap past the largest int32 into the negatives and skip 0, which marks no play.
  const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + 1u);
  nextPlayId_ = next == 0 ? 1 : next;
  playIds_[source.Identity()] = id;
  return {source, id};
}

void AudioPlayer::StopSound(const SoundHandle& handle) {
  if (!handle.source || handle.id == 0) return;
  const auto owner = playIds_.find(handle.source.Identity());
  if (owner == playIds_.end() || owner->second != handle.id) return;
  handle.source->Stop();
  handle.source->SetClip(nullptr);
  Forget(handle.source);
}

void AudioPlayer::Update() { ReleaseIdleSources(); }

void AudioPlayer::ReleaseIdleSources() {
  for (const Ref<AudioSource>& source : effectSources_) {
    if (!IsSourceFree(source) || !source->Clip()) continue;
    if (Engine::AudioListener::Pause() && !source->IgnoreListenerPause()) continue;
    source->SetClip(nullptr);
    Forget(source);
  }
}

void AudioPlayer::PlayInterfaceSound(bool playWithoutClip, float volume, float pitch,
                                     bool throttled) {
  if (!playWithoutClip && !interfaceClip_) return;
  if (throttled) {
    const float now = Engine::Time::UnscaledTime() * 1000.0f;
    if (now - lastInterfaceSoundMs_ < interfaceSoundMinIntervalMs_) return;
    lastInterfaceSoundMs_ = now;
  }
  interfaceSource_->SetPitch(pitch);
  interfaceSource_->SetVolume(Clamp01(volume * interfaceVolume_));
  interfaceSource_->SetClip(interfaceClip_);
  interfaceSource_->Play();
}

// ---- Volumes ----

void AudioPlayer::SetMusicVolume(float volume) {
  musicVolume_ = Clamp01(volume);
  if (ApplyToMixer(musicVolumeParameter_, musicVolume_)) return;
  if (const Ref<AudioSource> active = ActiveMusicSource()) active->SetVolume(musicVolume_);
}

void AudioPlayer::SetEffectsVolume(float volume) {
  effectsVolume_ = Clamp01(volume);
  if (ApplyToMixer(effectsVolumeParameter_, effectsVolume_)) return;
  for (const Ref<AudioSource>& source : effectSources_) {
    if (IsSourceFree(source)) source->SetVolume(effectsVolume_);
  }
}

void AudioPlayer::SetInterfaceVolume(float volume) {
  interfaceVolume_ = Clamp01(volume);
  if (ApplyToMixer(interfaceVolumeParameter_, interfaceVolume_)) return;
  if (interfaceSource_ && !interfaceSource_->IsPlaying())
    interfaceSource_->SetVolume(interfaceVolume_);
}

Engine::Coroutine AudioPlayer::ResetSpatialBlendWhenDone(Ref<AudioSource> source) {
  while (source && source->IsPlaying()) co_yield nullptr;
  if (source) source->SetSpatialBlend(0.0f);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::AudioPlayer)
