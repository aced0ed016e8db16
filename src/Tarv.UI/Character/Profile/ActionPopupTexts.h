#pragma once
// The action popups' own display texts and log lines (the key texts they compare are in
// Tarv.Config/KeyTexts.h, their names and child paths in PopupNames.h).
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::ActionPopupTexts {

// ---- rename
inline constexpr std::string_view kDefaultInput = "";
inline constexpr std::string_view kRenameErrorTitle = "Name not accepted";
inline constexpr std::string_view kNameEmpty = "Please enter a name.";
inline constexpr std::string_view kNameTooShort = "The name must have at least 4 characters.";
inline constexpr std::string_view kNameTooLong = "The name may have at most 20 characters.";
inline constexpr std::string_view kNameBadCharacters = "The name may not hold control characters.";
inline constexpr std::string_view kSuccessTitle = "Done";
inline constexpr std::string_view kRenameSuccess = "Your name has been changed.";
inline constexpr std::size_t kNameMinUnits = 4;   // UTF-16 code units, inclusive
inline constexpr std::size_t kNameMaxUnits = 20;  // UTF-16 code units, inclusive
inline constexpr std::int64_t kRenameFeeStatusA = 3;
inline constexpr std::int64_t kRenameFee = 5;
inline constexpr std::string_view kPreviewFailedLog = "RenamePopup: the preview did not load: {0}";

// ---- code entry
inline constexpr std::string_view kNoticeTitle = "Notice";
inline constexpr std::size_t kCodeMinLength = 4;
inline constexpr std::string_view kCodeTooShort = "The code must have at least 4 characters.";
inline constexpr std::string_view kCodeTooManyAttempts = "Too many attempts. Please try later.";
inline constexpr std::string_view kCodeK1Message = "This code does not exist.";
inline constexpr std::string_view kCodeK2Message = "This code has expired.";
inline constexpr std::string_view kCodeK3Message = "This code has already been used.";
inline constexpr std::string_view kCodeSuccess = "The code was accepted.";

// ---- paid reset and link notice
inline constexpr std::int64_t kResetCost = 300;
inline constexpr std::string_view kResetSuccess = "Your points have been reset.";
inline constexpr std::string_view kNoticeLinkDefault = "https://orlith.example/";
inline constexpr std::string_view kNoticeLinkPrefix = "https://orlith.example/notice/";
inline constexpr std::string_view kNoticeFailedLog =
    "LinkNoticePopup: the notice did not load: {0}";
inline constexpr std::string_view kNoticeShownFailedLog =
    "LinkNoticePopup: the shown notification failed: {0}";
inline constexpr std::string_view kNoticeMissingLog = "the answer holds no notice";

// ---- pack purchase
inline constexpr float kPackPageSize = 4.0f;
inline constexpr std::string_view kPriceSuffix = " gems";
inline constexpr std::string_view kNothingSelectedTitle = "No pack chosen";
inline constexpr std::string_view kNothingSelected = "Please choose a pack first.";
inline constexpr std::string_view kPurchaseTitle = "Buy pack";
inline constexpr std::string_view kPurchaseFormat = "Buy {0} for {1}?";
inline constexpr std::string_view kPurchasedFormat = "You received {0} crystals.";

// ---- check-in calendar
inline constexpr std::string_view kDayFormat = "yyyy-MM-dd";
inline constexpr std::string_view kOneDigitDayFormat = "0{0}";
// A longer period is refused as a bad answer rather than filled with cells.
inline constexpr double kMaxPeriodDays = 400.0;
inline constexpr std::string_view kPeriodTooLongLog = "the check-in period {0} to {1} is too long";
inline constexpr std::string_view kTooManyMilestonesLog =
    "the check-in status has {0} milestones for {1} cells";
inline constexpr std::string_view kCheckInMissingLog = "the answer holds no check-in status";
inline constexpr std::string_view kMilestoneItemMissingLog =
    "CheckInMilestoneCell: no item definition of kind {0} with id {1}";

// ---- spin wheel
inline constexpr std::string_view kNoSpinsLeft = "You have no spins left today.";
inline constexpr std::string_view kPercentSuffix = "%";
inline constexpr std::string_view kWheelStateMissingLog = "the answer holds no wheel state";
inline constexpr std::string_view kSpinMissingLog = "the answer holds no spin result";
inline constexpr std::string_view kTierOutOfRangeLog =
    "the wheel tier {0} has no sprite ({1} sprites)";
inline constexpr std::string_view kUnknownSegmentLog =
    "SpinWheelPopup: the segment key {0} is none of the wheel's; the prize is applied unturned";
inline constexpr std::string_view kUnknownPrizeLog =
    "SpinWheelPopup: the prize kind {0} is not shown";

// ---- entry removal
inline constexpr std::int64_t kRemovalFeeStatusA = 1;
inline constexpr std::int64_t kRemovalFee = 5;
inline constexpr std::string_view kNothingPicked = "Pick the entries to remove first.";
inline constexpr std::string_view kRemovalOpenState = "Open";
inline constexpr std::string_view kRemovalCloseState = "Close";

// ---- track popups
inline constexpr std::string_view kTrackValueFormat = "{0} ({1} x {2}%)";
inline constexpr std::string_view kTrackPlaceholder = "-";
inline constexpr std::string_view kTrackCurrentLabel = "Level ";
inline constexpr std::string_view kTrackNextLabel = "Next level ";
inline constexpr std::string_view kTrackNamePrefix = "";
inline constexpr std::string_view kTrackNameSuffix = " track";
inline constexpr std::string_view kTrackNameReplaced = "_";
inline constexpr std::string_view kTrackNameReplacement = " ";
inline constexpr std::string_view kTrackWalletFormat = "{0} crystals";
inline constexpr std::string_view kTrackCostPrefix = "Cost: ";
inline constexpr std::string_view kTrackCostSuffix = " crystals";
inline constexpr std::string_view kTrackNoFurtherLevel = "No further level";
inline constexpr std::string_view kTrackDialogTitleSuffix = " upgrade";
inline constexpr std::string_view kTrackDialogFormat = "Spend {0} crystals on {1}?";
inline constexpr std::string_view kTrackUpgradedTitle = "Upgraded";
inline constexpr std::string_view kTrackUpgradedFormat = "{0} reached level {1}.";
inline constexpr std::string_view kNoTrackProgressLog = "no progress of the player on track {0}";
inline constexpr std::string_view kNoTrackLevelLog = "track {0} has no level {1}";

}  // namespace Tarv::UI::ActionPopupTexts
