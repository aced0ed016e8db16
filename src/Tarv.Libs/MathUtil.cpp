#include "Tarv.Libs/MathUtil.h"

#include <cmath>

#include "engine/runtime/Numeric.h"

namespace Tarv::Libs {

std::int32_t MathUtil::CeilToInt(float value) {
  return Engine::SaturatingCast<std::int32_t>(std::ceil(static_cast<double>(value)));
}

}  // namespace Tarv::Libs
