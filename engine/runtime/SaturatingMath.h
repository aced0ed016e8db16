#pragma once
// 64-bit sums, differences, products and negations that stop at the limits instead of
// overflowing (which would be undefined). Amounts that come from content or the network can be
// anywhere in the range, so arithmetic on them that may leave it uses these.
// Thread: any; no state.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine {

inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (__builtin_add_overflow(a, b, &result)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return result;
}

inline std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) {
    return b < 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return result;
}

inline std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (__builtin_mul_overflow(a, b, &result)) {
    return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
  }
  return result;
}

inline std::int64_t SaturatingNegate(std::int64_t value) {
  return value == std::numeric_limits<std::int64_t>::min()
             ? std::numeric_limits<std::int64_t>::max()
             : -value;
}

// What a pool can still take below its maximum: never negative, whatever the two values.
inline std::int64_t Headroom(std::int64_t maximum, std::int64_t current) {
  return std::max<std::int64_t>(0, SaturatingSub(maximum, current));
}

// The 32-bit value nearest to a 64-bit one.
inline std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Engine
