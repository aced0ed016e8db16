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

// ---- attempts gate
inline constexpr std::string_view kNoAttemptsRecordLog = "AttemptsGate: no attempts record";
inline constexpr std::string_view kRecoveryLead = "No attempts left. The next one comes back in ";
inline constexpr std::string_view kRecoveryMiddle = ". ";
inline constexpr std::string_view kRecoveryRefillFormat = "Refill {0} attempts now?";

// ---- special item purchase popup
inline constexpr std::string_view kSpecialItemName = "boost charm";
inline constexpr std::string_view kSpecialItemPlural = "s";
inline constexpr std::string_view kOwnedCountFormat = "You have {0}";
inline constexpr std::string_view kOptionFormat = "x{0}";
inline constexpr std::string_view kPurchaseToastFormat = "Bought {0} {1}";
inline constexpr std::string_view kPurchaseActionId = "special item purchase";
inline constexpr std::string_view kPurchaseIconLog = "SpecialItemPurchaseView: the icon failed: {0}";

// ---- boost dialog
inline constexpr std::string_view kBoostTitleFirst = "Raise the first gauge";
inline constexpr std::string_view kBoostTitleSecond = "Raise the second gauge";
inline constexpr std::string_view kBoostUnitFirst = "strength";
inline constexpr std::string_view kBoostUnitSecond = "defence";
inline constexpr std::string_view kBoostStepFormat = "+{0} {1} per boost";
inline constexpr std::string_view kBoostGainPrefix = "+";
inline constexpr std::string_view kBoostItemCountFormat = "Boost charms: {0}";
inline constexpr std::string_view kBoostToastPrefix = "Gained ";
inline constexpr std::string_view kBoostToastSeparator = " ";
inline constexpr std::string_view kBoostActionId = "gauge boost";
inline constexpr std::string_view kBoostIconLog = "BoostDialogView: the icon failed: {0}";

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


// ---- rank reward table: the row and cell prefabs' child names, the row name prefix, the
// range and label separators, the amount prefix, the warnings, the sample names and the reward
// kinds' names
inline constexpr std::string_view kRankRowMedal = "RankColumn/Medal";
inline constexpr std::string_view kRankRowGlow = "Glow";
inline constexpr std::string_view kRankRowBadge = "RankColumn/Badge";
inline constexpr std::string_view kRankRowRange = "RankColumn/Range";
inline constexpr std::string_view kRankRowMedalNumber = "RankColumn/MedalNumber";
inline constexpr std::string_view kRankRowColumn = "RankColumn";
inline constexpr std::string_view kRankRowCells = "Cells";
inline constexpr std::string_view kRankCellIcon = "Icon";
inline constexpr std::string_view kRankCellLabel = "Label";
inline constexpr std::string_view kRankRowNamePrefix = "Rank ";
inline constexpr std::string_view kRankRangeSeparator = "-";
inline constexpr std::string_view kRankAmountPrefix = "x";
inline constexpr std::string_view kRankLabelSeparator = " ";
inline constexpr std::string_view kRankMissingReferencesLog =
    "RankRewardTable: the content, the row or cell prefab or the empty placeholder is not set";
inline constexpr std::string_view kRankNoWidthLog =
    "RankRewardTable: no width to lay the rows out in; using the default width";
inline constexpr std::string_view kRankSampleLog =
    "RankRewardTable: no reward source is set; showing the sample brackets";
inline constexpr std::string_view kRankSampleChest = "Chest";
inline constexpr std::string_view kRankSampleTicket = "Ticket";
inline constexpr std::string_view kRankSampleFrame = "Portrait frame";
inline constexpr std::string_view kRankSampleTitle = "Season title";
inline constexpr std::string_view kRankSampleEmote = "Emote";
inline constexpr std::string_view kRankSampleBadge = "Badge";
inline constexpr std::array<std::string_view, 9> kRankKindNames = {
    "Gems", "Coins", "Boost charm", "Chest", "Ticket", "Frame", "Title", "Emote", "Badge"};


// ---- offer shop
inline constexpr std::string_view kOfferLoadAction = "offer shop load";
inline constexpr std::string_view kOfferBuyAction = "offer shop purchase";
inline constexpr std::string_view kOfferConfirmFormat = "Buy {0} for {1} gems?";
inline constexpr std::string_view kOfferBoughtTitle = "Purchase complete";
inline constexpr std::string_view kOfferBoughtFormat = "You bought {0} for {1} gems.";
inline constexpr std::string_view kOfferNoAlternativeCellLog =
    "OfferShopView: the offer in slot {0} holds one definition but the slot has no definition cell";

