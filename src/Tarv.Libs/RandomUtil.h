#pragma once
// Chance rolls in percent and random ranges for the battle rules, drawn from the
// engine's shared generator or from a stream the caller hands (battle rules draw only from
// their battle's stream), and random hexadecimal ids from the operating system's
// cryptographic generator.
// Owned by: stateless (Engine::Random and the streams hold the generator state).
// Thread: any (a stream one thread at a time).

#include <cstdint>
#include <string>

namespace Engine {
class RandomStream;
}

namespace Tarv::Libs {

class RandomUtil {
 public:
  RandomUtil() = delete;

  // <= 0 fails and >= 100 succeeds without a draw; otherwise succeeds when the chance is
  // at least a float drawn from [0, 100] (both ends included). NaN draws and fails.
  static bool RollPercent(float chance);
  // Exactly 0 fails and exactly 100 succeeds without a draw; otherwise succeeds when the
  // chance is at least an integer drawn from 0 to 99, so a chance c of 1 to 99 succeeds
  // with probability (c + 1) / 100. Negative chances always fail and chances above 100
  // always succeed, each after a draw.
  static bool RollPercentInt(std::int32_t chance);
  // [min, max): the engine's integer range.
  static std::int32_t RangeInt(std::int32_t min, std::int32_t max);
  // Both bounds become floats first (so values beyond 2^24 lose their low bits), then
  // the engine's float range between them (both ends included), truncated toward zero.
  static std::int64_t RangeLong(std::int64_t min, std::int64_t max);

  // The same four, drawing from `stream`.
  static bool RollPercent(Engine::RandomStream& stream, float chance);
  static bool RollPercentInt(Engine::RandomStream& stream, std::int32_t chance);
  static std::int32_t RangeInt(Engine::RandomStream& stream, std::int32_t min, std::int32_t max);
  static std::int64_t RangeLong(Engine::RandomStream& stream, std::int64_t min, std::int64_t max);
  // 20 lower-case hexadecimal digits of 10 bytes from the system's cryptographic
  // generator. Engine::InvalidOperationError when the system refuses them.
  static std::string NewHexId();
};

}  // namespace Tarv::Libs
