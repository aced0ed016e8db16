#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

float Clamp(float value, float low, float high) {
  return std::isnan(value) ? low : std::clamp(value, low, high);
}

// Moves a position through a clip of the given length; false when a sound that does not
// loop has run off either end.
bool Move(double& position, double delta, double length, bool loop) {
  position += delta;
  if (position >= 0.0 && position < length) return true;
  if (!loop || length <= 0.0) return false;
  position = std::fmod(position, length);
  if (position < 0.0) position += length;
  return true;
}

}  // namespace

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
  if (clip.Identity() == clip_.Identity()) return;
  playing_ = false;
  time_ = 0.0;
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamp(blend, 0.0f, 1.0f); }

bool AudioSource::HeldByListenerPause() const {
  return AudioListener::Pause() && !ignoreListenerPause_;
}

bool AudioSource::IsPlaying() const {
  return (playing_ || !oneShots_.empty()) && !HeldByListenerPause();
}

void AudioSource::SetTime(float seconds) {
  const double length = clip_ ? static_cast<double>(clip_->Length()) : 0.0;
  time_ = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: can not play a disabled audio source", this);
    return;
  }
  if (!clip_) return;
  if (playing_) time_ = 0.0;
  if (time_ >= clip_->Length()) time_ = 0.0;
  playing_ = true;
  startedFrame_ = ::Engine::Time::FrameCount();
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: can not play a disabled audio source", this);
    return;
  }
  if (!clip) return;
  oneShots_.push_back({clip, 0.0, volumeScale, ::Engine::Time::FrameCount()});
}

void AudioSource::Advance(double deltaSeconds) {
  if (HeldByListenerPause()) return;
  const std::int32_t frame = ::Engine::Time::FrameCount();
  const double delta = deltaSeconds * static_cast<double>(pitch_);
  if (playing_ && startedFrame_ != frame) {
    if (!clip_) {
      playing_ = false;
      time_ = 0.0;
    } else if (!Move(time_, delta, static_cast<double>(clip_->Length()), loop_)) {
      playing_ = false;
      time_ = 0.0;
    }
  }
  std::erase_if(oneShots_, [&](OneShot& shot) {
    if (!shot.clip) return true;
    if (shot.startedFrame == frame) return false;
    return !Move(shot.position, delta, static_cast<double>(shot.clip->Length()), false);
  });
}

void AudioSource::OnEnable() {
  AudioOutput::Add(*this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioOutput::Remove(*this);
}

void AudioSource::OnDestroy() { AudioOutput::Remove(*this); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::AudioSource)
