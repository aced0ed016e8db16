#pragma once
// The backend's player state answer, in the order the player-state manager reads it:
// profile, counters (five 32-bit), totals (five 64-bit), loadout, roster, flag part, the
// picked ids, the inventory and one flag. Every part may be absent.
// JSON member names are the members' own names. Owned by: the flow that received it.
// Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// Amount 5 is the player id.
struct ProfilePartRecord {
  std::optional<std::string> name;
  std::int64_t value1 = 0;
  std::int64_t value2 = 0;
  std::int64_t amount1 = 0;
  std::int64_t amount2 = 0;
  std::int64_t amount3 = 0;
  std::int64_t amount4 = 0;
  std::int64_t amount5 = 0;
  std::int64_t amount6 = 0;
  std::int64_t lastValue = 0;
};
ENGINE_RECORD(ProfilePartRecord, (name), (value1), (value2), (amount1), (amount2), (amount3),
              (amount4), (amount5), (amount6), (lastValue));

struct CountersPartRecord {
  std::int32_t counter1 = 0;
  std::int32_t counter2 = 0;
  std::int32_t counter3 = 0;
  std::int32_t counter4 = 0;
  std::int32_t counter5 = 0;
};
ENGINE_RECORD(CountersPartRecord, (counter1), (counter2), (counter3), (counter4), (counter5));

struct TotalsPartRecord {
  std::int64_t total1 = 0;
  std::int64_t total2 = 0;
  std::int64_t total3 = 0;
  std::int64_t total4 = 0;
  std::int64_t total5 = 0;
};
ENGINE_RECORD(TotalsPartRecord, (total1), (total2), (total3), (total4), (total5));

// The equipped item id of each of five equipment categories and the five slot texts (the
// fifth may be empty).
struct LoadoutPartRecord {
  std::optional<std::string> equippedA;
  std::optional<std::string> equippedB;
  std::optional<std::string> equippedC;
  std::optional<std::string> equippedD;
  std::optional<std::string> equippedE;
  std::optional<std::string> slot1;
  std::optional<std::string> slot2;
  std::optional<std::string> slot3;
  std::optional<std::string> slot4;
  std::optional<std::string> slot5;
};
ENGINE_RECORD(LoadoutPartRecord, (equippedA), (equippedB), (equippedC), (equippedD), (equippedE),
              (slot1), (slot2), (slot3), (slot4), (slot5));

struct RosterItemRecord {
  std::optional<std::string> id;
  std::int32_t count = 0;
};
ENGINE_RECORD(RosterItemRecord, (id), (count));

struct RosterEntryRecord {
  std::optional<std::string> id;
  std::optional<std::string> detail;  // kept as received
  std::optional<std::vector<RosterItemRecord>> items;
};
ENGINE_RECORD(RosterEntryRecord, (id), (detail), (items));

struct FlagPartRecord {
  bool flag = false;
};
ENGINE_RECORD(FlagPartRecord, (flag));

struct InventoryEntryRecord {
  std::optional<std::string> id;
  std::int64_t count = 0;
};
ENGINE_RECORD(InventoryEntryRecord, (id), (count));

// The six category collections of the inventory; an absent one is empty.
struct InventoryPartRecord {
  std::optional<std::vector<InventoryEntryRecord>> equipment;
  std::optional<std::vector<InventoryEntryRecord>> stackables;
  std::optional<std::vector<InventoryEntryRecord>> units;
  std::optional<std::vector<InventoryEntryRecord>> cosmetics;
  std::optional<std::vector<InventoryEntryRecord>> keyed;
  std::optional<std::vector<InventoryEntryRecord>> unlocks;
};
ENGINE_RECORD(InventoryPartRecord, (equipment), (stackables), (units), (cosmetics), (keyed),
              (unlocks));

struct StateRecord {
  std::optional<ProfilePartRecord> profile;
  std::optional<CountersPartRecord> counters;
  std::optional<TotalsPartRecord> totals;
  std::optional<LoadoutPartRecord> loadout;
  std::optional<std::vector<RosterEntryRecord>> roster;
  std::optional<FlagPartRecord> flags;
  std::optional<std::vector<std::int64_t>> pickList;
  std::optional<InventoryPartRecord> inventory;
  bool stateFlag = false;
};
ENGINE_RECORD(StateRecord, (profile), (counters), (totals), (loadout), (roster), (flags),
              (pickList), (inventory), (stateFlag));

}  // namespace Tarv::Dto
