#pragma once
// The fixed texts of the small shop menu screens: the shop list and the bundle offers.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::MenuScreenTexts {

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

}  // namespace Tarv::UI::MenuScreenTexts
