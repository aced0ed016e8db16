#pragma once
// An RGBA colour of bytes, the layout of RGBA8 pixels. Converting from Color clamps
// each channel to 0..1 and rounds channel * 255 half to even.
// Owned by: a plain value. Thread: any.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/scene/Math/Color.h"

namespace Engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  Color32(Color c);  // NOLINT(google-explicit-constructor): as lossless as bytes allow
  constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // "RGBA(r, g, b, a)".
  std::string ToString() const;

  // Channel by channel, t clamped to [0, 1], the result truncated toward zero.
  static Color32 Lerp(Color32 x, Color32 y, float t);

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
};

std::ostream& operator<<(std::ostream& out, Color32 value);

}  // namespace Engine
