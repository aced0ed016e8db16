#pragma once
// The fixed texts of the pack purchase popup: its page size, price suffix, the nothing-chosen
// notice and the purchase confirmation and result.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::PackPurchaseTexts {

// ---- pack purchase
inline constexpr float kPackPageSize = 4.0f;
inline constexpr std::string_view kPriceSuffix = " gems";
inline constexpr std::string_view kNothingSelectedTitle = "No pack chosen";
inline constexpr std::string_view kNothingSelected = "Please choose a pack first.";
inline constexpr std::string_view kPurchaseTitle = "Buy pack";
inline constexpr std::string_view kPurchaseFormat = "Buy {0} for {1}?";
inline constexpr std::string_view kPurchasedFormat = "You received {0} crystals.";

}  // namespace Tarv::UI::PackPurchaseTexts
