#pragma once
// The fixed key texts that screens compare: grant kinds by the role they credit, the five
// variant keys of toggles, switchers and indicators, and the error codes of backend answers.
// Texts the backend shares are referenced from ProtocolTexts.h, never copied; docs/ui.md maps
// the letters screens use for grant kinds to these roles.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KindLabels.h"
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
// above the data unit, in Tarv.UI/Kit/Tooltips/CategoryKeys.h (this unit is below it).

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

// ==== Live session road =================================================================
// The three room modes, the creation popup's pages in this order: one against one, the
// four-member team mode (two a side) and the six-member team mode (three a side). A room's
// mode text is compared with these ordinally.
inline constexpr std::string_view kLiveModeDuel = "duel";
inline constexpr std::string_view kLiveModeTeamFour = "team-four";
inline constexpr std::string_view kLiveModeTeamSix = "team-six";
inline constexpr std::array<std::string_view, 3> kLiveRoomModes = {kLiveModeDuel, kLiveModeTeamFour,
                                                                   kLiveModeTeamSix};
// The status text of a member card whose slot is empty.
inline constexpr std::string_view kLiveVacantStatus = "Waiting for a player";
// The stage a session plays when its record names none, and the one unit-kind literal a
// board set-up's entries must carry.
inline constexpr std::string_view kLiveStageKey = "live-stage-01";
inline constexpr std::string_view kLiveUnitKind = "unit";
// The mode status text of a finished mode run.
inline constexpr std::string_view kLiveModeFinished = "finished";
// The session code a flow uses when the session store holds none.
inline constexpr std::string_view kLiveDefaultSessionCode = "live-default";
// Ticket codes A and B (renewable), C (ends quietly with Q), code Q, and the set-up codes.
inline constexpr std::string_view kLiveTicketCodeA = "TICKET_EXPIRED";
inline constexpr std::string_view kLiveTicketCodeB = "TICKET_UNKNOWN";
inline constexpr std::string_view kLiveTicketCodeC = "TICKET_USED";
inline constexpr std::string_view kLiveCodeQ = "MODE_CLOSED";
inline constexpr std::string_view kLiveCodeInvalidSetup = "SETUP_INVALID";
inline constexpr std::string_view kLiveCodeOutOfOrder = "SETUP_OUT_OF_ORDER";
// The error text of a join refused for its password.
inline constexpr std::string_view kLiveWrongPasswordCode = "wrong_password";
// The five main actions of the battle action bar: each pair is (definition key, action key),
// read in both directions. The second pair is the watch key, the fifth the free key.
struct MainActionKeyPair {
  std::string_view DefinitionKey;
  std::string_view ActionKey;
};
inline constexpr std::array<MainActionKeyPair, 5> kMainActionKeys = {{
    {"main-strike", "strike"},
    {"main-watch", "watch"},
    {"main-guard", "guard"},
    {"main-focus", "focus"},
    {"main-pass", "pass"},
}};
struct MainActionKeys {
  static constexpr std::string_view ActionForDefinition(std::string_view definitionKey) {
    for (const auto& pair : kMainActionKeys) {
      if (pair.DefinitionKey == definitionKey) return pair.ActionKey;
    }
    return {};
  }
  static constexpr std::string_view DefinitionForAction(std::string_view actionKey) {
    for (const auto& pair : kMainActionKeys) {
      if (pair.ActionKey == actionKey) return pair.DefinitionKey;
    }
    return {};
  }
  static constexpr bool IsDefinitionKey(std::string_view key) {
    return !ActionForDefinition(key).empty();
  }
  static constexpr std::string_view WatchKey() { return kMainActionKeys[1].DefinitionKey; }
  static constexpr std::string_view FreeKey() { return kMainActionKeys[4].DefinitionKey; }
};
// The refusals of a join in the mode besides the ticket codes and Q: G1 to G4, H1 and H2 and
// J to M name their own message; any other code the generic one.
inline constexpr std::string_view kModeCodeG1 = "QUEUE_CLOSED";
inline constexpr std::string_view kModeCodeG2 = "QUEUE_FULL";
inline constexpr std::string_view kModeCodeG3 = "QUEUE_PAUSED";
inline constexpr std::string_view kModeCodeG4 = "QUEUE_MISSING";
inline constexpr std::string_view kModeCodeH1 = "PLAYER_BANNED";
inline constexpr std::string_view kModeCodeH2 = "PLAYER_SUSPENDED";
inline constexpr std::string_view kModeCodeJ = "VERSION_OLD";
inline constexpr std::string_view kModeCodeK = "SERVER_MAINTENANCE";
inline constexpr std::string_view kModeCodeL = "REGION_BLOCKED";
inline constexpr std::string_view kModeCodeM = "SESSION_TAKEN";
// The message keys the next message screen shows for a failed mode session.
inline constexpr std::string_view kModeKeyTicket = "mode.error.ticket";
inline constexpr std::string_view kModeKeyQuietEnd = "mode.error.cancelled";
inline constexpr std::string_view kModeKeyGroupG = "mode.error.queue";
inline constexpr std::string_view kModeKeyGroupH = "mode.error.player";
inline constexpr std::string_view kModeKeyJ = "mode.error.version";
inline constexpr std::string_view kModeKeyK = "mode.error.maintenance";
inline constexpr std::string_view kModeKeyL = "mode.error.region";
inline constexpr std::string_view kModeKeyM = "mode.error.taken";
inline constexpr std::string_view kModeKeyGeneric = "mode.error.generic";
// The mode's content key, and the match status's outcomes and currency grant kind.
inline constexpr std::string_view kModeContentKey = "Live/Mode/content";
inline constexpr std::string_view kMatchOutcomeWin = "win";
inline constexpr std::string_view kMatchOutcomeDraw = "draw";
inline constexpr std::string_view kMatchGrantCurrency = "currency";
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

