#pragma once
// The shop's fixed texts: the category keys of its tabs and of the catalogue's lists, the two
// mode keys, the stack kind texts, the inventory collection of each category, the scene and
// presence texts, the popups it fetches by name and the texts it shows.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"

namespace Tarv::UI::ShopTexts {

// ---- Category keys. The part and stackable keys are the kind labels the definitions carry
// (CategoryKeys), so the tooltips, the detail view and the shop agree; the tinted tab uses
// the tinted parts' inventory text.
inline constexpr std::string_view kCategoryTwoSided = CategoryKeys::kTwoSided;
inline constexpr std::string_view kCategoryTinted = CategoryKeys::kTintedAlt;
inline constexpr std::string_view kCategoryBaseVisual = CategoryKeys::kBaseVisual;
inline constexpr std::string_view kCategoryBodyPart = CategoryKeys::kBodyPart;
inline constexpr std::string_view kCategoryPlain = CategoryKeys::kPlain;
inline constexpr std::string_view kCategoryStackable = CategoryKeys::kStackable;
// Keys of the shop alone: the two variant lists of base visuals and body parts, and the two
// stack kinds shown as tabs of their own.
inline constexpr std::string_view kCategoryBaseVisualA = "shop_visuals_a";
inline constexpr std::string_view kCategoryBaseVisualB = "shop_visuals_b";
inline constexpr std::string_view kCategoryBodyPartA = "shop_bodies_a";
inline constexpr std::string_view kCategoryBodyPartB = "shop_bodies_b";
inline constexpr std::string_view kCategoryStackableA = "shop_supplies";
inline constexpr std::string_view kCategoryStackableB = "shop_boosts";

// ---- Modes (the mode tabs' keys).
inline constexpr std::string_view kModeBuy = "buy";
inline constexpr std::string_view kModeSell = "sell";

// ---- What each category and mode tab shows, by its key.
struct TabLabel {
  std::string_view key;
  std::string_view label;
};
inline constexpr std::array<TabLabel, 10> kTabLabels{{
    {kCategoryTwoSided, "Gear"},
    {kCategoryBaseVisual, "Pets"},
    {kCategoryTinted, "Costumes"},
    {kCategoryPlain, "Frames"},
    {kCategoryStackableA, "Supplies"},
    {kCategoryStackableB, "Boosts"},
    {kCategoryStackable, "Items"},
    {kCategoryBodyPart, "Mounts"},
    {kModeBuy, "Buy"},
    {kModeSell, "Sell"},
}};

// ---- The stack kind texts (a stackable definition's Subkind) of the two stackable tabs.
inline constexpr std::string_view kKindStackableA = "supply";
inline constexpr std::string_view kKindStackableB = "boost";

// ---- The inventory collection each of the eight shop categories is owned in.
struct CategoryCollection {
  std::string_view category;
  std::string_view collection;
};
inline constexpr std::array<CategoryCollection, 8> kInventoryCollections{{
    {kCategoryTwoSided, Config::BattleKeys::ItemCategoryE},
    {kCategoryBaseVisual, Config::BattleKeys::ItemCategoryC},
    {kCategoryTinted, Config::BattleKeys::ItemCategoryB},
    {kCategoryPlain, Config::BattleKeys::AttackActionKind},
    {kCategoryStackableA, Config::BattleKeys::StackableCategory},
    {kCategoryStackableB, Config::BattleKeys::StackableCategory},
    {kCategoryStackable, Config::BattleKeys::StackableCategory},
    {kCategoryBodyPart, Config::BattleKeys::ItemCategoryD},
}};

// ---- Scene and presence.
inline constexpr std::string_view kShopSceneName = "Shop";
inline constexpr std::string_view kPresenceDetails = "In the shop";
inline constexpr std::string_view kPresenceState = "Browsing";

// ---- Popups fetched by name: the wallet shortage points at the wallet screen, the balance
// shortage at the top-up link.
inline constexpr std::string_view kWalletShortagePopup = PopupNames::kScreenLinkPopup;
inline constexpr std::string_view kBalanceShortagePopup = PopupNames::kLinkPopup;

// ---- Shown texts.
inline constexpr std::string_view kBuyTitle = "Purchase complete";
inline constexpr std::string_view kBuyMessage = "The item is in your inventory.";
inline constexpr std::string_view kSellTitle = "Sale complete";
inline constexpr std::string_view kSellMessage = "The item was sold.";
// The cell's trade button in each mode, and what an empty page says.
inline constexpr std::string_view kBuyButton = "Buy";
inline constexpr std::string_view kSellButton = "Sell";
inline constexpr std::string_view kEmptyBuy = "Nothing of this kind is on sale.";
inline constexpr std::string_view kEmptySell = "You have nothing of this kind to sell.";
inline constexpr std::string_view kNamePlaceholder = "{name}";
inline constexpr std::string_view kQuantityBuyTitle = "Buy {name}";
inline constexpr std::string_view kQuantitySellTitle = "Sell {name}";

// ---- Log lines.
inline constexpr std::string_view kLogCategoryFailed = "ShopScreen: the category could not load";
inline constexpr std::string_view kLogPreviewFailed = "TryOnPreview: the part could not load";
inline constexpr std::string_view kLogStartFailed = "ShopSceneEntry: the shop could not start";

}  // namespace Tarv::UI::ShopTexts
