/*
 * Shows units in the battle's formation slots, either by loading a view the slot already has or by
 * instantiating the view prefab. The two spawning entry points choose parent, position and scale,
 * then both end in SpawnViewAsync, which configures and sorts the new object, waits for its load
 * and only then activates it. Slots and prefab come from the site, so SetSite must run before
 * these operations. Failures reach the caller as exceptions through the returned task.
 */
#include "Tarv.Game/Board/UnitViewSpawner.h"

#include <exception>
#include <string>

#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"

namespace Tarv::Game::Board {
namespace {

using BattlePrep::BattleSideKeys;

}  // namespace

// From back to front the slots run 2, 1, 3 with orders 2, 6 and 11. The gaps matter because a
// companion takes one less: 1, 5 and 10 collide with no other slot.
std::int32_t UnitViewSpawner::DefaultSlotOrder(std::int32_t slot) {
  if (slot == 1) return 6;
  if (slot == 2) return 2;
  return 11;
}

UnitViewSpawnSite& UnitViewSpawner::RequireSite() const {
  if (!site_) throw Engine::InvalidOperationError(std::string(BoardTexts::kSpawnNoSite));
  return *site_.Get();
}

Engine::Task<Engine::Ref<SlotUnitView>> UnitViewSpawner::ShowSlotViewAsync(
    std::string side, std::string unitId, std::int32_t slot,
    std::shared_ptr<Managers::UnitProfile> profile) {
  Engine::Ref<SlotUnitView> view = RequireSite().SlotViewAt(side, slot);
  view->SetUnitId(unitId);
  view->SetSide(side);
  view->SetSlotNumber(slot);
  // Activated before the load, whereas SpawnViewAsync activates its object only after the load has
  // finished.
  view->GetGameObject()->SetActive(true);
  co_await view->LoadAsync(std::move(profile));
  co_return view;
}

Engine::Task<Engine::Ref<UnitView>> UnitViewSpawner::SpawnAtPlaceholderAsync(
    std::string side, std::string unitId, std::int32_t slot, std::shared_ptr<void> first,
    std::shared_ptr<void> second, std::int32_t value) {
  Engine::Ref<Engine::Transform> placeholder = RequireSite().PlaceholderAt(side, slot);
  UnitViewRequest request{unitId, std::string(BattleSideKeys::OpponentSideKey), std::move(first),
                          std::move(second), value};
  Engine::Ref<Engine::Transform> parent;
  Engine::Vector3 position = Engine::Vector3::Zero();
  Engine::Vector3 scale = Engine::Vector3::One();
  // Under an active placeholder, the zero offset and unit scale above put the view exactly on it.
  // A child of an inactive object would stay hidden, so the other branch uses the parent instead.
  if (placeholder->GetGameObject()->ActiveSelf()) {
    parent = placeholder;
  } else {
    // The view takes the hidden placeholder's place beside it.
    parent = placeholder->Parent();
    position = placeholder->LocalPosition();
    scale = placeholder->LocalScale();
  }
  co_return co_await SpawnViewAsync(std::move(request), std::move(side), slot, parent, position,
                                    scale, 0);
}

Engine::Task<Engine::Ref<UnitView>> UnitViewSpawner::SpawnInSlotAsync(UnitViewRequest request,
                                                                      std::string side,
                                                                      std::int32_t slot,
                                                                      std::int32_t option) {
  UnitViewSpawnSite& site = RequireSite();
  Engine::Ref<Engine::Transform> slotTransform =
      site.SlotAt(side != BoardTexts::kFirstSideKey, slot);
  if (!slotTransform) {
    throw Engine::InvalidOperationError(std::string(BoardTexts::kSpawnNoSlot) + side + " " +
                                        std::to_string(slot));
  }
  // Must run before the spawn, or the new view could be among those deactivated, and after the
  // check above, so that a missing slot changes nothing.
  site.ClearSlotViews(slotTransform);
  co_return co_await SpawnViewAsync(std::move(request), std::move(side), slot, slotTransform,
                                    Engine::Vector3::Zero(), Engine::Vector3::One(), option);
}

Engine::Task<Engine::Ref<UnitView>> UnitViewSpawner::SpawnViewAsync(
    UnitViewRequest request, std::string side, std::int32_t slot,
    Engine::Ref<Engine::Transform> parent, Engine::Vector3 position, Engine::Vector3 scale,
    std::int32_t option) {
  UnitViewSpawnSite& site = RequireSite();
  Engine::Ref<Engine::GameObject> prefab = site.UnitViewPrefab();
  // Thrown before anything is instantiated, so there is nothing to destroy yet.
  if (!prefab) throw Engine::InvalidOperationError(std::string(BoardTexts::kSpawnNoPrefab));
  Engine::Ref<Engine::GameObject> object = Engine::Object::Instantiate(prefab, parent, false);
  Engine::Ref<UnitView> view = object->GetComponent<UnitView>();
  std::exception_ptr failure;
  try {
    if (!view) throw Engine::InvalidOperationError(std::string(BoardTexts::kSpawnNoPrefab));
    object->SetName(std::string(BoardTexts::kSpawnViewNamePrefix) + request.unitId);
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    view->SetSide(side);
    view->SetSlotNumber(slot);
    if (Engine::Ref<Engine::SortingGroup> group = object->GetComponent<Engine::SortingGroup>()) {
      group->SetSortAtRoot(true);
      group->SetSortingLayerName(std::string(BoardTexts::kUnitSortingLayer));
      // The slot group's own order wins over the default. Without a group, a unit in slot 1 gets 6
      // and a companion there 5.
      Engine::Ref<Engine::SortingGroup> slotGroup = site.SlotSortingGroup(side, slot);
      std::int32_t order = slotGroup ? slotGroup->SortingOrder() : DefaultSlotOrder(slot);
      // A companion draws just behind its owner.
      if (request.kind == BattleSideKeys::ModelKindKey) order -= 1;
      group->SetSortingOrder(order);
    }
    co_await view->LoadAsync(request, option);
    // The view can be destroyed while the load is awaited, so the Ref is tested again before the
    // object is activated.
    if (!view) throw Engine::OperationCanceledError(std::string(BoardTexts::kSpawnViewDestroyed));
    object->SetActive(true);
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached by every failure in the block above, including a prefab without a UnitView. The object
  // may already be gone, so it is tested before Destroy; the caller then receives the original
  // exception.
  if (failure) {
    // A failed spawn leaves no view behind.
    if (object) Engine::Object::Destroy(Engine::Ref<Engine::Object>(object));
    std::rethrow_exception(failure);
  }
  co_return view;
}

}  // namespace Tarv::Game::Board
