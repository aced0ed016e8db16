#pragma once
// The fixed texts and numbers of the panels a menu bar opens: the entry detail panel, the claim
// track and the gift.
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

}  // namespace Tarv::UI::MenuPanelTexts
