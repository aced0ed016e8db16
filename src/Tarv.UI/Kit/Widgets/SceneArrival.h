#pragma once
// The arrival in a scene whose screens load nothing as it opens (a list of buttons, a menu): the
// scene that led here left the loading overlay up for the next scene to take down, and this
// takes it down at the scene's start. Scenes whose screens load at their start leave that to
// them.
// Owned by: its GameObject (one per such scene). Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

class SceneArrival final : public Engine::Behaviour {
  ENGINE_COMPONENT(SceneArrival, Engine::Behaviour)

 protected:
  void Start() override;
};

}  // namespace Tarv::UI