// ---- token exchange (the token: a stackable item)
inline constexpr std::string_view kTokenItemId = "event_token";
inline constexpr std::string_view kTokenCategory = Config::BattleKeys::StackableCategory;
inline constexpr std::string_view kTokenNoneText = "0";
inline constexpr std::string_view kExchangeLoadAction = "token exchange load";
inline constexpr std::string_view kExchangeBuyAction = "token exchange";
inline constexpr std::string_view kExchangeRowFormat = "{0}{1}";
inline constexpr std::string_view kExchangeNoTemplateLog = "TokenExchangeView: no row template";
inline constexpr std::string_view kExchangeFilterLog = "TokenExchangeView: filter ";
inline constexpr std::string_view kExchangeConfirmFormat = "Exchange {0} tokens for this?";
inline constexpr std::string_view kExchangeLackTitle = "Not enough tokens";
inline constexpr std::string_view kExchangeLackMessage = "You do not have enough tokens for this.";
inline constexpr std::string_view kExchangeDoneTitle = "Exchanged";
inline constexpr std::string_view kExchangeDoneMessage = "It is yours now.";

// ---- points shop
inline constexpr std::string_view kPointsLoadAction = "points shop load";
inline constexpr std::string_view kPointsBuyAction = "points shop purchase";
inline constexpr std::string_view kPointsCellNameFormat = "Item{0}";
inline constexpr std::string_view kPointsConfirmFormat = "Pay {0} ({1})?";
inline constexpr std::string_view kPointsLackTitle = "Not enough points";
inline constexpr std::string_view kPointsLackMessage = "You do not have enough points for this.";
inline constexpr std::string_view kPointsBoughtTitle = "Purchase complete";
inline constexpr std::string_view kPointsBoughtFormat = "You got {0} for {1} ({2}).";


// ---- the hub's link router
inline constexpr std::string_view kRouterNoScreenLog = "ScreenLinkRouter: no screen placed for ";
inline constexpr std::string_view kRouterUnknownKeyLog = "ScreenLinkRouter: no route for the link ";
inline constexpr std::string_view kRouterMissingLog = "ScreenLinkButton: no router for the link ";
inline constexpr std::string_view kRouterStatusAction = "event status";
// The event whose tokens the exchange spends.
inline constexpr std::string_view kExchangeEventKey = "event";

// ---- the ranking screen and its reward tiers
inline constexpr std::string_view kRankingLoadAction = "ranking load";
inline constexpr std::string_view kRankingRowNameFormat = "Row{0}";
inline constexpr std::string_view kRankingTierRowNameFormat = "Tier{0}";
inline constexpr std::string_view kRankingRangeFormat = "{0} - {1}";
inline constexpr std::string_view kRankingTierNoDefinitionLog =
    "RewardTierRow: no definition for the reward {0} {1}; it is left out";
// The reward tiers the rewards button lists: each a rank range with a balance and a wallet-B
// amount.
struct RankingTierRow {
  std::int32_t lower;
  std::int32_t upper;
  std::int32_t balance;
  std::int32_t walletB;
};
inline constexpr std::array<RankingTierRow, 5> kRankingDefaultTiers = {{
    {1, 1, 500, 50}, {2, 2, 300, 30}, {3, 3, 200, 20}, {4, 10, 100, 10}, {11, 50, 50, 5}}};

// ---- notice kind panel, timed summary, item spend, reward preview, entry counter, grant and
// cell claim screens
inline constexpr std::string_view kNoticeUnknownKeyLog = "NoticeKindPanel: no notice for the key ";
inline constexpr std::string_view kSummaryLoadAction = "timed summary load";
inline constexpr std::string_view kSummaryNoRowLog = "TimedSummaryView: the entry prefab has no StatRowView";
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