// ==== Overlay panels and shops ==========================================================
// The kind shop's seven kind keys (kind 1 to kind 7, the order of the catalogue's lists), and
// the two icon keys a kind icon shows for kinds 6 and 7 (texts of their own).
// Kinds 1 to 5 are the item kind keys of KindLabels (what an item definition's kind key holds).
inline constexpr std::string_view kKindKey1 = KindLabels::K1;
inline constexpr std::string_view kKindKey2 = KindLabels::K2;
inline constexpr std::string_view kKindKey3 = KindLabels::K3;
inline constexpr std::string_view kKindKey4 = KindLabels::K4;
inline constexpr std::string_view kKindKey5 = KindLabels::K5;
inline constexpr std::string_view kKindKey6 = "emblem";
inline constexpr std::string_view kKindKey7 = "banner";
inline constexpr std::array<std::string_view, 7> kKindKeys = {
    kKindKey1, kKindKey2, kKindKey3, kKindKey4, kKindKey5, kKindKey6, kKindKey7};
inline constexpr std::string_view kKindIconKey6 = "icon-common";
inline constexpr std::string_view kKindIconKey7 = "icon-special";
// The reward kinds the overlay panels tell apart: the two currencies (A the account balance,
// B wallet value B), the two countable item kinds (never marked owned; countable kind 1 is also
// the inventory's amount category) and the two variant kinds (ids carry the player's variant
// suffix: B for a profile of variant B, else A).
inline constexpr std::string_view kOverlayCurrencyA = kGrantBalance;
inline constexpr std::string_view kOverlayCurrencyB = kGrantWalletB;
inline constexpr std::string_view kOverlayCurrencyC = kGrantWalletC;
inline constexpr std::string_view kOverlayCountable1 = BattleKeys::ItemCategoryB;
inline constexpr std::string_view kOverlayCountable2 = BattleKeys::ItemCategoryE;
inline constexpr std::string_view kOverlayVariantKind1 = BattleKeys::ItemCategoryC;
inline constexpr std::string_view kOverlayVariantKind2 = BattleKeys::ItemCategoryD;
inline constexpr std::string_view kOverlayVariantSuffixA = "_b";
inline constexpr std::string_view kOverlayVariantSuffixB = "_a";
// The backend's error codes the overlay panels map to messages (OverlayUiUtil's table): the
// reward shop compares the already-owned code after a failed purchase, the share code popup
// two share codes after a failed submit: the limit (submitting is switched off) and the
// profile code (the popup closes and the entry select opens); the unknown and own codes only
// show their messages.
inline constexpr std::string_view kOverlayAlreadyOwnedCode = "ALREADY_OWNED";
inline constexpr std::string_view kShareCodeUnknownCode = "SHARE_CODE_UNKNOWN";
inline constexpr std::string_view kShareCodeOwnCode = "SHARE_CODE_OWN";
inline constexpr std::string_view kShareCodeProfileCode = "SHARE_CODE_PROFILE";
inline constexpr std::string_view kShareCodeLimitCode = "SHARE_CODE_LIMIT";
inline constexpr std::string_view kOverlayFundsCode = "FUNDS_LOW";
inline constexpr std::string_view kOverlayLockedCode = "ENTRY_LOCKED";
inline constexpr std::string_view kOverlaySoldOutCode = "ENTRY_SOLD_OUT";
inline constexpr std::string_view kOverlayEndedCode = "OFFER_ENDED";
inline constexpr std::string_view kOverlayItemMissingCode = "ITEM_MISSING";
inline constexpr std::string_view kOverlayQuantityCode = "QUANTITY_INVALID";
// The eleven pairs of OverlayUiUtil's message table (code, message shown to the player).
inline constexpr std::array<std::array<std::string_view, 2>, 11> kOverlayErrorMessages = {{
    {kOverlayAlreadyOwnedCode, "You already own this reward."},
    {kShareCodeUnknownCode, "No player has this code. Check it and try again."},
    {kShareCodeOwnCode, "This is your own code: enter a friend's code instead."},
    {kShareCodeProfileCode, "Choose your character again before entering a code."},
    {kShareCodeLimitCode, "You cannot enter any more codes."},
    {kOverlayFundsCode, "You do not have enough to buy this."},
    {kOverlayLockedCode, "This reward is not available yet."},
    {kOverlaySoldOutCode, "This reward is sold out."},
    {kOverlayEndedCode, "This offer has ended."},
    {kOverlayItemMissingCode, "You do not have this item any more."},
    {kOverlayQuantityCode, "That quantity cannot be used."},
}};
// The points shop's two pay modes, sent to the backend as they are.
inline constexpr std::string_view kPointsPayPoints = "points";
inline constexpr std::string_view kPointsPayBalance = "balance";
// The hub's link keys for the pooled list screens (ScreenLinkRouter::OpenLink).
inline constexpr std::string_view kLinkOfferShop = "offer-shop";
inline constexpr std::string_view kLinkTokenExchange = "token-exchange";
inline constexpr std::string_view kLinkPointsShop = "points-shop";
inline constexpr std::string_view kLinkRankRewards = "rank-rewards";
// The ranking screen: its link key and its two tabs' keys (the tab toggles carry them).
inline constexpr std::string_view kLinkRanking = "ranking";
inline constexpr std::string_view kRankingTabA = "ranking-all";
inline constexpr std::string_view kRankingTabB = "ranking-season";

