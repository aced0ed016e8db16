#pragma once
// EffectKeys: the short texts that float over a unit when an effect changes it (and the style
// texts that tell the popup presenter how to show them), plus the few lines an action's
// summary list takes. Numbers are plain invariant decimals: digits, a leading minus for a
// negative value, no grouping; only the builders that say so put a plus sign in front of 0 and
// above. No builder adds spaces of its own.
// Owned by: stateless. Thread: any.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Game {

class EffectKeys {
 public:
  EffectKeys() = delete;

  // Element 0 the popup text, element 1 the style text.
  using Popup = std::array<std::string, 2>;

  // ---- Literals more than one builder uses
  static constexpr std::string_view PlusSign = "+";
  static constexpr std::string_view HpSuffix = " HP";
  static constexpr std::string_view PoolSuffix = " EN";
  static constexpr std::string_view CloseText = ")";
  static constexpr std::string_view PairSeparator = "/";
  static constexpr std::string_view CountSuffix = " turns";
  static constexpr std::string_view AmountSuffix = " damage";
  // The word over a unit that evaded a hit (the evade animation's key is not a text to show).
  static constexpr std::string_view EvadeText = "Evade";
  static constexpr std::string_view StyleDefault = "popup-default";
  static constexpr std::string_view StyleHpGain = "popup-hp-gain";
  static constexpr std::string_view StylePoolGain = "popup-pool-gain";
  static constexpr std::string_view StylePoolGainAlt = "popup-pool-gain-alt";
  static constexpr std::string_view StyleNumber = "popup-number";

  // ---- Popups
  // Sign rule; gain style above 0, neutral at 0 and below.
  static Popup HpChangePopup(std::int32_t amount);
  // Sign rule; gain style at 0 and above, neutral below.
  static Popup PoolChangePopup(std::int32_t amount);
  static Popup TraitHpPopup(std::int32_t amount);
  static Popup NumberPopup(std::int32_t amount);
  static Popup HpEffectPopup(std::int32_t amount);
  static Popup HealPopup(std::int32_t amount);
  static Popup StatusHpLossPopup(std::int32_t amount);
  static Popup DebuffAppliedPopup();
  static Popup PrefixedPoolPopupA(std::int32_t amount);
  static Popup PrefixedHpPopupA(std::int32_t amount);
  static Popup PrefixedPoolPopupB(std::int32_t amount);
  static Popup PrefixedHpPopupB(std::int32_t amount);
  static Popup PrefixedPoolPopupC(std::int32_t amount);
  static Popup PrefixedHpPopupC(std::int32_t amount);
  static Popup HpLossPopupA(std::int32_t amount);
  static Popup HpLossPopupB(std::int32_t amount);
  static Popup PoolLossPopup(std::int32_t amount);

  // ---- Texts
  // A status tick: the amount dealt and the remaining count.
  static std::string RangeTextA(std::int32_t amount, std::int32_t second);
  static std::string RangeTextB(std::int32_t amount, std::int32_t second);
  // Shares of damage dealt; written in full beyond the 32-bit range.
  static std::string AmountTextA(std::int64_t amount);
  static std::string AmountTextB(std::int64_t amount);
  static std::string AmountTextC(std::int64_t amount);
  static std::string AmountTextD(std::int32_t amount);
  static std::string ValueTextA(std::int32_t value);
  static std::string ValueTextB(std::int32_t value);
  static std::string ValueTextC(std::int32_t value);
  static std::string CountTextA(std::int32_t count);
  static std::string CountTextB(std::int32_t count);
  static std::string CountTextC(std::int32_t count);
  static std::string CountTextD(std::int32_t count);
  static std::string CountTextE(std::int32_t count);
  // StyleDefault whatever the argument.
  static std::string PopupStyleDefault(std::optional<std::string_view> ignored);
  static std::string DefaultStyle();
  // Status notices, all different.
  // The role names the effect rules use: the notice shown when a buff failure resists a buff,
  // and a drainer's HP gain (either sign). One text each wherever they are shown.
  static std::string ResistedText() { return FixedTextA(); }
  static Popup LeechPopup(std::int32_t amount) { return HpEffectPopup(amount); }

  static std::string FixedTextA();
  static std::string FixedTextB();
  static std::string FixedTextC();
  static std::string FixedTextD(std::optional<std::string_view> ignored);
  static std::string FixedTextE();
  static std::string FixedTextF();
  static std::string FixedTextG();
  static std::string FixedTextH();
  static std::string FixedTextI();
};

}  // namespace Tarv::Game
