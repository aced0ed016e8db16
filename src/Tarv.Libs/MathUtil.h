#pragma once
// Small numeric helpers of the game rules.
// Owned by: stateless. Thread: any.

#include <cstdint>

namespace Tarv::Libs {

class MathUtil {
 public:
  MathUtil() = delete;

  // The ceiling, computed in double precision and converted with the saturating
  // conversion (NaN gives 0, values beyond the range its limits).
  static std::int32_t CeilToInt(float value);
};

}  // namespace Tarv::Libs
