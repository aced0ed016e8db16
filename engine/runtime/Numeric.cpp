#include "engine/runtime/Numeric.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

template <typename Int>
Int Saturate(double value) {
  if (std::isnan(value)) return 0;
  // Truncation gives a valid Int exactly for values in (min - 1, max + 1). Both
  // 2^(n-1) and -2^(n-1) are exact in double; min - 1 is too for 32 bits and rounds
  // to min for 64 bits, where min itself then takes the saturating branch, harmlessly.
  constexpr double kUpper = -static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double kLowerExclusive = static_cast<double>(std::numeric_limits<Int>::min()) - 1.0;
  if (value >= kUpper) return std::numeric_limits<Int>::max();
  if (value <= kLowerExclusive) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

}  // namespace

std::int32_t Numeric::SaturatingToInt32(double value) { return Saturate<std::int32_t>(value); }

std::int64_t Numeric::SaturatingToInt64(double value) { return Saturate<std::int64_t>(value); }

double Numeric::RoundHalfToEven(double value) { return std::nearbyint(value); }

float Numeric::RoundHalfToEven(float value) { return std::nearbyint(value); }

}  // namespace Engine
