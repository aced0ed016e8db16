#pragma once
// The texts of the exchange panel's view, its requirement cells and its countdown.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ExchangePanelTexts {

// The tab key that shows every category.
inline constexpr std::string_view kAllCategories = "all";
inline constexpr std::string_view kPageFormat = "{0}/{1}";
inline constexpr std::string_view kTokenCountFormat = "{0}";
inline constexpr std::string_view kRequirementFormat = "{0}/{1}";
// Whole days left (rounded down) and the hours beyond them.
inline constexpr std::string_view kDaysFormat = "{0}d {1}h";
inline constexpr std::string_view kTimeFormat = "{0:00}:{1:00}:{2:00}";
inline constexpr std::string_view kExpired = "Ended";

inline constexpr std::string_view kBadRequirement1 = "Exchange: the requirement \"";
inline constexpr std::string_view kBadRequirement2 = "\" is not key:count";
inline constexpr std::string_view kTooManyRequirements =
    "Exchange: entry {0} has {1} requirements, the cell shows {2}";


// ---- The exchange panel (ExchangePanel)
inline constexpr std::string_view kPanelPrefab = "UI/Exchange/ExchangePanel";
inline constexpr std::string_view kInfoTitle = "Trades";
inline constexpr std::string_view kInfoMessage =
    "Trade the tokens shown at the top for the items listed. Each item names what it costs.";
inline constexpr std::string_view kMissingBaseMessage =
    "This trade upgrades an item you do not have yet.";
inline constexpr std::string_view kConfirmMessage = "Trade the listed tokens for this item?";
inline constexpr std::string_view kDoneMessage = "The trade is done: the item is yours.";
inline constexpr std::string_view kLoadAction = "exchange panel catalogue";
inline constexpr std::string_view kExchangeAction = "exchange panel trade";
inline constexpr std::string_view kEndTimeFailedLog = "exchange panel: no end time: ";
inline constexpr std::string_view kCatalogueFailedLog = "exchange panel: the catalogue failed: ";
inline constexpr std::string_view kExchangeFailedLog1 = "exchange panel: the trade of ";
inline constexpr std::string_view kExchangeFailedLog2 = " failed: ";
inline constexpr std::string_view kNoDefinitionLog = "exchange panel: no item for ";

}  // namespace Tarv::UI::ExchangePanelTexts
