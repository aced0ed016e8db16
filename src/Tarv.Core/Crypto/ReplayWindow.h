#pragma once
// The 64-wide sliding window over the counters of received envelopes: a counter is
// accepted once, and only while it is less than 64 behind the highest one accepted.
// Owned by: SessionCrypto (one window, reset with every session). Thread: not
// thread-safe; SessionCrypto takes its session lock around it.

#include <cstdint>

namespace Tarv::Core {

class ReplayWindow {
 public:
  static constexpr std::int64_t kWidth = 64;

  // Accepts the counter (and records it) or rejects it: below 1, 64 or more behind
  // the highest, or already seen.
  bool Accept(std::int64_t counter);
  void Reset();

  std::int64_t Highest() const { return highest_; }
  // Bit i set: counter Highest() - i has been accepted.
  std::uint64_t Bitmap() const { return bitmap_; }

 private:
  std::int64_t highest_ = 0;
  std::uint64_t bitmap_ = 0;
};

}  // namespace Tarv::Core
