#include "engine/scene/Math/Color.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/runtime/Errors.h"

namespace Engine {

namespace {
[[noreturn]] void ThrowBadIndex(int index) {
  throw IndexOutOfRangeError("Color index: " + std::to_string(index) + " is not 0, 1, 2 or 3");
}
}  // namespace

float Color::operator[](int index) const {
  switch (index) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      ThrowBadIndex(index);
  }
}

float& Color::operator[](int index) {
  switch (index) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      ThrowBadIndex(index);
  }
}

std::string Color::ToString() const {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

Color::Hsv Color::RGBToHSV(Color rgb) {
  const float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
  const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  const float delta = max - min;
  Hsv hsv;
  hsv.v = max;
  if (max <= 0.0f || delta <= 0.0f) return hsv;  // black or grey: no hue, no saturation
  hsv.s = delta / max;
  float sector;
  if (rgb.r == max) {
    sector = (rgb.g - rgb.b) / delta;  // between yellow and magenta
  } else if (rgb.g == max) {
    sector = 2.0f + (rgb.b - rgb.r) / delta;  // between cyan and yellow
  } else {
    sector = 4.0f + (rgb.r - rgb.g) / delta;  // between magenta and cyan
  }
  float h = sector / 6.0f;
  if (h < 0.0f) h += 1.0f;
  hsv.h = h;
  return hsv;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result{v, v, v, 1.0f};
  if (s != 0.0f && v != 0.0f) {
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    const float sectorFloor = Mathf::Floor(scaled);
    const float f = scaled - sectorFloor;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(sectorFloor)) {
      case 0:
        result = {v, t, p, 1.0f};
        break;
      case 1:
        result = {q, v, p, 1.0f};
        break;
      case 2:
        result = {p, v, t, 1.0f};
        break;
      case 3:
        result = {p, q, v, 1.0f};
        break;
      case 4:
        result = {t, p, v, 1.0f};
        break;
      default:
        result = {v, p, q, 1.0f};
        break;  // 5, and 6 when h rounds up to 1
    }
  } else if (v == 0.0f) {
    result = {0.0f, 0.0f, 0.0f, 1.0f};
  }
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

std::ostream& operator<<(std::ostream& out, Color value) { return out << value.ToString(); }

}  // namespace Engine
