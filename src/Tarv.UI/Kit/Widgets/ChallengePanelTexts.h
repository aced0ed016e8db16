#pragma once
// The challenge status panel's own texts (its mode key is in KeyTexts.h). Countdown A uses
// the kit's countdown wording and countdown B the ten-minute counter's mm:ss form.

#include <string_view>

namespace Tarv::UI::ChallengePanelTexts {

inline constexpr std::string_view kEmptyRank = "-";
inline constexpr std::string_view kRankPrefix = "#";
// Points: "<points>/<10>".
inline constexpr std::string_view kPointsSeparator = "/";
inline constexpr std::string_view kRefillPrefix = "+1 in ";
inline constexpr std::string_view kFull = "Full";
inline constexpr std::string_view kUnderAMinute = "< 1m";
inline constexpr std::string_view kEntriesSuffix = " entries";
inline constexpr std::string_view kNoCost = "Free";
inline constexpr std::string_view kPricedPrefix = "";
inline constexpr std::string_view kFreePrefix = "Free (";
inline constexpr std::string_view kFreeSuffix = " left)";
inline constexpr std::string_view kBadgeWarning =
    "ChallengeStatusPanel: the cost badge could not be placed after the label's text";

}  // namespace Tarv::UI::ChallengePanelTexts
