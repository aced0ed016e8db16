#pragma once
// The overlay panels' own texts: labels, titles and log lines.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::OverlayTexts {

inline constexpr std::string_view kErrorTitle = "Something went wrong";
inline constexpr std::string_view kAmountSeparator = " ";
inline constexpr std::string_view kBalanceLabel = "Gems";
inline constexpr std::string_view kWalletLabel = "Coins";
inline constexpr std::string_view kNoInfoPopupLog = "overlay: no info popup is registered";

}  // namespace Tarv::UI::OverlayTexts
