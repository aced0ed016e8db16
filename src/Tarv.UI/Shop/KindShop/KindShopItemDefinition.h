#pragma once
// An item of the kind shop's catalogue: a timed item definition (its hours) with the figures
// the detail panel shows, the number of the item it requires and the keys of its entries.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"

namespace Tarv::UI {

class KindShopItemDefinition : public Managers::TimerItemDefinition {
  ENGINE_SCRIPTABLE_OBJECT(KindShopItemDefinition, Managers::TimerItemDefinition)
  ENGINE_ASSET_FIELDS(NumberA, NumberB, NumberC, PrerequisiteNumber, EntryKeys)

 public:
  KindShopItemDefinition() = default;

  // Whether the entry array holds the key.
  bool FindEntry(std::string_view key) const;

  std::int64_t NumberA = 0;
  std::int64_t NumberB = 0;
  std::int64_t NumberC = 0;
  // Greater than 0: buying requires owning the catalogue item with this number.
  std::int64_t PrerequisiteNumber = 0;
  std::vector<std::string> EntryKeys;
};

}  // namespace Tarv::UI
