/*
 * Fills a battle stage at run time: party units, enemy units and markers are created under six
 * spawn points, three per side, and recorded in the slot lists inherited from BattleSetup. The
 * three create methods share one path: check the slot, find its spawn point, choose a prefab, get
 * the instance, place it, then store it. Awake must size the lists before a create method writes
 * to them, and Initialize offers this stage to the unit view spawner. Lookups either throw on a
 * bad or empty slot (GetSpawnPoint and what builds on it) or answer an empty reference (SlotAt and
 * what builds on it).
 */
#include "Tarv.Game/BattleView/BoardStageSetup.h"

#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {

// The factory ignores its side and slot arguments and hands back whatever creating_ holds at that
// moment, so each create method must set creating_ just before asking for an instance.
BoardStageSetup::BoardStageSetup()
    : slotInstances_([this](const std::string&, std::int32_t) { return creating_; }) {}

Engine::Ref<DataGame::PartyUnit> BoardStageSetup::CreatePartyUnitAt(const std::string& sideText,
                                                                    std::int32_t slot) {
  // Both lookups can throw, and they run before creating_ is set, so a bad side, slot or spawn
  // point leaves the stage unchanged.
  const std::int32_t index = SlotIndex(sideText, slot);
  const Engine::Ref<Engine::Transform> point = GetSpawnPoint(sideText, slot)->GetTransform();
  creating_ = partyUnitPrefab_;
  Engine::Ref<DataGame::PartyUnit> unit;
  try {
    unit = slotInstances_.GetOrCreateSlotInstance<DataGame::PartyUnit>(point, sideText, slot);
  } catch (...) {
    // Cleared on failure as well as on success, so that a prefab chosen for this call can't leak
    // into a later one.
    creating_ = Engine::Ref<Engine::GameObject>();
    throw;
  }
  creating_ = Engine::Ref<Engine::GameObject>();
  unit->Place(sideText, slot);
  (IsSecondSide(sideText) ? opponentSlots_ : partySlots_)[static_cast<std::size_t>(index)] = unit;
  // One entry per side and slot, shared by all three create methods: a marker created after a unit
  // in the same slot replaces the unit here, while the typed lists keep both.
  spawnedBySlot_[SpawnIndex(sideText, slot)] = unit->GetGameObject();
  return unit;
}

// Works for either side: the second side's unit goes to the alternative opponents, the first
// side's to the extra party units.
Engine::Ref<DataGame::EnemyUnit> BoardStageSetup::CreateOpponentUnitAt(const std::string& sideText,
                                                                       std::int32_t slot) {
  const std::int32_t index = SlotIndex(sideText, slot);
  const Engine::Ref<Engine::Transform> point = GetSpawnPoint(sideText, slot)->GetTransform();
  creating_ = opponentUnitPrefab_;
  Engine::Ref<DataGame::EnemyUnit> unit;
  try {
    unit = slotInstances_.GetOrCreateSlotInstance<DataGame::EnemyUnit>(point, sideText, slot);
  } catch (...) {
    creating_ = Engine::Ref<Engine::GameObject>();
    throw;
  }
  creating_ = Engine::Ref<Engine::GameObject>();
  unit->Place(sideText, slot);
  (IsSecondSide(sideText) ? altOpponentSlots_ : extraPartySlots_)[static_cast<std::size_t>(index)] =
      unit;
  spawnedBySlot_[SpawnIndex(sideText, slot)] = unit->GetGameObject();
  return unit;
}

Engine::Ref<SlotMarker> BoardStageSetup::CreateMarkerAt(const std::string& sideText,
                                                        std::int32_t slot) {
  const std::int32_t index = SlotIndex(sideText, slot);
  const Engine::Ref<Engine::Transform> point = GetSpawnPoint(sideText, slot)->GetTransform();
  const bool second = IsSecondSide(sideText);
  creating_ = second ? markerPrefab2_ : markerPrefab1_;
  Engine::Ref<SlotMarker> marker;
  try {
    marker = slotInstances_.GetOrCreateSlotInstance<SlotMarker>(point, sideText, slot);
  } catch (...) {
    creating_ = Engine::Ref<Engine::GameObject>();
    throw;
  }
  creating_ = Engine::Ref<Engine::GameObject>();
  marker->Place(sideText, slot);
  MarkerSlots(second)[static_cast<std::size_t>(index)] = marker;
  spawnedBySlot_[SpawnIndex(sideText, slot)] = marker->GetGameObject();
  return marker;
}

// Sizing the lists here is what makes the indexed writes of the create methods valid. Running it
// again would drop the references already stored.
void BoardStageSetup::Awake() {
  // The board's lists start empty (three entries each) and fill as units are created.
  partySlots_.assign(kSlotsPerSide, {});
  opponentSlots_.assign(kSlotsPerSide, {});
  extraPartySlots_.assign(kSlotsPerSide, {});
  altOpponentSlots_.assign(kSlotsPerSide, {});
  markers1_.assign(kSlotsPerSide, {});
  markers2_.assign(kSlotsPerSide, {});
  BattleSetup::Awake();
}

