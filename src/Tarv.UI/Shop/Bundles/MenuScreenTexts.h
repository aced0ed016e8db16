#pragma once
// The fixed texts of the small menu screens (shop list, bundle offers, presets, item icons,
// mode lobby, upgrade screen).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::MenuScreenTexts {

// ---- Presets: the screen key shared by the preset bar and the key list presets.
inline constexpr std::string_view kScreenKey = "menu-season";
inline constexpr std::string_view kSubPanelPrefix = "menu-season-";
inline constexpr std::string_view kIntroState = "Intro";
inline constexpr std::string_view kKeyListB[] = {"season-first", "season-second", "season-third"};
inline constexpr std::string_view kKeyList[] = {"season-daily", "season-weekly", "season-final"};

// ---- Item icon with an amount.
inline constexpr std::string_view kClearedAmount = "-";
inline constexpr std::string_view kShortfallColour = "#E05050";
inline constexpr std::string_view kEnoughColour = "#60D060";

// ---- Shop list.
inline constexpr std::string_view kPreviewSuffix = "_preview";
inline constexpr std::string_view kShopListActionId = "shop list";

// ---- Bundle offers.
inline constexpr std::string_view kBundleCatalogueId = "bundle offers";
inline constexpr std::string_view kBundlePurchaseId = "bundle purchase";
inline constexpr std::string_view kPriceFormat = "{0} coins";
inline constexpr std::string_view kEndDatePrefix = "Ends ";
inline constexpr std::string_view kNoEndDate = "";
// The exact date format of an offer's end date, and how the panel shows it.
// End dates come as yyyy-MM-dd, exactly; the panel shows "1st March 2027".
inline constexpr std::string_view kEndDateDisplay = "{0}{1} {2} {3}";
inline constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",
                                                   "May",     "June",     "July",      "August",
                                                   "September", "October", "November", "December"};
inline constexpr std::string_view kOrdinalFirst = "st";
inline constexpr std::string_view kOrdinalSecond = "nd";
inline constexpr std::string_view kOrdinalThird = "rd";
inline constexpr std::string_view kOrdinalOther = "th";
inline constexpr std::string_view kBundleTitle = "Bundle";
inline constexpr std::string_view kBundleTooExpensive = "You do not have enough coins.";
inline constexpr std::string_view kBundleConfirmFormat = "Buy {0} for {1} coins?";
inline constexpr std::string_view kBundleBoughtPrefix = "You bought ";
inline constexpr std::string_view kBundleBoughtSuffix = ".";

// ---- Mode lobby.
inline constexpr std::string_view kLobbyTitleFirst = "Daily Arena";
inline constexpr std::string_view kLobbyTitleSecond = "League Arena";
inline constexpr std::string_view kLobbyCaptionFirst = "Fight for the day's best score";
inline constexpr std::string_view kLobbyCaptionSecond = "Climb the league's ranking";
inline constexpr std::string_view kCounterBFormat = "Attempts you can still buy: {0}";
inline constexpr std::string_view kCounterAFormat = "Bonus runs: {0}";
inline constexpr std::string_view kCountdownFormat = "Next round in {0:00}:{1:00}";
inline constexpr std::string_view kCooldownHoursFormat = "{0} h {1:00} min";
inline constexpr std::string_view kCooldownMinutesFormat = "{0} min {1:00} s";
inline constexpr std::string_view kCooldownTitle = "Resting";
inline constexpr std::string_view kCooldownPrefix = "You can play again in ";
inline constexpr std::string_view kCooldownSuffix = ".";
inline constexpr std::string_view kNoAttemptsTitle = "No attempts left";
inline constexpr std::string_view kNoAttemptsMessage = "Buy an attempt to play again.";
inline constexpr std::string_view kLobbyLogPrefix = "mode lobby: ";
inline constexpr std::string_view kLobbyAddress = "https://orlith.example/arena";
inline constexpr std::string_view kTicketFirstId = "arena_ticket";
inline constexpr std::string_view kTicketSecondId = "arena_ticket_old";
inline constexpr std::string_view kRewardIgnoredText = "instant run";
inline constexpr std::string_view kLobbyStatusId = "mode status";
inline constexpr std::string_view kLobbyRankingId = "mode ranking";
inline constexpr std::string_view kLobbyInstantId = "instant run";
inline constexpr std::string_view kLobbyBuyId = "attempt purchase";
inline constexpr std::string_view kCooldownParseWarning =
    "mode lobby: the cooldown end \"{0}\" is no date-time; taken as none";
inline constexpr std::string_view kAttemptPriceFormat = "Buy one more attempt for {0} {1}?";
inline constexpr std::string_view kAttemptTitle = "Buy an attempt";
inline constexpr std::string_view kCurrencyBalance = "coins";
inline constexpr std::string_view kCurrencyWalletB = "gems";

// ---- Upgrade screen.
inline constexpr std::string_view kUpgradeOffersId = "upgrade offers";
inline constexpr std::string_view kUpgradePurchaseId = "upgrade purchase";
inline constexpr std::string_view kUpgradeConfirmTitleBalance = "Upgrade with coins";
inline constexpr std::string_view kUpgradeConfirmMessageBalance =
    "Upgrade this item with coins? The base item is given up.";
inline constexpr std::string_view kUpgradeConfirmTitleMaterials = "Upgrade with materials";
inline constexpr std::string_view kUpgradeConfirmMessageMaterials =
    "Upgrade this item with gems and materials? The base item is given up.";
inline constexpr std::string_view kUpgradeSuccessTitle = "Upgraded";
inline constexpr std::string_view kUpgradeSuccessBalance = "Your item was upgraded for coins.";
inline constexpr std::string_view kUpgradeSuccessMaterials =
    "Your item was upgraded with gems and materials.";
inline constexpr std::string_view kUpgradeLevelTitle = "Level too low";
inline constexpr std::string_view kUpgradeLevelMessage = "Reach the item's level first.";
inline constexpr std::string_view kUpgradeOwnedTitle = "Already yours";
inline constexpr std::string_view kUpgradeOwnedMessage = "You own this upgrade already.";
inline constexpr std::string_view kUpgradeBaseTitle = "Base item missing";
inline constexpr std::string_view kUpgradeBaseMessage = "You need the base item to upgrade it.";
inline constexpr std::string_view kUpgradeMaterialsTitle = "Not enough materials";
inline constexpr std::string_view kUpgradeMaterialsMessage = "Collect the materials first.";
inline constexpr std::string_view kUpgradeMaterialError =
    "an upgrade material \"{0}\" is not code:amount with a known code";
// The five materials, in the strip's order: the code an offer names each by, and its item id.
struct UpgradeMaterial {
  std::string_view code;
  std::string_view id;
};
inline constexpr UpgradeMaterial kUpgradeMaterials[] = {{"ore", "upgrade_ore"},
                                                        {"gem", "upgrade_gem"},
                                                        {"dust", "upgrade_dust"},
                                                        {"fang", "upgrade_fang"},
                                                        {"rune", "upgrade_rune"}};

}  // namespace Tarv::UI::MenuScreenTexts
