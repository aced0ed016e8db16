#pragma once
// An RGBA colour of floats, nominally 0..1 per channel (values above 1 are allowed).
// Equality is approximate, like Vector4's. HSV conversions use hue in 0..1.
// Owned by: a plain value. Thread: any.

#include <iosfwd>
#include <string>

#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // Hue, saturation and value, each in 0..1.
  struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
  };

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  float operator[](int index) const;
  float& operator[](int index);

  // Perceived brightness (Rec. 601 weights).
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // "RGBA(r, g, b, a)" with three decimals, invariant.
  std::string ToString() const;

  static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  // Alpha is ignored. Black has hue and saturation 0; greys have saturation 0.
  static Hsv RGBToHSV(Color rgb);
  // Opaque colour; hue wraps (1 is red again). Without hdr the channels are clamped
  // to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator*(float d, Color x) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
  }
  friend bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
  friend bool operator!=(Color x, Color y) { return !(x == y); }
};

std::ostream& operator<<(std::ostream& out, Color value);

}  // namespace Engine
