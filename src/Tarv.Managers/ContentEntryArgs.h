#pragma once
// What a spot's content scene reads as it starts: the entry value the attempts gate chose
// before opening it. One record, made anew when the screen state store resets (sign-out).
// Owned by: static state, reset by ScreenStateStore::Reset. Thread: main thread.

#include <cstdint>
#include <memory>

namespace Tarv::Managers {

struct ContentEntryArgs {
  std::int32_t EntryValue = 0;

  static inline std::shared_ptr<ContentEntryArgs> Current = std::make_shared<ContentEntryArgs>();
};

}  // namespace Tarv::Managers
