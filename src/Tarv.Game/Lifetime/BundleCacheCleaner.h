#pragma once
// Clears the downloaded content bundle cache when its button asks; a failed clean only
// writes a warning. The operation's handle is released in every case.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Game {

class BundleCacheCleaner final : public Engine::Behaviour {
  ENGINE_COMPONENT(BundleCacheCleaner, Engine::Behaviour)

 public:
  BundleCacheCleaner() = default;

  void CleanBundleCache();
};

}  // namespace Tarv::Game
