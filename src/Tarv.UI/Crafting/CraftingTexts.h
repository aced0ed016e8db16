#pragma once
// The crafting screens' fixed texts: their prefab documents, the popups they fetch by name, the
// titles and messages of the confirmation and the three alerts, the shown placeholders and the
// action ids of their log lines. The category keys are the key texts' (KeyTexts.h).
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI::CraftingTexts {

// ---- Prefab documents (built-in resources).
inline constexpr std::string_view kScreenPrefab = "UI/Crafting/CraftingScreen";
inline constexpr std::string_view kUpgradeScreenPrefab = "UI/Crafting/UpgradeCraftingScreen";
inline constexpr std::string_view kRecipeListScreenPrefab = "UI/Crafting/RecipeListScreen";
inline constexpr std::string_view kRecipeListCellPrefab = "UI/Crafting/RecipeListCell";

// ---- The list ids the two recipe-list screens send, unless their scenes set others.
inline constexpr std::string_view kUpgradeListId = "upgrade-main";
inline constexpr std::string_view kRecipeListId = "recipes-main";

// ---- Popups fetched by name.
inline constexpr std::string_view kConfirmDialog = PopupNames::kMessageDialog;
inline constexpr std::string_view kAlert = PopupNames::kAlertPopup;

// ---- Shown texts.
inline constexpr std::string_view kConfirmTitle = "Craft";
inline constexpr std::string_view kConfirmMessage = "Use the listed materials to craft this item?";
inline constexpr std::string_view kOwnedTitle = "Already owned";
inline constexpr std::string_view kOwnedMessage = "You already own this item.";
inline constexpr std::string_view kShortTitle = "Not enough materials";
inline constexpr std::string_view kShortMessage = "You do not have enough materials for this recipe.";
inline constexpr std::string_view kMissingRequiredTitle = "Item required";
inline constexpr std::string_view kMissingRequiredMessage =
    "This recipe needs an item you do not own.";
inline constexpr std::string_view kCraftedTitle = "Crafted";
inline constexpr std::string_view kCraftedMessage = "The new item is in your inventory.";
// Shown in place of a product's value when the product carries none (its object is hidden).
inline constexpr std::string_view kNoValue = "-";
// What a slot hands the screen with the recipe it asks to craft (the screen ignores it).
inline constexpr std::string_view kCraftRequest = "craft";

// ---- Action ids of the runner's log lines.
inline constexpr std::string_view kLoadAction = "crafting-load";
inline constexpr std::string_view kCraftAction = "crafting-craft";
inline constexpr std::string_view kUpgradeLoadAction = "upgrade-crafting-load";
inline constexpr std::string_view kUpgradeCraftAction = "upgrade-crafting-craft";
inline constexpr std::string_view kRecipeListLoadAction = "recipe-list-load";
inline constexpr std::string_view kRecipeListEndTimeAction = "recipe-list-end-time";
inline constexpr std::string_view kRecipeListCraftAction = "recipe-list-craft";
inline constexpr std::string_view kEndTimeFailedLog = "RecipeListScreen: the end time could not load";

// ---- Paging: recipes on one page.
inline constexpr int kPageSize = 3;

// ---- Timing: the overlay stays this long after a list screen's recipes are shown (scaled s).
inline constexpr float kOverlayHideDelay = 0.3f;

}  // namespace Tarv::UI::CraftingTexts
