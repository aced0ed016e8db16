#pragma once
// The texts the mailbox, the part change, link claim, reward record, title, name colour and
// paid choice screens show and log (the key texts they compare are in Tarv.Config/KeyTexts.h,
// their names in PopupNames.h).
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::HubMailTexts {

// ---- mailbox
inline constexpr std::int32_t kMailsPerPage = 4;
inline constexpr double kPagesPerMail = 0.25;
inline constexpr std::string_view kMailRowDateFormat = "yyyy/MM/dd";
inline constexpr std::string_view kMailDetailDateFormat = "yyyy/MM/dd HH:mm";
inline constexpr std::string_view kMailClaimedTitle = "Received";
inline constexpr std::string_view kMailClaimedMessage = "The attachment has been added to your account.";
inline constexpr std::string_view kMailTooManyLog =
    "MailboxScreen: the page holds {0} mails and the screen {1} rows; the rest are not shown";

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

}  // namespace Tarv::UI::HubMailTexts