// The stand-in event the link router hands these screens until the event status carries it.
inline constexpr std::string_view kRouterEventKey = kExchangeEventKey;
inline constexpr std::int32_t kRouterEventNumber = 1;
inline constexpr std::int32_t kRouterCounter = 3;
inline constexpr std::int32_t kRouterCounterMaximum = 8;
inline constexpr std::string_view kRouterNoticeKey = Keys::kGrantNoticeKeyB;
// ---- message lists: the timed row list, the styled entry list, the entry list popup
inline constexpr std::string_view kTimedRowsAction = "timed rows load";
inline constexpr std::string_view kTimedRowsBindLog = "TimedRowListView: bound ";
inline constexpr std::string_view kTimedRowNoViewLog = "TimedRowListView: the row prefab has no StatRowView";
inline constexpr std::string_view kStyledModeLog = "StyledEntryListView: no cell style for mode {0}";
inline constexpr std::string_view kStyledNoFirstPrefabLog = "StyledEntryListView: no first-style cell prefab";
inline constexpr std::string_view kStyledNoSecondPrefabLog = "StyledEntryListView: no second-style cell prefab";
inline constexpr std::string_view kHubResultsAction = "hub results";
inline constexpr std::string_view kHubResultsModeLog = "ScreenLinkRouter: no screen for the result mode {0}";
inline constexpr std::string_view kEntryListAction = "entry list load";
inline constexpr std::string_view kEntryListNoPosition = "Not ranked yet";
inline constexpr std::string_view kEntryListPositionFormat = "Position {0} of {1}";
inline constexpr std::string_view kEntryListRowFormat = "Entry{0}";

// ---- reward entry strip and result detail popup
inline constexpr std::string_view kStripCellPrefix = "RewardEntry";
inline constexpr std::string_view kStripAmountPrefix = "x";
inline constexpr std::string_view kStripNoItemLead = "RewardEntryStrip: no item of kind ";
inline constexpr std::string_view kStripNoItemMiddle = " with id ";
inline constexpr std::string_view kStripNoItemEnd = "; the entry is shown by its kind";
inline constexpr std::string_view kStripLoadFailedLog = "RewardEntryStrip: the item {0} failed: {1}";
inline constexpr std::string_view kResultNoOwner = "No owner";
inline constexpr std::string_view kResultFlagSet = "First visit";
inline constexpr std::string_view kResultFlagClear = "Visited before";
inline constexpr std::string_view kResultSucceeded = "Success";
inline constexpr std::string_view kResultFailed = "No luck";
inline constexpr std::string_view kResultSecondFormat = "{0}%";
inline constexpr std::string_view kResultNoPictureLog = "ResultDetailView: no picture for ";
inline constexpr std::string_view kResultPictureFailedLog = "ResultDetailView: the picture ";
inline constexpr std::string_view kResultPictureSeparator = " failed: ";

