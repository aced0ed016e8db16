#pragma once
// Engine::AudioMixerGroup: one output group of an audio mixer, the destination a source's
// output names.
// Owned by: its AudioMixer. Thread: main thread only.

#include <string>

#include "engine/scene/Object.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
 public:
  // The mixer holding the group; empty once the mixer is gone.
  Ref<AudioMixer> Mixer() const { return mixer_; }
  std::string TypeName() const override { return "AudioMixerGroup"; }

  AudioMixerGroup() = default;  // made by AudioMixer; public only for make_shared

 private:
  friend class AudioMixer;
  Ref<AudioMixer> mixer_;
};

}  // namespace Engine
