#pragma once
// The one way floating-point values become integers: truncation toward zero that
// saturates instead of being undefined (NaN -> 0, +-infinity and values out of range
// -> the target's limits), and half-to-even rounding.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <type_traits>

namespace Engine {

class Numeric {
 public:
  Numeric() = delete;

  static std::int32_t SaturatingToInt32(double value);
  static std::int64_t SaturatingToInt64(double value);

  // std::nearbyint under the default rounding mode, which is ties-to-even:
  // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
  static double RoundHalfToEven(double value);
  static float RoundHalfToEven(float value);
};

// SaturatingCast<std::int32_t>(x) and SaturatingCast<std::int64_t>(x) for float or
// double x (a float widens to double exactly).
template <typename To>
To SaturatingCast(double value) {
  static_assert(std::is_same_v<To, std::int32_t> || std::is_same_v<To, std::int64_t>,
                "SaturatingCast converts to int32_t or int64_t");
  if constexpr (std::is_same_v<To, std::int32_t>) {
    return Numeric::SaturatingToInt32(value);
  } else {
    return Numeric::SaturatingToInt64(value);
  }
}

}  // namespace Engine
