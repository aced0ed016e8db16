#pragma once
// Roles a battle unit may play beyond the BattleUnit contract: the opponent's trait roll, the
// party unit with its follow-up chance, and the summoned unit. The rules find a role by
// dynamic_cast from BattleUnit; a unit that lacks it simply does not play that role (a summon
// never resists a debuff through a trait, for instance).
// Owned by: the implementing unit. Thread: main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class RandomStream;
}

namespace Tarv::DataGame {

// An opponent: its traits carry their own chances.
class TraitRoller {
 public:
  virtual ~TraitRoller() = default;
  // Rolls the unit's first trait of the key; no such trait fails. A chance of 0 fails and 100
  // succeeds without a draw; other chances draw from `random` (the battle's stream).
  virtual bool RollTrait(std::string_view key, Engine::RandomStream& random) = 0;

 protected:
  TraitRoller() = default;
  TraitRoller(const TraitRoller&) = default;
  TraitRoller& operator=(const TraitRoller&) = default;
};

// A unit of the player's party (the leader included).
class PartyMember {
 public:
  virtual ~PartyMember() = default;
  // Percent chance of a follow-up step after the leader's own step.
  virtual float GetFollowUpChance() const = 0;

 protected:
  PartyMember() = default;
  PartyMember(const PartyMember&) = default;
  PartyMember& operator=(const PartyMember&) = default;
};

// A summoned unit: on its owner's side, but in neither side list.
class SummonedMember {
 public:
  virtual ~SummonedMember() = default;
  // The battle id of the unit that summoned it: the summon counts on that unit's side.
  virtual std::string GetOwnerId() const { return {}; }

 protected:
  SummonedMember() = default;
  SummonedMember(const SummonedMember&) = default;
  SummonedMember& operator=(const SummonedMember&) = default;
};

// A unit whose profile raises the heals it receives from healing skills (a party unit).
class HealBonusHolder {
 public:
  virtual ~HealBonusHolder() = default;
  // Percent added to a healing skill's amount: the profile's AttributeD.
  virtual std::int32_t GetHealBonusPercent() const = 0;

 protected:
  HealBonusHolder() = default;
  HealBonusHolder(const HealBonusHolder&) = default;
  HealBonusHolder& operator=(const HealBonusHolder&) = default;
};

}  // namespace Tarv::DataGame
