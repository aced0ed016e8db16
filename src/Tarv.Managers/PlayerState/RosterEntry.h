#pragma once
// One roster entry of the player state: an id, its detail value as received and its items
// (id and 32-bit count). Ids are compared ordinally.
// Owned by: the player-state manager's roster (entries added by callers are held, not
// copied). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarv::Managers {

struct RosterItem {
  std::string Id;
  std::int32_t Count = 0;
};

struct RosterEntry {
  std::string Id;
  std::optional<std::string> Detail;
  std::vector<RosterItem> Items;
};

}  // namespace Tarv::Managers
