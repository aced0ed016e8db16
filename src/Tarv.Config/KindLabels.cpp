#include "Tarv.Config/KindLabels.h"

#include <array>
#include <utility>

#include "Tarv.Config/ConfigTexts.h"

namespace Tarv::Config {
namespace {

struct Kind {
  std::string_view key;
  std::string_view label;
  std::string_view code;
};

// The order in which both dictionaries are built.
constexpr std::array<Kind, 5> kKinds{{
    {KindLabels::K3, ConfigTexts::kLabelK3, ConfigTexts::kCodeK3},
    {KindLabels::K5, ConfigTexts::kLabelK5, ConfigTexts::kCodeK5},
    {KindLabels::K2, ConfigTexts::kLabelK2, ConfigTexts::kCodeK2},
    {KindLabels::K4, ConfigTexts::kLabelK4, ConfigTexts::kCodeK4},
    {KindLabels::K1, ConfigTexts::kLabelK1, ConfigTexts::kCodeK1},
}};

}  // namespace

std::string KindLabels::GetLabel(std::optional<std::string_view> kindKey) {
  if (kindKey) {
    for (const auto& kind : kKinds) {
      if (kind.key == *kindKey) return std::string(kind.label);
    }
  }
  return std::string(ConfigTexts::kLabelDefault);
}

const Engine::OrderedMap<std::string, std::string>& KindLabels::KindToCode() {
  static const Engine::OrderedMap<std::string, std::string> map = [] {
    Engine::OrderedMap<std::string, std::string> m;
    for (const auto& kind : kKinds)
      m.insert_or_assign(std::string(kind.key), std::string(kind.code));
    return m;
  }();
  return map;
}

const Engine::OrderedMap<std::string, std::string>& KindLabels::CodeToKind() {
  static const Engine::OrderedMap<std::string, std::string> map = [] {
    Engine::OrderedMap<std::string, std::string> m;
    for (const auto& kind : kKinds)
      m.insert_or_assign(std::string(kind.code), std::string(kind.key));
    return m;
  }();
  return map;
}

}  // namespace Tarv::Config
