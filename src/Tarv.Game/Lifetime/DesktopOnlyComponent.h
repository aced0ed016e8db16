#pragma once
// Removes itself (not its object) when it starts on a platform that is not a desktop, so
// what it guards (components that check for it) is desktop-only.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Game {

class DesktopOnlyComponent final : public Engine::Behaviour {
  ENGINE_COMPONENT(DesktopOnlyComponent, Engine::Behaviour)

 public:
  DesktopOnlyComponent() = default;

  void CheckPlatform();

 protected:
  void Start() override { CheckPlatform(); }
};

}  // namespace Tarv::Game
