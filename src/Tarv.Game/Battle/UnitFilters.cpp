#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"

// The small predicates the controller's queries over its unit lists share. A unit is living
// while it is not defeated, so a downed unit that waits for its revival is not living for any
// of them; a summon counts among the living allies of its side, but is never anyone's target
// through these filters.

namespace Tarv::Game {

namespace {
namespace K = Config::BattleKeys;
}  // namespace

bool BattleController::IsLiving(const DataGame::BattleUnit* unit) {
  return unit != nullptr && !unit->IsDefeated();
}

bool BattleController::IsSummoned(const DataGame::BattleUnit* unit) {
  return dynamic_cast<const DataGame::SummonedMember*>(unit) != nullptr;
}

bool BattleController::IsLivingNonSummoned(const DataGame::BattleUnit* unit) {
  return IsLiving(unit) && !IsSummoned(unit);
}

bool BattleController::IsFrontNonSummoned(const DataGame::BattleUnit* unit) {
  return unit != nullptr && !IsSummoned(unit) && PlacementOf(*unit) == 2;
}

std::int32_t BattleController::PlacementOf(const DataGame::BattleUnit& unit) {
  return unit.GetSlotIndex();
}

std::string BattleController::IdOf(const DataGame::BattleUnit& unit) { return unit.GetId(); }

bool BattleController::IsRandomPercentEffect(const Data::EffectRecord* effect) {
  return effect != nullptr && effect->Key == K::SacrificeEffect;
}

bool BattleController::IsHealEffect(const Data::EffectRecord* effect) {
  return effect != nullptr && effect->Key == K::HealEffect;
}

bool BattleController::IsNotHealEffect(const Data::EffectRecord* effect) {
  return effect != nullptr && effect->Key != K::HealEffect;
}

std::function<bool(const DataGame::BattleUnit*)> BattleController::IsUnitWithId(
    std::string unitId) {
  return [id = std::move(unitId)](const DataGame::BattleUnit* unit) {
    return unit != nullptr && unit->GetId() == id;
  };
}

std::function<bool(const std::string&)> BattleController::HasActiveBuff(std::string unitId) {
  return [id = std::move(unitId)](const std::string& key) {
    StatusTable& table = *StatusTable::Instance();
    return table.HasUnit(id) && table.FindBuff(id, key) != nullptr;
  };
}

std::function<bool(const std::string&)> BattleController::HasActiveDebuff(std::string unitId) {
  return [id = std::move(unitId)](const std::string& key) {
    StatusTable& table = *StatusTable::Instance();
    return table.HasUnit(id) && table.FindDebuff(id, key) != nullptr;
  };
}

DataGame::BattleUnit& BattleController::UnitOfId(const std::string& unitId) const {
  return GetUnit(unitId);
}

}  // namespace Tarv::Game
