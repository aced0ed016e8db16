#pragma once
// The arithmetic steps that turn the base power of an attack or a heal into the amount finally
// applied: spread, profile and category bonuses, the side bonus, flat and percent bonuses of
// effect definitions and statuses, critical damage, defence, allies' shields and resistances.
// Each step takes an amount and returns the new one, so the controller and the effect rules
// chain them in the order each action needs. Whether a step computes in float or double is
// part of its result (they differ in the last unit for large amounts); every float to integer
// conversion truncates and saturates, and integer sums saturate instead of overflowing.
// Statuses are read from StatusTable::Instance() at each lookup; nothing is changed.
// Owned by: stateless. Thread: main thread (the status table is a main-thread component).

#include <cstdint>

#include "Tarv.DataGame/Battle/BattleUnit.h"

namespace Engine {
class RandomStream;
}
namespace Tarv::Core {
class StatusEntry;
}
namespace Tarv::Data {
class SkillRecord;
}
namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::Game {

// What the damage formulas read of the controller's record of one side.
struct SideRecord {
  std::int32_t AttackPercent = 0;
};

class DamageFormula {
 public:
  DamageFormula() = delete;

  using Unit = DataGame::BattleUnit;
  using UnitList = DataGame::BattleUnitList;

  // A missing unit inside an ally list, a missing status table and a status of a category-list
  // kind without its detail are NullReferenceError; a detail piece that is not a decimal
  // integer is a FormatError. Units are never changed.

  // ---- spread and fixed factors
  // 0 for an amount of 0 or less; else one NextDouble spreads it over
  // [trunc(0.95 a), trunc(1.15 a)), at least 1.
  static std::int64_t Vary(std::int64_t amount, Engine::RandomStream& random);
  // The same spread for any amount, without the guards.
  static std::int64_t VaryRaw(std::int64_t amount, Engine::RandomStream& random);
  static std::int64_t Boost130(std::int64_t amount);
  static std::int64_t Share30(std::int64_t amount);

  // ---- attacker steps
  static std::int64_t AddFlatBonus(std::int64_t amount, const Unit& attacker);
  static std::int64_t ApplySideBonus(std::int64_t amount, const SideRecord& side);
  static std::int64_t ApplyAttackerBuffs(std::int64_t amount, const Unit& attacker);
  static std::int64_t ApplyDefenderVulnerability(std::int64_t amount, const Unit& defender);
  static std::int64_t ApplyAttackerWeakness(std::int64_t amount, const Unit& attacker);
  // No list leaves the amount; the result may be negative.
  static std::int64_t ApplyAllyShields(std::int64_t amount, const UnitList* units);
  static std::int64_t ApplyDefenderResistance(std::int64_t amount, const Unit& defender);
  // The whole outgoing chain, and the defence when asked; never negative.
  static std::int64_t ComputeDamage(std::int64_t amount, const Unit& attacker,
                                    const Unit& defender, const UnitList* allies,
                                    bool applyDefense);
  static std::int64_t ComputeDamageNoAllies(std::int64_t amount, const Unit& attacker,
                                            const Unit& defender);
  // The defence part of ComputeDamage alone; never negative.
  static std::int64_t ApplyDefense(std::int64_t amount, const Unit& defender,
                                   const UnitList* allies);
  // The single steps of ComputeDamage; none clamps.
  static std::int64_t ApplyDamageBonusPercent(std::int64_t amount, const Unit& unit);
  static std::int64_t SubtractDefense(std::int64_t amount, const Unit& unit);
  static std::int64_t ApplyDefensePercent(std::int64_t amount, const Unit& unit);
  // Times 1.2 while the unit has the intake buff; a positive amount and a unit needed.
  static std::int64_t ApplyTakenBoost(std::int64_t amount, const Unit* unit);
  static std::int64_t ApplyEffectListBonus(std::int64_t amount, const Unit& unit);
  static std::int64_t CriticalDamage(std::int64_t amount, const Unit& attacker);

  // ---- party unit profile steps
  // Plus the profile's bonus for the skill's category (3 to 7; others add nothing).
  static std::int64_t ApplyCategoryBonus(const Managers::UnitProfile& profile,
                                         const Data::SkillRecord& skill, std::int64_t amount);
  // Plus the category-4 bonus, whatever the action.
  static std::int64_t ApplyProfileBonus(const Managers::UnitProfile& profile,
                                        std::int64_t amount);

  // ---- category steps (no skill is category 0)
  // One status's percent up or down; the category-list kinds act only for a listed category.
  static std::int64_t ApplyStatusPercent(const Core::StatusEntry* entry, std::int32_t category,
                                         std::int64_t amount, bool reduce);
  // A missing defender is a NullReferenceError only when the defender step is asked.
  static std::int64_t ApplyAttackerCategoryModifiers(const Unit& attacker, const Unit* defender,
                                                     const Data::SkillRecord* skill,
                                                     std::int64_t amount, bool defenderStep);
  static std::int64_t ApplyDefenderCategoryModifiers(const Unit& defender,
                                                     const Data::SkillRecord* skill,
                                                     std::int64_t amount);
};

}  // namespace Tarv::Game
