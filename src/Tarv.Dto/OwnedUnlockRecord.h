#pragma once
// What the player owns of the unlock entries: per owned entry its key, its type and the
// player's level in each of its sub-records. The player state keeps the list; a purchase
// appends a record with level 0 for every sub-record.
// Owned by: the player state. Thread: any (a value).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OwnedUnlockLevel {
  std::optional<std::string> key;  // the sub-record's key
  std::int32_t level = 0;
};
ENGINE_RECORD(OwnedUnlockLevel, (key), (level));

struct OwnedUnlock {
  std::optional<std::string> key;
  std::optional<std::string> type;
  std::optional<std::vector<OwnedUnlockLevel>> levels;
};
ENGINE_RECORD(OwnedUnlock, (key), (type), (levels));

}  // namespace Tarv::Dto
