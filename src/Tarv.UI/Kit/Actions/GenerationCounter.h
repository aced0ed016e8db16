#pragma once
// The load generation of a screen, popup or cell: every new load, hide, disable and
// destruction raises it, and a load applies its result, reports its failure and hides the
// overlay only while the number still equals the value it started with. The number is a
// signed 32-bit count that wraps (raised through uint32_t, so the wrap is defined), held as
// the 64-bit value the screen action runner's Busy(flag, generation) reads.
// Not "Generation": PlayerStateManager::Generation() is the player state's reload count.
// Owned by: its screen. Thread: main thread.

#include <cstdint>

namespace Tarv::UI {

class GenerationCounter {
 public:
  GenerationCounter() = default;
  // A counter that starts elsewhere than 0 (a restored owner, a test at the limit).
  explicit GenerationCounter(std::int32_t start) : value_(start) {}

  // Raises the number and answers the new value, which the started load keeps.
  std::int64_t Raise() {
    const auto next = static_cast<std::uint32_t>(static_cast<std::int32_t>(value_)) + 1u;
    value_ = static_cast<std::int32_t>(next);
    return value_;
  }
  bool IsCurrent(std::int64_t started) const { return started == value_; }
  std::int64_t Current() const { return value_; }
  // For ScreenActionOptions::Busy(flag, generation).
  const std::int64_t& Value() const { return value_; }

 private:
  std::int64_t value_ = 0;
};

}  // namespace Tarv::UI
