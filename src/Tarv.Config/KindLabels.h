#pragma once
// The five item kind keys with their display labels and short codes, and the two
// dictionaries between keys and codes.
// Owned by: static, built on first use and kept for the run. Thread: any (read-only).

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/OrderedMap.h"

namespace Tarv::Config {

class KindLabels {
 public:
  KindLabels() = delete;

  // The five kind keys; labels and codes are in ConfigTexts.h.
  static constexpr std::string_view K1 = "weapon";
  static constexpr std::string_view K2 = "armor";
  static constexpr std::string_view K3 = "accessory";
  static constexpr std::string_view K4 = "consumable";
  static constexpr std::string_view K5 = "relic";

  // The label of a kind key; any other key, none included, gives the default label.
  static std::string GetLabel(std::optional<std::string_view> kindKey);

  // Kind key -> code and code -> kind key, both built in the order K3, K5, K2, K4, K1.
  static const Engine::OrderedMap<std::string, std::string>& KindToCode();
  static const Engine::OrderedMap<std::string, std::string>& CodeToKind();
};

}  // namespace Tarv::Config
