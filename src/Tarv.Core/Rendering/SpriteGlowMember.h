#pragma once
// Marks an object whose sprite renderer belongs to the glow group of the builder whose root
// lies above it, so that a figure's glow gathers exactly the figure's own sprites (and not,
// say, a spawned effect parented under it).
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class SpriteGlowMember final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGlowMember, Engine::Behaviour)

 public:
  SpriteGlowMember() = default;
};

}  // namespace Tarv::Core
