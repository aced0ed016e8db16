/*
 * Builds the popup texts and picks their display styles. Every builder with a number passes
 * through Join, either directly or by way of Signed, which adds a plus sign for amounts of 0 and
 * up. Make then pairs the text with a style; the builders that return a bare string leave the
 * style to the caller. Nothing is stored between calls, so the builders can be used in any order.
 */
#include "Tarv.Game/Battle/EffectPopupTexts.h"

#include <utility>

#include "engine/runtime/NumberFormat.h"

namespace Tarv::Game {
namespace {

// Prefixes and the one own suffix; A, B and C are shared by the pool and HP builder of their
// letter, every other one belongs to one builder.
constexpr std::string_view TraitHpPrefix = "Trait ";
constexpr std::string_view HpEffectPrefix = "HP ";
// A prefix that ends in an opening parenthesis needs a closing piece from its builder: CloseText,
// or for the status loss a suffix of its own. Changing such a prefix means checking that builder
// too.
constexpr std::string_view HealPrefix = "Heal (";
constexpr std::string_view StatusHpLossPrefix = "Status (";
// The unit sits inside the parentheses here, so a loss of 12 reads Status (12 HP).
constexpr std::string_view StatusHpLossSuffix = " HP)";
constexpr std::string_view PrefixA = "Bonus ";
constexpr std::string_view PrefixB = "Drain ";
constexpr std::string_view PrefixC = "Regen ";
constexpr std::string_view HpLossPrefixA = "Burn (";
constexpr std::string_view HpLossPrefixB = "Poison (";
constexpr std::string_view PoolLossPrefix = "Energy loss (";
constexpr std::string_view RangePrefixA = "Damage over time (";
constexpr std::string_view RangePrefixB = "Bleed (";
constexpr std::string_view AmountPrefixA = "Shared ";
constexpr std::string_view AmountPrefixB = "Reflected ";
constexpr std::string_view AmountPrefixC = "Returned ";
constexpr std::string_view AmountPrefixD = "Recoil ";
constexpr std::string_view ValuePrefixA = "Value (";
constexpr std::string_view ValuePrefixB = "Stored (";
constexpr std::string_view ValuePrefixC = "Remaining (";
constexpr std::string_view CountPrefixA = "Stunned ";
constexpr std::string_view CountPrefixB = "Silenced ";
constexpr std::string_view CountPrefixC = "Frozen ";
constexpr std::string_view CountPrefixD = "Sealed ";
constexpr std::string_view CountPrefixE = "Bound ";
// The one fixed text here that is handed out as a popup with a style; the ones below are returned
// as bare strings.
constexpr std::string_view DebuffAppliedText = "Weakened";
constexpr std::string_view FixedA = "Stumbled";
constexpr std::string_view FixedB = "Debuffs cleansed";
constexpr std::string_view FixedC = "Buff applied";
constexpr std::string_view FixedD = "Revived";
constexpr std::string_view FixedE = "Buffs dispelled";
constexpr std::string_view FixedF = "Shrugged off";
constexpr std::string_view FixedG = "Immune";
constexpr std::string_view FixedH = "Endured";
constexpr std::string_view FixedI = "Debuff shortened";

// Number is a template parameter so that 64-bit amounts are formatted without being narrowed to 32
// bits. An empty prefix or suffix adds nothing, which lets callers build a bare number or the
// second half of a pair.
template <typename Number>
std::string Join(std::string_view prefix, Number amount, std::string_view suffix) {
  std::string text(prefix);
  text += Engine::NumberFormat::ToString(amount);
  text += suffix;
  return text;
}

// Zero counts as a gain and gets the plus sign; a negative amount gets no prefix, as its minus
// comes with the number itself.
std::string Signed(std::int32_t amount, std::string_view suffix) {
  return Join(amount >= 0 ? EffectKeys::PlusSign : std::string_view(), amount, suffix);
}

EffectKeys::Popup Make(std::string text, std::string_view style) {
  return EffectKeys::Popup{std::move(text), std::string(style)};
}

}  // namespace

// Only an amount above 0 takes the gain style: 0 is written with a plus sign but in the default
// style.
EffectKeys::Popup EffectKeys::HpChangePopup(std::int32_t amount) {
  return Make(Signed(amount, HpSuffix), amount > 0 ? StyleHpGain : StyleDefault);
}
// Here 0 already takes the gain style, unlike in the HP version.
EffectKeys::Popup EffectKeys::PoolChangePopup(std::int32_t amount) {
  return Make(Signed(amount, PoolSuffix), amount >= 0 ? StylePoolGain : StyleDefault);
}
// The prefix goes in front of the signed amount, so 5 starts with Trait, then the plus sign and
// the 5. The style stays the default even for a gain.
EffectKeys::Popup EffectKeys::TraitHpPopup(std::int32_t amount) {
  return Make(std::string(TraitHpPrefix) + Signed(amount, HpSuffix), StyleDefault);
}
EffectKeys::Popup EffectKeys::NumberPopup(std::int32_t amount) {
  return Make(Join({}, amount, {}), StyleNumber);
}
EffectKeys::Popup EffectKeys::HpEffectPopup(std::int32_t amount) {
  return Make(Join(HpEffectPrefix, amount, HpSuffix), StyleDefault);
}
EffectKeys::Popup EffectKeys::HealPopup(std::int32_t amount) {
  return Make(Join(HealPrefix, amount, CloseText), StyleHpGain);
}
EffectKeys::Popup EffectKeys::StatusHpLossPopup(std::int32_t amount) {
  return Make(Join(StatusHpLossPrefix, amount, StatusHpLossSuffix), StyleDefault);
}
EffectKeys::Popup EffectKeys::DebuffAppliedPopup() {
  return Make(std::string(DebuffAppliedText), StyleDefault);
}
// The A and C pool popups share the alternative gain style, which sets them apart from
// PoolChangePopup.
EffectKeys::Popup EffectKeys::PrefixedPoolPopupA(std::int32_t amount) {
  return Make(Join(PrefixA, amount, PoolSuffix), StylePoolGainAlt);
}
EffectKeys::Popup EffectKeys::PrefixedHpPopupA(std::int32_t amount) {
  return Make(Join(PrefixA, amount, HpSuffix), StyleHpGain);
}
// The B pair uses the default style for both pool and HP, where A and C use gain styles.
EffectKeys::Popup EffectKeys::PrefixedPoolPopupB(std::int32_t amount) {
  return Make(Join(PrefixB, amount, PoolSuffix), StyleDefault);
}
EffectKeys::Popup EffectKeys::PrefixedHpPopupB(std::int32_t amount) {
  return Make(Join(PrefixB, amount, HpSuffix), StyleDefault);
}
EffectKeys::Popup EffectKeys::PrefixedPoolPopupC(std::int32_t amount) {
  return Make(Join(PrefixC, amount, PoolSuffix), StylePoolGainAlt);
}
EffectKeys::Popup EffectKeys::PrefixedHpPopupC(std::int32_t amount) {
  return Make(Join(PrefixC, amount, HpSuffix), StyleHpGain);
}
EffectKeys::Popup EffectKeys::HpLossPopupA(std::int32_t amount) {
  return Make(Join(HpLossPrefixA, amount, CloseText), StyleDefault);
}
EffectKeys::Popup EffectKeys::HpLossPopupB(std::int32_t amount) {
  return Make(Join(HpLossPrefixB, amount, CloseText), StyleDefault);
}
EffectKeys::Popup EffectKeys::PoolLossPopup(std::int32_t amount) {
  return Make(Join(PoolLossPrefix, amount, CloseText), StyleDefault);
}

// Two joins make one text: the first ends in the separator and the second has no prefix and closes
// it, so 5 and 9 give the prefix, 5, the separator, 9 and the closing piece.
std::string EffectKeys::RangeTextA(std::int32_t amount, std::int32_t second) {
  return Join(RangePrefixA, amount, PairSeparator) + Join({}, second, CloseText);
}
std::string EffectKeys::RangeTextB(std::int32_t amount, std::int32_t second) {
  return Join(RangePrefixB, amount, PairSeparator) + Join({}, second, CloseText);
}
std::string EffectKeys::AmountTextA(std::int64_t amount) {
  return Join(AmountPrefixA, amount, AmountSuffix);
}
std::string EffectKeys::AmountTextB(std::int64_t amount) {
  return Join(AmountPrefixB, amount, AmountSuffix);
}
std::string EffectKeys::AmountTextC(std::int64_t amount) {
  return Join(AmountPrefixC, amount, AmountSuffix);
}
std::string EffectKeys::AmountTextD(std::int32_t amount) {
  return Join(AmountPrefixD, amount, AmountSuffix);
}
std::string EffectKeys::ValueTextA(std::int32_t value) {
  return Join(ValuePrefixA, value, CloseText);
}
std::string EffectKeys::ValueTextB(std::int32_t value) {
  return Join(ValuePrefixB, value, CloseText);
}
std::string EffectKeys::ValueTextC(std::int32_t value) {
  return Join(ValuePrefixC, value, CloseText);
}
std::string EffectKeys::CountTextA(std::int32_t count) {
  return Join(CountPrefixA, count, CountSuffix);
}
std::string EffectKeys::CountTextB(std::int32_t count) {
  return Join(CountPrefixB, count, CountSuffix);
}
std::string EffectKeys::CountTextC(std::int32_t count) {
  return Join(CountPrefixC, count, CountSuffix);
}
std::string EffectKeys::CountTextD(std::int32_t count) {
  return Join(CountPrefixD, count, CountSuffix);
}
std::string EffectKeys::CountTextE(std::int32_t count) {
  return Join(CountPrefixE, count, CountSuffix);
}

// The argument has no influence: an empty option and any text give the same default style.
std::string EffectKeys::PopupStyleDefault(std::optional<std::string_view> /*ignored*/) {
  return std::string(StyleDefault);
}
std::string EffectKeys::DefaultStyle() { return std::string(StyleDefault); }

std::string EffectKeys::FixedTextA() { return std::string(FixedA); }
std::string EffectKeys::FixedTextB() { return std::string(FixedB); }
std::string EffectKeys::FixedTextC() { return std::string(FixedC); }
// The argument is ignored here as well, so the text is always the fixed one.
std::string EffectKeys::FixedTextD(std::optional<std::string_view> /*ignored*/) {
  return std::string(FixedD);
}
std::string EffectKeys::FixedTextE() { return std::string(FixedE); }
std::string EffectKeys::FixedTextF() { return std::string(FixedF); }
std::string EffectKeys::FixedTextG() { return std::string(FixedG); }
std::string EffectKeys::FixedTextH() { return std::string(FixedH); }
std::string EffectKeys::FixedTextI() { return std::string(FixedI); }

}  // namespace Tarv::Game
