/*
 * Holds the wording of the overlay popups as compile-time string views, so panels share one copy
 * of each title, message, key and log piece. Log lines that carry run-time values are cut into
 * pieces, and the caller joins them around those values, so the spaces and commas at the edges
 * belong to the text. Format texts instead carry numbered places, and their order is a contract
 * with the caller that fills them. The views point at string literals, so they stay valid for the
 * whole run and can be kept without a copy.
 */
#pragma once
// The fixed texts of the overlay popups: the sale, use and time skip messages, the keys of the
// consumable and of the three booster kinds, and the log lines.
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::OverlayPanelTexts {

// Shared by the reward shop, the item sale and the consumable use.
inline constexpr std::string_view kSuccessTitle = "Done";
inline constexpr std::string_view kSoldMessage = "The items were sold.";
// The trailing space is part of the piece: a value appended directly would otherwise run into the
// colon. A joined line has to begin as a std::string, as the reward list popup does, because two
// string views cannot be added with +.
inline constexpr std::string_view kSaleLogPrefix = "overlay sale: ";
inline constexpr std::string_view kSaleLogSeparator = " x ";
inline constexpr std::string_view kSaleNothingOwned = "overlay sale: nothing of the item is owned";
inline constexpr std::string_view kSaleNoItem = "overlay sale: no item to sell";
inline constexpr std::string_view kSaleActionId = "item-sale";

// The consumable use popup.
inline constexpr std::string_view kConsumableKey = "elixir";
inline constexpr std::string_view kUseConfirm = "Use one elixir on this part?";
inline constexpr std::string_view kUsedMessage = "The elixir was used.";
inline constexpr std::string_view kUseActionId = "consumable-use";

// The time skip panel.
inline constexpr std::string_view kBoosterKindA = "booster-30m";
inline constexpr std::string_view kBoosterKindB = "booster-finish";
inline constexpr std::string_view kBoosterKindC = "booster-4h";
// Boosters are stackable items.
inline constexpr std::string_view kBoosterCategory = Config::BattleKeys::StackableCategory;
// Eight characters in the shape of an hours, minutes and seconds clock, without any digits.
inline constexpr std::string_view kSkipPlaceholder = "--:--:--";
inline constexpr std::string_view kSkipFinishText = "Finishes now";
inline constexpr std::string_view kSkipFinishedTitle = "Finished";
inline constexpr std::string_view kSkipFinishedMessage = "The timer has finished.";
inline constexpr std::string_view kSkipReducedTitle = "Time skipped";
inline constexpr std::string_view kSkipReducedMessage = "The remaining time was reduced.";
inline constexpr std::string_view kSkipLoadLog = "time skip: loading failed: ";
inline constexpr std::string_view kSkipUseLog = "time skip: the skip failed: ";
inline constexpr std::string_view kSkipActionId = "time-skip";

// The reward shop. Format texts take {0}, {1} in the invariant culture.
inline constexpr std::string_view kShopCountsFormat = "Friends joined: {0}";
inline constexpr std::string_view kShopLockedTitle = "Locked";
// {0} is the number needed and {1} the number reached, so the arguments go in that order: 10 and 4
// give "Unlocks at 10 friends joined (now 4)."
inline constexpr std::string_view kShopLockedFormat = "Unlocks at {0} friends joined (now {1}).";
inline constexpr std::string_view kShopConfirmTitle = "Buy reward";
// {0} is the reward's name and {1} its price; swapped arguments would still format, but read as
// nonsense.
inline constexpr std::string_view kShopConfirmFormat = "Buy {0} for {1} points?";
inline constexpr std::string_view kShopConfirmButton = "Buy";
inline constexpr std::string_view kShopFundsTitle = "Not enough points";
inline constexpr std::string_view kShopFundsFormat = "This reward costs {0} points.";
inline constexpr std::string_view kShopBoughtFormat = "You received {0}.";
inline constexpr std::string_view kShopCountsTitle = "Friends";
// The line break inside the text puts the two counts on separate lines; {0} is those who joined,
// {1} those who reached the goal.
inline constexpr std::string_view kShopCountsInfoFormat =
    "Friends joined: {0}\nFriends who reached the goal: {1}";
inline constexpr std::string_view kShopCountsMissing = "No friends have joined yet.";
inline constexpr std::string_view kShopFallbackName = "this reward";
inline constexpr std::string_view kShopProgressFormat = "{0} / {1}";
// The bare value with no grouping asked for, unlike the offer panel's price format: 12500 stays
// "12500" here.
inline constexpr std::string_view kShopPriceFormat = "{0}";
inline constexpr std::string_view kShopRequirementFormat = "{0} friends";
inline constexpr std::string_view kShopOwnedText = "Owned";
// This prefix, the separator and the suffix below frame two values; the suffix starts with its own
// comma, so nothing is added before it.
inline constexpr std::string_view kShopMissingItemPrefix = "reward shop: no definition for ";
inline constexpr std::string_view kShopMissingItemSeparator = " / ";
inline constexpr std::string_view kShopMissingItemSuffix = ", the cell stays as it was";
inline constexpr std::string_view kShopNoShareCodePopup = "reward shop: no share code popup is registered";
inline constexpr std::string_view kShopShowMember = "Show";
inline constexpr std::string_view kShopLoadActionId = "reward-shop-load";
inline constexpr std::string_view kShopBuyActionId = "reward-shop-buy";

// ---- the consumable use popup's log lines, the offer panel and the reward list popup
inline constexpr std::string_view kUseNoNotice = "consumable use: no notice popup is registered";
inline constexpr std::string_view kUseNoDefinition = "consumable use: no definition for ";
inline constexpr std::string_view kUseNoInventory = "consumable use: no inventory";

// The reward list popup's log lines.
inline constexpr std::string_view kRewardListNoDefinition = "reward list: no definition for ";
// Followed by kind, separator, id and suffix. Kind "hat" with id "7" logs "reward list: no item
// for hat / 7, the entry is left out".
inline constexpr std::string_view kRewardListNoItem = "reward list: no item for ";
inline constexpr std::string_view kRewardListSeparator = " / ";
inline constexpr std::string_view kRewardListSkipped = ", the entry is left out";
inline constexpr std::string_view kRewardListFailed = "reward list: the list could not be shown: ";
// Stands in for an exception that has an empty message or is not a std::exception. It must not be
// empty, because RewardListPopup::Show takes an empty failure text as success.
inline constexpr std::string_view kRewardListUnknownError = "unknown error";

// The offer panel. The price format takes {0} in the invariant culture.
inline constexpr std::string_view kOfferPriceFormat = "{0:N0}";
inline constexpr std::string_view kOfferConfirmFormat = "Buy this offer for {0} gems?";
inline constexpr std::string_view kOfferBoughtTitle = "Purchased";
inline constexpr std::string_view kOfferBoughtMessage = "The offer is yours.";
inline constexpr std::string_view kOfferShowLog = "offer panel: the offer could not be shown: ";
inline constexpr std::string_view kOfferBuyLog = "offer panel: the purchase failed: ";
inline constexpr std::string_view kOfferNoSource = "offer panel: no offer source";
inline constexpr std::string_view kOfferActionId = "offer-buy";

}  // namespace Tarv::UI::OverlayPanelTexts
