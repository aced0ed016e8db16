#include "Tarv.Config/ConfigColors.h"

#include <cstdint>
#include <string>

#include "Tarv.Config/ConfigTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Config {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The engine's HTML colour forms "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (alpha 1 when
// absent). The engine has no HTML colour parser yet; when it gets one, this goes.
std::optional<Engine::Color> ParseHtml(std::string_view html) {
  if (html.size() < 2 || html.front() != '#') return std::nullopt;
  const std::string_view digits = html.substr(1);
  const bool shortForm = digits.size() == 3 || digits.size() == 4;
  if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const std::size_t step = shortForm ? 1 : 2;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i * step < digits.size(); ++i) {
    const int high = HexValue(digits[i * step]);
    const int low = shortForm ? high : HexValue(digits[i * step + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

Engine::Color Parse(std::string_view html) {
  return ParseHtml(html).value_or(Engine::Color::White());
}

}  // namespace

Engine::Color ConfigColors::GetTint(std::optional<std::string_view> name) {
  if (name) {
    for (const auto& [tintName, html] : ConfigTexts::kTints) {
      if (tintName == *name) return Parse(html);
    }
  }
  return Parse(ConfigTexts::kDefaultTint);
}

std::optional<Engine::Color> ConfigColors::FindNamedColor(std::string_view name) {
  for (const auto& [colorName, html] : ConfigTexts::kNamedColors) {
    if (colorName == name) return Parse(html);
  }
  return std::nullopt;
}

Engine::Color ConfigColors::GetNamedColor(std::optional<std::string_view> name) {
  if (name) {
    if (std::optional<Engine::Color> found = FindNamedColor(*name)) return *found;
  }
  throw Engine::InvalidOperationError("ConfigColors: no colour is named '" +
                                      std::string(name.value_or("(none)")) + "'");
}

}  // namespace Tarv::Config
