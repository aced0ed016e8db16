#pragma once
// The exchange shop's fixed texts: its six category keys (the kind labels the definitions
// carry, shared with the shop and the tooltips), the inventory collection each category is
// owned in, the two stackable materials it accepts, the default shop key, its prefab paths,
// the popups it fetches by name, and the titles, messages and log lines it shows.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"

namespace Tarv::UI::ExchangeTexts {

// ---- The six categories, in the order the shop defines them; the first is the default tab.
inline constexpr std::string_view kCategoryTwoSided = CategoryKeys::kTwoSided;
inline constexpr std::string_view kCategoryBodyPart = CategoryKeys::kBodyPart;
inline constexpr std::string_view kCategoryTintedAlt = CategoryKeys::kTintedAlt;
inline constexpr std::string_view kCategoryBaseVisual = CategoryKeys::kBaseVisual;
// The unlock category: an exchange here unlocks the id instead of adding an item.
inline constexpr std::string_view kCategoryLevelled = CategoryKeys::kLevelled;
inline constexpr std::string_view kCategoryPlain = CategoryKeys::kPlain;
inline constexpr std::array<std::string_view, 6> kCategories{
    kCategoryTwoSided,   kCategoryBodyPart, kCategoryTintedAlt,
    kCategoryBaseVisual, kCategoryLevelled, kCategoryPlain};

// ---- Where each category's items are owned (the inventory's and the loadout's collection
// keys). The unlock category is owned in the unlock collection, so an unlocked offer shows
// as owned after the rebuild.
struct CategoryCollection {
  std::string_view category;
  std::string_view collection;
};
inline constexpr std::array<CategoryCollection, 6> kCollections{{
    {kCategoryTwoSided, Config::BattleKeys::ItemCategoryE},
    {kCategoryBodyPart, Config::BattleKeys::ItemCategoryD},
    {kCategoryTintedAlt, Config::BattleKeys::ItemCategoryB},
    {kCategoryBaseVisual, Config::BattleKeys::ItemCategoryC},
    {kCategoryLevelled, Config::BattleKeys::TargetKindDefault},
    {kCategoryPlain, Config::BattleKeys::AttackActionKind},
}};

// ---- The stackable materials the shop takes (ids of stackable items).
inline constexpr std::string_view kMaterialA = "material_shard";
inline constexpr std::string_view kMaterialB = "material_core";
inline constexpr std::array<std::string_view, 2> kShopMaterialIds{kMaterialA, kMaterialB};

// ---- The shop key every request of the screen carries, unless the scene sets another.
inline constexpr std::string_view kDefaultShopKey = "exchange-main";

// ---- Prefab documents (built-in resources).
inline constexpr std::string_view kScreenPrefab = "UI/Exchange/ExchangeShopScreen";
inline constexpr std::string_view kCellPrefab = "UI/Exchange/ExchangeItemCell";

// ---- Popups fetched by name.
inline constexpr std::string_view kConfirmDialog = PopupNames::kMessageDialog;
inline constexpr std::string_view kAlert = PopupNames::kAlertPopup;

// ---- Shown texts.
inline constexpr std::string_view kConfirmTitle = "Exchange";
inline constexpr std::string_view kConfirmMessage = "Give up the listed materials for this item?";
inline constexpr std::string_view kOwnedTitle = "Already owned";
inline constexpr std::string_view kOwnedMessage = "You already own this item.";
inline constexpr std::string_view kShortTitle = "Not enough materials";
inline constexpr std::string_view kShortMessage =
    "You do not have enough materials for this exchange.";
inline constexpr std::string_view kMissingRequiredTitle = "Item required";
inline constexpr std::string_view kMissingRequiredMessage =
    "This exchange needs an item you do not own.";
inline constexpr std::string_view kDoneTitle = "Exchange complete";
inline constexpr std::string_view kDoneMessage = "The new item is in your inventory.";

// ---- Log lines and action ids.
inline constexpr std::string_view kLoadItemsAction = "exchange-load";
inline constexpr std::string_view kLoadEndTimeAction = "exchange-end-time";
inline constexpr std::string_view kExchangeAction = "exchange";
inline constexpr std::string_view kEndTimeFailedLog =
    "ExchangeShopScreen: the end time could not load";

// ---- Timing: the overlay stays this long after the offers are shown (scaled seconds).
inline constexpr float kOverlayHideDelay = 0.3f;

}  // namespace Tarv::UI::ExchangeTexts