// Replaces the base version without calling it, so no unit is shown or hidden here. If no spawner
// instance exists at this point, the site is not handed over.
void BoardStageSetup::Initialize() {
  Register();
  if (auto spawner = Board::UnitViewSpawner::TryGetInstance())
    spawner->SetSite(
        Core::SlotRef<Board::UnitViewSpawnSite>(static_cast<Board::UnitViewSpawnSite*>(this)));
}

// The first side takes indexes 0 to 2 and the second 3 to 5; second side, slot 2 gives 1 + 3 = 4.
// The spawn point list must follow this order.
std::int32_t BoardStageSetup::SpawnIndex(const std::string& sideText, std::int32_t slot) {
  return SlotIndex(sideText, slot) + (IsSecondSide(sideText) ? kSlotsPerSide : 0);
}

Engine::Ref<Engine::GameObject> BoardStageSetup::GetSpawnPoint(const std::string& sideText,
                                                               std::int32_t slot) const {
  const std::int32_t index = SpawnIndex(sideText, slot);
  if (index < 0 || static_cast<std::size_t>(index) >= spawnPoints_.size())
    throw Engine::IndexOutOfRangeError("BoardStageSetup.GetSpawnPoint: index " +
                                       std::to_string(index));
  const Engine::Ref<Engine::GameObject>& point = spawnPoints_[static_cast<std::size_t>(index)];
  if (!point) {
    std::string message(BoardTexts::kErrorNoSpawnPoint);
    // Each replacement consumes the first remaining mark, so the side must be filled in before the
    // slot.
    message.replace(message.find("{}"), 2, sideText);
    message.replace(message.find("{}"), 2, std::to_string(slot));
    throw Engine::InvalidOperationError(message);
  }
  return point;
}

// With this override, a slot without a spare resolves to its spawn point instead of an empty
// transform.
Engine::Ref<Engine::Transform> BoardStageSetup::SpareFallback(const std::string& sideText,
                                                              std::int32_t slot) {
  return GetSpawnPoint(sideText, slot)->GetTransform();
}

Engine::Ref<Engine::GameObject> BoardStageSetup::SlotObject(const std::string& sideText,
                                                            std::int32_t slot) {
  return GetSpawnPoint(sideText, slot);
}

Engine::Ref<Board::SlotUnitView> BoardStageSetup::SlotViewAt(const std::string& side,
                                                             std::int32_t slot) {
  const std::int32_t index = SlotIndex(side, slot);
  // Only the party-type lists are searched, so a slot holding just an enemy-type unit answers an
  // empty view.
  const Engine::Ref<DataGame::PartyUnit>& unit =
      (IsSecondSide(side) ? opponentSlots_ : partySlots_)[static_cast<std::size_t>(index)];
  if (!unit) return {};
  return unit->GetGameObject()->GetComponentInChildren<Board::SlotUnitView>(true);
}

Engine::Ref<Engine::Transform> BoardStageSetup::SlotAt(bool secondSide, std::int32_t slot) {
  // An out-of-range slot is answered with an empty reference, where GetSpawnPoint would throw.
  if (slot < 1 || slot > kSlotsPerSide) return {};
  const Engine::Ref<Engine::GameObject>& point =
      spawnPoints_[static_cast<std::size_t>(slot - 1 + (secondSide ? kSlotsPerSide : 0))];
  return point ? point->GetTransform() : Engine::Ref<Engine::Transform>();
}

Engine::Ref<Engine::SortingGroup> BoardStageSetup::SlotSortingGroup(const std::string& side,
                                                                    std::int32_t slot) {
  const Engine::Ref<Engine::Transform> point = SlotAt(IsSecondSide(side), slot);
  return point ? point->GetGameObject()->GetComponent<Engine::SortingGroup>()
               : Engine::Ref<Engine::SortingGroup>();
}

void BoardStageSetup::ClearSlotViews(const Engine::Ref<Engine::Transform>& slot) {
  if (!slot) return;
  for (const auto& view :
       slot->GetGameObject()->GetComponentsInChildren<Board::BoardUnitView>(true)) {
    // Views are deactivated rather than destroyed, and those that ask to stay in the slot are left
    // as they are.
    if (!view->KeepInSlot()) view->GetGameObject()->SetActive(false);
  }
}

void BoardStageSetup::ArrangeAnchors(std::int32_t countA, std::int32_t countB) {
  if (!anchorA_ || !anchorB_)
    throw Engine::NullReferenceError("BoardStageSetup.ArrangeAnchors: a stage anchor is missing");
  const Engine::Vector3 a = anchorA_->GetTransform()->LocalPosition();
  const Engine::Vector3 b = anchorB_->GetTransform()->LocalPosition();
  // Only x changes, and it is set to a fixed value, so repeated calls don't add up. With counts 3
  // and 1, anchor A goes to 1.0 and anchor B to 0.5; a count of 0 is treated like 1.
  anchorA_->GetTransform()->SetLocalPosition(Engine::Vector3(countA > 1 ? 1.0f : -0.5f, a.y, a.z));
  anchorB_->GetTransform()->SetLocalPosition(Engine::Vector3(countB > 1 ? -1.0f : 0.5f, b.y, b.z));
}

}  // namespace Tarv::Game::BattleView
