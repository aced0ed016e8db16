#pragma once
// The fixed texts of the bundle offer screen. The price prefix, the currency suffixes and the
// payment texts are the fixed bundle offer's (MenuPanelTexts): one text each.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::BundleOfferTexts {

inline constexpr std::string_view kTitle = "Starter bundles";
inline constexpr std::string_view kBoughtMessage = "The bundle was added to your inventory.";
inline constexpr std::string_view kLinkAddress = "https://orlith.example/bundles/starter";
// The texts the character previews pass as their body colours (HTML colours).
inline constexpr std::string_view kBalancePreviewColours = "#E0B890";
inline constexpr std::string_view kWalletPreviewColours = "#C89A74";
inline constexpr std::string_view kVariantAText = "VariantA";
inline constexpr std::string_view kLoadId = "bundle offer load";
inline constexpr std::string_view kPurchaseId = "bundle offer purchase";

}  // namespace Tarv::UI::BundleOfferTexts