// The reward list popup's kinds: the four grant kinds shown from their kind alone, and the kind
// whose entries show a skill definition (any other kind is an item kind). The offer panel's cell
// shows its offer as a stackable item.
inline constexpr std::array<std::string_view, 4> kOverlayKindOnlyRewardKinds = {
    kGrantBalance, kGrantWalletB, kGrantWalletC, kGrantStatusA};
inline constexpr std::string_view kOverlayDefinitionRewardKind = "skill";
inline constexpr std::string_view kOverlayOfferKind = BattleKeys::StackableCategory;
// The event screens' link keys: the notice kind panel, the timed summary, the item spend and
// entry counter screens, and the two-choice prompt before the grant and cell claim screens.
inline constexpr std::string_view kLinkNoticeKind = "notice-kind";
inline constexpr std::string_view kLinkTimedSummary = "timed-summary";
inline constexpr std::string_view kLinkItemSpend = "item-spend";
inline constexpr std::string_view kLinkEntryCounter = "entry-counter";
inline constexpr std::string_view kLinkClaimChoice = "claim-choice";
// The hub's link keys for the message list screens and the opponent lobby: the timed row list
// (fetched by the screen), the hub's result record (handed by its mode to the styled entry list
// or the timed row list) and the lobby.
inline constexpr std::string_view kLinkTimedRows = "timed-rows";
inline constexpr std::string_view kLinkHubResults = "hub-results";
inline constexpr std::string_view kLinkOpponentLobby = "opponent-lobby";
// The opponent lobby's status codes: the one under which the state's opponent and requirement
// are shown, and the two that bring an info popup.
inline constexpr std::string_view kLobbyStatusMatched = "MATCHED";
inline constexpr std::string_view kLobbyStatusEnding = "SEASON_ENDING";
inline constexpr std::string_view kLobbyStatusResting = "SEASON_RESTING";
// The lobby's refusal codes, in the order of its routing table (1 to 13), and the re-entry code
// (a session is still pending: entering again is the answer).
inline constexpr std::string_view kLobbyErrorClosed = "LOBBY_CLOSED";
inline constexpr std::string_view kLobbyErrorNotOpen = "LOBBY_NOT_OPEN";
inline constexpr std::string_view kLobbyErrorSeasonOver = "LOBBY_SEASON_OVER";
inline constexpr std::string_view kLobbyErrorOpponentGone = "OPPONENT_GONE";
inline constexpr std::string_view kLobbyErrorOpponentBusy = "OPPONENT_BUSY";
inline constexpr std::string_view kLobbyErrorNoAttempts = "LOBBY_ATTEMPTS_NONE";
inline constexpr std::string_view kLobbyErrorFindLimit = "LOBBY_FIND_LIMIT";
inline constexpr std::string_view kLobbyErrorItemLimit = "LOBBY_ITEM_LIMIT";
inline constexpr std::string_view kLobbyErrorLevelLow = "LOBBY_LEVEL_LOW";
inline constexpr std::string_view kLobbyErrorStateChanged = "LOBBY_STATE_CHANGED";
inline constexpr std::string_view kLobbyErrorNoCandidates = "CANDIDATES_NONE";
inline constexpr std::string_view kLobbyErrorBalanceLow = "LOBBY_BALANCE_LOW";
inline constexpr std::string_view kLobbyErrorNoItems = "LOBBY_ITEMS_NONE";
inline constexpr std::array<std::string_view, 13> kLobbyErrorCodes = {
    kLobbyErrorClosed,       kLobbyErrorNotOpen,     kLobbyErrorSeasonOver, kLobbyErrorOpponentGone,
    kLobbyErrorOpponentBusy, kLobbyErrorNoAttempts,  kLobbyErrorFindLimit,  kLobbyErrorItemLimit,
    kLobbyErrorLevelLow,     kLobbyErrorStateChanged, kLobbyErrorNoCandidates, kLobbyErrorBalanceLow,
    kLobbyErrorNoItems};
