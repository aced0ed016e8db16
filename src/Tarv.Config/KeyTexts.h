#pragma once
// The fixed key texts that screens compare: grant kinds by the role they credit, the five
// variant keys of toggles, switchers and indicators, and the error codes of backend answers.
// Texts the backend shares are referenced from ProtocolTexts.h, never copied; docs/ui.md maps
// the letters screens use for grant kinds to these roles.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"

namespace Tarv::Config::KeyTexts {

// ---- grant kinds by role: what a granted entry of that kind credits
inline constexpr std::string_view kGrantBalance = ProtocolTexts::kGrantKindA;  // account balance
inline constexpr std::string_view kGrantWalletB = ProtocolTexts::kGrantKindB;  // wallet value B
inline constexpr std::string_view kGrantWalletC = ProtocolTexts::kGrantKindC;  // wallet value C
inline constexpr std::string_view kGrantStatusA = ProtocolTexts::kGrantKindD;  // account status A
// Wallet value D and ownership have no kind text of the backend's own; a screen that credits
// them names the kind in its rule table (GrantApplier), usually one of the texts below.
inline constexpr std::string_view kGrantWalletD = "crystal";
inline constexpr std::string_view kGrantOwned = "owned";

// ---- variant keys V1 to V5
inline constexpr std::string_view kVariant1 = "v1";
inline constexpr std::string_view kVariant2 = "v2";
inline constexpr std::string_view kVariant3 = "v3";
inline constexpr std::string_view kVariant4 = "v4";
inline constexpr std::string_view kVariant5 = "v5";
inline constexpr std::array<std::string_view, 5> kVariants = {kVariant1, kVariant2, kVariant3,
                                                              kVariant4, kVariant5};

// ---- the two labels a labelled countdown tells apart (the map screens pass them)
inline constexpr std::string_view kCountdownLabelA = "upcoming";
inline constexpr std::string_view kCountdownLabelB = "running";

// ---- other names screens use for the five equipment categories (alias, category key)
inline constexpr std::array<std::array<std::string_view, 2>, 5> kCategoryAliases = {{
    {"equipment", BattleKeys::ItemCategoryE},
    {"outfit", BattleKeys::ItemCategoryB},
    {"companion", BattleKeys::ItemCategoryC},
    {"ride", BattleKeys::ItemCategoryD},
    {"artifact", BattleKeys::TargetKindDefault},
}};

// ---- error codes of backend error bodies that screens compare
inline constexpr std::string_view kErrorForbidden = ProtocolTexts::kForbiddenErrorCode;

// ==== Widgets and cells (appended by the widget half of the kit) ==========================
// The category keys of tooltips and item views are the definitions' kind labels; they sit
// above the data unit, in Tarv.UI/Tooltips/CategoryKeys.h (this unit is below it).

// ==== Action popups and battle panels ====================================================
// The stackable item that pays the rename and the entry removal fees.
inline constexpr std::string_view kFeeItemId = "rename_ticket";
// The error codes of a refused code (a 400 answer) that the code entry popup tells apart.
inline constexpr std::string_view kCodeErrorK1 = "CODE_UNKNOWN";
inline constexpr std::string_view kCodeErrorK2 = "CODE_EXPIRED";
inline constexpr std::string_view kCodeErrorK3 = "CODE_ALREADY_USED";
// The spin wheel's segment keys S0 to S9 and its percent prize kind (the balance and wallet B
// prizes use the grant kinds above).
inline constexpr std::array<std::string_view, 10> kWheelSegments = {
    "seg0", "seg1", "seg2", "seg3", "seg4", "seg5", "seg6", "seg7", "seg8", "seg9"};
inline constexpr std::string_view kWheelPercentKind = "percent";
// The kind key of the items the battle item picker offers (a definition's KindKey).
inline constexpr std::string_view kPickerItemKind = "battle_item";

// ==== Cards, picture strip and challenge panel ===========================================
// The picture a toggle card shows when its own key has none.
inline constexpr std::string_view kFallbackPictureKey = "card_default";
// The category key whose definitions a lockable button gives no tooltip and no hover message.
inline constexpr std::string_view kLockableExcludedCategory = "hidden";
// The entry key that marks a button state record (its display record's flag B).
inline constexpr std::string_view kMarkedEntryKey = "marked";
// The mode text of a challenge status record that shows the opponent, countdown B and costs.
inline constexpr std::string_view kChallengeMode = "duel";

// ---- Map screens and mode lobby
// The reward preview slot's kinds: the definition kind, and the three kinds drawn at once
// from the shared icons (in the order of the icon slots 0, 1 and 2).
inline constexpr std::string_view kPreviewDefinitionKind = "definition";
inline constexpr std::array<std::string_view, 3> kPreviewCurrencyKinds = {
    ProtocolTexts::kGrantKindB, ProtocolTexts::kGrantKindA, ProtocolTexts::kGrantKindD};
// The ids the map hub's markers carry, in the order the hub compares them; any other id
// opens payload panel A.
inline constexpr std::string_view kMarkerLink = "marker_link";
inline constexpr std::string_view kMarkerKeyA = "marker_key_a";
inline constexpr std::string_view kMarkerChoice = "marker_choice";
inline constexpr std::string_view kMarkerProgress = "marker_progress";
inline constexpr std::string_view kMarkerPayloadB = "marker_payload_b";
inline constexpr std::string_view kMarkerStage = "marker_stage";
inline constexpr std::string_view kMarkerBoard = "marker_board";
inline constexpr std::string_view kMarkerExit = "marker_exit";
inline constexpr std::string_view kMarkerPayloadC = "marker_payload_c";
inline constexpr std::string_view kMarkerPlainB = "marker_plain_b";
inline constexpr std::string_view kMarkerPlainA = "marker_plain_a";
// The text a hub panel posts to ask for the detail panel of the info part.
inline constexpr std::string_view kHubDetailRequest = "hub_detail";
// The error code of a node-count poll answer that ends polling (the board state reloads).
inline constexpr std::string_view kNodePollStopCode = "POLL_CLOSED";

// ==== Boot ==============================================================================
// The display-setting preference keys: the boot screen reads all six, the settings screen
// writes the five that are not the first-run marker's.
inline constexpr std::string_view kPrefFrameRate = "orlith.display.frame_rate";
inline constexpr std::string_view kPrefFullscreen = "orlith.display.fullscreen";
inline constexpr std::string_view kPrefFirstRun = "orlith.display.first_run";
inline constexpr std::string_view kPrefQuality = "orlith.display.quality";
inline constexpr std::string_view kPrefResolution = "orlith.display.resolution";
inline constexpr std::string_view kPrefVolume = "orlith.display.volume";
// What the first-run key holds once the first run chose a quality preset.
inline constexpr std::string_view kFirstRunMarker = "done";
// The content version whose bundles the cache holds (written only after a clean).
inline constexpr std::string_view kPrefContentVersion = "orlith.content.version";

// ==== Menu bars ==========================================================================
// The entry the fixed menu bar stands for; its ranking popup reads the event of this key.
inline constexpr std::string_view kMenuFixedEntryKey = "weekly-event";
// The entry state whose detail scene has nothing to show until the player has a standing.
inline constexpr std::string_view kMenuClosedState = "closed";

// ==== Crafting ==========================================================================
// The crafting screens' category keys, in their tab order. The second and the fourth are the
// categories whose items come in the player's two variants; the fifth is the owned kind, whose
// products are unlocked by id instead of counted. The upgrade screens add a sixth.
inline constexpr std::string_view kCraftCategory1 = BattleKeys::ItemCategoryE;
inline constexpr std::string_view kCraftCategory2 = BattleKeys::ItemCategoryC;
inline constexpr std::string_view kCraftCategory3 = BattleKeys::ItemCategoryBAlt;
inline constexpr std::string_view kCraftCategory4 = BattleKeys::ItemCategoryD;
inline constexpr std::string_view kCraftOwnedKind = kGrantOwned;
inline constexpr std::string_view kCraftCategory6 = BattleKeys::AttackActionKind;
inline constexpr std::array<std::string_view, 5> kCraftCategories = {
    kCraftCategory1, kCraftCategory2, kCraftCategory3, kCraftCategory4, kCraftOwnedKind};
inline constexpr std::array<std::string_view, 6> kUpgradeCraftCategories = {
    kCraftCategory1, kCraftCategory2,  kCraftCategory3,
    kCraftCategory4, kCraftOwnedKind, kCraftCategory6};
// A product of the third category is added to the inventory under this category instead.
inline constexpr std::string_view kCraftGrantCategory3 = BattleKeys::ItemCategoryB;
// What a recipe of a variant category appends to its product id for a player who is not of
// variant B (the other variant's ids come as they are).
inline constexpr std::string_view kCraftVariantSuffix = "_b";

// ==== Team and encounter battles ========================================================
// The outcomes a battle's stage flow reports: won (the stage's completion text, which the
// stage flow sends when its last step is done), lost and left.
inline constexpr std::string_view kBattleOutcomeWon = "StageComplete";
inline constexpr std::string_view kBattleOutcomeLost = BattleKeys::LoseResult;
inline constexpr std::string_view kBattleOutcomeLeft = BattleKeys::EscapeKind;

// ==== Group scenes ======================================================================
// The error codes of a refused group request (a 400 answer) that the group screens tell apart:
// the home's load finds no group (1: the player has none, 2: the group has gone); a creation
// is refused for the balance (1) or for the name (2); a join request is refused (1).
inline constexpr std::string_view kGroupHomeCode1 = "GROUP_NONE";
inline constexpr std::string_view kGroupHomeCode2 = "GROUP_GONE";
inline constexpr std::string_view kGroupCreateCode1 = "GROUP_CREATE_FUNDS";
inline constexpr std::string_view kGroupCreateCode2 = "GROUP_CREATE_REFUSED";
inline constexpr std::string_view kGroupJoinCode1 = "GROUP_JOIN_REFUSED";
// The five tabs of the group's management view, in their order (the fifth the owner's).
inline constexpr std::string_view kGroupTabInfo = "group-info";
inline constexpr std::string_view kGroupTabNotice = "group-notice";
inline constexpr std::string_view kGroupTabMembers = "group-members";
inline constexpr std::string_view kGroupTabHistory = "group-history";
inline constexpr std::string_view kGroupTabContributions = "group-contributions";
inline constexpr std::array<std::string_view, 5> kGroupTabs = {
    kGroupTabInfo, kGroupTabNotice, kGroupTabMembers, kGroupTabHistory, kGroupTabContributions};
// The energy refill's refusals (a 400 answer): too little to pay (also for raising the limit), no
// free pass left, the limit already at its top.
inline constexpr std::string_view kGroupEnergyFundsCode = "ENERGY_FUNDS_LOW";
inline constexpr std::string_view kGroupEnergyPassCode = "ENERGY_PASS_NONE";
inline constexpr std::string_view kGroupEnergyCapCode = "ENERGY_CAP_MAX";
// ==== The two-variant mode ==============================================================
// The two variants' keys: the hub stores one in ScreenStateStore::ModeText before it opens the
// mode's lobby; the lobby and the mode's battle scene send it and tell the variants apart by it.
inline constexpr std::string_view kModeKeyFirst = "arena-daily";
inline constexpr std::string_view kModeKeySecond = "arena-league";

// ==== Pooled list screens ==================================================================
// The refusal codes of the spot, lobby and special item actions (a 400 answer's error code),
// in the order of the error notice table (ErrorNotices). Codes 1 and 2 make the spot screens
// reload, 3 is the no-attempts code, 4 empties the special item count.
inline constexpr std::string_view kPooledErrorSpotGone = "SPOT_GONE";
inline constexpr std::string_view kPooledErrorSpotChanged = "SPOT_CHANGED";
inline constexpr std::string_view kPooledErrorNoAttempts = "ATTEMPTS_NONE";
inline constexpr std::string_view kPooledErrorNoSpecialItems = "SPECIAL_ITEMS_NONE";
inline constexpr std::string_view kPooledErrorGaugeFull = "GAUGE_FULL";
inline constexpr std::string_view kPooledErrorBalanceLow = "BALANCE_LOW";
inline constexpr std::string_view kPooledErrorSpotClosed = "SPOT_CLOSED";
inline constexpr std::string_view kPooledErrorSpotExpired = "SPOT_EXPIRED";
inline constexpr std::string_view kPooledErrorNotOwner = "SPOT_NOT_OWNER";
inline constexpr std::string_view kPooledErrorOwnSpot = "SPOT_OWN";
inline constexpr std::string_view kPooledErrorAlreadyActed = "SPOT_ALREADY_ACTED";
inline constexpr std::string_view kPooledErrorEntriesFull = "ENTRIES_FULL";
inline constexpr std::string_view kPooledErrorDailyLimit = "LIMIT_DAILY";
inline constexpr std::string_view kPooledErrorNoOpponent = "OPPONENT_NONE";
inline constexpr std::string_view kPooledErrorSessionClosed = "SESSION_CLOSED";
inline constexpr std::string_view kPooledErrorWeeklyLimit = "LIMIT_WEEKLY";
inline constexpr std::string_view kPooledErrorRepeated = "REQUEST_REPEATED";
inline constexpr std::string_view kPooledErrorBadAmount = "AMOUNT_INVALID";
inline constexpr std::string_view kPooledErrorEventOver = "EVENT_OVER";
inline constexpr std::array<std::string_view, 19> kPooledErrorCodes = {
    kPooledErrorSpotGone,      kPooledErrorSpotChanged,    kPooledErrorNoAttempts,
    kPooledErrorNoSpecialItems, kPooledErrorGaugeFull,     kPooledErrorBalanceLow,
    kPooledErrorSpotClosed,    kPooledErrorSpotExpired,    kPooledErrorNotOwner,
    kPooledErrorOwnSpot,       kPooledErrorAlreadyActed,   kPooledErrorEntriesFull,
    kPooledErrorDailyLimit,    kPooledErrorNoOpponent,     kPooledErrorSessionClosed,
    kPooledErrorWeeklyLimit,   kPooledErrorRepeated,       kPooledErrorBadAmount,
    kPooledErrorEventOver};
// Exchange entries of these kinds are counted, never owned: they can always be exchanged
// again (the stackable category and two more).
inline constexpr std::string_view kPooledCountedKindB = "ticket";
inline constexpr std::string_view kPooledCountedKindC = "shard";
inline constexpr std::array<std::string_view, 3> kPooledCountedKinds = {
    BattleKeys::StackableCategory, kPooledCountedKindB, kPooledCountedKindC};
// The two items the points shop's cells mark by their inventory id.
inline constexpr std::string_view kPointsItemA = "item_points_ticket";
inline constexpr std::string_view kPointsItemB = "item_points_chest";
// The five notice keys of the grant notice popup (GrantNoticeTable).
inline constexpr std::string_view kGrantNoticeKeyA = "notice-status";
inline constexpr std::string_view kGrantNoticeKeyB = "notice-frame";
inline constexpr std::string_view kGrantNoticeKeyC = "notice-title";
inline constexpr std::string_view kGrantNoticeKeyD = "notice-unit";
inline constexpr std::string_view kGrantNoticeKeyE = "notice-pass";
inline constexpr std::array<std::string_view, 5> kGrantNoticeKeys = {
    kGrantNoticeKeyA, kGrantNoticeKeyB, kGrantNoticeKeyC, kGrantNoticeKeyD, kGrantNoticeKeyE};

// The points shop's two pay modes, sent to the backend as they are.
inline constexpr std::string_view kPointsPayPoints = "points";
inline constexpr std::string_view kPointsPayBalance = "balance";
// The hub's link keys for the pooled list screens (ScreenLinkRouter::OpenLink).
inline constexpr std::string_view kLinkOfferShop = "offer-shop";
inline constexpr std::string_view kLinkTokenExchange = "token-exchange";
inline constexpr std::string_view kLinkPointsShop = "points-shop";
inline constexpr std::string_view kLinkRankRewards = "rank-rewards";

}  // namespace Tarv::Config::KeyTexts
