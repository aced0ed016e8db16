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

bool RandomUtil::RollPercent(float chance) {
  if (chance <= 0.0f) return false;
  if (chance >= 100.0f) return true;
  const float roll = Engine::Random::Range(0.0f, 100.0f);
  return chance >= roll;
}

bool RandomUtil::RollPercentInt(std::int32_t chance) {
  if (chance == 0) return false;
  if (chance == 100) return true;
  const std::int32_t roll = Engine::Random::Range(0, 100);
  return chance >= roll;
}

std::int32_t RandomUtil::RangeInt(std::int32_t min, std::int32_t max) {
  return Engine::Random::Range(min, max);
}

std::int64_t RandomUtil::RangeLong(std::int64_t min, std::int64_t max) {
  const float value = Engine::Random::Range(static_cast<float>(min), static_cast<float>(max));
  return Engine::SaturatingCast<std::int64_t>(value);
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