// ---- opponent lobby
inline constexpr std::int32_t kLobbyRefillPrice = 100;
inline constexpr std::int32_t kLobbyRefillAttempts = 10;
inline constexpr std::int32_t kLobbyDefaultUnitPrice = 20;
inline constexpr std::int32_t kLobbyItemUseCostKey = 1;
inline constexpr std::string_view kLobbyInfoTitle = "Opponent lobby";
inline constexpr std::string_view kLobbyEndingText = "The season ends soon. Use your attempts while you can.";
inline constexpr std::string_view kLobbyRestingText = "The season is resting. Matches open again soon.";
inline constexpr std::string_view kLobbyTextA = "The lobby is not open right now.";
inline constexpr std::string_view kLobbyTextB = "That opponent is no longer available. Find another one.";
inline constexpr std::string_view kLobbyTextC = "You have no attempts left.";
inline constexpr std::string_view kLobbyTextD = "You cannot look for more opponents today.";
inline constexpr std::string_view kLobbyTextE = "You cannot use more boost charms today.";
inline constexpr std::string_view kLobbyTextF = "Your level is too low for this lobby.";
inline constexpr std::string_view kLobbyTextG = "The lobby has changed. It is loaded again.";
inline constexpr std::string_view kLobbyTextH = "There is nothing to claim.";
inline constexpr std::string_view kLobbyRefillFormat = "Refill your attempts for {0} gems?";
inline constexpr std::string_view kLobbyUseOneFormat = "Use {0} boost charm?";
inline constexpr std::string_view kLobbyUseCostFormat = "Use {0} boost charm for {1} of them?";
inline constexpr std::string_view kLobbyUsedToast = "Boost charm used";
inline constexpr std::string_view kLobbyResultLabel = "Claimed";
inline constexpr std::string_view kLobbyRefreshAction = "lobby refresh";
inline constexpr std::string_view kLobbyRefillAction = "lobby refill";
inline constexpr std::string_view kLobbyUseAction = "lobby item use";
inline constexpr std::string_view kLobbyBuyAction = "lobby purchase";
inline constexpr std::string_view kLobbyFindAction = "lobby find";
inline constexpr std::string_view kLobbyEnterAction = "lobby entry";
inline constexpr std::string_view kLobbyClaimAction = "lobby claim";
inline constexpr std::string_view kLobbyAutoEntryLog = "OpponentLobbyScreen: a session is pending; entering it";
inline constexpr std::string_view kLobbyAutoEntryFailedLog = "OpponentLobbyScreen: the pending session could not be entered: ";
inline constexpr std::string_view kLobbyNoRefillPopupLog = "OpponentLobbyScreen: no refill confirmation popup";
inline constexpr std::string_view kLobbyNoUsePopupLog = "OpponentLobbyScreen: no item-use confirmation popup";
inline constexpr std::string_view kLobbyNoPurchasePopupLog = "OpponentLobbyScreen: no special item purchase popup";
inline constexpr std::string_view kLobbyNoResultPanelLog = "OpponentLobbyScreen: no session result panel";
inline constexpr std::string_view kLobbyAttemptsFormat = "Attempts: {0}";
inline constexpr std::string_view kLobbyItemsFormat = "Boost charms: {0}";
inline constexpr std::string_view kLobbyNoOpponent = "No opponent yet";
inline constexpr std::string_view kLobbyOpponentFormat = "{0} (level {1})";
inline constexpr std::string_view kLobbyRequirementFormat = "Needs {0} boost charms";
inline constexpr std::string_view kLobbyNoRequirement = "Free to find";
inline constexpr std::string_view kLobbyRecordFormat = "Wins {0}  Losses {1}  Rating {2}";
inline constexpr std::string_view kLobbyCandidatesFormat = "Candidates: {0}";
inline constexpr std::string_view kLobbyFoundFormat = "Found {0}, {1} left";
inline constexpr std::string_view kLobbyUseResultFormat = "Used {0}, {1} left";
inline constexpr std::string_view kSessionResultFormat = "{0}: {1} points";
// What the lobby tells the player when the session entered from it failed, by the message
// key the session left (KeyTexts.h); any other key gets the generic text.
inline constexpr std::string_view kModeTextTicket = "The match could not be joined. Please try again.";
inline constexpr std::string_view kModeTextQuietEnd = "The match was called off. Please try again later.";
inline constexpr std::string_view kModeTextQueue = "Matches are not open right now. Please try again later.";
inline constexpr std::string_view kModeTextPlayer = "Your account cannot play matches at the moment.";
inline constexpr std::string_view kModeTextVersion = "Please update the game to play matches.";
inline constexpr std::string_view kModeTextMaintenance = "Matches are paused for maintenance. Please try again later.";
inline constexpr std::string_view kModeTextRegion = "Matches are not available in your region.";
inline constexpr std::string_view kModeTextTaken = "This match is already being played on another device.";
inline constexpr std::string_view kModeTextGeneric = "Something went wrong in the match. Please try again.";
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kModeMessages = {{
    {Keys::kModeKeyTicket, kModeTextTicket},
    {Keys::kModeKeyQuietEnd, kModeTextQuietEnd},
    {Keys::kModeKeyGroupG, kModeTextQueue},
    {Keys::kModeKeyGroupH, kModeTextPlayer},
    {Keys::kModeKeyJ, kModeTextVersion},
    {Keys::kModeKeyK, kModeTextMaintenance},
    {Keys::kModeKeyL, kModeTextRegion},
    {Keys::kModeKeyM, kModeTextTaken},
    {Keys::kModeKeyGeneric, kModeTextGeneric},
}};
constexpr std::string_view ModeMessageText(std::string_view key) {
  for (const auto& [known, text] : kModeMessages) {
    if (known == key) return text;
  }
  return kModeTextGeneric;
}
// ---- spot panels: the detail view's fallback name, relation and percent formats, the
// countdown and count texts, the background pictures' name prefix (the world objects'
// pictures are named "spot_bg_01", "spot_bg_02", ...), the panel's log lines and gauge names,
// the preview's log lines and default second line, and the spot map's log lines
inline constexpr std::string_view kSpotOwnerFallback = "Nobody";
inline constexpr std::string_view kSpotOwnerRelationFormat = "Boosts count {0}% and {1}%";
inline constexpr std::string_view kSpotVisitorRelationFormat = "A visit takes {0}% of its defence";
inline constexpr std::string_view kSpotPercentFormat = "{0}%";
inline constexpr std::string_view kSpotCountdownPrefix = "Ends in ";
inline constexpr std::string_view kSpotCountdownSuffix = "";
inline constexpr std::string_view kSpotHourFormat = "{0}:{1:D2}:{2:D2}";
inline constexpr std::string_view kSpotMinuteFormat = "{0:D2}:{1:D2}";
inline constexpr std::string_view kSpotCountPrefix = "x";
inline constexpr std::string_view kSpotBackgroundPrefix = "spot_bg_";
inline constexpr std::string_view kSpotBackgroundWarnPrefix = "SpotDetailView: no background for the picture ";
inline constexpr std::string_view kSpotBackgroundWarnSuffix = "; the old one stays";
inline constexpr std::string_view kSpotIconLog = "SpotDetailView: the icon failed: {0}";
inline constexpr std::string_view kSpotLoadAction = "spot load";
inline constexpr std::string_view kSpotReloadAction = "spot reload";
inline constexpr std::string_view kSpotNoRecordLog = "SpotDetailPanel: the backend sent no spot";
inline constexpr std::string_view kSpotNoDialogLog = "SpotDetailPanel: no spot shown or no boost dialog";
inline constexpr std::string_view kSpotNoPurchaseLog = "SpotDetailPanel: no special item purchase popup";
inline constexpr std::string_view kSpotNoResultLog = "SpotDetailPanel: no result popup for the visit";
inline constexpr std::string_view kSpotGaugeFirst = "Strength";
inline constexpr std::string_view kSpotGaugeSecond = "Defence";
inline constexpr std::string_view kSpotGaugeFullTitleSuffix = " is full";
inline constexpr std::string_view kSpotGaugeFullPrefix = "Your spot's ";
inline constexpr std::string_view kSpotGaugeFullSuffix = " cannot be raised any further.";
inline constexpr std::int32_t kSpotSpecialItemPrice = 20;
inline constexpr std::int32_t kSpotBoostStep = 100;
inline constexpr std::string_view kSpotVisitAction = "spot visit";
inline constexpr std::string_view kPreviewShowLog = "SpotPreviewPanel: showing spot {0}";
inline constexpr std::string_view kPreviewLoadedLog = "SpotPreviewPanel: {0} with {1} entries";
inline constexpr std::string_view kPreviewEnterLog = "SpotPreviewPanel: entering spot {0}";
inline constexpr std::string_view kPreviewSecondLineFormat = "Enter {0}?";
inline constexpr std::string_view kPreviewNoRowLog = "SpotPreviewView: the row prefab has no SpotEntryRow";
inline constexpr std::string_view kPreviewEnableLog = "SpotPreviewView: enabled, enter button ";
inline constexpr std::string_view kPreviewClickLog = "SpotPreviewView: enter clicked, callback ";
inline constexpr std::string_view kPreviewAction = "spot preview load";
inline constexpr std::string_view kSpotMapClickLog = "SpotMapView: {0} ({1}), spot {2}";
inline constexpr std::string_view kSpotMapModeLog = "SpotMapView: no panel for the map mode {0}";
inline constexpr std::string_view kSpotMapNoPanelLog = "SpotMapView: the panel of the map mode is not assigned: {0}";
inline constexpr std::string_view kSpotMapRecoveryFormat = "Refill {0} attempts for gems?";
inline constexpr std::string_view kSpotMapRefillLog = "SpotMapView: refill confirmed";

