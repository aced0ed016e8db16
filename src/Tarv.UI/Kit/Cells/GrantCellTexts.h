#pragma once
// The texts of the granted-entry cells: the claimable track cell's step label and warnings,
// the reward cell button's sorting layer and log texts.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::GrantCellTexts {

// ---- the claimable track cell
inline constexpr std::string_view kStepLabelFormat = "{0}";
inline constexpr std::string_view kMissingEntry = "Reward track: no definition for the entry ";
inline constexpr std::string_view kMissingItem = "Reward track: no item of kind ";
inline constexpr std::string_view kMissingItemSeparator = " with id ";

// ---- the reward cell button
inline constexpr std::string_view kDefaultSortingLayer = "UI";
inline constexpr std::string_view kFillFailed = "Reward cell: showing the entry failed: kind ";
inline constexpr std::string_view kFillFailedId = ", id ";
inline constexpr std::string_view kFillFailedReason = ": ";
inline constexpr std::string_view kNoItem = "Reward cell: no item of kind ";
inline constexpr std::string_view kNoItemId = " with resolved id ";
inline constexpr std::string_view kNoOwned = "Reward cell: no definition for the owned entry ";

}  // namespace Tarv::UI::GrantCellTexts
