#pragma once
// EffectMath: the capped amount arithmetic every heal, drain and pool change goes through, so a
// gain never lifts a current value above its maximum and a loss never takes more than is there.
// Everything is computed in single precision, as the battle's numbers always were (a maximum
// above 2^24 loses precision on purpose). Thread: any; no state.

#include <cstdint>
#include <string_view>

namespace Tarv::Game {

class EffectMath {
 public:
  EffectMath() = delete;

  static std::int32_t CappedGain(std::string_view mode, float value, std::int64_t maximum,
                                 std::int64_t current);
  static std::int32_t CappedGainRounded(std::string_view mode, float value,
                                        std::int64_t maximum, std::int64_t current);
  static std::int32_t CappedLoss(std::string_view mode, float value, std::int64_t maximum,
                                 std::int64_t current);
};

}  // namespace Tarv::Game
