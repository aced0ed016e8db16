#pragma once
// Turns its object about its local forward axis at Speed degrees per second of scaled
// time (spinners, rotating decorations).
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Game {

class Rotator final : public Engine::Behaviour {
  ENGINE_COMPONENT(Rotator, Engine::Behaviour)
  ENGINE_FIELDS(Speed)

 public:
  Rotator() = default;

  float Speed = 200.0f;

 protected:
  void Update() override;
};

}  // namespace Tarv::Game
