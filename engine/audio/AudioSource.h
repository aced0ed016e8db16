#pragma once
// Engine::AudioSource: plays an audio clip (looping or once) and one-shot clips on top, with
// volume, pitch, spatial blend and an output mixer group. The simulated output advances
// every playing source by the frame's unscaled time times its pitch, after LateUpdate: loops
// wrap, sounds that reach their end stop. A source that starts during a frame begins to move
// on the next one. Disabling or deactivating a source stops it; enabling it plays its clip
// when play-on-awake is set.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AudioSource final : public Behaviour {
  ENGINE_COMPONENT(AudioSource, Behaviour)
  ENGINE_FIELDS(clip_, outputAudioMixerGroup_, playOnAwake_, loop_, volume_, pitch_, spatialBlend_,
                ignoreListenerPause_)

 public:
  AudioSource() = default;

  // ---- Settings ----
  Ref<AudioClip> Clip() const { return clip_; }
  // A different clip stops the clip playing now (one-shots go on).
  void SetClip(const Ref<AudioClip>& clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to -3..3
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);  // clamped to 0..1
  Ref<AudioMixerGroup> OutputAudioMixerGroup() const { return outputAudioMixerGroup_; }
  void SetOutputAudioMixerGroup(const Ref<AudioMixerGroup>& group) {
    outputAudioMixerGroup_ = group;
  }
  bool IgnoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

  // ---- Playback ----
  // The clip or a one-shot is sounding; false while the listener pause holds this source.
  bool IsPlaying() const;
  // Playback position of the clip in seconds.
  float Time() const { return static_cast<float>(time_); }
  // Clamped to 0..the clip's length.
  void SetTime(float seconds);
  // Starts the clip from the current position (from the start when it is playing already).
  // A disabled or inactive source logs a warning and stays silent; no clip: nothing.
  void Play();
  // Stops the clip and the one-shots; the position returns to 0.
  void Stop();
  // Plays a clip once on top, scaled by volumeScale, without touching Clip() or Time().
  void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

  // The output's step (AudioOutput): moves playback on by deltaSeconds of the frame clock.
  void Advance(double deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    double position = 0.0;
    float volumeScale = 1.0f;
    std::int32_t startedFrame = 0;
  };
  bool HeldByListenerPause() const;

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> outputAudioMixerGroup_;
  bool playOnAwake_ = true;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  bool ignoreListenerPause_ = false;

  bool playing_ = false;
  double time_ = 0.0;
  std::int32_t startedFrame_ = -1;
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
