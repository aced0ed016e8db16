#pragma once
// Marks a sprite renderer's object as part of an assembled figure, so that the figure's glow
// and preview builders gather exactly the figure's own sprites.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class PartRendererTag final : public Engine::Behaviour {
  ENGINE_COMPONENT(PartRendererTag, Engine::Behaviour)

 public:
  PartRendererTag() = default;
};

}  // namespace Tarv::Core
