#pragma once
// Published on Core::TypeEventBus after the player's loadout was saved or replaced by a
// preset: first LoadoutSaved, then AttributesSaved (the stats derived from it changed); the
// character sheet publishes AttributesSaved alone once a changed sheet has been saved.
// ItemAmountChanged: an owned amount changed by a use on the loadout screen (the stackable
// lists reload).
// Owned by: declarations only. Thread: main thread.

#include <cstdint>
#include <string>

namespace Tarv::UI::DataScreens {

struct LoadoutSaved {};
struct AttributesSaved {};
struct ItemAmountChanged {
  std::string Id;
  std::int64_t Amount = 0;
};

}  // namespace Tarv::UI::DataScreens
