#pragma once
// The panel that marks a feature's state with four state objects (one shown at a time by the
// screens that own the feature). A battle that takes the screen over hides them all. Exists
// once in a scene.
// Owned by: its GameObject (single instance). Thread: main thread only.

#include <array>
#include <utility>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class FeatureStatePanel final : public Core::SingletonBehaviour<FeatureStatePanel> {
  ENGINE_COMPONENT(FeatureStatePanel, Core::SingletonBehaviour<FeatureStatePanel>)
  ENGINE_FIELDS(stateA_, stateB_, stateC_, stateD_)

 public:
  FeatureStatePanel() = default;

  // Deactivates the four state objects (a missing one is skipped).
  void HideStates();

  void SetStates(std::array<Engine::Ref<Engine::GameObject>, 4> states) {
    stateA_ = std::move(states[0]);
    stateB_ = std::move(states[1]);
    stateC_ = std::move(states[2]);
    stateD_ = std::move(states[3]);
  }

 private:
  Engine::Ref<Engine::GameObject> stateA_;
  Engine::Ref<Engine::GameObject> stateB_;
  Engine::Ref<Engine::GameObject> stateC_;
  Engine::Ref<Engine::GameObject> stateD_;
};

}  // namespace Tarv::UI
