#pragma once
// The demo account's texts and numbers, in one place: its sign-in name and password, the
// names and numbers of its entries, the starting values, the error codes it answers with and
// the content of the hub reads (offers, unlocks, activities, groups, rankings, timed entries).
// The tests and the local backend program read the same values.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"

namespace TestSupport::DemoTexts {

// ---- the account
inline constexpr std::string_view kUserName = "demo";
inline constexpr std::string_view kPassword = "demo-pass";
inline constexpr std::string_view kDisplayName = "Demo Player";
inline constexpr std::int64_t kStartingBalance = 500;
// The account's status and kind texts (a plain account: no status A).
inline constexpr std::string_view kAccountStatus = "active";
inline constexpr std::string_view kAccountKind = "standard";

// ---- the entries (Get388), first one first
struct Entry {
  std::uint64_t id;
  std::string_view variant;  // the profile variant text (only VariantB is told apart)
  std::int32_t number;
  std::string_view name;  // empty: the account's display name
  std::int64_t walletB;   // profile amount 1
  std::int64_t walletC;   // profile amount 3
  std::int64_t value1;    // the level the shop compares with
};
inline constexpr std::array<Entry, 2> kEntries{{
    {1001, "VariantA", 1, "", 1000, 40, 10},
    {1002, Tarv::Config::BattleKeys::VariantB, 2, "Demo Second", 200, 0, 3},
}};

// ---- the first entry's character and team (the state answer), so that a battle with the
// player's own units can be prepared: five attributes (slots 0 to 4), the name colour, the
// items the character carries (the loadout's ids) and the one it brings to every battle, one
// effect source, and the two team members (the pick list's ids, which the label table names):
// the player's character and two members, three units. Of the loadout's equipment slots only
// the weapon slot (E, the two-sided part) holds an item: the leader's weapon, whose base
// damage its basic attack deals (content/battles/demo_blade). The content ships it as a
// definition only, no figure part: the hub's figure and the entry select, which dress from
// the slots, show no part for it.
inline constexpr std::array<std::int32_t, 5> kAttributes{6, 4, 5, 3, 8};
// The name colour is one of the named colours the battle's name labels read (an unknown name
// fails the label); the interface's tints take any name.
inline constexpr std::string_view kNameColour = "gold";
// The first entry's look (the character model the badge headers show) and its body colours.
inline constexpr std::string_view kAvatarLook = "avatar_wanderer";
inline constexpr std::string_view kAvatarColours = "#3E8E6A";
inline constexpr std::string_view kBattleItem = "demo_tonic";
inline constexpr std::string_view kLeaderWeapon = "demo_blade";
// The weapon's base damage as the content gives it (the leader is above its required level).
inline constexpr std::int64_t kLeaderWeaponDamage = 40;
inline constexpr std::string_view kEffectSourceKey = "demo_spark";
inline constexpr std::int32_t kEffectSourceAmount = 2;
inline constexpr std::array<std::int64_t, 2> kTeam{101, 102};
// The leader's skills in the battle's command panel, in cell order (content/battles).
inline constexpr std::string_view kLoadoutIds[] = {"demo_strike", "demo_tonic", "demo_ward"};

// ---- error codes of the sealed error records
inline constexpr std::string_view kUnauthorized = "UNAUTHORIZED";
inline constexpr std::string_view kBadCredentials = "INVALID_CREDENTIALS";
inline constexpr std::string_view kLocked = "ACCOUNT_LOCKED";
inline constexpr std::string_view kTicketRefused = "TICKET_INVALID";
inline constexpr std::string_view kStoreNotConfigured = "STORE_NOT_CONFIGURED";
inline constexpr std::string_view kUnknownEntry = "ENTRY_NOT_FOUND";
inline constexpr std::string_view kUnknownItem = "ITEM_NOT_FOUND";
inline constexpr std::string_view kBadQuantity = "BAD_QUANTITY";
inline constexpr std::string_view kInsufficientFunds = "INSUFFICIENT_FUNDS";
inline constexpr std::string_view kNotEnoughItems = "NOT_ENOUGH_ITEMS";
inline constexpr std::string_view kAlreadyOwned = "ALREADY_OWNED";
inline constexpr std::string_view kRequirementMissing = "REQUIREMENT_MISSING";
inline constexpr std::string_view kAlreadyClaimed = "ALREADY_CLAIMED";
inline constexpr std::string_view kUnknownOffer = "OFFER_NOT_FOUND";
inline constexpr std::string_view kBadRequest = "BAD_REQUEST";
inline constexpr std::string_view kPrefetchFailed = "PREFETCH_UNAVAILABLE";

// ---- the store ticket answer: the identity a ticket must be issued for is the store
// glue's (Tarv.Steam's kTicketIdentity); text A of the answer is the store user id.

// ---- boot prefetch (Get1180): key, title, value, detail
struct PrefetchEntry {
  std::string_view key, title, value, detail;
};
inline constexpr std::array<PrefetchEntry, 2> kPrefetch{{
    {"welcome", "Welcome", "1", "The local backend's demo account."},
    {"season", "Season", "demo", "Nothing here is real."},
}};

// ---- hub offers (Get528): key, title, price, the item keys of slots 1A and 3, the offer that
// must be bought first
struct Offer {
  std::string_view key, title;
  std::int32_t price;
  std::string_view itemKey1A, itemKey3;
  std::string_view requiredKey;
};
inline constexpr std::array<Offer, 2> kOffers{{
    {"offer_starter", "Starter pack", 50, "visual_a01", "twosided_01", ""},
    {"offer_follow_up", "Follow-up pack", 120, "visual_b01", "twosided_02", "offer_starter"},
}};
// The demo's offers and events start and end this far from the backend's clock (now), so
// their countdowns read as a player would meet them: days for a week's event, hours for a
// day's (Demo::TimeFromNow writes the time).
inline constexpr std::int64_t kDay = 86400;
inline constexpr std::int64_t kOfferEndSeconds = 3 * kDay + 4 * 3600;

// ---- unlock entries (Get1167): key, title, type, price; the currency kind is the balance grant
// kind. The first two belong to neither set of the unlock screens and carry one sub-record
// (subKey); the others are entries of the screens' sets (no subKey) and carry a sub-record for
// each of their cards (UnlockTexts::kSubKeyTable), with kUnlockLevels level steps. The content
// serves an icon for every sub-record and a picture for every set entry (content/UI/Unlocks).
struct Unlock {
  std::string_view key, title, type;
  std::int64_t price;
  std::string_view subKey;
};
inline constexpr std::array<Unlock, 5> kUnlocks{{
    {"unlock_scout", "Scout", "unit", 80, "scout_training"},
    {"unlock_guard", "Guard", "unit", 150, "guard_training"},
    {Tarv::UI::UnlockTexts::kPrimaryKeys[0], "Warrior path", "rare", 100, ""},
    {Tarv::UI::UnlockTexts::kPrimaryKeys[1], "Mage path", "rare", 120, ""},
    {Tarv::UI::UnlockTexts::kSecondaryKeys[0], "Flame art", "basic", 80, ""},
}};
inline constexpr std::int32_t kUnlockLevels = 3;

// ---- activities (Get733, Get735, Get738, Get745)
inline constexpr std::string_view kAttemptId = "attempt-1";
inline constexpr std::int64_t kAttemptEndSeconds = 5 * kDay + 7 * 3600;  // a weekly event
inline constexpr std::int32_t kStartingAttempts = 3;
inline constexpr std::int32_t kActivityProgress = 40;
// The reward an activity reveals (Get738) once: kind is the balance grant kind.
inline constexpr std::int32_t kRevealAmount = 15;
// The reward track (Get745): claim number, grant kind (0 balance, 1 wallet B, 2 wallet C),
// amount.
struct TrackEntry {
  std::int32_t number;
  int grant;
  std::int32_t amount;
};
inline constexpr std::array<TrackEntry, 3> kTrack{{{1, 0, 25}, {2, 1, 60}, {3, 2, 5}}};

// ---- rankings (Get736, Get737)
struct Ranked {
  std::int32_t rank;
  std::string_view name;
  std::int32_t score;
};
inline constexpr std::array<Ranked, 3> kRanking{
    {{1, "Ayla", 980}, {2, "Brin", 870}, {3, "Cato", 640}}};
inline constexpr std::int32_t kOwnRank = 21;
inline constexpr std::int32_t kOwnScore = 120;

// ---- groups (Get758..Post767)
inline constexpr std::string_view kOtherGroupName = "Night Owls";
inline constexpr std::int64_t kOtherGroupId = 7001;
inline constexpr std::int64_t kOtherGroupLeader = 3001;
inline constexpr std::string_view kOtherGroupLeaderName = "Ayla";
inline constexpr std::int64_t kFirstOwnGroupId = 8001;
// A player who asks to join the player's group (Get761) and a group that invites the player
// (Get760).
inline constexpr std::string_view kJoinRequestId = "request-1";
inline constexpr std::string_view kJoinRequestName = "Brin";
inline constexpr std::int64_t kJoinRequestNumber = 3002;
inline constexpr std::string_view kInviteId = "invite-1";

// ---- the exchange shop (Get739, Post740): offers of items the content ships, in the shop's
// first tab (gear) and its unlock tab, and one owned look (a ready-made look the content's
// preset catalogue lists, unlocked rather than added, whose reward offers its preview), paid
// in the shop's two materials. The first entry holds 18 of the first material and none of the
// second: the first offer, the one that replaces it, the look and the unlock take exactly all
// of it; the second offer asks for the material it lacks.
struct ExchangeOffer {
  std::string_view id;
  std::string_view category;  // the shop's category key (ExchangeTexts.h), or the owned kind
  std::int32_t costA;         // of the shop's first material
  std::int32_t costB;         // of its second; 0 for none
  std::string_view required;  // the item it replaces, "" for none
};
inline constexpr std::string_view kExchangeLook = "res_ember_look";
inline constexpr std::array<ExchangeOffer, 5> kExchangeOffers{{
    {"twosided_07", Tarv::UI::ExchangeTexts::kCategoryTwoSided, 4, 0, ""},
    {"twosided_12", Tarv::UI::ExchangeTexts::kCategoryTwoSided, 4, 2, ""},
    {"twosided_20", Tarv::UI::ExchangeTexts::kCategoryTwoSided, 2, 0, "twosided_07"},
    {"plain_03", Tarv::UI::ExchangeTexts::kCategoryLevelled, 6, 0, ""},
    {kExchangeLook, Tarv::Config::KeyTexts::kGrantOwned, 6, 0, ""},
}};
inline constexpr std::int64_t kStartingMaterial = 18;

// ---- appearance offers (Get772) and timed entries (Get497)
inline constexpr std::string_view kAppearanceKey = "look_ember";
inline constexpr std::string_view kAppearanceName = "Ember look";
inline constexpr std::int32_t kAppearancePrice = 40;
inline constexpr std::int32_t kAppearanceStatusPrice = 30;
inline constexpr std::string_view kAppearanceVisualA = "visual_a02";
inline constexpr std::string_view kAppearanceVisualB = "visual_a03";
inline constexpr std::string_view kAppearanceTwoSided = "twosided_01";
inline constexpr std::string_view kTimedKey = "daily";
inline constexpr std::int32_t kTimedLevel = 1;
inline constexpr std::int64_t kTimedStartSeconds = -2 * kDay;
inline constexpr std::int64_t kTimedRemainingSeconds = 3600;  // and so its end

// ---- the hub's menu entry (Get733 under the hub bar's key)
// The key the hub's menu bar loads; equal to the bar's own.
inline constexpr std::string_view kMenuEntryKey = "hub";
inline constexpr std::int64_t kMenuEntryEndSeconds = 6 * kDay;
inline constexpr std::string_view kMenuEntryState = "running";
// The grant part's number and the standing's references.
inline constexpr std::int32_t kMenuEntryGrantNumber = 1;
inline constexpr std::string_view kMenuEntryStandingRef = "hub-standing";
// The entry's one keyed row (Get746) and its one offer (Get748/Post749): a costume paid with
// the balance, kept as an unlock of the entry's inventory (the content builder writes the
// costume's definition under the same id).
inline constexpr std::string_view kMenuEntryCode = "hub-season";
inline constexpr std::int32_t kMenuEntryKeyedValues[2] = {3, 10};
inline constexpr std::string_view kMenuEntryOfferId = "look_frost";
inline constexpr std::int32_t kMenuEntryOfferPrice = 60;

// ---- the collection shop (Get370/Post371): one row per collectible item; its offer names the
// item itself, whose content definition's value is the collection level the offer needs
struct CollectionRow {
  std::int32_t id;
  std::string_view item;
  std::string_view offer;  // the offer's id (the item's); empty: no offer
  std::string_view kind;   // the currency: grant kind A (balance) or B (wallet B)
  std::int32_t price;
  std::int32_t level;  // equal to the offer definition's value in the content
  std::int32_t progress;
  std::int32_t goal;
  bool available;
  bool owned;
};
inline constexpr std::array<CollectionRow, 6> kCollectionRows{{
    {1, "emblem_oak", "emblem_oak", "coin", 120, 5, 3, 5, true, false},
    {2, "emblem_ember", "emblem_ember", "gem", 250, 3, 5, 5, true, true},
    {3, "emblem_tide", "emblem_tide", "gem", 300, 8, 0, 6, false, false},
    {4, "emblem_star", "emblem_star", "gem", 400, 15, 2, 8, true, false},
    {5, "banner_dawn", "banner_dawn", "gem", 200, 2, 1, 3, true, false},
    {6, "banner_dusk", "banner_dusk", "coin", 900, 4, 1, 4, true, false},
}};

// ---- the ticket shop (Get752/Post751): the entry's tickets, the balance price of one item,
// what each item bought gives, and the bonus ticket of a purchase of three or more
inline constexpr std::int32_t kStartingTickets = 5;
inline constexpr std::int32_t kTicketUnitPrice = 100;
inline constexpr std::string_view kTicketItemId = "shop_ticket";
inline constexpr std::string_view kTicketGrantId = "material_core";
inline constexpr std::int32_t kTicketBonusFrom = 3;

// ---- the reward table (Get750): the top list's balance amount and the two lists' lengths
inline constexpr std::int32_t kRewardTableTopBalance = 1000;
inline constexpr int kRewardTableFirstCount = 12;
inline constexpr int kRewardTableSecondCount = 25;
// ---- the progress track, the pick screen, its pool and the grant track (DemoAccountPicks.cpp)
struct PickReward {
  std::string_view kind;
  std::string_view id;
  std::int32_t amount;
  std::string_view key;  // the tier's claim key (tracks only)
  std::int32_t threshold;
};
inline constexpr std::string_view kNotReached = "NOT_REACHED";
inline constexpr std::string_view kNoFreePicks = "NO_FREE_PICKS";
// Progress 40: the first three tiers are reached, the last is not.
inline constexpr std::int32_t kProgressValue = 40;
inline constexpr std::array<PickReward, 4> kProgressTiers{{
    {"coin", "coin", 50, "progress-10", 10},
    {"gem", "gem", 30, "progress-25", 25},
    {"item", "material_shard", 3, "progress-40", 40},
    {"item", "material_core", 2, "progress-60", 60},
}};
inline constexpr std::int32_t kPickFreeCount = 1;
inline constexpr std::int32_t kPickStepProgress = 2;
inline constexpr PickReward kPickFeatured{"item", "material_core", 5, "", 0};
// What the picks give, in turn.
inline constexpr std::array<PickReward, 3> kPickRewards{{
    {"coin", "coin", 25, "", 0},
    {"item", "material_shard", 4, "", 0},
    {"gem", "gem", 15, "", 0},
}};
inline constexpr std::array<PickReward, 3> kPoolHeader{{
    {"coin", "coin", 1000, "", 0},
    {"item", "material_core", 5, "", 0},
    {"gem", "gem", 50, "", 0},
}};
// Pool A runs to a second page.
inline constexpr std::size_t kPoolASize = 12;
inline constexpr std::array<PickReward, 4> kPoolB{{
    {"item", "material_core", 1, "", 0},
    {"item", "material_shard", 2, "", 0},
    {"coin", "coin", 30, "", 0},
    {"gem", "gem", 10, "", 0},
}};
// Progress 3: the first three tiers are reached.
inline constexpr std::int32_t kGrantProgress = 3;
inline constexpr std::array<PickReward, 4> kGrantTiers{{
    {"coin", "coin", 20, "grant-1", 1},
    {"gem", "gem", 10, "grant-2", 2},
    {"item", "material_shard", 2, "grant-3", 3},
    {"item", "material_core", 1, "grant-5", 5},
}};
// ---- character creation (Post392): the refusal of a name or choice the client would not send
inline constexpr std::string_view kBadCreation = "BAD_CREATION";
inline constexpr std::int32_t kCreatedNameMin = 4;
inline constexpr std::int32_t kCreatedNameMax = 20;

// ---- battles (team battle start and result, encounters)
// The test stage's opponents as a battle start names them: id, max HP, speed.
// What the start answer says of each opponent (the stage's figures carry the same numbers,
// tools/contentbuilder/battles/make_stage_content.py): its level, HP, energy, speed and the
// base its action values scale from.
struct BattleOpponent {
  std::string_view id;
  std::int32_t level;
  std::int32_t maxHp;
  std::int32_t energy;
  std::int32_t speed;
  std::int32_t base;
};
inline constexpr BattleOpponent kBattleOpponents[] = {{"enemy_024", 4, 120, 100, 30, 38},
                                                      {"enemy_028", 5, 135, 100, 16, 38}};
inline constexpr std::string_view kBattleRunPrefix = "demo-run-";
// The team members' names as their unit entries carry them (kTeam's order).
inline constexpr std::string_view kTeamNames[] = {"Brannoc", "Sefa"};
// Their weapons (the entries' two-sided part: the weapon slot), content/battles.
inline constexpr std::string_view kTeamWeapons[] = {"demo_hatchet", "demo_bow"};
inline constexpr std::string_view kBattleMode = "open";
// What a won battle pays: wallet A (experience), wallet B, and one item of the stackables.
inline constexpr std::int64_t kBattleAmountA = 140;
inline constexpr std::int64_t kBattleAmountB = 25;
inline constexpr std::string_view kBattleRewardItem = "material_shard";
inline constexpr std::string_view kUnknownRun = "UNKNOWN_RUN";
inline constexpr std::string_view kRunClosed = "RUN_CLOSED";
inline constexpr std::string_view kNoBattleKey = "NO_BATTLE_KEY";


// ---- the small menus: the two bundle offer catalogues (MenuListApi Get525/Post524, Get526/Post527)
struct BundleOffer {
  std::string_view id;
  std::string_view name;
  std::string_view slot1;   // gear
  std::string_view slot2;   // costume
  std::string_view slot3A;  // pet, body variant A
  std::string_view slot3B;  // pet, body variant B
  std::string_view slot4A;  // mount, body variant A
  std::string_view slot4B;  // mount, body variant B
  std::string_view extra;   // empty: none
  std::int32_t price;
  std::string_view endDate;  // yyyy-MM-dd; empty: none
};
inline constexpr BundleOffer kBundleOffersFirst[] = {
    {"bundle_tide", "Tide Bundle", "twosided_12", "tinted_08", "visual_a03", "visual_b03",
     "IncludedIdA02", "IncludedIdB02", "", 120, "2031-03-21"},
    {"bundle_ember", "Ember Bundle", "twosided_14", "tinted_09", "visual_a04", "visual_b04",
     "IncludedIdA03", "IncludedIdB03", "supply_02", 900, "2031-04-12"},
};
inline constexpr BundleOffer kBundleOffersSecond[] = {
    {"bundle_frost", "Frost Bundle", "twosided_16", "tinted_10", "visual_a05", "visual_b05",
     "IncludedIdA04", "IncludedIdB04", "", 200, ""},
};
// ---- one-action panels (code entry, claim grant, balance exchange, attempts refill)
// The codes the code entry panel takes: each grants its entries, or is refused with a 400
// error record of its code. A once-only code grants on its first use and answers the used
// code after.
struct PanelCode {
  std::string_view code;
  std::string_view refusal;  // empty: the code grants
  bool onceOnly;
};
inline constexpr std::string_view kPanelCodeWelcome = "WELCOME";
inline constexpr std::string_view kPanelCodeOnce = "ONCE";
inline constexpr PanelCode kPanelCodes[] = {
    {kPanelCodeWelcome, "", false},
    {kPanelCodeOnce, "", true},
    {"OLDCODE", "REDEEM_EXPIRED", false},
    {"FULLCODE", "REDEEM_LIMIT", false},
    {"SOONCODE", "REDEEM_NOT_STARTED", false},
};
inline constexpr std::string_view kPanelCodeUnknown = "REDEEM_UNKNOWN";
inline constexpr std::string_view kPanelCodeUsed = "REDEEM_USED";
// What a granting code gives: balance, wallet B and one stackable item.
inline constexpr PickReward kPanelCodeGrants[] = {
    {"coin", "coin", 100, "", 0},
    {"gem", "gem", 50, "", 0},
    {"item", "material_shard", 2, "", 0},
};
// The one-time claim grant (Get1003); a second claim is refused.
inline constexpr PickReward kPanelClaimGrant = {"gem", "gem", 40, "", 0};
inline constexpr std::string_view kPanelGrantClaimed = "GRANT_CLAIMED";
// The attempts refill's price; the exchange's rate (wallet B per balance unit).
inline constexpr std::int64_t kPanelRefillPrice = 30;
inline constexpr std::int64_t kPanelExchangeRate = 100;
inline constexpr std::string_view kPanelBadAmount = "BAD_AMOUNT";
// ---- candidates (the candidate hub): 13 candidates in pages of 8 then 5 (id, required level,
// name, tier, select and first detail gates), seven summaries in pages of six, eight priced
// fixed candidates, and the ids the id entry knows. The first entry's level is 10, so the
// candidate requiring 12 is locked.
struct DemoCandidate {
  std::int64_t id;
  std::int32_t required;
  std::string_view name;
  std::int32_t tier;
  std::int32_t selectGate;
  std::int32_t detailGate;
};
inline constexpr DemoCandidate kCandidates[] = {
    {9001, 4, "Ardent Vale", 3, 0, 0},  {9002, 6, "Brisk Holloway", 2, 0, 0},
    {9003, 12, "Cinder Roe", 5, 0, 0},  {9004, 2, "Dusk Marrow", 1, 0, 1},
    {9005, 8, "Ember Quill", 4, 0, 0},  {9006, 3, "Fallow Reed", 1, 0, 0},
    {9007, 5, "Gale Thorn", 2, 1, 0},   {9008, 7, "Hollis Wren", 3, 0, 0},
    {9009, 1, "Ivory Lark", 1, 0, 0},   {9010, 9, "Juniper Sloe", 4, 0, 0},
    {9011, 10, "Kestrel Dane", 5, 0, 0}, {9012, 2, "Linden Ash", 2, 0, 0},
    {9013, 6, "Moss Harrow", 3, 0, 0},
};
inline constexpr std::int32_t kCandidateFirstPage = 8;
inline constexpr std::int32_t kCandidatePage = 5;
struct DemoSummary {
  std::int64_t id;
  std::string_view name;
  std::int32_t number;
  std::int32_t flag;
};
inline constexpr DemoSummary kSummaries[] = {
    {7001, "Northern scouting", 3, 1}, {7002, "River crossing", 5, 0},
    {7003, "Harbour watch", 2, 0},     {7004, "Old mill survey", 4, 1},
    {7005, "Market escort", 1, 0},     {7006, "Ridge patrol", 6, 0},
    {7007, "Lantern vigil", 2, 1},
};
inline constexpr std::int32_t kSummaryPage = 6;
struct DemoFixedCandidate {
  std::int64_t id;
  std::int32_t required;
  std::int32_t price;
};
inline constexpr DemoFixedCandidate kFixedCandidates[] = {
    {8101, 5, 300}, {8102, 12, 900}, {8103, 12, 800}, {8104, 3, 150},
    {8105, 8, 500}, {8106, 1, 100},  {8107, 10, 650}, {8108, 6, 400},
};
// The id entry: these ids are accepted once each (a second use is refused), at most
// kIdLimit per entry; any other id names no candidate.
inline constexpr std::int32_t kKnownIds[] = {42, 77, 1234, -7};
inline constexpr std::int32_t kIdLimit = 3;
inline constexpr std::string_view kCandidateFull = "LIST_FULL";
inline constexpr std::string_view kCandidateListed = "ALREADY_LISTED";
inline constexpr std::string_view kCandidateLocked = "LEVEL_TOO_LOW";
inline constexpr std::string_view kCandidateUnknown = "CANDIDATE_NOT_FOUND";
// ---- stage series (the series entry screens): mode A in progress on the first course,
// mode B cleared and not claimed yet, mode C not started; each ends an hour after the
// account is made.
struct SeriesStart {
  std::int32_t step;
  std::int32_t cleared;
  bool allCleared;
  bool inProgress;
  std::string_view course;
  std::int32_t steps;  // the series' last step
};
inline constexpr SeriesStart kSeriesA{2, 1, false, true, "course-1", 5};
inline constexpr SeriesStart kSeriesB{4, 4, true, false, "course-1", 4};
inline constexpr SeriesStart kSeriesC{1, 0, false, false, "", 8};
// With the series finals option: A and C in progress on their first course at their last step.
inline constexpr SeriesStart kSeriesAFinal{5, 4, false, true, "course-1", 5};
inline constexpr SeriesStart kSeriesCFinal{8, 7, false, true, "course-1", 8};
inline constexpr std::int64_t kSeriesEndSeconds = 3600;
inline constexpr std::string_view kSeriesRunPrefix = "series-run-";
// The stage an enter hands out per series (A, B, C), the stage of a series' last step (its
// special battle), and the stages' one opponent, with HP for a battle of a few turns.
inline constexpr std::array<std::string_view, 3> kSeriesStages = {"series-stage-a", "series-stage-b",
                                                                  "series-stage-c"};
inline constexpr std::array<std::string_view, 3> kSeriesFinalStages = {
    "series-a-final", "series-b-final", "series-c-final"};
inline constexpr std::string_view kSeriesOpponent = "enemy_024";
inline constexpr std::int32_t kSeriesOpponentHp = 120;
inline constexpr std::int32_t kSeriesOpponentSpeed = 10;
// What the cleared series grants, once.
inline constexpr std::array<PickReward, 2> kSeriesClaim{{
    {"item", "material_shard", 3, "", 0},
    {"item", "material_core", 1, "", 0},
}};
inline constexpr std::string_view kSeriesNotCleared = "SERIES_NOT_CLEARED";
inline constexpr std::string_view kSeriesOtherCourse = "SERIES_OTHER_COURSE";
// A result for a run that is not the series' current one.
inline constexpr std::string_view kSeriesStaleRun = "SERIES_STALE_RUN";

// ---- the encounter selection: how many times each of the eight fixed encounters can be
// started, in the encounter table's order (a start spends one)
inline constexpr std::int32_t kEncounterCounts[8] = {3, 2, 1, 1, 2, 1, 1, 1};
inline constexpr std::string_view kEncounterUnknown = "ENCOUNTER_NOT_FOUND";
inline constexpr std::string_view kEncounterSpent = "ENCOUNTER_SPENT";
// ---- the catalogue screen: the counts the account has gathered (by entry name), the entries
// it blocks (by key), and the battle a start hands out (a run id and one weak opponent).
struct CatalogueCount {
  std::string_view name;
  std::int32_t count;
};
inline constexpr std::array<CatalogueCount, 3> kCatalogueCounts{{
    {"wild_01", 4},
    {"wild_02", 1},
    {"ruin_01", 2},
}};
inline constexpr std::array<std::string_view, 1> kCatalogueBlocked{"wild_03"};
inline constexpr std::string_view kCatalogueRunPrefix = "catalogue-run-";
inline constexpr std::string_view kCatalogueOpponent = "enemy_024";
// The guided battle stage's second opponent.
inline constexpr std::string_view kGuidedSecondOpponent = "enemy_028";
// A catalogue battle's opponent lasts a few turns.
inline constexpr std::int32_t kCatalogueOpponentHp = 120;
// The guided battle's opponents: the guide holds both above 0 until its last step, so the first
// needs enough HP to show the walk's Attack lowering it after the team's own hits; at the last
// step the guide lowers it to what its skill finishes, and the second takes a few Attacks more.
inline constexpr std::int32_t kGuidedOpponentHp = 300;
inline constexpr std::int32_t kGuidedSecondOpponentHp = 80;
inline constexpr std::int32_t kCatalogueOpponentSpeed = 10;
inline constexpr std::string_view kCatalogueUnknownEntry = "CATALOGUE_UNKNOWN_ENTRY";
inline constexpr std::string_view kCatalogueBlockedEntry = "CATALOGUE_BLOCKED_ENTRY";
// What a won catalogue battle credits: wallet values A (experience), B and D.
inline constexpr std::int64_t kCatalogueRewardA = 40;
inline constexpr std::int64_t kCatalogueRewardB = 25;
inline constexpr std::int64_t kCatalogueRewardD = 2;
inline constexpr std::string_view kCatalogueUnknownRun = "CATALOGUE_UNKNOWN_RUN";

// ---- the item shop and the unlock shop (DemoAccountPanelShop.cpp): the offers with their two
// prices, the currency that applies (grant kind A: the balance, B: wallet B), the status-A flag
// and whether the entry owns it from the start; the unlocks with their two prices and the key
// each requires. Purchases mark them owned and debit the account's funds.
struct PanelShopOffer {
  std::string_view id;
  std::int64_t priceB;
  std::int64_t priceA;
  std::string_view kind;
  bool statusA;
  bool owned;
};
inline constexpr std::array<PanelShopOffer, 8> kPanelShopOffers{{
    {"shop_blade", 0, 120, "coin", false, false},
    {"shop_shield", 40, 0, "gem", false, false},
    {"shop_potion_pack", 0, 60, "coin", false, false},
    {"shop_tonic", 15, 0, "gem", false, false},
    {"shop_falcon", 90, 0, "gem", true, false},
    {"shop_hound", 0, 300, "coin", false, false},
    {"shop_cloak", 0, 80, "coin", false, false},
    {"shop_lantern", 25, 0, "gem", false, true},
}};
struct PanelUnlock {
  std::string_view key;
  std::int64_t price;
  std::int64_t statusPrice;
  std::string_view requiredKey;
};
inline constexpr std::array<PanelUnlock, 4> kPanelUnlocks{{
    {"unlock_strike", 100, 80, ""},
    {"unlock_guard", 150, 120, "unlock_strike"},
    {"unlock_rally", 200, 160, ""},
    {"unlock_cleave", 300, 240, "unlock_rally"},
}};
inline constexpr std::string_view kPanelShopUnknown = "ENTRY_NOT_FOUND";
inline constexpr std::string_view kPanelShopOwned = "ALREADY_OWNED";
inline constexpr std::string_view kPanelShopStatus = "STATUS_REQUIRED";
inline constexpr std::string_view kPanelShopRequired = "REQUIRED_NOT_OWNED";
// ---- the encounter battle: a start's opponents by the kinds of the figures the encounter
// fights (their HP in value3, the encounter form): the grey wolf every encounter but the ridge
// has at its key (a strike of the leader's first skill fells it, whatever the draws), the
// ridge's two wardens; what a reported victory pays (wallet A, wallet B, one stackable), once
// per start
inline constexpr std::string_view kEncounterOpponents[] = {"enemy_024"};
inline constexpr std::int32_t kEncounterOpponentHp = 120;
inline constexpr std::string_view kEncounterPairOpponents[] = {"enc_ridge", "enc_ridge_warden"};
inline constexpr std::int32_t kEncounterPairHp = 160;
inline constexpr std::int64_t kEncounterAmountA = 90;
inline constexpr std::int64_t kEncounterAmountB = 15;
inline constexpr std::string_view kEncounterRewardItem = "material_shard";
inline constexpr std::string_view kEncounterNotStarted = "ENCOUNTER_NOT_STARTED";
// ---- the collection scene: wallet F at the start (what its prices are paid in), the price of
// each item it sells in wallet F (the built content's WalletPrice of the same definitions), and
// which of them are the currency item (wallet C) or stackables (the inventory's stackables)
inline constexpr std::int64_t kCollectionStartingWalletF = 1000;
struct CollectionItem {
  std::string_view id;
  std::int64_t price;
  bool stackable;
};
inline constexpr std::string_view kCollectionCurrencyItem = "token";
inline constexpr std::array<CollectionItem, 17> kCollectionItems{{
    {"token", 50, false},
    {"crest_oak", 120, false},
    {"crest_ember", 150, false},
    {"crest_tide", 180, false},
    {"coll_supply_01", 10, true},
    {"coll_supply_02", 12, true},
    {"coll_supply_03", 14, true},
    {"coll_supply_04", 16, true},
    {"coll_supply_05", 18, true},
    {"coll_supply_06", 20, true},
    {"coll_supply_07", 22, true},
    {"coll_supply_08", 24, true},
    {"coll_supply_09", 26, true},
    {"coll_supply_10", 28, true},
    {"coll_supply_11", 30, true},
    {"coll_supply_12", 32, true},
    {"coll_supply_13", 34, true},
}};
inline constexpr std::string_view kCollectionUnknown = "ITEM_NOT_FOUND";
inline constexpr std::string_view kCollectionQuantity = "BAD_QUANTITY";
inline constexpr std::string_view kCollectionFunds = "INSUFFICIENT_FUNDS";

// ---- the battle modes: the duel's opponent (any target id but 0 fights this unit), and what a
// group battle's reported victory answers (the two groups' names and numbers), once per battle
inline constexpr std::string_view kDuelOpponentName = "Rook";
inline constexpr std::int32_t kDuelOpponentLevel = 9;
inline constexpr std::int64_t kDuelOpponentNumber = 7001;
inline constexpr std::string_view kNoDuelTarget = "NO_DUEL_TARGET";
inline constexpr std::string_view kGroupBattleOwnName = "Tide";
inline constexpr std::string_view kGroupBattleOtherName = "Ember Court";
inline constexpr std::int64_t kGroupBattleOwnValue = 120;
inline constexpr std::int64_t kGroupBattleOtherValue = 80;
inline constexpr std::int64_t kGroupBattleExtraValue = 15;
inline constexpr std::string_view kGroupBattleNoBattle = "NO_GROUP_BATTLE";
inline constexpr std::string_view kGroupBattleReported = "GROUP_BATTLE_REPORTED";
// ---- the group scenes (MenuActionsApi Get573..Post601): the player starts without a group;
// founding one costs the creation price of the balance and makes the player its owner, with
// the members, requests and logs below; a second group stands ready to fight.
inline constexpr std::int64_t kGroupCreationCost = 400;
inline constexpr std::int64_t kOwnGroupId = 8101;
inline constexpr std::string_view kOwnGroupNotice = "Welcome to the group! Deposits open at noon.";
inline constexpr std::string_view kOwnGroupPicture = "https://groups.example.invalid/banner.png";
inline constexpr std::array<std::int64_t, 4> kOwnGroupLevels = {1, 2, 0, 3};
inline constexpr std::int64_t kOwnGroupSlotE = 12;
inline constexpr std::int64_t kOwnGroupSlotC = 12;
inline constexpr std::int64_t kOwnGroupSlotD = 30;
inline constexpr std::int64_t kOwnGroupSlotA = 5000;
inline constexpr std::int64_t kOwnGroupSlotB = 250;
inline constexpr std::int64_t kOwnGroupSlotF = 3;
inline constexpr std::int32_t kOwnGroupNumber1 = 1;
inline constexpr std::int32_t kOwnGroupNumber2 = 4;
// The group's timed entry: its season ends this long after the group was read.
inline constexpr std::int64_t kOwnGroupSeasonSeconds = 2 * 86400 + 5 * 3600 + 30 * 60;
inline constexpr std::int64_t kGroupEnergy = 40;
inline constexpr std::int64_t kGroupEnergyCap = 100;
inline constexpr std::int64_t kGroupMemberCounter = 6;
inline constexpr std::int64_t kGroupSessionValueA = 2;
inline constexpr std::int64_t kGroupSessionValueB = 7;
inline constexpr std::string_view kGroupRefillKind = "";  // the client's default kind
inline constexpr std::int32_t kGroupRefillPrice = 20;
inline constexpr std::int64_t kGroupDisplayValue = 1500;
struct GroupMemberText {
  std::int64_t id;
  std::string_view name;
  std::int32_t level;
};
inline constexpr std::array<GroupMemberText, 3> kGroupMembers{
    {{3101, "Brannoc", 12}, {3102, "Sefa", 9}, {3103, "Cato", 7}}};
inline constexpr std::array<GroupMemberText, 3> kGroupRequests{
    {{3201, "Ayla", 15}, {3202, "Brin", 11}, {3203, "Dara", 4}}};
inline constexpr std::string_view kGroupHistoryDetail = "deposit";
inline constexpr std::string_view kGroupHistoryTime = "2031-03-20T18:30:00+00:00";
inline constexpr std::string_view kGroupContributionKind = "coin";
inline constexpr std::int64_t kGroupContributionAmount = 120;
// Groups a player without one may ask to join (Get576); the first is the one to fight.
struct ListedGroup {
  std::int64_t id;
  std::string_view name;
  std::string_view owner;
  std::int64_t members;
  std::int64_t capacity;
  std::int64_t level;
};
inline constexpr std::array<ListedGroup, 2> kListedGroups{
    {{7101, "Iron Tide", "Ayla", 8, 20, 3}, {7102, "Quiet Oaks", "Brin", 3, 20, 1}}};
// The group battle: the opponent's banner (an eight-frame strip, Base64 PNG), the event key,
// the candidates and the eight facility levels of a battle (the own group's four, then the
// opponent's four).
inline constexpr std::string_view kGroupBattleBanner =
    "iVBORw0KGgoAAAANSUhEUgAAAEAAAAAICAIAAADGAG6IAAAAQElEQVR42mM4YWODFd3p0cCKnl2ywYqi9gVgRTarTmBFblGX"
    "sKJpASewoktRC7AihlEPjHpg1AOjHhj1ACUeAACU8DGuKYvCdQAAAABJRU5ErkJggg==";
inline constexpr std::string_view kGroupBattleEventKey = "group-war-1";
inline constexpr std::array<std::int32_t, 8> kGroupBattleLevels = {1, 2, 0, 3, 2, 2, 1, 0};

// The battle lobby's answers (DemoAccountGroupLobby.cpp): the banner strip the lobby shows (eight
// 190 x 190 frames side by side, a Base64 PNG), the refusal codes, the energy a battle takes,
// what a settled battle brings (rounds won, battle points), the two kinds of a battle answer and
// the opposing group's four fighters of a started battle.
inline constexpr std::string_view kGroupBattleBannerStrip =
    "iVBORw0KGgoAAAANSUhEUgAABfAAAAC+BAMAAACIfjP/AAAAMFBMVEXw8PD169LIoChGllAolpbIZIyCRqC0PDJubng8eL4A"
    "AAAAAAAAAAAAAAAAAAAAAAD+kTmYAAAMgElEQVR42u3dO5LjuBIF0N6CNHwSaYJbmBUwYrYwC6Ajn5ZseHRpzm5fd6vU+pFA"
    "foBigrywq25kZJy4AalU1I9r3vNf3vN33tPmPZe855+859+8Z8x7fgA+4AM+4AM+4AM+4AM+4AM+4AM+4G8B/o9c5wY/W/wN"
    "frb4G/xs8Tf42eJv8LPF3+Bni7/BzxYP+IAP+IAP+IAP+IC/B/hZXtc+4Gd5XfuAn+V17QN+lte1D/hZXtc+4Gd5XfuAn+V1"
    "7QN+nte1gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4gA/4"
    "gA/4gA/4gA/4gA/4gA/4gA/4gJ8PvgP81eB7wF8P/uEI+GvBP9SAvxZ8dzgA/krw/eEA+GvBPxzolQ/4aeH/3H0N+OvA/1n4"
    "9MoH/KTw/a/dlwx/Khj+r92TK98g/K5g+L93XxcM/9AUC/934ZMr3yD8Q1UsfH/bPeCvAf+2e2rlA35K+F+7r4uFPx0OpcL/"
    "Knxq5duD3x0OpcL3990D/vfDv++eWPmAnxD+n93XpcL/OXtTJvw/hU+sfHvwf05elQnfP3YP+N8N/7F7WuUDfjr4T7uvy4Q/"
    "/Zq9SPhPhU+rfHPwu1+TFwnfP+8e8L8X/vPuSZUP+Mngv+y+LhL+79GbAuG/FD6p8s3B/z14VSB8/7r7LPC/ss+AHyp8UuWz"
    "4X9FnwA/VPikymfCH57js8CfbtnlwX8rfErl8+D3z+FZ4He37PLg+/fdp4b/Fn8G/MXCp1Q+C/5b+gnwFwufUvkc+MNH/iE9"
    "/K/gpjT47nM5KeH3n/Hp4X8FV6XB95/LSQl/xn1c/m7gz+zmmA5+P7d7wF8qfELl0+HPuo/K58Kf7rkp4B845y8VfDcXmQx+"
    "Pz9yYvjdPTcFfNbu/6eC7+cik8EfloYG/IXCj1c+FX6/NDPgLxR+vPKp8IflqZPC/5PaFAXfzWemgd8vD50U/p/Uqij4fj4z"
    "EfzA1GfAbxcyj0ngB4Y+Af64kFkngR8c+5wO/vRILQm+WwpNAT849Skd/O6RWhJ8vxSaAv4Qnnv38BdDj3r4fXjs3cNfDK0T"
    "wI/MfU4G/ym0KQe+W07Vw4+MfUoG/ym0Kge+X07Vw48Oft43/EDqUQs/Ovdp3/ADqbUW/hCfPBH86TmzGPguFKuE38cHTwS/"
    "e84sBr4PxWrhEyY/p4H/ktmUAj8Ye9TBJwx+SgP/JbMqBX4wttbBHyij7xi+C+eq4PeUyXcM34dzdfBJo59TwJ9eMwuBH8k9"
    "auCTJj+lgN+9ZhYCP5Jba+APtNl3C9/FghXwe9rou4XvY8GFwH+LbIqAHw0+FgH/LbIqAn40uFbAJ85+3il8F0+WwyeOftop"
    "fB9PlsMfqMPr4U/vkSXAJyQfpfB76ux6+N17ZAnwCcm1GD55+PMu4TtKtBQ+efbTLuF7SnQJ8D8iG/vwSdFH+/A/Iiv78EnR"
    "tRD+QJ9+j/AdLVsGv6cPv0f4npYthM+Y/qyEP31GmodPzD6K4DOGPynhd5+R5uETs2vATw/fUcMBPzl8Tw0XwR844yvhzyQ2"
    "xuGTw48C+D1neiX8mcTKOHxyeA34qeE7ejrgJ4bv6ekS+Kzxzyr401ykbfiM9CMfPmv6kwp+NxdpGz4jvQb8tPAdJx7wk8L3"
    "nHg+fNZNZ/auQ4c/m9hYhs+KP3Lh97zdq+DPJlaW4bPia8BPCd/xlgP4CeF73nLY8Hnxc3cdMvxpPtIwfOZyjkz4zPiTAn43"
    "H2kYPnM5NeCng88s/LnKB3whfM/dvWH4C5GNWfjc3c9UvhX4C5GVWfjs3dc8+AM3f0fw2YU/U/kh+D03fUfwPX/3ZuFPS5FW"
    "4fN3/1n5RuB3S5FW4Qt2X1uFvxjZ2IQvKPzPyjcCfzGysgnfS3bPgs9OP+8GvmT3H5Ufgs8OP+0Gvmj3tU3403KmSfiiwv+o"
    "fBvwu+VMk/C9bPeAnwK+bPfvlQ/4EvjC3dcm4QcyG4PwhYX/Xvk24AcyK4PwvXT3gK+HL939W+UDvgC+ePc1Gf7ADxfCn0KZ"
    "9uCLC/+t8gPwe360EH4XyrQH38t3D/ha+PLdv1Y+4PPhK3Zf24MfzGyswVcU/mvlm4AfzKyswfea3QO+Dr5m9y+VD/hs+Krd"
    "19bgT+FQY/BVhf9S+Rbgd+FQY/C9bveAr4Gv2/1z5QM+F75y97Ux+JHQxhR8ZeE/V74F+JHQyhR8r9094Mvha3f/VPmAz4Sv"
    "3n1tCv4US0XjZ4PfxVLR+IC/xTt+WfA3dsePpjZ4VycX/GhqhXd1AH+D7+MXBn9T7+NP8Vj85TYT/C4ei7/cAv72PqtTHPwt"
    "fVaHENvg05l54BNiq/19OvObPo9fHvztfB6/PPjf8Xn874E/UYLxH1hZ4HeUYPwHVh74pOAG/3ObAz4puML/3AL+xp6yUCR8"
    "n6Lw14c/0ZLxXJ0M8Dta8v6eq8N+W+e6G/guQeGv/iS1QuH7BIW/PnxicoNnZ6aHT0yu8OxMwN/U05JLhe/1hb/68/Enajae"
    "j8+94kfhd9Ts3T0fH/A3/Y0o5cL36sJfHT45u8F3YKWGT86udvcdWMxL/nVX8J228Nf+1sOC4Xtt4a8Nf6KH43tuE8Pv6OG7"
    "+57b7N9sXjR8pyz8lb/ZvGj4Xln4a8NnpDfm4LfKwl8ZPiO9Mgd/VBZ+DP6gvOlsG77TFX4Efq+86WwbvtcV/srwJ068Pfit"
    "rvDXhd9x4u3BH3WFH4N/Vd50Ng7fqQo/Av+ivOlsHL5XFf7K8FnbaezBb1WFvy581nIqe/BHVeFH4Q+6m87W4TtN4cfg97qb"
    "ztbhe03hR+FfdYUfhs+66czeddaG32oKPwb/oiv8MPyOt3uD8EdN4QO+Er5TFD7g6+B7ReHH4Q+qm04YPvMTF41B+K2i8KPw"
    "e9VNJwyfufvKIPxRUfhx+FdV4W8fvpMXfhT+RVX424fv5YVPgD9oCj8In3nTmbvrrA+/lRd+HH6vKfwg/I67e4vwR3nhrwqf"
    "u/uZyjcA34kLf0347N1XFuF7ceET4F81N50dwG/FhR+Hf9HcdHYAfxQXPgX+oCj8EHz2TWfmrmMBvpMWPgF+ryj8EPyOv3uT"
    "8L208Cnwr4rC3wP8Vlr4BPgXReHvAf4oLXwS/EFe+CH4/N1/3nVMwHfCwqfA7+WFH4Iv2H1lEr4XFj4J/lVe+LuA3woLnwL/"
    "Ii/8XcAfhYVPg38Vuw/AF9x0Pu86NuA7WeGT4F/E7gPwO8nubcL3ssInwh+EF52dwG9lhU+D3wsvOjuBP8oKnwj/Ki38AHzJ"
    "7j/uOkbgO1Hh0+BfpIUfgC/afWUTvhcVPhX+Veh+J/BbUeET4V+E7ncCfxQVPhn+ILroBOCLbjofdx0r8J2k8Knwe9FFJwC/"
    "k+3eKHwvKXwy/GX5V8BfqvxjGvjL8i+Av1T5dSr4S/KvQviy3b/fdczAd4LCJ8Nfkn8RwhfuvjIK3wsKnwF/Xv7VMnz1ocNv"
    "BYVPhz8v/2IZvvrQ4Y+CwufAn5N/lcIX3nTe7zp24Dt+4TPgz8m/SOF30t1bhe/5hc+C//HezvkK+MuVf0wJ/+O9ndMF8Jcr"
    "v04M/7X0Kb+wBF+6+7e7jiH4jl34PPivpU/5hSX44t1XVuF7duFz4T9a/0z76f3Ab9mFz4T/aP0T7af3A39kF74APu8swBff"
    "dN7uOpbgO27h8+HzzgL8Tr57s/A9t/ABPx38llv4gJ8M/sgt/LXgy3f/etcxBd8xC38l+IrdV2bhe2bhA35C+C2z8AE/HfyR"
    "WfgrwVfcdF7vOrbgO17hrwO/0+zeLnzPK/y1Gj/VsQW/5RX+So2f6tiCP/IKH/CTwneswgf8lPA9q/ABPyn8llX4gJ8S/sgq"
    "fMBPC99xCh/wk8L3nMIH/LTwW07hA35S+COn8AE/MXzHKHzATwvfMwof8BPDbxmFD/hp4Y+Mwgf81PAdvfABPzF8Ty98wE8N"
    "v6UXPuAnhj/SCx/wk8N3LeCvBd+PgL8a/BbwV4M/Aj7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7g"
    "Az7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gAz7gA35S+JnOHX6mc4ef6dzhZzp3+JnOHX6mc4ef6dzhZzqAD/iA"
    "D/iAD/iAD/jbh5/z/Jf3/J33tHnPJe/5J+/5N+8Z8x7AB3zAB3zAB3zAB3zAB3zAB3zAB/zi4f8fUeU+QVirIBYAAAAASUVO"
    "RK5CYII=";
inline constexpr std::string_view kGroupBattleStaleCode = "GROUP_BATTLE_STALE";
inline constexpr std::string_view kGroupBattleUnknownCode = "GROUP_BATTLE_UNKNOWN";
inline constexpr std::string_view kGroupBattleEnergyCode = "GROUP_BATTLE_ENERGY";
inline constexpr std::string_view kGroupNotOwnerCode = "GROUP_NOT_OWNER";
inline constexpr std::string_view kGroupMemberUnknownCode = "GROUP_MEMBER_UNKNOWN";
inline constexpr std::int64_t kGroupBattleEnergy = 10;
inline constexpr std::int64_t kGroupBattleRoundsWon = 3;
inline constexpr std::int64_t kGroupBattlePoints = 15;
inline constexpr std::string_view kGroupBattleFinishedKind = "finished";
inline constexpr std::string_view kGroupBattleStartedKind = "started";
// As many as the group battle's stage has opponent slots.
inline constexpr std::array<std::string_view, 3> kGroupBattleOpponents = {"Varn", "Ilse", "Odo"};
// ---- the mode run, the stage run and the challenge (DemoAccountModeRuns.cpp): a mode run plays
// the team stage's opponents; its first counted finish pays wallets A and B and one reward, a
// finish while the mode cools down pays nothing and answers the cooldown's end; the stage run
// and the challenge pay once each and grant two items, the second of which no content has
inline constexpr std::string_view kModeRunPrefix = "demo-mode-run-";
inline constexpr std::int64_t kModeRunAmountA = 120;
inline constexpr std::int64_t kModeRunAmountB = 30;
inline constexpr std::int32_t kModeRunReward = 3;
inline constexpr int kModeRunCooldownHours = 2;
// The stage run is the one behind a spot of the spot map: its id is the spot's (the rival's Old
// Mill), which the spot panels' gate hands to the run's scene.
inline constexpr std::int32_t kStageRunId = 2;
inline constexpr std::string_view kStageRunMode = "demo-stage-mode";
inline constexpr std::string_view kStageRunStage = "team-stage-1";
inline constexpr std::string_view kStageRunOpponent = "enemy_024";
inline constexpr std::int64_t kStageRunAmountA = 75;
inline constexpr std::int64_t kStageRunAmountB = 12;
inline constexpr std::int32_t kStageRunCountOne = 2;
inline constexpr std::int32_t kStageRunCountTwo = 1;
inline constexpr std::string_view kStageRunVisual = "";
inline constexpr std::string_view kGrantedItem = "material_shard";
inline constexpr std::string_view kGrantedItemWithoutContent = "material_missing";
// The challenge is the entry counter screen's first card ("Forest trial").
inline constexpr std::string_view kChallengeEntry = "trial_forest";
inline constexpr std::string_view kChallengeBattleKey = "demo-challenge-battle";
inline constexpr std::string_view kChallengeOpponentSide = "Tide Keepers";
inline constexpr std::string_view kChallengeOpponentName = "Warden";
inline constexpr std::int64_t kChallengeAmountA = 60;
inline constexpr std::int64_t kChallengeAmountB = 9;
inline constexpr std::string_view kUnknownStageRun = "UNKNOWN_STAGE_RUN";
inline constexpr std::string_view kUnknownChallenge = "UNKNOWN_CHALLENGE";
// ---- the group panels: facility upgrades, energy, deposits, the notice, requests, the logs
inline constexpr std::int64_t kGroupUpgradeCostSlotB = 375000;  // steps to levels 1 and 2
inline constexpr std::int64_t kGroupUpgradeCostSlotA = 1500;    // the step to level 3
inline constexpr std::int64_t kGroupRaiseCost = 500;
inline constexpr std::int64_t kGroupCapStep = 50;
inline constexpr std::int64_t kGroupTopCap = 200;
inline constexpr std::int32_t kGroupDefaultRefillPrice = 20;
inline constexpr std::int64_t kGroupNoticeMaxUnits = 2000;
// The request list is topped up with these the first time it is read, so it fills two pages.
inline constexpr std::array<GroupMemberText, 7> kGroupMoreRequests{
    {{3204, "Eron", 14}, {3205, "Fenna", 8}, {3206, "Galen", 13}, {3207, "Hesta", 6},
     {3208, "Ilo", 10}, {3209, "Jory", 5}, {3210, "Kesh", 16}}};
inline constexpr std::string_view kGroupLogTime = "2031-03-21T09:00:00+00:00";
inline constexpr std::string_view kGroupUpgradeDetail = "facility";
inline constexpr std::string_view kGroupDepositDetailA = "treasury";
inline constexpr std::string_view kGroupDepositDetailB = "stores";
// ---- the two-variant mode's lobby: each variant's starting standing (score, attempts left,
// counter B, position, counter A), the rivals of its ranking, the points each instant run
// gains in turn, the attempt prices, and the item upgrades on offer (four: two pages) with the
// gear the first entry owns to upgrade and its five materials ("code:amount" in the offers)
struct ModeStanding {
  std::string_view key;
  std::int32_t score;
  std::int32_t remaining;
  std::int32_t counterB;
  std::int32_t counterA;
};
inline constexpr std::array<ModeStanding, 2> kModeStandings{{
    {Tarv::Config::KeyTexts::kModeKeyFirst, 100, 3, 0, 2},
    {Tarv::Config::KeyTexts::kModeKeySecond, 40, 2, 3, 0},
}};
struct ModeRival {
  std::string_view name;
  std::int32_t score;
};
inline constexpr std::array<ModeRival, 4> kModeRivals{{
    {"Ash Runner", 420}, {"Mira Vale", 260}, {"Tomas Grey", 150}, {"Wren Hollow", 60}}};
inline constexpr std::array<std::int32_t, 3> kInstantRunPoints{{7, 12, 5}};
inline constexpr std::int32_t kModeFirstPrice = 30;
inline constexpr std::int32_t kModeSecondPrice = 25000;
inline constexpr std::string_view kModeTicketFirst = "arena_ticket";
inline constexpr std::string_view kModeTicketSecond = "arena_ticket_old";
inline constexpr std::string_view kModeNoAttempts = "NO_ATTEMPTS";
inline constexpr std::string_view kModeAttemptsFull = "ATTEMPTS_FULL";
inline constexpr std::string_view kModeUnknown = "MODE_NOT_FOUND";
struct UpgradeOfferText {
  std::string_view itemId;
  std::int32_t walletCost;
  std::array<std::string_view, 2> materials;  // empty: none
  std::int32_t balanceCost;
  std::string_view baseItemId;
};
inline constexpr std::array<UpgradeOfferText, 4> kUpgradeOffers{{
    {"gear_blade_plus", 300, {"ore:3", "gem:1"}, 400, "gear_blade"},
    {"gear_shield_plus", 250, {"ore:2", "dust:2"}, 350, "gear_shield"},
    {"gear_bow_plus", 200, {"fang:1", ""}, 300, "gear_bow"},
    {"gear_staff_plus", 500, {"rune:2", "gem:2"}, 900, "gear_staff"},
}};
inline constexpr std::string_view kUpgradeOwnedGear[] = {"gear_blade", "gear_shield", "gear_staff"};
struct UpgradeMaterialText {
  std::string_view code;
  std::string_view id;
  std::int64_t held;  // what the first entry starts with (0: none)
};
inline constexpr std::array<UpgradeMaterialText, 5> kUpgradeMaterials{{
    {"ore", "upgrade_ore", 6}, {"gem", "upgrade_gem", 2}, {"dust", "upgrade_dust", 1},
    {"fang", "upgrade_fang", 0}, {"rune", "upgrade_rune", 4}}};
inline constexpr std::string_view kUpgradeUnknown = "UPGRADE_NOT_FOUND";
inline constexpr std::string_view kUpgradeBaseMissing = "BASE_NOT_OWNED";
inline constexpr std::string_view kUpgradeOwned = "ALREADY_OWNED";
inline constexpr std::string_view kUpgradeFunds = "INSUFFICIENT_FUNDS";
inline constexpr std::string_view kUpgradeKind = "UNKNOWN_KIND";

// The end of the pooled list screens' token exchange (far ahead, so it never closes).
inline constexpr std::int64_t kPooledExchangeEndSeconds = 9 * kDay + 5 * 3600;
// The current event of the pooled list screens' event status (its key is the exchange's).
inline constexpr std::string_view kPooledEventName = "Harvest festival";
inline constexpr std::int32_t kPooledEventNumber = 4;
// The name the ranking answers give the entry's own row (the client shows the profile's).
inline constexpr std::string_view kRankingOwnName = "You";

// The event screens' timed summary and the cell claims' refusal.
inline constexpr std::string_view kPooledSummaryTitle = "This week's challenge";
inline constexpr std::string_view kPooledSummaryImage = "summary_week";
inline constexpr std::array<std::string_view, 3> kPooledSummaryRows = {"Forest trial", "Cave trial", "Peak trial"};
inline constexpr std::string_view kPooledNotClaimable = "NOT_CLAIMABLE";

// The message lists and the opponent lobby: the timed rows' and the hub results' names, the
// opponent found, the lobby's refusals.
inline constexpr std::int64_t kTimedRowsEndSeconds = 2 * kDay + 3 * 3600;
inline constexpr std::array<std::string_view, 3> kTimedRowNames = {"Aria", "Bram", "Cato"};
inline constexpr std::array<std::string_view, 3> kHubEntryNames = {"Harbour run", "Forest run", "Summit run"};
inline constexpr std::string_view kLobbyOpponentId = "demo-rival-1";
inline constexpr std::string_view kLobbyOpponentName = "Rival Vex";
inline constexpr std::string_view kLobbyOpponentColour = "red";

// The spot map's demo spots: the entry's own (its gauges part raised) and a rival's to visit;
// the own status in its progress-row layout; the special items and attempts the entry starts
// with.
struct PooledSpotText {
  std::int32_t id;
  std::string_view title;
  bool own;  // the entry's own spot; else the rival's
  std::int32_t firstValue, firstMaximum, secondValue, secondMaximum;
};
inline constexpr std::array<PooledSpotText, 2> kPooledSpots{{
    {1, "Harbour Watch", true, 300, 1000, 500, 800},
    {2, "Old Mill", false, 700, 1000, 400, 600},
}};
inline constexpr std::int64_t kPooledSpotEndSeconds = kDay + 5 * 3600 + 27 * 60;  // a day's map
inline constexpr std::string_view kPooledRivalId = "rival-7";
inline constexpr std::string_view kPooledRivalName = "Brin";
inline constexpr std::int32_t kPooledStartingSpecialItems = 3;
inline constexpr std::int32_t kPooledStartingAttempts = 2;
inline constexpr std::int32_t kPooledVisitLoss = 50;
inline constexpr std::int32_t kPooledSpecialItemPrice = 20;
struct PooledSpotEntryText {
  std::int32_t first, second;
  std::string_view text;
};
inline constexpr std::array<PooledSpotEntryText, 3> kPooledSpotEntries{{
    {1, 120, "Ayla"}, {2, 90, "Cato"}, {3, 40, "Dara"}}};
inline constexpr std::string_view kPooledStatusValueName = "Season points";
inline constexpr std::int32_t kPooledStatusValue = 1240;
struct PooledStatusRowText {
  std::string_view name;
  std::int32_t firstCurrent, firstTarget, secondCurrent, secondTarget;
};
inline constexpr std::array<PooledStatusRowText, 3> kPooledStatusRows{{
    {"Spots held", 2, 5, 1, 3}, {"Visits won", 7, 10, 3, 4}, {"Boosts", 12, 20, 20, 20}}};

// ---- the shop popups: the appearance offer's sets (the first is the one on offer; slot5 is
// the part shared by both variants) and the shop failures' codes
inline constexpr BundleOffer kAppearanceOfferSets[] = {
    {"set_dawn", "Dawn Set", "twosided_12", "tinted_08", "visual_a03", "visual_b03", "IncludedIdA02",
     "IncludedIdB02", "supply_02", 150, ""},
    {"set_dusk", "Dusk Set", "twosided_14", "tinted_09", "visual_a04", "visual_b04", "IncludedIdA03",
     "IncludedIdB03", "", 400, ""},
};
inline constexpr std::string_view kAppearanceOfferFifth = "crest_01";
inline constexpr std::string_view kShopUnavailable = "SHOP_UNAVAILABLE";
inline constexpr std::string_view kShopAlreadyOwned = "ALREADY_OWNED";

// ---- the loadout editing screen: two slot presets
inline constexpr std::string_view kDataPresetKeyA = "data_preset_1";
inline constexpr std::string_view kDataPresetNameA = "Field set";
inline constexpr std::string_view kDataPresetKeyB = "data_preset_2";
inline constexpr std::string_view kDataPresetNameB = "Night set";
inline constexpr std::string_view kDataPresetColourB = "#335577";
// ---- the character sheet: the failing save's code
inline constexpr std::string_view kSheetSaveFailed = "ATTRIBUTES_NOT_SAVED";
// ---- the player detail: the two candidates whose details the backend knows (the first two
// of the candidate list), their figure's parts, items and slot icons, and the unknown id's code
struct DetailPlayer {
  std::int64_t id;
  std::string_view name;
  std::int64_t level;
  std::int32_t frame;
  std::string_view badge1;  // empty: no badge
  std::array<std::int32_t, 5> attributes;  // A to E
  std::string_view colour;
  bool flag;
};
inline constexpr std::array<DetailPlayer, 2> kDetailPlayers{{
    {9001, "Ardent Vale", 14, 1, Tarv::Config::KeyTexts::kVariant2, {5, 3, 2, 4, 0}, "gold", true},
    {9002, "Brisk Holloway", 9, 2, "", {1, 1, 1, 1, 5}, "white", false},
}};
inline constexpr std::string_view kDetailPartId = "VariantA";
inline constexpr std::string_view kDetailItems[] = {"demo_strike", "demo_ward", "demo_tonic"};
inline constexpr std::array<std::int32_t, 3> kDetailSlotIcons{1, 2, 3};
inline constexpr std::string_view kDetailUnknown = "PLAYER_NOT_FOUND";
inline constexpr std::string_view kDetailFailed = "DETAIL_UNAVAILABLE";

// ---- the loadout editing screen: what the first entry holds of slot categories 1 to 4 (shop
// catalogue items no other family's checks name; slot 5 is the shop's gear, whose sale list
// the hub walk counts), one list each in slot order
inline constexpr std::string_view kDataHeldSlot1[] = {"plain_04"};
inline constexpr std::string_view kDataHeldSlot2[] = {
    "tinted_11", "tinted_12", "tinted_13", "tinted_14", "tinted_15",
    "tinted_16", "tinted_17", "tinted_18", "tinted_19", "tinted_20"};
inline constexpr std::string_view kDataHeldSlot3[] = {"IncludedIdB10"};
inline constexpr std::string_view kDataHeldSlot4[] = {"visual_a11", "visual_a12"};

// ---- the data crafting screen: the first two plain recipes' items, also the upgrades' bases
inline constexpr std::string_view kDataCraftPlainA = "twosided_34";
inline constexpr std::string_view kDataCraftPlainB = "twosided_35";

// ---- the stage battle: the one stage the backend knows (its key ends in the five-character
// suffix the presence line leaves out), its two units, the reported stage text, the subtitle
// (no title: the player's name), what a win earns and the codes of its refusals
inline constexpr std::string_view kStageKey = "ember_cave_st001";
inline constexpr std::string_view kStageText = "ember-cave-run";
inline constexpr std::string_view kStageSubtitle = "Ember Cave";
struct StageUnit {
  std::string_view name;
  std::int32_t level;
  std::int64_t number;
};
inline constexpr std::array<StageUnit, 2> kStageUnits{{
    {"Ash Wisp", 3, 8101},
    {"Cinder Hound", 5, 8102},
}};
inline constexpr std::int64_t kStageGainA = 150;
inline constexpr std::int64_t kStageGainB = 30;
inline constexpr std::int64_t kStageProgress = 120;
inline constexpr std::string_view kStageUnknown = "STAGE_NOT_FOUND";
inline constexpr std::string_view kStageNotOwed = "STAGE_RESULT_NOT_OWED";
inline constexpr std::string_view kStageFailed = "STAGE_UNAVAILABLE";

}  // namespace TestSupport::DemoTexts
