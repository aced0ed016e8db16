#pragma once
// The fixed texts of the bundle offer screen, the offer list and the fixed bundle offer. The
// screen's price prefix, currency suffixes and payment texts are the fixed bundle offer's: one
// text each.
// Owned by: constants. Thread: any.

#include <cstdint>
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

// ---- Offer list
// The variant suffixes of an outfit offer's id; B reads as the ranking's unranked text.
inline constexpr std::string_view kOfferSuffixA = "1";
inline constexpr std::string_view kOfferSuffixB = "0";
inline constexpr std::string_view kOfferTitle = "Event shop";
inline constexpr std::string_view kOfferPricePrefix = "Buy this for ";
inline constexpr std::string_view kBalanceSuffix = " coins?";
inline constexpr std::string_view kWalletSuffix = " gems?";
inline constexpr std::string_view kOfferBoughtMessage = "The item was added to your inventory.";
inline constexpr std::string_view kOfferListId = "offer list load";
inline constexpr std::string_view kOfferBuyId = "offer purchase";

// ---- Fixed bundle offer
inline constexpr std::string_view kBundleWalletIds[4] = {"weekly_coat", "weekly_cape",
                                                         "weekly_badge", "weekly_blade"};
inline constexpr std::string_view kBundleBalanceIds[4] = {"weekly_robe", "weekly_hood",
                                                          "weekly_crest", "weekly_staff"};
// What no price check has chosen yet; the two payment texts the purchase sends.
inline constexpr std::string_view kBundleNoPayment = "none";
inline constexpr std::string_view kBundleWalletPayment = "wallet";
inline constexpr std::string_view kBundleBalancePayment = "balance";
inline constexpr std::string_view kBundleTitle = "Weekly bundle";
inline constexpr std::string_view kBundleBoughtMessage = "The bundle was added to your inventory.";
inline constexpr std::string_view kBundleLinkAddress = "https://orlith.example/bundles";
inline constexpr std::string_view kBundlePurchaseId = "fixed bundle purchase";
// The prices: the wallet bundle in wallet B, the balance bundle with status A and without.
inline constexpr std::int64_t kBundleWalletPrice = 500000;
inline constexpr std::int64_t kBundleStatusABalancePrice = 2300;
inline constexpr std::int64_t kBundleBalancePrice = 3500;

}  // namespace Tarv::UI::BundleOfferTexts
