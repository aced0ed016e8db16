#pragma once
// The change events of the battle-mode records, one distinct type each, published on
// Core::TypeEventBus by their setters.
// Owned by: values. Thread: main thread.

#include <cstdint>

namespace Tarv::Game {

struct ModeCounter1Changed {
  std::int64_t value = 0;
};
struct ModeCounters23Changed {};
struct ModeCounter4Changed {
  std::int64_t value = 0;
};
struct ModeCounter5Changed {
  std::int64_t value = 0;
};
struct ModeCounter6Changed {};
struct ModeKeyedValuesChanged {};
struct ModeSmallValue1Changed {};
struct ModeSmallValue2Changed {};
struct ModeMaximumChanged {
  std::int64_t value = 0;
};
struct ModeCurrentChanged {
  std::int64_t value = 0;
};

}  // namespace Tarv::Game
