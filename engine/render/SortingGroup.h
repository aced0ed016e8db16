#pragma once
// Engine::SortingGroup: makes the renderers on its object and below it sort as one unit, at
// the group's sorting layer and order, among everything else a camera draws; inside the unit
// they sort by their own layer, order, distance and hierarchy position. Groups nest (a group
// is one unit inside the group above it) unless sortAtRoot takes it out to the top level.
// Only enabled groups on active objects count. Sorting reads the groups when a camera draws,
// so nothing is cached.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class SortingGroup final : public Behaviour {
  ENGINE_COMPONENT(SortingGroup, Behaviour)
  ENGINE_FIELDS(sortingLayerName_, sortingOrder_, sortAtRoot_)

 public:
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    SceneChanges::Mark();
    sortingLayerName_ = std::move(name);
  }
  // SortingLayer::NameToID of the name (the name is what is kept).
  std::int32_t SortingLayerID() const;
  // Takes the defined layer's name; an id no defined layer has selects "Default".
  void SetSortingLayerID(std::int32_t id);
  std::int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::int32_t order) {
    SceneChanges::Mark();
    sortingOrder_ = order;
  }
  // Sorts at the top level, ignoring the groups above it.
  bool SortAtRoot() const { return sortAtRoot_; }
  void SetSortAtRoot(bool value) {
    SceneChanges::Mark();
    sortAtRoot_ = value;
  }

  // Nothing to do: cameras read the groups as they are when they draw.
  static void UpdateAllSortingGroups() {}

 private:
  std::string sortingLayerName_ = "Default";
  std::int32_t sortingOrder_ = 0;
  bool sortAtRoot_ = false;
};

}  // namespace Engine
