#pragma once
// The overlay panels' messages on TypeEventBus.
//   InventoryDelta        an item's count changed by a panel: the item id and the signed
//                         change (a sale, a use or a time skip publishes minus what it spent)
//   TimeSkipAppliedEvent  boosters were spent on a timed entry: the entry id, the backend's
//                         result text and whether the entry finished
// Owned by: values. Thread: main thread.

#include <cstdint>
#include <string>

namespace Tarv::UI {

struct InventoryDelta {
  std::string ItemId;
  std::int32_t Change = 0;
};

struct TimeSkipAppliedEvent {
  std::string EntryId;
  std::string Result;
  bool Finished = false;
};

}  // namespace Tarv::UI
