#pragma once
// Test kit of the action sets 058 to 141: a unit object as our unit content builds it (both
// anchor registries, one child per child path) carrying a set of a given type, linked to a
// fresh stats record and built.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame::ActionSets::Testing {

inline std::string PathName(int number) {
  const std::string digits = std::to_string(number);
  return "Path" + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

// The unit object: registries A and B and the children Path01 to Path64.
inline Engine::Ref<Engine::GameObject> MakeUnitObject(Orlith::Testing::TestWorld& world) {
  auto unit = world.CreateObject("Unit");
  unit->AddComponent<AnchorRegistryA>();
  unit->AddComponent<AnchorRegistryB>();
  for (int i = 1; i <= 64; ++i) {
    world.CreateObject(PathName(i))->GetTransform()->SetParent(unit->GetTransform(), false);
  }
  return unit;
}

struct SetUnit {
  Engine::Ref<Engine::GameObject> Object;
  Engine::Ref<ActionSetBase> Set;
  std::shared_ptr<EnemyStats> Stats;
};

inline std::shared_ptr<EnemyStats> MakeStats(std::uint32_t base, std::int32_t maxHp = 1000) {
  auto stats = std::make_shared<EnemyStats>();
  stats->BaseValue = static_cast<decltype(stats->BaseValue)>(base);
  stats->MaxHp = maxHp;
  return stats;
}

// The set of that type on a fresh unit object (bound when it woke), built from base.
inline SetUnit MakeSet(Orlith::Testing::TestWorld& world, std::string_view type,
                       std::uint32_t base = 100, std::int32_t maxHp = 1000) {
  SetUnit made;
  made.Object = MakeUnitObject(world);
  made.Set = made.Object->AddComponent(type).As<ActionSetBase>();
  made.Stats = MakeStats(base, maxHp);
  made.Set->SetStats(made.Stats);
  made.Set->BuildEntries();
  return made;
}

// The Ids of the entries whose Locked is clear, in list order.
inline std::vector<std::int32_t> UnlockedIds(const ActionSetBase& set) {
  std::vector<std::int32_t> ids;
  for (const auto& entry : set.Entries()) {
    if (!entry->Locked) ids.push_back(entry->Id);
  }
  return ids;
}

inline std::vector<std::int64_t> Values(const ActionSetBase& set) {
  std::vector<std::int64_t> values;
  for (const auto& entry : set.Entries()) values.push_back(entry->Value);
  return values;
}

// Calls the set's trigger at that position as the turn step would, with this HP reading.
inline void RunTrigger(ActionSetBase& set, std::int64_t currentHp, std::size_t index = 0) {
  DefinitionTrigger& trigger = *set.Triggers().at(index);
  trigger.Callback(TriggerInfo{currentHp, 0}, trigger);
}

}  // namespace Tarv::DataGame::ActionSets::Testing
