#pragma once
// The texts and numbers the mailbox and the reward record list show and log: the page sizes,
// the date formats, the claimed notice and the too-many log lines.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::MailTexts {

// ---- mailbox
inline constexpr std::int32_t kMailsPerPage = 4;

inline constexpr double kPagesPerMail = 0.25;
inline constexpr std::string_view kMailRowDateFormat = "yyyy/MM/dd";
inline constexpr std::string_view kMailDetailDateFormat = "yyyy/MM/dd HH:mm";
inline constexpr std::string_view kMailClaimedTitle = "Received";
inline constexpr std::string_view kMailClaimedMessage = "The attachment has been added to your account.";
inline constexpr std::string_view kMailTooManyLog =
    "MailboxScreen: the page holds {0} mails and the screen {1} rows; the rest are not shown";

// ---- reward records
inline constexpr float kRewardIconDelaySeconds = 0.5f;
inline constexpr std::string_view kRewardRecordDateFormat = "yyyy/MM/dd";
inline constexpr std::string_view kRewardRecordsTooManyLog =
    "RewardRecordListScreen: {0} records came for {1} cells; the rest are not shown";

}  // namespace Tarv::UI::MailTexts