// ---- own status screen: its log lines, the ratio texts' separator, the text for no
// games, the percent text
inline constexpr std::string_view kOwnStatusAction = "own status load";
inline constexpr std::string_view kOwnStatusModeLog = "OwnStatusView: no layout for the mode {0}";
inline constexpr std::string_view kOwnStatusEventLog = "OwnStatusScreen: the event header did not load: ";
inline constexpr std::string_view kOwnStatusNoRowLog = "OwnStatusView: the row prefab has no OwnStatusRow";
inline constexpr std::string_view kOwnStatusNoIconLog = "OwnStatusView: no icon for ";
inline constexpr std::string_view kOwnStatusNoRecordLog = "OwnStatusScreen: the backend sent no status";
inline constexpr std::string_view kOwnStatusNoGames = "-";
inline constexpr std::string_view kOwnStatusPercent = "%";
inline constexpr float kOwnStatusShift = -60.0f;
inline constexpr float kOwnStatusWinHeight = 329.0f;

// ---- balance purchase, appearance offer and pay confirm popups: the configured offer, the
// shared confirmation texts, the info texts, the body variants' texts, the part categories (first
// and second key per variant, then three shared), the pay kinds and tickets
inline constexpr std::string_view kBalanceOfferId = "bundle_tide";
inline constexpr std::string_view kShopConfirmTitle = "Confirm purchase";
inline constexpr std::string_view kShopConfirmButton = "Buy";
inline constexpr std::string_view kBalanceConfirmFormat = "Buy {0} for {1} gems?";
inline constexpr std::string_view kShopPurchaseTitle = "Purchase";
inline constexpr std::string_view kBalanceBoughtMessage = "The offer is yours.";
inline constexpr std::string_view kBalanceShortTitle = "Not enough gems";
inline constexpr std::string_view kBalanceShortMessage = "You do not have enough gems for this offer.";
inline constexpr std::string_view kBalanceLoadAction = "balance offer load";
inline constexpr std::string_view kBalanceBuyAction = "balance offer purchase";
inline constexpr std::string_view kAppearanceConfirmLead = "Buy this set for ";
inline constexpr std::string_view kAppearanceConfirmEnd = " gems?";
inline constexpr std::string_view kAppearanceBoughtMessage = "The set has been added to your wardrobe.";
inline constexpr std::string_view kAppearanceLoadAction = "appearance offer load";
inline constexpr std::string_view kAppearanceBuyAction = "appearance offer purchase";
inline constexpr std::string_view kAppearanceNoSetLog = "AppearanceOfferPopup: the backend sent no set";
inline constexpr std::string_view kVariantBText = Config::BattleKeys::VariantB;
inline constexpr std::string_view kVariantAText = "VariantA";
inline constexpr std::string_view kPartCategoryFirst = Config::BattleKeys::ItemCategoryD;
inline constexpr std::string_view kPartCategorySecond = Config::BattleKeys::ItemCategoryC;
inline constexpr std::string_view kPartCategoryThird = Config::BattleKeys::ItemCategoryB;
inline constexpr std::string_view kPartCategoryFourth = Config::BattleKeys::ItemCategoryE;
inline constexpr std::string_view kPartCategoryFifth = Config::BattleKeys::AttackActionKind;
inline constexpr std::string_view kPayKindFirst = "level";
inline constexpr std::string_view kPayKindSecond = "gems";
inline constexpr std::string_view kPayTicketA = "arena_ticket";
inline constexpr std::string_view kPayTicketB = "arena_ticket_old";
inline constexpr std::string_view kPayFirstFormat = "This costs {0} levels.";
inline constexpr std::string_view kPayTicketAText = "One arena ticket will be used.";
inline constexpr std::string_view kPayTicketBText = "One old arena ticket will be used.";
inline constexpr std::string_view kPayBalanceFormat = "This costs {0} gems.";
inline constexpr std::string_view kPayFirstShortTitle = "Level too low";
inline constexpr std::string_view kPayFirstShortMessage = "Your level is not high enough to pay for this.";
inline constexpr std::string_view kPayBalanceShortTitle = "Not enough gems";
inline constexpr std::string_view kPayBalanceShortMessage = "You have no ticket and not enough gems.";
// The demo cost the hub's pay confirm button asks for.
inline constexpr std::int32_t kPayDemoCost = 50;

