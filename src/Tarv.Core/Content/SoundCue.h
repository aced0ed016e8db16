#pragma once
// Plays one sound clip through the audio player and can stop exactly that play again later,
// without touching anything the audio player plays meanwhile (it keeps the play's handle).
// World objects call Stop on their cues before they play another state; Play and the other
// stop entries are for the engine and for hooks wired in content.
// Owned by: its GameObject. Thread: main thread only.

#include "Tarv.Core/Audio/SoundHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class SoundCue final : public Engine::Behaviour {
  ENGINE_COMPONENT(SoundCue, Engine::Behaviour)
  ENGINE_FIELDS(clip_, volume_, playEnabled_)
  ENGINE_INVOKABLE(Play, Stop, StopSound, Halt)

 public:
  // Stops this cue's earlier sound, then plays the clip when playing is enabled.
  void Play();
  void Stop();
  // The same as Stop, under the names content hooks use.
  void StopSound() { Stop(); }
  void Halt() { Stop(); }

  const SoundHandle& Handle() const { return handle_; }
  void SetClip(Engine::Ref<Engine::AudioClip> clip) { clip_ = std::move(clip); }
  void SetVolume(float volume) { volume_ = volume; }
  void SetPlayEnabled(bool enabled) { playEnabled_ = enabled; }

 private:
  void StopCurrent();

  Engine::Ref<Engine::AudioClip> clip_;
  float volume_ = 1.0f;
  bool playEnabled_ = false;
  SoundHandle handle_;
};

}  // namespace Tarv::Core
