#pragma once
// The fixed candidate page's own texts and its eight content ids; the locked, full and
// banner texts it shares with the candidate list live in CandidateTexts.h.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::Panels::FixedCandidateTexts {

// The eight fixed candidates, in the order the page ranks equal required levels.
inline constexpr std::string_view kIds[] = {"8101", "8102", "8103", "8104",
                                            "8105", "8106", "8107", "8108"};

inline constexpr std::string_view kRequiredMessage =
    "Your level is too low to recruit this candidate.";
inline constexpr std::string_view kListedMessage = "This candidate is on your list already.";
inline constexpr std::string_view kShortfallTitle = "Not enough balance";
inline constexpr std::string_view kShortfallMessage =
    "Your balance does not cover this candidate's price.";
inline constexpr std::string_view kBuyTitle = "Recruit candidate";
inline constexpr std::string_view kBuyMessage = "Recruit this candidate onto your list?";
inline constexpr std::string_view kNoList = "fixed candidates: the answer held no list";
inline constexpr std::string_view kBuyAction = "candidates.buy-fixed";
inline constexpr std::string_view kLoadAction = "candidates.fixed";

}  // namespace Tarv::UI::Panels::FixedCandidateTexts
