#pragma once
// The shown and logged texts of the hub's prize popups: the draw board, the milestone tiers,
// the event entry, the ticket panel and the prize list.
// Owned by: nobody (constants). Thread: any.

#include <string_view>

namespace Tarv::UI::HubPrizeTexts {

// ---- the draw board
inline constexpr std::string_view kBoardCountLog =
    "DrawBoardPopup: the board has {0} entries; {1} cells show the first of them";
inline constexpr std::string_view kNoBoardLog = "DrawBoardPopup: the board answer is empty";
inline constexpr std::string_view kNoDrawLog = "DrawBoardPopup: the draw answer is empty";

// ---- the milestone
inline constexpr std::string_view kNoMilestoneStateLog = "MilestonePopup: no milestone is loaded";
inline constexpr std::string_view kMilestoneTimeLog =
    "MilestonePopup: the end time \"{0}\" does not parse; the countdown is not started";
inline constexpr std::string_view kPreviewMissingLog =
    "TierRewardPreview: no item definition for {0} {1}; the cell keeps what it showed";
inline constexpr std::string_view kClaimRefusedTitle = "Not yet";
inline constexpr std::string_view kClaimRefusedMessage =
    "This tier cannot be claimed yet. Try again once the milestone has counted your progress.";

// ---- the event entry
inline constexpr std::string_view kEventLoadFailedLog = "EventEntryPopup: the event did not load: ";
inline constexpr std::string_view kEventTimeLog =
    "EventEntryPopup: the end time \"{0}\" does not parse; the countdown is not started";

// ---- the ticket panel and the prize list
inline constexpr std::string_view kTicketPrefix = "Tickets: ";
inline constexpr std::string_view kTicketSuffix = " left";
inline constexpr std::string_view kNoTicketAnswerLog = "TicketPanel: the ticket answer is empty";
inline constexpr std::string_view kTicketRefetchLog =
    "TicketPanel: a ticket was used before the count loaded; the count is read again";
inline constexpr std::string_view kPrizeCountLog =
    "TicketPrizeListPopup: {0} prizes, {1} cells; the first {1} are shown";
inline constexpr std::string_view kPrizeMissingFailure =
    "TicketPrizeListPopup: no item definition for the prize {0} {1}";

}  // namespace Tarv::UI::HubPrizeTexts
