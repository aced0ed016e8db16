#pragma once
// The fixed texts of the prize popups: the check-in calendar's day formats, limits and log lines,
// the spin wheel's texts and log lines, and the link claim's amounts, address and notices.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::PrizeTexts {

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

// ---- link claim
inline constexpr std::int64_t kLinkEffectCredit = 10;
inline constexpr std::int64_t kLinkItemAmount = 1;
inline constexpr std::string_view kLinkAddress = "https://orlith.example/community";
inline constexpr std::string_view kLinkNoticeTitle = "Community reward";
inline constexpr std::string_view kLinkNoticeMessage = "Claim your reward for joining the community?";
inline constexpr std::string_view kLinkNoticeButton = "Claim";
inline constexpr std::string_view kLinkInfoTitle = "Received";
inline constexpr std::string_view kLinkInfoMessage = "The reward has been added to your items.";
inline constexpr std::string_view kLinkClaimFailedLog =
    "LinkClaimPopup: the claim failed with status {0}, code {1}: {2}";

}  // namespace Tarv::UI::PrizeTexts
