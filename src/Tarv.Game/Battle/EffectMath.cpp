/*
 * Turns a flat amount or a percent of a maximum into a whole gain or loss. Any mode other than the
 * percent mode counts as flat. The gain functions differ in rounding: one truncates, while the
 * other rounds a percent up before testing the cap.
 */
#include "Tarv.Game/Battle/EffectMath.h"

#include <limits>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Libs/MathUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;

bool IsPercent(std::string_view mode) { return mode == K::PercentMode; }

// value percent of maximum, in single precision: the 100 is a float and the maximum is narrowed
// before the product, as every amount of the battle always was.
float PercentOf(float value, std::int64_t maximum) {
  return value / 100.0f * static_cast<float>(maximum);
}

float CeiledPercentOf(float value, std::int64_t maximum) {
  return static_cast<float>(Libs::MathUtil::CeilToInt(PercentOf(value, maximum)));
}

std::int32_t Truncate(float value) { return Engine::SaturatingCast<std::int32_t>(value); }

}  // namespace

std::int32_t EffectMath::CappedGain(std::string_view mode, float value, std::int64_t maximum,
                                    std::int64_t current) {
  const float v = IsPercent(mode) ? PercentOf(value, maximum) : value;
  // 30 percent of 1000 at a current 800 would reach 1100, so the remaining 200 is returned.
  if (static_cast<float>(current) + v > static_cast<float>(maximum)) {
    // Subtracting as integers before narrowing keeps a small remainder exact even next to a huge
    // maximum.
    return Truncate(static_cast<float>(Engine::SaturatingSub(maximum, current)));
  }
  return Truncate(v);
}

std::int32_t EffectMath::CappedGainRounded(std::string_view mode, float value, std::int64_t maximum,
                                           std::int64_t current) {
  const float v = IsPercent(mode) ? CeiledPercentOf(value, maximum) : value;
  if (static_cast<float>(current) + v > static_cast<float>(maximum)) {
    return Libs::MathUtil::CeilToInt(static_cast<float>(Engine::SaturatingSub(maximum, current)));
  }
  return Truncate(v);
}

std::int32_t EffectMath::CappedLoss(std::string_view mode, float value, std::int64_t maximum,
                                    std::int64_t current) {
  const float v = IsPercent(mode) ? CeiledPercentOf(value, maximum) : value;
  // A loss of 45 from 30 is cut to 30; a flat loss of 12.9 that fits becomes 12.
  if (static_cast<float>(current) - v < 0.0f) {
    return Libs::MathUtil::CeilToInt(static_cast<float>(current));
  }
  return Truncate(v);
}

}  // namespace Tarv::Game
