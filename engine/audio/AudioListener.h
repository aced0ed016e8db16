#pragma once
// Engine::AudioListener: the ears of the scene, and the audio system's two global controls:
// pause (sources that do not ignore it hold their place and report not playing) and the
// master volume.
// Owned by: its GameObject; the controls are static state, reset to "not paused, volume 1".
// Thread: main thread only.

#include "engine/scene/Behaviour.h"

namespace Engine {

class AudioListener final : public Behaviour {
  ENGINE_COMPONENT(AudioListener, Behaviour)

 public:
  static bool Pause() { return paused_; }
  static void SetPause(bool paused) { paused_ = paused; }
  // 0..1; values outside are clamped, not-a-number counts as 0.
  static float Volume() { return volume_; }
  static void SetVolume(float volume);

  static void ResetStatics();

 private:
  static inline bool paused_ = false;
  static inline float volume_ = 1.0f;
};

}  // namespace Engine
