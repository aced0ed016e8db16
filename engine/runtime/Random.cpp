#include "engine/runtime/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

// Set by Random::UseFixedSeeds: every generator that would ask the system for a seed starts
// from this one instead. Read on any thread; written once, before the program's first frame.
std::atomic<bool> fixedSeeds{false};
std::atomic<std::int32_t> fixedSeed{0};

std::int32_t SystemSeed() {
  if (fixedSeeds.load(std::memory_order_acquire)) return fixedSeed.load(std::memory_order_relaxed);
  std::uint32_t seed = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&seed);
  std::size_t filled = 0;
  while (filled < sizeof seed) {
    ssize_t got = getrandom(bytes + filled, sizeof seed - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw InvalidOperationError(std::string("Random: getrandom failed: ") + std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<std::int32_t>(seed);
}

struct SharedState {
  std::mutex mutex;
  RandomStream stream{SystemSeed()};
};

SharedState& Shared() {
  static auto* state = new SharedState;  // never destroyed: usable during static destruction
  return *state;
}

}  // namespace

ENGINE_STATIC_RESET("Engine::Random", {
  Random::UseFixedSeeds(std::nullopt);
  Random::ResetState();
})

// ---- RandomStream

RandomStream::RandomStream() : RandomStream(SystemSeed()) {}

RandomStream::RandomStream(std::int32_t seed) { InitState(seed); }

void RandomStream::InitState(std::int32_t seed) {
  // The usual seeding of xorshift128 from one word: an LCG step per state word.
  x_ = static_cast<std::uint32_t>(seed);
  y_ = x_ * 1812433253u + 1u;
  z_ = y_ * 1812433253u + 1u;
  w_ = z_ * 1812433253u + 1u;
}

std::uint32_t RandomStream::NextBits() {
  const std::uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

std::int32_t RandomStream::Range(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const auto offset = (static_cast<std::uint64_t>(NextBits()) * range) >> 32;  // < range
  return static_cast<std::int32_t>(min + static_cast<std::int64_t>(offset));
}

float RandomStream::Range(float min, float max) {
  const float t = Value();
  // This form reaches both ends exactly and cannot overflow; the clamp keeps rounding
  // inside the bounds.
  const float value = min * (1.0f - t) + max * t;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float RandomStream::Value() {
  constexpr std::uint32_t kMask = (1u << 23) - 1;
  return static_cast<float>(NextBits() & kMask) / static_cast<float>(kMask);
}

double RandomStream::NextDouble() {
  // 53 bits from two draws: every double of that grid in [0, 1) is reachable, 1 is not.
  const std::uint64_t high = NextBits() >> 6;  // 26 bits
  const std::uint64_t low = NextBits() >> 5;   // 27 bits
  return static_cast<double>((high << 27) | low) * (1.0 / 9007199254740992.0);
}

std::int32_t RandomStream::Next(std::int32_t n) {
  if (n < 0) {
    throw ArgumentOutOfRangeError("RandomStream::Next: the bound must not be negative, not " +
                                  std::to_string(n));
  }
  return Range(0, n);
}

// ---- Random

void Random::InitState(std::int32_t seed) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  s.stream.InitState(seed);
}

void Random::ResetState() { InitState(SystemSeed()); }

void Random::UseFixedSeeds(std::optional<std::int32_t> seed) {
  fixedSeed.store(seed.value_or(0), std::memory_order_relaxed);
  fixedSeeds.store(seed.has_value(), std::memory_order_release);
  if (seed) InitState(*seed);
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.stream.Range(min, max);
}

float Random::Range(float min, float max) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.stream.Range(min, max);
}

float Random::Value() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.stream.Value();
}

double Random::NextDouble() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.stream.NextDouble();
}

// ---- SeededRandom

namespace {
constexpr std::int32_t kMbig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMseed = 161803398;

// The reference algorithm relies on 32-bit wrap-around in one corner (a seed near
// INT32_MAX); unsigned arithmetic gives the same bits without undefined behaviour.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SeededRandom::SeededRandom() : SeededRandom(SystemSeed()) {}

SeededRandom::SeededRandom(std::int32_t seed) {
  std::int32_t subtraction =
      seed == std::numeric_limits<std::int32_t>::min() ? kMbig : (seed < 0 ? -seed : seed);
  std::int32_t mj = kMseed - subtraction;
  seedArray_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapSub(mk, -kMbig);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
      if (seedArray_[i] < 0) seedArray_[i] = WrapSub(seedArray_[i], -kMbig);
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

std::int32_t SeededRandom::InternalSample() {
  int locINext = inext_ + 1;
  if (locINext >= 56) locINext = 1;
  int locINextp = inextp_ + 1;
  if (locINextp >= 56) locINextp = 1;
  std::int32_t retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
  if (retVal == kMbig) --retVal;
  if (retVal < 0) retVal = WrapSub(retVal, -kMbig);
  seedArray_[locINext] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double SeededRandom::Sample() { return InternalSample() * (1.0 / kMbig); }

double SeededRandom::SampleForLargeRange() {
  std::int32_t result = InternalSample();
  bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += (kMbig - 1);
  d /= 2.0 * kMbig - 1;
  return d;
}

std::int32_t SeededRandom::Next() { return InternalSample(); }

std::int32_t SeededRandom::Next(std::int32_t max) {
  if (max < 0) {
    throw ArgumentOutOfRangeError("SeededRandom::Next: max must not be negative, got " +
                                  std::to_string(max));
  }
  return static_cast<std::int32_t>(Sample() * max);
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
  if (min > max) {
    throw ArgumentOutOfRangeError("SeededRandom::Next: min " + std::to_string(min) +
                                  " is greater than max " + std::to_string(max));
  }
  std::int64_t range = static_cast<std::int64_t>(max) - min;
  if (range <= kMbig) return static_cast<std::int32_t>(Sample() * range) + min;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * range) + min);
}

double SeededRandom::NextDouble() { return Sample(); }

}  // namespace Engine
