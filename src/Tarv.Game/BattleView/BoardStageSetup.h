#pragma once
// The battle stage of the live board: it starts with three empty entries in every unit and
// marker list and creates unit objects at six fixed spawn points on demand (index = slot
// index, + 3 on the second board side), keeping them by that index. It is the scene's
// BattleSetup (the board arranges its anchors by the two teams' unit counts), and the site
// through which the board's UnitViewSpawner reaches the slots: the slot view is the
// SlotUnitView on the unit created at (side, slot); the placeholder is the spare slot's
// transform (else the spawn point); a slot's transform and sorting group are its spawn
// point's.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <map>

#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Game/BattleView/SlotMarker.h"
#include "Tarv.Game/Board/BoardSlotInstances.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"

namespace Tarv::Game::BattleView {

class BoardStageSetup final : public BattleSetup, public Board::UnitViewSpawnSite {
  ENGINE_COMPONENT(BoardStageSetup, BattleSetup)

 public:
  static constexpr std::int32_t kSlotsPerSide = 3;

  BoardStageSetup();

  // ---- The prefabs the create operations copy (set in the scene) ----
  void SetPartyUnitPrefab(Engine::Ref<Engine::GameObject> prefab) {
    partyUnitPrefab_ = std::move(prefab);
  }
  void SetOpponentUnitPrefab(Engine::Ref<Engine::GameObject> prefab) {
    opponentUnitPrefab_ = std::move(prefab);
  }
  // The marker prefab of each board side (secondSide false: the first).
  void SetMarkerPrefab(bool secondSide, Engine::Ref<Engine::GameObject> prefab) {
    (secondSide ? markerPrefab2_ : markerPrefab1_) = std::move(prefab);
  }

  // The unit of (side, slot): the one created there before, or a new copy of the prefab under
  // the spawn point, given its side and slot and stored in that side's list (party units in
  // the party or opponent slots; opponent-type units in the extra party or alternative
  // opponent slots). Another type already created there, or no prefab, is an
  // InvalidOperationError.
  Engine::Ref<DataGame::PartyUnit> CreatePartyUnitAt(const std::string& sideText,
                                                     std::int32_t slot);
  Engine::Ref<DataGame::EnemyUnit> CreateOpponentUnitAt(const std::string& sideText,
                                                        std::int32_t slot);
  // The marker of (side, slot), made from that side's marker prefab like the units above and
  // stored in that side's marker list.
  Engine::Ref<SlotMarker> CreateMarkerAt(const std::string& sideText, std::int32_t slot);

  void SetSpawnPoint(std::int32_t index, Engine::Ref<Engine::GameObject> point) {
    spawnPoints_.at(static_cast<std::size_t>(index)) = std::move(point);
  }
  // InvalidOperationError for an absent or destroyed spawn point.
  Engine::Ref<Engine::GameObject> GetSpawnPoint(const std::string& sideText,
                                                std::int32_t slot) const;
  // The spawn point the stage falls back to for a spare slot.
  Engine::Ref<Engine::Transform> GetSpawnTransform(const std::string& sideText, std::int32_t slot) {
    return SpareFallback(sideText, slot);
  }
  // The object created at the 0..5 index, or none.
  std::map<std::int32_t, Engine::Ref<Engine::GameObject>>& SpawnedBySlot() {
    return spawnedBySlot_;
  }
  static std::int32_t SpawnIndex(const std::string& sideText, std::int32_t slot);

  // Register, and this stage becomes the site of the scene's UnitViewSpawner when one exists.
  void Initialize() override;
  // Anchor A at x 1.0 for more than one unit, else -0.5; anchor B at -1.0, else 0.5.
  void ArrangeAnchors(std::int32_t countA, std::int32_t countB) override;
  Engine::Ref<Engine::GameObject> SlotObject(const std::string& sideText,
                                             std::int32_t slot) override;

  // ---- The spawner's site ----
  void SetBoardUnitViewPrefab(Engine::Ref<Engine::GameObject> prefab) {
    boardUnitViewPrefab_ = std::move(prefab);
  }
  Engine::Ref<Board::SlotUnitView> SlotViewAt(const std::string& side, std::int32_t slot) override;
  Engine::Ref<Engine::Transform> PlaceholderAt(const std::string& side,
                                               std::int32_t slot) override {
    return GetSpareTransformAt(side, slot);
  }
  // Empty for a slot outside 1..3 or without a spawn point.
  Engine::Ref<Engine::Transform> SlotAt(bool secondSide, std::int32_t slot) override;
  Engine::Ref<Engine::SortingGroup> SlotSortingGroup(const std::string& side,
                                                     std::int32_t slot) override;
  Engine::Ref<Engine::GameObject> UnitViewPrefab() override { return boardUnitViewPrefab_; }
  void ClearSlotViews(const Engine::Ref<Engine::Transform>& slot) override;

 protected:
  void Awake() override;
  Engine::Ref<Engine::Transform> SpareFallback(const std::string& sideText,
                                               std::int32_t slot) override;

 private:
  std::array<Engine::Ref<Engine::GameObject>, 6> spawnPoints_;
  std::map<std::int32_t, Engine::Ref<Engine::GameObject>> spawnedBySlot_;
  Engine::Ref<Engine::GameObject> partyUnitPrefab_;
  Engine::Ref<Engine::GameObject> opponentUnitPrefab_;
  Engine::Ref<Engine::GameObject> markerPrefab1_;
  Engine::Ref<Engine::GameObject> markerPrefab2_;
  // The prefab of the create operation running now (the slot instances' template).
  Engine::Ref<Engine::GameObject> creating_;
  Engine::Ref<Engine::GameObject> boardUnitViewPrefab_;
  Board::BoardSlotInstances slotInstances_;
};

}  // namespace Tarv::Game::BattleView
