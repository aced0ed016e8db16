#pragma once
// UnitPopupTexts: the texts of the popups a unit shows by itself (its energy gain, its HP gain
// at its turn start and from a heal). The battle rules own the popup texts of the game, but
// they sit above the units' layer; so the rules hand theirs down here (the battle controller
// installs them when it is set up) and every unit asks here. Until then, and for a part left
// empty, the key catalogue's texts stand in.
// Owned by: static state, emptied by the static reset. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Tarv::DataGame {

class UnitPopupTexts {
 public:
  UnitPopupTexts() = delete;

  // The popup's text and its style text.
  using Popup = std::pair<std::string, std::string>;
  struct Provider {
    // An energy gain, the amount already written as the unit writes it.
    std::function<Popup(const std::string& amountText)> EnergyGain;
    // An HP change shown as a gain (0 and above prefixed; the gain style above 0).
    std::function<Popup(std::int32_t amount)> HpGain;
  };

  static void Install(Provider provider);
  static void Reset();

  static Popup EnergyGain(const std::string& amountText);
  static Popup HpGain(std::int32_t amount);
};

}  // namespace Tarv::DataGame
