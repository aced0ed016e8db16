#include "engine/audio/AudioMixer.h"

#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(
    std::string name, std::vector<std::pair<std::string, float>> exposedParameters,
    std::vector<std::string> groupNames) {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->SetName(std::move(name));
  for (auto& [parameter, value] : exposedParameters) {
    if (parameter.empty())
      throw ArgumentError("AudioMixer::Create: an exposed parameter has no name");
    if (mixer->Find(parameter) != nullptr) {
      throw ArgumentError("AudioMixer::Create: parameter '" + parameter + "' is exposed twice");
    }
    mixer->parameters_.push_back({std::move(parameter), value, value});
  }
  auto addGroup = [&mixer](const std::string& groupName, std::string path) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->SetName(groupName);
    group->mixer_ = Ref<AudioMixer>(mixer);
    mixer->groups_.emplace_back(std::move(path), std::move(group));
  };
  addGroup(std::string(kMasterGroup), std::string(kMasterGroup));
  for (const std::string& groupName : groupNames) {
    if (groupName.empty()) throw ArgumentError("AudioMixer::Create: a group has no name");
    const std::string path = std::string(kMasterGroup) + "/" + groupName;
    for (const auto& [existing, group] : mixer->groups_) {
      if (existing == path)
        throw ArgumentError("AudioMixer::Create: group '" + groupName + "' is named twice");
    }
    addGroup(groupName, path);
  }
  return mixer;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) {
  for (Parameter& p : parameters_) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) const {
  return const_cast<AudioMixer*>(this)->Find(parameter);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  Parameter* p = Find(parameter);
  if (p == nullptr) return false;
  p->value = value;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const Parameter* p = Find(parameter);
  if (p == nullptr) return std::nullopt;
  return p->value;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  Parameter* p = Find(parameter);
  if (p == nullptr) return false;
  p->value = p->initial;
  return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
  std::vector<std::string> names;
  for (const Parameter& p : parameters_) names.push_back(p.name);
  return names;
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<Ref<AudioMixerGroup>> found;
  for (const auto& [path, group] : groups_) {
    const bool whole = path == subPath;
    const bool tail = path.size() > subPath.size() &&
                      path.compare(path.size() - subPath.size(), subPath.size(), subPath) == 0 &&
                      path[path.size() - subPath.size() - 1] == '/';
    if (!subPath.empty() && (whole || tail)) found.emplace_back(group);
  }
  return found;
}

}  // namespace Engine
