#pragma once
// A component of a cut-in prefab that follows the cut-in's two moments (a sound, a screen
// effect); the cut-in calls it after its own callbacks.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

class CutInListener : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(CutInListener, Engine::Behaviour)

 public:
  virtual void OnCutInFinished() {}
  virtual void OnCutInReached() {}

 protected:
  CutInListener() = default;
};

}  // namespace Tarv::DataGame
