#include "engine/scene/Math/Color32.h"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
  // NaN clamps to 0 through the saturating conversion.
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
  const float value = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
  return static_cast<std::uint8_t>(Mathf::Clamp(SaturatingCast<std::int32_t>(value), 0, 255));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::string Color32::ToString() const { return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a); }

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  t = Mathf::Clamp01(t);
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
          LerpByte(x.a, y.a, t)};
}

std::ostream& operator<<(std::ostream& out, Color32 value) { return out << value.ToString(); }

}  // namespace Engine
