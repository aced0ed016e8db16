#include "engine/scene/Math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The names content may use, as 8-bit channels.
struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};
constexpr std::array<NamedColor, 22> kNames{{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},      {"fuchsia", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"black", 0x000000FF},    {"orange", 0xFFA500FF},    {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},   {"green", 0x008000FF},     {"olive", 0x808000FF},
    {"navy", 0x000080FF},     {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},
    {"magenta", 0xFF00FFFF},
}};

Color FromBytes(std::uint32_t rgba) {
  auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
  return Color(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace

std::optional<Color> ColorUtility::ParseHtmlString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') {
    for (const NamedColor& named : kNames) {
      if (named.name == text) return FromBytes(named.rgba);
    }
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  std::array<int, 8> values{};
  for (std::size_t i = 0; i < n; ++i) {
    std::optional<int> digit = HexDigit(digits[i]);
    if (!digit) return std::nullopt;
    values[i] = *digit;
  }
  std::uint32_t rgba = 0;
  if (n <= 4) {  // one digit a channel, doubled: "#f80" is "#ff8800"
    for (std::size_t i = 0; i < 4; ++i) {
      const std::uint32_t v = i < n ? static_cast<std::uint32_t>(values[i] * 17) : 0xFFu;
      rgba = (rgba << 8) | v;
    }
  } else {
    for (std::size_t i = 0; i < 4; ++i) {
      const std::uint32_t v =
          2 * i < n ? static_cast<std::uint32_t>(values[2 * i] * 16 + values[2 * i + 1]) : 0xFFu;
      rgba = (rgba << 8) | v;
    }
  }
  return FromBytes(rgba);
}

}  // namespace Engine
