#pragma once
// A complete player state answer for tests of the code that reads the player-state
// manager: every part present, the given equipped ids and inventory entries.
// Owned by: test code. Thread: test thread.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Testing {

inline Dto::StateRecord FullState(std::vector<std::optional<std::string>> equipped = {},
                                  std::vector<std::pair<std::string, std::int64_t>> units = {}) {
  Dto::StateRecord state;
  state.profile.emplace();
  state.profile->name = "pat";
  state.profile->value1 = 10;
  state.profile->amount5 = 77;
  state.counters.emplace();
  state.totals.emplace();
  state.loadout.emplace();
  state.loadout->ids.emplace();
  equipped.resize(5);
  state.loadout->equippedA = equipped[0];
  state.loadout->equippedB = equipped[1];
  state.loadout->equippedC = equipped[2];
  state.loadout->equippedD = equipped[3];
  state.loadout->equippedE = equipped[4];
  state.roster.emplace();
  state.flags.emplace();
  state.pickList.emplace();
  state.inventory.emplace();
  state.inventory->categoryC.emplace();
  for (auto& [id, count] : units) state.inventory->categoryC->push_back({id, count, std::nullopt});
  return state;
}

}  // namespace Tarv::Testing
