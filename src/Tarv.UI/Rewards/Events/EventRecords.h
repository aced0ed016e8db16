#pragma once
// What the hub's link router hands the event screens of the current event: the event (its key,
// which entering an entry and the refill name, and whether the half-hour countdown runs), the
// event's status (the entry counter and its maximum, which the entry counter screen writes and
// every holder of the record sees, and the event's number) and the mode flag the entry counter
// screen picks its look by. EntryCountChanged is published after a refill.
// Owned by: the router (shared with the screens it opens). Thread: main thread.

#include <cstdint>
#include <string>

namespace Tarv::UI {

struct PooledEventRecord {
  std::string Key;
  std::string Name;
  bool Countdown = false;
};

struct PooledEventStatus {
  std::int32_t Counter = 0;
  std::int32_t CounterMaximum = 0;
  std::int32_t EventNumber = 0;
};

struct PooledModeFlag {
  bool Flag = false;
};

struct EntryCountChanged {
  std::int32_t counter = 0;
};

}  // namespace Tarv::UI
