#pragma once
// The fixed texts and numbers of the panels a menu bar opens: the entry detail panel, the claim
// track, the gift and the rankings.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::MenuPanelTexts {

// ---- Entry detail panel
// The key suffixes are the menu bars' (ActivityTexts::kPrefixSuffixes); the empty-counter alert,
// the refill's price and the counter after it are the attempt hubs' own: one refill, one price.
inline constexpr std::string_view kDetailClosedTitle = "Not open yet";
inline constexpr std::string_view kDetailClosedMessage =
    "The details open once this event has started.";
inline constexpr std::string_view kDetailRefillId = "entry detail refill";

// ---- Claim track
inline constexpr std::string_view kTrackHeaderFormat = "Progress {0}";
// The claim alert is the reward track panel's (ActivityTexts::kTrackClaimedTitle, ...Message).
inline constexpr std::string_view kTrackLoadId = "claim track load";
inline constexpr std::string_view kTrackClaimId = "claim track claim";
inline constexpr std::string_view kTrackStatusId = "claim track status";

// ---- Gift
inline constexpr std::string_view kGiftClaimId = "gift claim";
inline constexpr std::string_view kGiftStatusId = "gift status";
// The claimed look follows the reward dialog after this many seconds (scaled time).
inline constexpr float kGiftClaimedDelay = 0.2f;

// ---- Rankings
inline constexpr std::int32_t kRankingPageSize = 10;
inline constexpr std::int32_t kRankingMaxPages = 10;
// The event mode whose rank and score come from the standing.
inline constexpr std::string_view kRankingSpecialMode = "special";
inline constexpr std::string_view kRankingNoRank = "-";
inline constexpr std::string_view kRankingEnded = "Ended";
// Days, hours and minutes left.
inline constexpr std::string_view kRankingCountdownFormat = "{0}d {1}h {2}m";
inline constexpr std::string_view kRankingPageId = "ranking page";
inline constexpr std::string_view kRankingOwnId = "ranking own rank";
inline constexpr std::string_view kRankingListId = "ranking list";
inline constexpr float kRankingRefreshSeconds = 15.0f;

}  // namespace Tarv::UI::MenuPanelTexts

#include "Tarv.UI/Hub/HubTexts.h"

namespace Tarv::UI::MenuPanelTexts {

// ---- Offer list
// The variant suffixes of an outfit offer's id; B is the ranking's unranked text, one text.
inline constexpr std::string_view kOfferSuffixA = "1";
inline constexpr std::string_view kOfferSuffixB = HubTexts::kUnrankedRankText;
inline constexpr std::string_view kOfferTitle = "Event shop";
inline constexpr std::string_view kOfferPricePrefix = "Buy this for ";
inline constexpr std::string_view kBalanceSuffix = " coins?";
inline constexpr std::string_view kWalletSuffix = " gems?";
inline constexpr std::string_view kOfferBoughtMessage = "The item was added to your inventory.";
inline constexpr std::string_view kOfferListId = "offer list load";
inline constexpr std::string_view kOfferBuyId = "offer purchase";

}  // namespace Tarv::UI::MenuPanelTexts

namespace Tarv::UI::MenuPanelTexts {

// ---- Fixed bundle offer
inline constexpr std::string_view kBundleWalletIds[4] = {"weekly_coat", "weekly_cape",
                                                         "weekly_badge", "weekly_blade"};
inline constexpr std::string_view kBundleBalanceIds[4] = {"weekly_robe", "weekly_hood",
                                                          "weekly_crest", "weekly_staff"};
// What no price check has chosen yet; the two payment texts the purchase sends.
inline constexpr std::string_view kBundleNoPayment = "none";
inline constexpr std::string_view kBundleWalletPayment = "wallet";
inline constexpr std::string_view kBundleBalancePayment = "balance";
inline constexpr std::string_view kBundleTitle = "Weekly bundle";
inline constexpr std::string_view kBundleBoughtMessage = "The bundle was added to your inventory.";
inline constexpr std::string_view kBundleLinkAddress = "https://orlith.example/bundles";
inline constexpr std::string_view kBundlePurchaseId = "fixed bundle purchase";
// The prices: the wallet bundle in wallet B, the balance bundle with status A and without.
inline constexpr std::int64_t kBundleWalletPrice = 500000;
inline constexpr std::int64_t kBundleStatusABalancePrice = 2300;
inline constexpr std::int64_t kBundleBalancePrice = 3500;

}  // namespace Tarv::UI::MenuPanelTexts
