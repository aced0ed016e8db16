#pragma once
// The backend's player state answer, in the order the player-state manager reads it:
// profile, counters (five 32-bit), totals (five 64-bit), loadout, roster, flag part, the
// picked ids, the inventory and one flag. Every part may be absent (docs/wire-schema.md).
// JSON member names are the members' own names. Owned by: the flow that received it.
// Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// Three flags of one flag set of the profile.
struct ProfileFlagsRecord {
  bool first = false;
  bool second = false;
  bool third = false;
};
ENGINE_RECORD(ProfileFlagsRecord, (first), (second), (third));

// The profile: texts, the owned ids, the three selected ids, ten 64-bit values (amount 5 is
// the player id), one 32-bit value and three flag sets.
struct ProfilePartRecord {
  std::optional<std::string> name;
  std::optional<std::vector<std::string>> ownedIds;
  std::int64_t value1 = 0;
  std::int64_t value2 = 0;
  std::optional<std::string> variant;
  std::int64_t value3 = 0;
  std::optional<std::string> selectedA;
  std::optional<std::string> selectedB;
  std::optional<std::string> selectedC;
  std::int64_t amount1 = 0;
  std::int64_t amount2 = 0;
  std::int64_t amount3 = 0;
  std::int64_t amount4 = 0;
  std::int64_t amount5 = 0;
  std::int64_t amount6 = 0;
  std::int64_t lastValue = 0;
  std::int32_t number = 0;
  std::optional<ProfileFlagsRecord> flagsA;
  std::optional<ProfileFlagsRecord> flagsB;
  std::optional<ProfileFlagsRecord> flagsC;
  std::optional<std::string> textB;
  std::optional<std::string> textC;
  // The item the player has equipped besides the loadout (its id), brought to every battle.
  std::optional<std::string> equipped;
  // The player's special key: the leader's one-time first-turn intro plays when it is the
  // intro's key.
  std::optional<std::string> specialKey;
};
ENGINE_RECORD(ProfilePartRecord, (name), (ownedIds), (value1), (value2), (variant), (value3),
              (selectedA), (selectedB), (selectedC), (amount1), (amount2), (amount3), (amount4),
              (amount5), (amount6), (lastValue), (number), (flagsA), (flagsB), (flagsC), (textB),
              (textC), (equipped), (specialKey));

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

// One element of the loadout's short list, kept as received.
struct LoadoutListRecord {
  std::optional<std::string> id;
  std::int64_t value = 0;
};
ENGINE_RECORD(LoadoutListRecord, (id), (value));

// The loadout: the short list, the equipped id of each of the five equipment slots, the id
// array (required), three texts, four labels and the commit key (absent or empty: the
// state store's value is committed as none after the load).
struct LoadoutPartRecord {
  std::optional<std::vector<LoadoutListRecord>> shortList;
  std::optional<std::string> equippedA;
  std::optional<std::string> equippedE;
  std::optional<std::string> equippedD;
  std::optional<std::vector<std::string>> ids;
  std::optional<std::string> textA;
  std::optional<std::string> textB;
  std::optional<std::string> textC;
  std::optional<std::string> equippedB;
  std::optional<std::string> equippedC;
  std::optional<std::string> labelA;
  std::optional<std::string> labelB;
  std::optional<std::string> labelC;
  std::optional<std::string> labelD;
  std::optional<std::string> commitKey;
};
ENGINE_RECORD(LoadoutPartRecord, (shortList), (equippedA), (equippedE), (equippedD), (ids),
              (textA), (textB), (textC), (equippedB), (equippedC), (labelA), (labelB), (labelC),
              (labelD), (commitKey));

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

// An inventory entry: its id, its 64-bit amount and its time stamp as text.
struct InventoryEntryRecord {
  std::optional<std::string> id;
  std::int64_t amount = 0;
  std::optional<std::string> time;
};
ENGINE_RECORD(InventoryEntryRecord, (id), (amount), (time));

// The eight entry arrays of the inventory, each possibly absent: item categories A to E, the
// unlocks, the extra list and the stackables.
struct InventoryPartRecord {
  using Entries = std::optional<std::vector<InventoryEntryRecord>>;
  Entries categoryA;
  Entries categoryB;
  Entries categoryC;
  Entries categoryD;
  Entries categoryE;
  Entries unlocks;
  Entries extra;
  Entries stackables;
};
ENGINE_RECORD(InventoryPartRecord, (categoryA), (categoryB), (categoryC), (categoryD),
              (categoryE), (unlocks), (extra), (stackables));

// The player's five attributes, slots 0 to 4 (the stat formulas' roles: 0 speed and evasion,
// 2 critical chance, 3 energy and recovery, 4 HP).
struct AttributePartRecord {
  std::int32_t attribute0 = 0;
  std::int32_t attribute1 = 0;
  std::int32_t attribute2 = 0;
  std::int32_t attribute3 = 0;
  std::int32_t attribute4 = 0;
};
ENGINE_RECORD(AttributePartRecord, (attribute0), (attribute1), (attribute2), (attribute3),
              (attribute4));

// One effect of an action the player's character brings: its key and amount.
struct StateEffectEntryRecord {
  std::optional<std::string> key;
  std::int32_t amount = 0;
};
ENGINE_RECORD(StateEffectEntryRecord, (key), (amount));

// An action record of the player's effect sources: the effects it names.
struct StateActionRecord {
  std::optional<std::vector<StateEffectEntryRecord>> effects;
};
ENGINE_RECORD(StateActionRecord, (effects));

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
  // Absent: the player's attributes are all 0.
  std::optional<AttributePartRecord> attributes;
  // Absent: the player brings no effect sources.
  std::optional<std::vector<StateActionRecord>> effectSources;
};
ENGINE_RECORD(StateRecord, (profile), (counters), (totals), (loadout), (roster), (flags),
              (pickList), (inventory), (stateFlag), (attributes), (effectSources));

}  // namespace Tarv::Dto
