#pragma once
// The texts the mailbox, the part change, link claim, reward record, title, name colour and
// paid choice screens show and log (the key texts they compare are in Tarv.Config/KeyTexts.h,
// their names in PopupNames.h).
// Owned by: constants. Thread: any.

#include <array>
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

// ---- part change
inline constexpr std::int64_t kPartChangePrice = 5;
inline constexpr std::int64_t kPartChangeStatusPrice = 1;
inline constexpr float kPartChangeCloseSeconds = 0.5f;
inline constexpr std::string_view kPartChangeOpenState = "Open";
inline constexpr std::string_view kPartChangeCloseState = "Close";
inline constexpr std::string_view kPartChangeAddress = "https://orlith.example/pass";
inline constexpr std::string_view kPartChangeNoneTitle = "Nothing chosen";
inline constexpr std::string_view kPartChangeNoneMessage = "Pick at least one part to change.";

// ---- reward records
inline constexpr float kRewardIconDelaySeconds = 0.5f;
inline constexpr std::string_view kRewardRecordDateFormat = "yyyy/MM/dd";
inline constexpr std::string_view kRewardRecordsTooManyLog =
    "RewardRecordListScreen: {0} records came for {1} cells; the rest are not shown";

// ---- titles
inline constexpr std::string_view kTitleUnknownKindLog = "TitleSelectionScreen: no colour for the kind '{0}'";

// ---- name colours: the background of a cell whose label carries the colour
inline constexpr std::uint8_t kNameColourCellBackground[4] = {107, 128, 147, 255};

// ---- paid choice
inline constexpr std::int32_t kPaidChoiceStatusPrice = 1000;
inline constexpr std::int32_t kPaidChoicePrice = 2000;
inline constexpr std::string_view kPaidChoiceLayer = "Popup";
inline constexpr std::array<std::string_view, 5> kPaidChoiceNames = {"Attacker", "Defender", "Supporter",
                                                                     "Scout", "Rester"};
inline constexpr std::string_view kPaidChoiceTitle = "Change your style";
// {0} the choice's name, {1} the price.
inline constexpr std::string_view kPaidChoiceMessage = "Change your style to {0} for {1:N0} coins?";

}  // namespace Tarv::UI::HubMailTexts
