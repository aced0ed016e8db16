#pragma once
// The fixed texts of the hub's item shop and of the unlock shop: category keys (shared with the
// tab keys of the prefab), the shop definitions' content keys, dialog, alert and log texts, the
// web addresses and the action ids.
// Owned by: static data. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::Panels::PanelShopTexts {

// Prefab documents under the built-in resources.
inline constexpr std::string_view kFolder = "UI/Panels/Shop/";

// ---- the item shop
inline constexpr std::int32_t kPageSize = 7;
// The all-categories key selects every entry; the three others map to category numbers 1-3.
inline constexpr std::string_view kAllCategories = "all";
inline constexpr std::string_view kCategory1 = "category-1";
inline constexpr std::string_view kCategory2 = "category-2";
inline constexpr std::string_view kCategory3 = "category-3";

// A shop definition's content key: prefix + id + suffix.
inline constexpr std::string_view kDefinitionPrefix = "Shop/Offers/";
inline constexpr std::string_view kDefinitionSuffix = ".def";

inline constexpr std::string_view kConfirmTitle = "Buy";
inline constexpr std::string_view kConfirmL1 = "Buy ";
inline constexpr std::string_view kConfirmL2 = " for ";
inline constexpr std::string_view kConfirmL3 = "?";
inline constexpr std::string_view kPriceFormatA = "{0} coins";
inline constexpr std::string_view kPriceFormatB = "{0} gems";
inline constexpr std::string_view kBoughtTitle = "Purchase complete";
inline constexpr std::string_view kBoughtL1 = "";
inline constexpr std::string_view kBoughtL2 = " is yours.";
// Where an entry that only accounts with status A may buy is offered.
inline constexpr std::string_view kStatusAPage = "https://orlith.example/membership";
inline constexpr bool kStatusAWebSwitch = true;
inline constexpr std::string_view kPresenceDetails = "In the shop";
inline constexpr std::string_view kPresenceState = "Browsing offers";
inline constexpr std::string_view kBuyActionId = "panel shop purchase";
inline constexpr std::string_view kLoadActionId = "panel shop catalogue";

inline constexpr std::string_view kNoListLog = "ShopCatalog: the shop answered no entry list";
inline constexpr std::string_view kRecordsLog = "ShopCatalog: {0} shop records";
inline constexpr std::string_view kKeptLog = "ShopCatalog: {0} of {1} entries kept";
inline constexpr std::string_view kMissingL1 = "ShopCatalog: no definition for '";
inline constexpr std::string_view kMissingL2 = "'; the entry '";
inline constexpr std::string_view kMissingL3 = "' is left out";
inline constexpr std::string_view kNegativePriceLog =
    "ShopCatalog: an offer with a negative price is left out: '";
inline constexpr std::string_view kCategoryLog = "PanelShopScreen: category '{0}' shows {1} entries";
inline constexpr std::string_view kNoCellsLog = "PanelShopScreen: no cells to show the page in";

// ---- the unlock shop
inline constexpr std::int32_t kTabA = 2;
inline constexpr std::int32_t kTabB = 3;
inline constexpr float kParkMargin = 200.0f;
inline constexpr float kSlideInSeconds = 0.8f;
inline constexpr float kSlideOutSeconds = 0.4f;
inline constexpr float kSlideInDelay = 0.2f;
// The reward display of an unlocked entry: the entry shown as a stackable item.
inline constexpr std::string_view kUnlockRewardKind = "items";
inline constexpr std::string_view kUnlockConfirmTitle = "Unlock";
inline constexpr std::string_view kUnlockConfirmMessage = "Unlock this entry with your coins?";
inline constexpr std::string_view kUnlockLinkPage = "https://orlith.example/membership";
inline constexpr std::string_view kUnlockActionId = "unlock shop purchase";
inline constexpr std::string_view kUnlockLoadActionId = "unlock shop load";
inline constexpr std::string_view kUnlockRowsLog =
    "UnlockShopPanel: {0} entries but {1} rows; the rest is not shown";

}  // namespace Tarv::UI::Panels::PanelShopTexts
