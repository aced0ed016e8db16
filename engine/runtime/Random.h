#pragma once
// The engine's shared random generator (static), RandomStream (the same generator as an
// instance, which battle rules are handed so that a seed reproduces a battle and a test can
// script every draw) and SeededRandom (the subtractive generator of another runtime, for
// sequences that must match it).
// Owned by: Random static, reseeded by the static-reset list; RandomStream and SeededRandom
// values. Thread: Random any (it locks); a stream or SeededRandom one thread at a time.

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {

// Xorshift128, seeded from one word. Every draw is virtual so that a scripted stream (tests)
// can stand in for it wherever a stream is handed.
class RandomStream {
 public:
  // Seeded from the operating system's random source.
  RandomStream();
  explicit RandomStream(std::int32_t seed);
  virtual ~RandomStream() = default;
  RandomStream(const RandomStream&) = default;
  RandomStream& operator=(const RandomStream&) = default;

  void InitState(std::int32_t seed);

  // An integer in [min, max): the upper bound is excluded; min when max <= min.
  virtual std::int32_t Range(std::int32_t min, std::int32_t max);
  // A float in [min, max] with both ends included (the bounds may come in either order).
  virtual float Range(float min, float max);
  // A float in [0, 1], both ends included.
  virtual float Value();
  // A double in [0, 1).
  virtual double NextDouble();
  // [0, n); ArgumentOutOfRangeError when n < 0; 0 when n is 0 (no draw).
  virtual std::int32_t Next(std::int32_t n);

 private:
  std::uint32_t NextBits();

  std::uint32_t x_ = 0;
  std::uint32_t y_ = 0;
  std::uint32_t z_ = 0;
  std::uint32_t w_ = 0;
};

// One RandomStream shared by the whole program. Seeded from the operating system at start and
// at every static reset; InitState makes the sequence reproducible.
class Random {
 public:
  Random() = delete;

  static void InitState(std::int32_t seed);

  // An integer in [min, max): the upper bound is excluded; min when max <= min.
  static std::int32_t Range(std::int32_t min, std::int32_t max);
  // A float in [min, max] with both ends included (the bounds may come in either order).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();
  // A double in [0, 1).
  static double NextDouble();

  // Back to a fresh, unpredictable seed (the state at start-up).
  static void ResetState();

  // With a seed: this generator starts again from it, and so does every RandomStream and
  // SeededRandom made afterwards without a seed of its own, so that a scripted run of the
  // program rolls the same numbers every time (a check must not pass or fail by a roll).
  // nullopt: back to the system's seeds for what is made afterwards.
  static void UseFixedSeeds(std::optional<std::int32_t> seed);
};

// The subtractive generator of Knuth (TAOCP 3.2.2) in the form the .NET runtime's
// seeded Random uses, so the same seed gives the same sequence as that class.
class SeededRandom {
 public:
  // Seeded from the operating system's random source.
  SeededRandom();
  explicit SeededRandom(std::int32_t seed);

  // [0, INT32_MAX)
  std::int32_t Next();
  // [0, max); ArgumentOutOfRangeError when max < 0; 0 when max is 0.
  std::int32_t Next(std::int32_t max);
  // [min, max); min when they are equal; ArgumentOutOfRangeError when min > max.
  std::int32_t Next(std::int32_t min, std::int32_t max);
  // [0, 1)
  double NextDouble();

 private:
  std::int32_t InternalSample();
  double Sample();
  double SampleForLargeRange();

  std::array<std::int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace Engine
