#pragma once
// What the pooled list screens publish on the type event bus: the refresh signal after a grant
// or spend, and the player's new points value (the link router publishes it when it loads the
// event status, the points shop after a payment in points).
// Owned by: values. Thread: main thread.

#include <cstdint>

namespace Tarv::UI {

struct RewardStateChanged {};

struct PointsChanged {
  std::int32_t value = 0;
};

// The player's attempts left after a change: the lobby's refill, or a spot action (0 when the
// backend refused for none left).
struct AttemptsChanged {
  std::int32_t attemptsLeft = 0;
};

}  // namespace Tarv::UI
