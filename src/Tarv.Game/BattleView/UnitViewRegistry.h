#pragma once
// Spawns one unit view per entry under the entry's slot anchor, loading each distinct
// visual prefab once and waiting until every visual has set itself up, then keeps the views
// by unit id. Every Clear starts a new generation: a spawn it overtakes stops with an
// OperationCanceledError at its next check (after its loads), and the registry stays empty.
// Owned by: BattleSetup. Thread: main thread (parallel only in awaiting several loads).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game::BattleView {

class SlotAnchor;
class SpawnedUnitView;
struct UnitViewRecord;

struct UnitViewEntry {
  std::shared_ptr<const UnitViewRecord> unit;
  Engine::Ref<SlotAnchor> anchor;
};

class UnitViewRegistry {
 public:
  using PrefabLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(const std::string& key)>;

  UnitViewRegistry() = default;
  UnitViewRegistry(const UnitViewRegistry&) = delete;
  UnitViewRegistry& operator=(const UnitViewRegistry&) = delete;

  // Destroys every view and empties the registry; a spawn in flight stops.
  void Clear();
  // Deactivates and destroys the component's object (at once outside play); nothing for a
  // missing or destroyed one.
  static void DestroyView(const Engine::Ref<Engine::Component>& view);
  // Deactivates every view under root (inactive ones included) that no unit is bound to;
  // answers how many views it visited.
  static std::int32_t HideUnbound(const Engine::Ref<Engine::Component>& root);

  // See the top. Errors: no view prefab or visual root (InvalidOperationError); an entry
  // without unit or anchor, an empty or repeated id, a repeated anchor (InvalidOperationError,
  // before anything loads); a key whose prefab is missing or has no UnitVisual
  // (InvalidOperationError); cancellation (the token's, or a newer generation's).
  Engine::Task<void> SpawnAsync(PrefabLoader loader, std::vector<UnitViewEntry> entries,
                                Engine::Ref<SpawnedUnitView> viewPrefab,
                                Engine::CancellationToken cancellation);

  const std::map<std::string, Engine::Ref<SpawnedUnitView>>& ViewsById() const { return views_; }
  std::int32_t Generation() const { return generation_; }

 private:
  std::map<std::string, Engine::Ref<SpawnedUnitView>> views_;
  std::int32_t generation_ = 0;
};

}  // namespace Tarv::Game::BattleView
