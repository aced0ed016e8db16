#pragma once
// The overlay popups' shared texts: the error title, the amount labels and the log line.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::OverlayTexts {

inline constexpr std::string_view kErrorTitle = "Something went wrong";
inline constexpr std::string_view kAmountSeparator = " ";
inline constexpr std::string_view kBalanceLabel = "Gems";
inline constexpr std::string_view kWalletLabel = "Coins";
inline constexpr std::string_view kNoInfoPopupLog = "overlay: no info popup is registered";

}  // namespace Tarv::UI::OverlayTexts
