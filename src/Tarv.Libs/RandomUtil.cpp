#include "Tarv.Libs/RandomUtil.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Hex.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"

namespace Tarv::Libs {

namespace {

// The shared generator and a handed stream draw alike; the rules are written once.
struct SharedDraws {
  std::int32_t Range(std::int32_t min, std::int32_t max) { return Engine::Random::Range(min, max); }
  float Range(float min, float max) { return Engine::Random::Range(min, max); }
};

template <class Draws>
bool RollPercentFrom(Draws& draws, float chance) {
  if (chance <= 0.0f) return false;
  if (chance >= 100.0f) return true;
  const float roll = draws.Range(0.0f, 100.0f);
  return chance >= roll;
}

template <class Draws>
bool RollPercentIntFrom(Draws& draws, std::int32_t chance) {
  if (chance == 0) return false;
  if (chance == 100) return true;
  const std::int32_t roll = draws.Range(0, 100);
  return chance >= roll;
}

template <class Draws>
std::int64_t RangeLongFrom(Draws& draws, std::int64_t min, std::int64_t max) {
  const float value = draws.Range(static_cast<float>(min), static_cast<float>(max));
  return Engine::SaturatingCast<std::int64_t>(value);
}

}  // namespace

bool RandomUtil::RollPercent(float chance) {
  SharedDraws shared;
  return RollPercentFrom(shared, chance);
}

bool RandomUtil::RollPercentInt(std::int32_t chance) {
  SharedDraws shared;
  return RollPercentIntFrom(shared, chance);
}

std::int32_t RandomUtil::RangeInt(std::int32_t min, std::int32_t max) {
  return Engine::Random::Range(min, max);
}

std::int64_t RandomUtil::RangeLong(std::int64_t min, std::int64_t max) {
  SharedDraws shared;
  return RangeLongFrom(shared, min, max);
}

bool RandomUtil::RollPercent(Engine::RandomStream& stream, float chance) {
  return RollPercentFrom(stream, chance);
}

bool RandomUtil::RollPercentInt(Engine::RandomStream& stream, std::int32_t chance) {
  return RollPercentIntFrom(stream, chance);
}

std::int32_t RandomUtil::RangeInt(Engine::RandomStream& stream, std::int32_t min,
                                  std::int32_t max) {
  return stream.Range(min, max);
}

std::int64_t RandomUtil::RangeLong(Engine::RandomStream& stream, std::int64_t min,
                                   std::int64_t max) {
  return RangeLongFrom(stream, min, max);
}

std::string RandomUtil::NewHexId() {
  std::array<std::uint8_t, 10> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw Engine::InvalidOperationError(std::string("random id: getrandom failed: ") +
                                          std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  return Engine::Hex::EncodeLower(bytes);
}

}  // namespace Tarv::Libs