inline constexpr std::string_view kLobbyReentryCode = "SESSION_PENDING";
// The own status screen's link key.
inline constexpr std::string_view kLinkOwnStatus = "own-status";

// ---- The hub's menus
// The hub's menu key router: one key per keyed menu button, "1" to "25" (the draw board's popup
// is registered under its key). kMenuKeyWebLink opens the web address and is hidden when the
// build does not allow external links.
inline constexpr std::array<std::string_view, 25> kMenuKeys = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
    "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"};
inline constexpr std::string_view kMenuKeyWebLink = "21";
// The links panel's claim keys, link 1 to link 4.
inline constexpr std::array<std::string_view, 4> kLinkClaimKeys = {"link-video", "link-forum",
                                                                   "link-news", "link-social"};
// The links panel's refusal that shows its alert (the link's reward was claimed already).
inline constexpr std::string_view kLinkClaimedCode = "LINK_ALREADY_CLAIMED";
// The hub's once-a-day popup chain: the preference that holds the day it last ran.
inline constexpr std::string_view kHubDailyPreference = "hub.daily.last";
// The session entry refresh's answer when the player has no entry.
inline constexpr std::string_view kNoSessionEntryCode = "NO_SESSION_ENTRY";
// ---- The hub's mail family: mailbox, part change, link claim, reward records, titles, name
// colours, paid choice.
// The mail attachment category shown in the inventory item cell (any other non-currency kind
// goes to the reward cell).
inline constexpr std::string_view kMailItemCellCategory = BattleKeys::StackableCategory;
// The link claim popup's second claim key, the further key shown with mark A (beside the
// balance key), and the item the second claim adds.
inline constexpr std::string_view kLinkClaimSecondKey = "community";
inline constexpr std::string_view kLinkClaimMarkAKey = "community-first";
inline constexpr std::string_view kLinkClaimItemId = kFeeItemId;
// ==== Loadout editor ======================================================================
// The entry key that marks an item of the loadout (its detail shows the marked third number).
inline constexpr std::string_view kLoadoutMarkedEntryKey = "marked";
// The editor's five category tabs: the first three show the player's three selected kinds,
// the fourth and fifth the items whose kind is the tab's key itself.
inline constexpr std::string_view kLoadoutTabKey1 = "loadout-kind-1";
inline constexpr std::string_view kLoadoutTabKey2 = "loadout-kind-2";
inline constexpr std::string_view kLoadoutTabKey3 = "loadout-kind-3";
inline constexpr std::string_view kLoadoutTabKey4 = kKindKey6;
inline constexpr std::string_view kLoadoutTabKey5 = kKindKey7;
inline constexpr std::array<std::string_view, 5> kLoadoutTabKeys = {
    kLoadoutTabKey1, kLoadoutTabKey2, kLoadoutTabKey3, kLoadoutTabKey4, kLoadoutTabKey5};
