#pragma once
// UiHierarchy: hierarchy chores of widgets that keep template copies under a parent.
//   DestroyChildrenByPrefix: destroys (deferred, as Destroy always is) every direct child
//     whose name begins with prefix, so copies left by an earlier start are gone by the end
//     of the frame; answers how many it destroyed.
// Owned by: stateless. Thread: main thread.

#include <cstddef>
#include <string_view>

#include "engine/scene/Transform.h"

namespace Tarv::Core {

class UiHierarchy {
 public:
  UiHierarchy() = delete;
  static std::size_t DestroyChildrenByPrefix(const Engine::Ref<Engine::Transform>& parent,
                                             std::string_view prefix);
};

}  // namespace Tarv::Core
