#pragma once
// Single-precision math helpers with the game engine's conventions: clamped Lerp,
// Approximately's relative tolerance, half-to-even RoundToInt, Sign(0) == 1.
// Owned by: stateless. Thread: any.

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/runtime/Numeric.h"

namespace Engine {

class Mathf {
 public:
  Mathf() = delete;

  static constexpr float PI = 3.14159265358979f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // The smallest positive float (a denormal), 1.401298e-45.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Abs(float f) { return std::fabs(f); }
  // The lowest int has no positive counterpart: it saturates to the highest.
  static std::int32_t Abs(std::int32_t value) {
    if (value == std::numeric_limits<std::int32_t>::min())
      return std::numeric_limits<std::int32_t>::max();
    return value < 0 ? -value : value;
  }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
  static std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Half to even: Round(2.5) == 2, Round(3.5) == 4.
  static float Round(float f) { return Numeric::RoundHalfToEven(f); }
  static std::int32_t FloorToInt(float f) { return SaturatingCast<std::int32_t>(std::floor(f)); }
  static std::int32_t CeilToInt(float f) { return SaturatingCast<std::int32_t>(std::ceil(f)); }
  static std::int32_t RoundToInt(float f) {
    return SaturatingCast<std::int32_t>(Numeric::RoundHalfToEven(f));
  }
  // 1 for zero and positive values (negative zero included), -1 for negative ones.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // t is clamped to [0, 1].
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Lerp that goes the short way round for angles in degrees.
  static float LerpAngle(float a, float b, float t);
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float SmoothStep(float from, float to, float t);

  // Critically damped spring towards target. currentVelocity is the caller's state,
  // read and updated on each call; smoothTime is about the time to reach the target.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  // True when a and b differ by less than a millionth of the larger magnitude (or by
  // less than 8 * Epsilon near zero).
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  // t wrapped into [0, length).
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  // t bounced between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // The shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }

  static bool IsPowerOfTwo(std::int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
  static std::int32_t NextPowerOfTwo(std::int32_t value);

  // Gradient noise in [0, 1] (it may slightly leave the range), smooth in x and y.
  static float PerlinNoise(float x, float y);
};

}  // namespace Engine