// The balance purchase, appearance offer and pay confirm popups' and the appearance shop's
// link keys.
inline constexpr std::string_view kLinkBalancePurchase = "balance-purchase";
inline constexpr std::string_view kLinkAppearanceOffer = "appearance-offer";
inline constexpr std::string_view kLinkPayConfirm = "pay-confirm";
inline constexpr std::string_view kLinkAppearanceShop = "appearance-shop";
// ---- The hub's prize popups
// The draw board's bonus cell id (a balance entry of its own, never a board prize).
inline constexpr std::string_view kDrawBoardBonusId = "draw-bonus";
// The milestone tiers' variant item kind and the two variant suffixes its ids end with (the
// first for variant B players), and the claim refusal code that shows the alert.
inline constexpr std::string_view kMilestoneVariantKind = "variant-item";
inline constexpr std::string_view kMilestoneVariantSuffixB = "_b";
inline constexpr std::string_view kMilestoneVariantSuffixA = "_a";
inline constexpr std::string_view kMilestoneClaimRefusedCode = "MILESTONE_NOT_REACHED";
// ---- The roster
// The stackable item a rename costs, the five skill materials (material n is entry n - 1) and
// the two payment mode texts of a skill purchase.
inline constexpr std::string_view kRenameItemId = "rename_ticket";
inline constexpr std::array<std::string_view, 5> kSkillMaterialIds = {
    "material_shard", "material_core", "material_dust", "material_gem", "material_seal"};
inline constexpr std::string_view kSkillModeBalance = "balance";
inline constexpr std::string_view kSkillModeMaterials = "materials";
// ---- The settings and data screens: the step rewards
// The step reward kind that raises the experience (wallet value A) by a percentage of itself;
// kinds A and B are the balance and wallet B kinds, every other kind an item.
inline constexpr std::string_view kStepRewardPercentKind = "exp_percent";
// ---- The hub's choice screens: part change, reward records, titles, name colours, paid choice
// The stackable item the part change is paid with, and the text between the picked part ids.
inline constexpr std::string_view kPartChangeItemId = kFeeItemId;
inline constexpr std::string_view kPartChangeSeparator = ",";
// The reward record list's second reward id drawn with the alternate look (the first is the
// status kind text).
inline constexpr std::string_view kRewardRecordAlternateId = "season_pass";
// The six title kinds in their sort order; each is also the name of the colour it is shown in.
inline constexpr std::array<std::string_view, 6> kTitleKindKeys = {"gray", "green", "blue",
                                                                  "purple", "gold", "red"};
// The paid choice's five choice keys in display order, and the code the profile stores for each.
inline constexpr std::array<std::string_view, 5> kPaidChoiceKeys = {"attack", "defend", "support",
                                                                   "scout", "rest"};
inline constexpr std::array<std::string_view, 5> kPaidChoiceCodes = {"C1", "C2", "C3", "C4", "C5"};

// ---- The settings and data screens: crafting
// The data crafting screen's key (the variable part of its recipe list and craft paths), the
// three stackable materials its cells count, and the recipe kind that unlocks instead of adding.
inline constexpr std::string_view kDataCraftScreenKey = "data-craft";
inline constexpr std::array<std::string_view, 3> kDataCraftMaterialIds = {
    BattleKeys::StackGroupB1, BattleKeys::StackGroupB2, BattleKeys::StackGroupB3};
inline constexpr std::string_view kDataCraftUnlockKind = kGrantOwned;
// The keyed entry of an item definition that sets the item detail view's marker.
inline constexpr std::string_view kItemTooltipMarkerKey = "featured";
// The web page of the featured items panel's links (the first address is for prefab controls).
inline constexpr std::string_view kFeaturedLinkA = "https://orlith.example/featured";
inline constexpr std::string_view kFeaturedLinkB = "https://orlith.example/shop";

}  // namespace Tarv::Config::KeyTexts
