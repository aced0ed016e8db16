#pragma once
// Which sprite renderers a glow highlight covers: with UseGroups set, those under the
// listed group transforms. The world objects fill it from a figure's sockets once and mark it
// configured through UseGroups.
// Owned by: its GameObject. Thread: main thread.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class SpriteGlowTargets final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGlowTargets, Engine::Behaviour)
  ENGINE_FIELDS(useGroups_, targetGroups_)

 public:
  SpriteGlowTargets() = default;

  bool UseGroups() const { return useGroups_; }
  void SetUseGroups(bool value) { useGroups_ = value; }
  const std::vector<Engine::Ref<Engine::Transform>>& TargetGroups() const {
    return targetGroups_;
  }
  std::vector<Engine::Ref<Engine::Transform>>& TargetGroups() { return targetGroups_; }

 private:
  bool useGroups_ = false;
  std::vector<Engine::Ref<Engine::Transform>> targetGroups_;
};

}  // namespace Tarv::Core
