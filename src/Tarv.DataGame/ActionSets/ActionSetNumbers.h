#pragma once
// The numbers of the action-set values: the float scaling of the unsigned base value and
// its two rounded forms. Everything goes through the saturating float-to-integer helper,
// so a base near 2^32 or an odd multiplier never is undefined behaviour. The project builds
// without FMA contraction and without fast-math, which these products rely on.
// Owned by: stateless. Thread: any.

#include <cmath>
#include <cstdint>

#include "engine/runtime/Numeric.h"

namespace Tarv::DataGame::ActionSets {

// The base to float (nearest), times m in float, truncated toward zero.
inline std::int64_t ScaleBase(std::uint32_t base, float m) {
  const float product = static_cast<float>(base) * m;
  return Engine::SaturatingCast<std::int64_t>(static_cast<double>(product));
}

// The same float product, widened to double and rounded half to even.
inline std::int64_t RoundScaledBase(std::uint32_t base, float m) {
  const float product = static_cast<float>(base) * m;
  return Engine::SaturatingCast<std::int64_t>(std::nearbyint(static_cast<double>(product)));
}

// round(base×1): the base through float, without the multiplication.
inline std::int64_t RoundBaseOnly(std::uint32_t base) {
  return Engine::SaturatingCast<std::int64_t>(
      std::nearbyint(static_cast<double>(static_cast<float>(base))));
}

// In double throughout: double(base) × the double nearest to m, rounded half to even.
inline std::int64_t RoundScaledBaseDouble(std::uint32_t base, double m) {
  return Engine::SaturatingCast<std::int64_t>(std::nearbyint(static_cast<double>(base) * m));
}

}  // namespace Tarv::DataGame::ActionSets
