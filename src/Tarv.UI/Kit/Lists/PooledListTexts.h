#pragma once
// Fixed texts the pooled list screens show and log: the error notice table's messages (one
// per refusal code of KeyTexts.h, two pairs sharing a message), the error title, the log
// lines of the cells and views, the countdown and prompt texts. The compared keys are in
// KeyTexts.h; the demo account reads the same tables.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"

namespace Tarv::UI::PooledListTexts {

namespace Keys = Config::KeyTexts;

// ---- numbers: the one amount format (invariant) of every price, range and count, and the
// progress bars' separator
inline constexpr std::string_view kAmountFormat = "{0}";
inline constexpr std::string_view kBarSeparator = " / ";

// ---- views
inline constexpr std::string_view kStatListNoEntryLog = "StatListView: no entry to show";
inline constexpr std::string_view kProgressNoEntryLog = "ProgressCard: no entry to show";
inline constexpr std::string_view kProgressTitleSuffix = " progress";
inline constexpr std::string_view kProgressNoIconSubtitle = "No picture";
inline constexpr std::string_view kProgressNoSpriteLog = "ProgressCard: no picture for ";
inline constexpr std::string_view kEntryCardNoSpriteLog = "EntryCard: no picture for ";
inline constexpr std::string_view kEntryCardClickLog = "EntryCard: clicked ";
inline constexpr std::string_view kPointsCellClickLog = "PointsEntryCell: clicked item ";
inline constexpr std::string_view kPointsItemALabel = "Ticket";
inline constexpr std::string_view kPointsItemBLabel = "Chest";

// ---- cells
inline constexpr std::string_view kNoDefinitionCellLog = "RewardSetCell: no definition cell for ";
inline constexpr std::string_view kNoDefinitionLog = "No definition for ";
inline constexpr std::string_view kNoItemLog = "No item of kind ";
inline constexpr std::string_view kIdSeparator = " with id ";
inline constexpr std::string_view kLookupSeparator = " looked up as ";
inline constexpr std::string_view kGrantCellLog =
    "GrantCell: grant {0}, kind {1}, item {2}, amount {3}, requires {4}, claimed {5}";
inline constexpr std::string_view kGrantCellLookupLog = "GrantCell: looking up ";
inline constexpr std::string_view kGrantCellFoundLog = "GrantCell: found ";
inline constexpr std::string_view kExchangeNoDefinitionCellLog =
    "ExchangeEntryCell: an owned-kind entry but no definition cell";

// ---- the special item (a stackable definition; its icon is shown beside its count)
inline constexpr std::string_view kSpecialItemId = "boost_charm";

// ---- error notices
// The title of the notices and the prefix of the screens' error lines.
inline constexpr std::string_view kErrorTitle = "Something went wrong";
inline constexpr std::string_view kNoInfoPopupLog = "ErrorNotices: no info popup to show: ";
inline constexpr std::string_view kKnownCodeLog = "ErrorNotices: refused with code ";
inline constexpr std::string_view kNoToastPanelLog = "ErrorNotices: no toast panel for: ";
inline constexpr float kToastSeconds = 1.5f;
inline constexpr std::string_view kNoPromptNoticeLog = "PromptPopup: no notice popup on ";

inline constexpr std::string_view kMessageSpotGone = "This spot is no longer there.";
inline constexpr std::string_view kMessageSpotChanged = "This spot has changed. It was loaded again.";
inline constexpr std::string_view kMessageNoAttempts = "You have no attempts left.";
inline constexpr std::string_view kMessageNoSpecialItems = "You have no boost items left.";
inline constexpr std::string_view kMessageGaugeFull = "This gauge is already full.";
inline constexpr std::string_view kMessageBalanceLow = "You do not have enough gems.";
inline constexpr std::string_view kMessageSpotClosed = "This spot is closed.";
inline constexpr std::string_view kMessageNotOwner = "Only the owner of this spot can do that.";
inline constexpr std::string_view kMessageOwnSpot = "You cannot do that on your own spot.";
inline constexpr std::string_view kMessageAlreadyActed = "You have already acted on this spot.";
inline constexpr std::string_view kMessageEntriesFull = "There is no room for another entry.";
inline constexpr std::string_view kMessageLimit = "You have reached the limit for now.";
inline constexpr std::string_view kMessageNoOpponent = "No opponent could be found. Try again soon.";
inline constexpr std::string_view kMessageSessionClosed = "This match is already over.";
inline constexpr std::string_view kMessageRepeated = "That was already done.";
inline constexpr std::string_view kMessageBadAmount = "That amount cannot be used.";
inline constexpr std::string_view kMessageEventOver = "This event has ended.";

// The error notice table in its order: 19 codes, 17 messages (the two closed-spot codes and
// the two limit codes share theirs).
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kErrorMessages = {{
    {Keys::kPooledErrorSpotGone, kMessageSpotGone},
    {Keys::kPooledErrorSpotChanged, kMessageSpotChanged},
    {Keys::kPooledErrorNoAttempts, kMessageNoAttempts},
    {Keys::kPooledErrorNoSpecialItems, kMessageNoSpecialItems},
    {Keys::kPooledErrorGaugeFull, kMessageGaugeFull},
    {Keys::kPooledErrorBalanceLow, kMessageBalanceLow},
    {Keys::kPooledErrorSpotClosed, kMessageSpotClosed},
    {Keys::kPooledErrorSpotExpired, kMessageSpotClosed},
    {Keys::kPooledErrorNotOwner, kMessageNotOwner},
    {Keys::kPooledErrorOwnSpot, kMessageOwnSpot},
    {Keys::kPooledErrorAlreadyActed, kMessageAlreadyActed},
    {Keys::kPooledErrorEntriesFull, kMessageEntriesFull},
    {Keys::kPooledErrorDailyLimit, kMessageLimit},
    {Keys::kPooledErrorNoOpponent, kMessageNoOpponent},
    {Keys::kPooledErrorSessionClosed, kMessageSessionClosed},
    {Keys::kPooledErrorWeeklyLimit, kMessageLimit},
    {Keys::kPooledErrorRepeated, kMessageRepeated},
    {Keys::kPooledErrorBadAmount, kMessageBadAmount},
    {Keys::kPooledErrorEventOver, kMessageEventOver},
}};

inline constexpr std::string_view kTokenCategory = Config::BattleKeys::StackableCategory;

inline constexpr std::string_view kSummaryNoRowLog = "TimedSummaryView: the entry prefab has no StatRowView";

inline constexpr std::string_view kPreviewNoRowLog = "SpotPreviewView: the row prefab has no SpotEntryRow";

inline constexpr std::string_view kOwnStatusNoRowLog = "OwnStatusView: the row prefab has no OwnStatusRow";

// ---- the configured balance offer, and the pay kind the hub's pay confirm shares with the
// list shops
inline constexpr std::string_view kBalanceOfferId = "bundle_tide";
inline constexpr std::string_view kPayKindSecond = "gems";

inline constexpr std::string_view kAppearanceShopPreviewLog = "AppearanceShopView: the preview failed: ";

}  // namespace Tarv::UI::PooledListTexts
