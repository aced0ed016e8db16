#pragma once
// The change events of the account and player-state managers and the session reset, one
// distinct type each, published on Core::TypeEventBus synchronously after the value is
// stored. Views subscribe while they are shown.
// Owned by: values (published by const reference). Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Tarv::Managers {

// The session ends (sign-out, or the notice panel's restart): session-scoped components
// and the player-state manager tear down.
struct SessionResetEvent {};

struct BalanceChanged {
  std::int64_t value = 0;
};
struct WalletValueAChanged {
  std::int64_t value = 0;
};
struct WalletValueBChanged {
  std::int64_t value = 0;
};
struct WalletValueDChanged {
  std::int64_t value = 0;
};
struct WalletValueEChanged {
  std::int64_t value = 0;
};
struct WalletValueFChanged {
  std::int64_t value = 0;
};
struct ProfileNameChanged {
  std::string name;
};
struct PickListChanged {};
// The active roster entry's key changed (none: no entry is active).
struct RosterKeyChanged {
  std::optional<std::string> key;
};

// Published by PlayerStateManager::RebuildFromMapAsync once the inventory holds the table.
struct InventoryRebuiltFromMap {
  std::size_t count = 0;
};

// Published by PlayerStateManager::SetNameColour and SetTitleId after the value is stored; the
// character sheet redraws the name's colour and the title from the player state.
struct NameColourChanged {};
struct TitleChanged {};

// A battle scene's player unit before its fight: the maximum of its second pool (energy) and
// of its health, for the views that draw the player's bars.
struct PlayerPoolEvent {
  std::int64_t value = 0;
};
struct PlayerHealthEvent {
  std::int64_t value = 0;
};

}  // namespace Tarv::Managers
