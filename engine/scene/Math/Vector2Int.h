#pragma once
// A 2D vector of 32-bit integers: pixel sizes, grid cells. Equality is exact.
// Owned by: a plain value. Thread: any.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

struct Vector2Int {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(std::int32_t x, std::int32_t y) : x(x), y(y) {}
  constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor)
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Right() { return {1, 0}; }

  std::int32_t operator[](int index) const;
  std::int32_t& operator[](int index);

  float Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitudeWide())));
  }
  std::int32_t SqrMagnitude() const { return x * x + y * y; }
  void Set(std::int32_t newX, std::int32_t newY) {
    x = newX;
    y = newY;
  }
  // Each component clamped into [min, max] of the same component.
  void Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }
  // "(x, y)".
  std::string ToString() const;

  static float Distance(Vector2Int a, Vector2Int b);
  static Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2Int FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
  }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return {a.x * b.x, a.y * b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, std::int32_t d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2Int operator*(std::int32_t d, Vector2Int a) { return {a.x * d, a.y * d}; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

 private:
  // In 64 bits, so large components cannot overflow the magnitude.
  std::int64_t SqrMagnitudeWide() const {
    return static_cast<std::int64_t>(x) * x + static_cast<std::int64_t>(y) * y;
  }
};

std::ostream& operator<<(std::ostream& out, Vector2Int value);

}  // namespace Engine
