#pragma once
// Engine::AudioMixer: a mixer asset with output groups (a "Master" group always) and exposed
// float parameters, in decibels for volumes, that code sets and reads by name. The simulated
// output keeps the values; nothing is mixed.
// Owned by: whoever loaded it (the content system, a test), through std::shared_ptr; it owns
// its groups. Thread: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Object.h"

namespace Engine {

class AudioMixer final : public Object {
 public:
  static constexpr std::string_view kMasterGroup = "Master";

  // A mixer exposing the named parameters with their start values, and the groups named
  // (under Master). An empty or repeated name is an ArgumentError.
  static std::shared_ptr<AudioMixer> Create(
      std::string name, std::vector<std::pair<std::string, float>> exposedParameters,
      std::vector<std::string> groupNames = {});

  // False (and nothing changes) for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float value);
  // The value, or nothing for a parameter that is not exposed.
  std::optional<float> GetFloat(std::string_view parameter) const;
  // Back to the start value; false for a parameter that is not exposed.
  bool ClearFloat(std::string_view parameter);
  std::vector<std::string> ExposedParameters() const;

  // Groups whose name is the path or ends in "/<path>" ("Master/Music" or "Music"), in order.
  std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  std::string TypeName() const override { return "AudioMixer"; }

  AudioMixer() = default;  // use Create; public only for make_shared

 private:
  struct Parameter {
    std::string name;
    float initial = 0.0f;
    float value = 0.0f;
  };
  Parameter* Find(std::string_view parameter);
  const Parameter* Find(std::string_view parameter) const;

  std::vector<Parameter> parameters_;
  std::vector<std::pair<std::string, std::shared_ptr<AudioMixerGroup>>> groups_;  // path, group
};

}  // namespace Engine
