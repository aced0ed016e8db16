#pragma once
// The one call through which a spawned unit or character visual takes one of its variants:
// the variant's sprite set (content id and variant name make its key) goes onto the
// instance's renderers through the instance's sprite swap host (added when missing).
// Owned by: static operations. Thread: main thread only.

#include <string>

#include "Tarv.DataGame/Figures/SpriteSwap.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame::VisualVariants {

// Completes at once for a missing instance or a blank variant; a set that cannot be loaded
// or does not fit the visual faults the task.
inline Engine::Task<void> ApplyAsync(const Engine::Ref<Engine::GameObject>& instance,
                                     const std::string& key, const std::string& variant) {
  return SpriteSwapHost::ApplyToAsync(instance, key, variant);
}

}  // namespace Tarv::DataGame::VisualVariants
