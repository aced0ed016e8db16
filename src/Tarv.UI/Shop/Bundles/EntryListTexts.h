#pragma once
// The fixed texts of the selectable entry list: the purchase confirmation, the purchased notice
// and the failure's log line.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::EntryListTexts {

// ---- Selectable entry list
inline constexpr std::string_view kPurchaseTitle = "Buy outfit";
// The entry's name and the price.
inline constexpr std::string_view kPurchaseFormat = "Buy {0} for {1}?";
inline constexpr std::string_view kPurchasedTitle = "Purchased";
inline constexpr std::string_view kPurchasedPrefix = "You now own ";
inline constexpr std::string_view kPurchasedSuffix = ".";
inline constexpr std::string_view kPurchaseLog = "SelectableEntryList: the purchase failed: ";

}  // namespace Tarv::UI::EntryListTexts
