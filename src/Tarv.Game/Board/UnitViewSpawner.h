#pragma once
// Puts unit views into the battle scene's formation slots: a slot's own view of a party unit,
// a view at a slot's placeholder, or a view spawned into a slot. The slots are the battle
// setup's (UnitViewSpawnSite, which BattleSetup implements and hands over with SetSite); the
// spawner keeps no view. A failed spawn leaves no view behind.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Core/Registry/SlotRef.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Tarv::Managers {
class UnitProfile;
}

namespace Tarv::Game::Board {

// What a UnitView's load reads. The spawner itself reads the unit id and the kind.
struct UnitViewRequest {
  std::string unitId;
  std::string kind;
  std::shared_ptr<void> first;
  std::shared_ptr<void> second;
  std::int32_t value = 0;
};

// The battle setup's slots as the spawner asks for them. A side text that is neither side
// key, or a slot number outside 1..3, is refused by the implementation with an ArgumentError.
class UnitViewSpawnSite {
 public:
  virtual ~UnitViewSpawnSite() = default;
  // The slot's own view of (side, slot).
  virtual Engine::Ref<SlotUnitView> SlotViewAt(const std::string& side, std::int32_t slot) = 0;
  // The placeholder's transform of (side, slot); a placeholder object there is deactivated.
  virtual Engine::Ref<Engine::Transform> PlaceholderAt(const std::string& side,
                                                       std::int32_t slot) = 0;
  // The slot's transform, or an empty Ref when there is none.
  virtual Engine::Ref<Engine::Transform> SlotAt(bool secondSide, std::int32_t slot) = 0;
  // The slot object's own sorting group, or an empty Ref.
  virtual Engine::Ref<Engine::SortingGroup> SlotSortingGroup(const std::string& side,
                                                             std::int32_t slot) = 0;
  // The prefab unit views are made from, or an empty Ref.
  virtual Engine::Ref<Engine::GameObject> UnitViewPrefab() = 0;
  // Deactivates the views under the slot (inactive ones too) whose keep flag is not set.
  virtual void ClearSlotViews(const Engine::Ref<Engine::Transform>& slot) = 0;
};

class UnitViewSpawner final : public Core::SingletonBehaviour<UnitViewSpawner> {
  ENGINE_COMPONENT(UnitViewSpawner, Core::SingletonBehaviour<UnitViewSpawner>)

 public:
  UnitViewSpawner() = default;

  // The battle setup whose slots are filled. Without one every operation is an
  // InvalidOperationError.
  void SetSite(Core::SlotRef<UnitViewSpawnSite> site) { site_ = std::move(site); }
  const Core::SlotRef<UnitViewSpawnSite>& Site() const { return site_; }

  // The slot's view, given the unit id, side and slot, activated and loaded with the profile.
  Engine::Task<Engine::Ref<SlotUnitView>> ShowSlotViewAsync(
      std::string side, std::string unitId, std::int32_t slot,
      std::shared_ptr<Managers::UnitProfile> profile);
  // A view of the fixed placeholder kind at the slot's placeholder: under it when the
  // placeholder is active, beside it (its parent, position and scale) when inactive.
  Engine::Task<Engine::Ref<UnitView>> SpawnAtPlaceholderAsync(std::string side, std::string unitId,
                                                              std::int32_t slot,
                                                              std::shared_ptr<void> first,
                                                              std::shared_ptr<void> second,
                                                              std::int32_t value);
  // A view in the slot itself, after the slot's other views were cleared. No slot is an
  // InvalidOperationError naming side and slot.
  Engine::Task<Engine::Ref<UnitView>> SpawnInSlotAsync(UnitViewRequest request, std::string side,
                                                       std::int32_t slot, std::int32_t option);
  // The common core: instantiate, name, place, sort, load. A view destroyed during its load
  // ends in OperationCanceledError; any failure destroys the view before it passes on.
  Engine::Task<Engine::Ref<UnitView>> SpawnViewAsync(UnitViewRequest request, std::string side,
                                                     std::int32_t slot,
                                                     Engine::Ref<Engine::Transform> parent,
                                                     Engine::Vector3 position,
                                                     Engine::Vector3 scale, std::int32_t option);

  // The sorting order a slot gives when its object has no sorting group: 6, 2, else 11.
  static std::int32_t DefaultSlotOrder(std::int32_t slot);

 private:
  UnitViewSpawnSite& RequireSite() const;

  Core::SlotRef<UnitViewSpawnSite> site_;
};

}  // namespace Tarv::Game::Board
