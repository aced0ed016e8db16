#pragma once
// The shown texts of the character sheet family: the separators and number form of the stat
// displays, the title shown without one, the confirmation and nothing-to-reset messages and
// the log line of a popup that is not there; the paid reset's cost and message and the link
// notice's addresses.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::DataScreens::SheetTexts {

// The five attribute keys the rows carry (row A is slot 1 of the attribute record ... row E
// slot 5).
inline constexpr std::string_view kAttributeKeyA = "attribute-a";
inline constexpr std::string_view kAttributeKeyB = "attribute-b";
inline constexpr std::string_view kAttributeKeyC = "attribute-c";
inline constexpr std::string_view kAttributeKeyD = "attribute-d";
inline constexpr std::string_view kAttributeKeyE = "attribute-e";

// "580 / 580", "120 / 400".
inline constexpr std::string_view kValueSeparator = " / ";
// Stat3, Stat4 and Stat6: one decimal, then the suffix ("5.8%").
inline constexpr std::string_view kChanceFormat = "0.0";
inline constexpr std::string_view kChanceSuffix = "%";
inline constexpr std::string_view kNoTitle = "No title";
inline constexpr std::string_view kConfirmTitle = "Spend a point";
inline constexpr std::string_view kConfirmMessage =
    "Attribute points can only be taken back with a reset. Spend it?";
inline constexpr std::string_view kNothingToResetTitle = "Reset";
inline constexpr std::string_view kNothingToResetMessage = "No attribute points are allocated.";
// The log lines of the sheet's load and save.
inline constexpr std::string_view kLoadActionId = "character sheet load";
inline constexpr std::string_view kSaveActionId = "character sheet save";

// ---- paid reset and link notice
inline constexpr std::int64_t kResetCost = 300;
inline constexpr std::string_view kResetSuccess = "Your points have been reset.";
inline constexpr std::string_view kNoticeLinkDefault = "https://orlith.example/";
inline constexpr std::string_view kNoticeLinkPrefix = "https://orlith.example/notice/";

inline constexpr std::string_view kNoticeMissingLog = "the answer holds no notice";

}  // namespace Tarv::UI::DataScreens::SheetTexts