// ---- appearance shop: the part families' content prefixes (P1 the first keys, P2 the second,
// P3 the third, P4 the fourth) and their separator, the default preview keys, the preparation
// label, the notice and info texts, the actions
inline constexpr std::string_view kPartFamilyP1 = "Figures/Bodies/";
inline constexpr std::string_view kPartFamilyP2 = "Figures/Visuals/";
inline constexpr std::string_view kPartFamilyP3 = "Figures/Posed/";
inline constexpr std::string_view kPartFamilyP4 = "Figures/TwoSided/";
inline constexpr std::string_view kPartFamilySeparator = "/";
inline constexpr std::string_view kDefaultFirstKeyB = "IncludedIdB02";
inline constexpr std::string_view kDefaultFirstKeyA = "IncludedIdA02";
inline constexpr std::string_view kDefaultFourthKey = "twosided_12";
inline constexpr std::string_view kAppearanceShopPrepareLabel = "Preparing the preview";
inline constexpr std::string_view kAppearanceShopConfirmFormat = "Buy {0} for {1} gems?";
inline constexpr std::string_view kAppearanceShopBoughtLead = "";
inline constexpr std::string_view kAppearanceShopBoughtEnd = " is now in your wardrobe.";
inline constexpr std::string_view kAppearanceShopLoadAction = "appearance shop load";
inline constexpr std::string_view kAppearanceShopBuyAction = "appearance shop purchase";
inline constexpr std::string_view kAppearanceShopPreviewLog = "AppearanceShopView: the preview failed: ";

}  // namespace Tarv::UI::PooledListTexts
