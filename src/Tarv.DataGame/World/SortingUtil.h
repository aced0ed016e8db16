#pragma once
// Keeps layered 2D objects and their canvases in drawing order: lifts an object's sorting
// group (or a canvas) just above another object's group, and gives the canvases under a
// component the sorting of its group. PlaceAbove is undone by the object's SortingOverride.
// Owned by: stateless. Thread: main thread.

#include <cstdint>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class SortingUtil {
 public:
  SortingUtil() = delete;

  // The object's group (added disabled when it has none) goes on the layer of the nearest
  // group at or above the reference, at that group's order + 1, sorted at its root and
  // enabled; an earlier placement is undone first, so the saved values stay the object's
  // own. Nothing when the reference has no group above it; NullReferenceError when the
  // object or the reference is missing.
  static void PlaceAbove(const Engine::Ref<Engine::GameObject>& object,
                         const Engine::Ref<Engine::GameObject>& reference);
  // The component's canvas (added when missing) sorts on its own, on the group's layer at
  // the group's order + offset. Nothing when either is missing.
  static void PlaceCanvasAbove(const Engine::Ref<Engine::Component>& component,
                               const Engine::Ref<Engine::SortingGroup>& group,
                               std::int32_t offset);
  // Every canvas under the component (inactive ones included) with no canvas between it and
  // the component takes the layer of the component's group and its order + offset; nested
  // canvases keep theirs, and override sorting is left as it is. Nothing when the component
  // has no group; NullReferenceError without a component.
  static void SyncChildCanvases(const Engine::Ref<Engine::Component>& component,
                                std::int32_t offset);
};

}  // namespace Tarv::DataGame
