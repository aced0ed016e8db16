#pragma once
// How an action cut-in reads a unit: the unit's view object (lifted over the other unit's
// while the cut-in plays) and its profile (what the cut-in's figures are dressed in). Party
// units implement it.
// Owned by: the implementing unit. Thread: main thread only.

#include <memory>

#include "engine/scene/GameObject.h"

namespace Tarv::Managers {
class UnitProfile;
}

namespace Tarv::DataGame {

class UnitView {
 public:
  virtual ~UnitView() = default;

  virtual Engine::Ref<Engine::GameObject> GetViewObject() = 0;
  virtual std::shared_ptr<Managers::UnitProfile> GetProfile() = 0;
};

}  // namespace Tarv::DataGame
