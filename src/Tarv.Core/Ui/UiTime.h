#pragma once
// The click throttle of screen actions, on unscaled time so it works while the game is
// paused: Throttle(next, interval) answers false while the unscaled time is below next, else
// moves next to now + interval and answers true.
// Owned by: stateless. Thread: main thread.

namespace Tarv::Core {

class UiTime {
 public:
  UiTime() = delete;
  static bool Throttle(float& next, float interval);
};

}  // namespace Tarv::Core
