#pragma once
// Marks the root of a sub-hierarchy whose sprite renderers never join the glow highlight of an
// object above it (an overlay sprite decorating a part, a spawned effect).
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class SpriteGlowExclusion final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGlowExclusion, Engine::Behaviour)

 public:
  SpriteGlowExclusion() = default;
};

}  // namespace Tarv::Core
