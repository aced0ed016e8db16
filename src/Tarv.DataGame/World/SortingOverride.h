#pragma once
// Remembers the sorting an object's group had before SortingUtil::PlaceAbove raised it, so
// that Restore puts it back (a group that PlaceAbove added is disabled again). Restore runs
// when the component is disabled, and from the battle presentation directly.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

class SortingOverride final : public Engine::Behaviour {
  ENGINE_COMPONENT(SortingOverride, Engine::Behaviour)

 public:
  SortingOverride() = default;

  // The group last placed, until Restore.
  Engine::Ref<Engine::SortingGroup> Group() const { return group_; }
  std::int32_t SavedLayerId() const { return savedLayerId_; }
  std::int32_t SavedOrder() const { return savedOrder_; }
  bool SavedEnabled() const { return savedEnabled_; }
  bool SavedSortAtRoot() const { return savedSortAtRoot_; }

  // Takes the group and saves its layer, order, enabled state and sort-at-root flag.
  void Save(Engine::Ref<Engine::SortingGroup> group);
  // Writes the saved values back (layer, order, sort-at-root, enabled) and forgets the
  // group; nothing without one.
  void Restore();

 protected:
  void OnDisable() override { Restore(); }

 private:
  Engine::Ref<Engine::SortingGroup> group_;
  std::int32_t savedLayerId_ = 0;
  std::int32_t savedOrder_ = 0;
  bool savedEnabled_ = false;
  bool savedSortAtRoot_ = false;
};

}  // namespace Tarv::DataGame
