#pragma once
// ShowHideRegistry: the interface objects that are being shown with an animation right now.
// The animated show-and-hide widget registers itself while it animates; the pan-and-zoom
// camera ignores input while the set is not empty.
// Owned by: static state (one set, empty at start and after the static reset); it holds
// Refs, never the objects. Thread: main thread only, no lock.

#include <cstddef>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

class ShowHideRegistry {
 public:
  ShowHideRegistry() = delete;

  // Adds the object once; false when it was in the set already, and for an absent
  // (empty or destroyed) object, which is never added.
  static bool Register(const Engine::Ref<Engine::Object>& object);
  // Removes the object, destroyed or not (a widget may leave from its OnDestroy); false
  // when it was not in the set.
  static bool Unregister(const Engine::Ref<Engine::Object>& object);
  static void Clear();
  // True while a live object is in the set. A destroyed object counts as absent (and is
  // dropped here), so a widget destroyed mid-animation cannot lock the camera for good.
  static bool HasAny();
  // Drops the destroyed objects and gives back the room of a set that grew much larger than
  // what it holds; answers how many were dropped.
  static std::size_t DropDestroyed();
  // The room the set holds (its bucket count), for the pruner's tests.
  static std::size_t Capacity();
};

}  // namespace Tarv::Core
