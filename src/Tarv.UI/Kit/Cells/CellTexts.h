#pragma once
// Fixed texts and numbers of the item and reward cells: the reward kinds that colour amounts,
// the count badge prefix, the kind frame labels and the item icon's amount colours.
// Owned by: nothing (constants). Thread: any.

#include <string_view>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Data/DataTexts.h"

namespace Tarv::UI::CellTexts {

// ---- Reward kinds (the two currencies are the account and wallet B grant kinds) ----
inline constexpr std::string_view kCurrencyKindA = Config::ProtocolTexts::kGrantKindA;
inline constexpr std::string_view kCurrencyKindB = Config::ProtocolTexts::kGrantKindB;
// The kind whose amount carries a suffix.
inline constexpr std::string_view kSuffixedKind = Config::ProtocolTexts::kGrantKindC;
inline constexpr std::string_view kSuffixText = "%";
inline constexpr std::string_view kCurrencyAColour = "#FFD24A";
inline constexpr std::string_view kCurrencyBColour = "#6FE3FF";
inline constexpr std::string_view kSuffixedColour = "#B58CFF";
inline constexpr std::string_view kDefaultAmountColour = "#FFFFFF";

// ---- Badges ----
inline constexpr std::string_view kCountPrefix = "x";
// The number text of counted cells: one placeholder for the number.
inline constexpr std::string_view kCountedNumberFormat = "{0}";
// Between the two numbers of a preview bubble's pair.
inline constexpr std::string_view kPairSeparator = " / ";

// ---- Kind frames: the kind labels that pick a frame decoration ----
inline constexpr std::string_view kFrameKindA = Data::DataTexts::kCategory1;
inline constexpr std::string_view kFrameKindB1 = Data::DataTexts::kCategory2;
inline constexpr std::string_view kFrameKindB2 = Data::DataTexts::kCategory3;
inline constexpr std::string_view kFrameKindC = Data::DataTexts::kCategory4;

// ---- Item icon with an amount: the cleared text and the shortfall and enough colours ----
inline constexpr std::string_view kClearedAmount = "-";
inline constexpr std::string_view kShortfallColour = "#E05050";
inline constexpr std::string_view kEnoughColour = "#60D060";

}  // namespace Tarv::UI::CellTexts
