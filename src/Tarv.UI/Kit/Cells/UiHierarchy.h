#pragma once
// UiHierarchy: clearing what a panel spawned under a parent earlier, by name prefix.
// Owned by: stateless. Thread: main thread.

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

class UiHierarchy {
 public:
  UiHierarchy() = delete;

  // Destroys (deferred, as the engine does) every child whose object name begins with the
  // prefix; an empty prefix takes every child. Walks from the last child to the first, so the
  // indexes still to visit stay valid. NullReferenceError without a parent.
  static void DestroyChildrenByPrefix(const Engine::Ref<Engine::Transform>& parent,
                                      std::string_view prefix);
};

}  // namespace Tarv::UI
