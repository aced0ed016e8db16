#pragma once
// Fixed texts and numbers of the event screens: the notice kind panel, the timed summary, the
// item spend, reward preview, entry counter, grant and cell claim screens, the message lists
// and the own status screen, with their action names and log lines.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::EventTexts {

// ---- notice kind panel, timed summary, item spend, reward preview, entry counter, grant and
// cell claim screens
inline constexpr std::string_view kNoticeUnknownKeyLog = "NoticeKindPanel: no notice for the key ";
inline constexpr std::string_view kSummaryLoadAction = "timed summary load";

inline constexpr std::string_view kSummaryNoSpriteLog = "TimedSummaryView: no picture for ";
inline constexpr std::string_view kSummaryImageFailedLog = "TimedSummaryView: the picture ";
inline constexpr std::string_view kSummaryImageFailedMiddle = " failed to load: ";
inline constexpr std::string_view kSummaryRowFormat = "Row{0}";

// The item spend screen spends a stackable (its count is the inventory's).
inline constexpr std::string_view kSpendItemId = "spend_key";
inline constexpr std::string_view kSpendItemCategory = Config::BattleKeys::StackableCategory;
inline constexpr std::string_view kSpendLoadAction = "item spend load";
inline constexpr std::string_view kSpendAction = "item spend";
inline constexpr std::string_view kSpendTitleSuffix = " rewards";
inline constexpr std::string_view kSpendNoneText = "0";
inline constexpr std::string_view kSpendConfirmFormat = "Spend {0} of your keys on the {1}?";
inline constexpr std::string_view kSpendLackTitle = "Not enough keys";
inline constexpr std::string_view kSpendLackMessage = "You do not have enough keys for this.";
inline constexpr std::string_view kPreviewLoadAction = "reward preview load";
inline constexpr std::string_view kPreviewTitleSuffix = ": what it can give";
inline constexpr std::string_view kPreviewNoItemLog = "PagedRewardView: no item of kind ";
inline constexpr std::string_view kPreviewIdSeparator = " with id ";
inline constexpr std::string_view kPreviewFailedSeparator = " failed: ";

inline constexpr std::string_view kCounterLoadAction = "entry counter load";
inline constexpr std::string_view kCounterRefillAction = "entry counter refill";
inline constexpr std::int32_t kCounterRefillPrice = 30;
inline constexpr std::int32_t kCounterRefillValue = 8;
inline constexpr std::string_view kCounterContentKey = "challenge_event";
inline constexpr std::string_view kCounterEmptyTitle = "No entries left";
inline constexpr std::string_view kCounterEmptyMessage = "Refill the counter to enter again.";
inline constexpr std::string_view kCounterRefillLead = "Refill the entries for ";
inline constexpr std::string_view kCounterRefillTail = " gems?";
inline constexpr std::string_view kCounterCountdownFormat = "Next round in {0:D2}:{1:D2}";
inline constexpr std::string_view kCounterCardFormat = "Card{0}";

inline constexpr std::string_view kGrantClaimLoadAction = "grant claim load";
inline constexpr std::string_view kGrantClaimAction = "grant claim";
inline constexpr std::string_view kGrantClaimLoadLog = "GrantClaimScreen: event {0}, {1} grants";
inline constexpr std::string_view kGrantClaimEntryLog = "GrantClaimScreen: grant {0}: {1}";
inline constexpr std::string_view kGrantClaimDialogLayer = "Popup";

inline constexpr std::string_view kCellClaimLoadAction = "cell claim load";
inline constexpr std::string_view kCellClaimAction = "cell claim";
inline constexpr std::string_view kCellClaimLoadLog = "CellClaimScreen: cells ";
inline constexpr std::string_view kCellClaimTitleFormat = "Event {0} rewards";
inline constexpr std::string_view kCellClaimDoneTitle = "Claimed";
inline constexpr std::string_view kCellClaimDoneMessage = "The reward is yours.";
inline constexpr std::string_view kCellClaimIdRangeLog =
    "CellClaimScreen: the cell id does not fit the claim and is not sent: ";
inline constexpr std::string_view kCellClaimIdRangeMessage = "This reward cannot be claimed.";

// ---- message lists: the timed row list, the styled entry list, the entry list popup
inline constexpr std::string_view kTimedRowsAction = "timed rows load";
inline constexpr std::string_view kTimedRowsBindLog = "TimedRowListView: bound ";
inline constexpr std::string_view kTimedRowNoViewLog = "TimedRowListView: the row prefab has no StatRowView";
inline constexpr std::string_view kStyledModeLog = "StyledEntryListView: no cell style for mode {0}";
inline constexpr std::string_view kStyledNoFirstPrefabLog = "StyledEntryListView: no first-style cell prefab";
inline constexpr std::string_view kStyledNoSecondPrefabLog = "StyledEntryListView: no second-style cell prefab";

// ---- own status screen: its log lines, the ratio texts' separator, the text for no
// games, the percent text
inline constexpr std::string_view kOwnStatusAction = "own status load";
inline constexpr std::string_view kOwnStatusModeLog = "OwnStatusView: no layout for the mode {0}";
inline constexpr std::string_view kOwnStatusEventLog = "OwnStatusScreen: the event header did not load: ";

inline constexpr std::string_view kOwnStatusNoIconLog = "OwnStatusView: no icon for ";
inline constexpr std::string_view kOwnStatusNoRecordLog = "OwnStatusScreen: the backend sent no status";
inline constexpr std::string_view kOwnStatusNoGames = "-";
inline constexpr std::string_view kOwnStatusPercent = "%";
inline constexpr float kOwnStatusShift = -60.0f;
inline constexpr float kOwnStatusWinHeight = 329.0f;

}  // namespace Tarv::UI::EventTexts
