#pragma once
// Takes a component's object onto the stage through the stage's focus object.
// Owned by: its GameObject. Thread: main thread.

#include "Tarv.DataGame/World/StageObjectHost.h"
#include "engine/scene/Component.h"

namespace Tarv::DataGame {

class StagePresenter final : public StageObjectHost {
  ENGINE_COMPONENT(StagePresenter, StageObjectHost)

 public:
  StagePresenter() = default;

  // The focus object's answer to presenting the component's object. NullReferenceError for
  // a missing component or stage focus object.
  static bool Present(const Engine::Ref<Engine::Component>& component);
};

}  // namespace Tarv::DataGame
