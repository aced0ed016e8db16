#pragma once
// The shown texts of the data crafting screen, its recipe cells and the featured items panel,
// the prefab addresses they load from, and the crafting screen's layout numbers.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::DataScreens::CraftTexts {

inline constexpr std::string_view kScreenPrefab = "UI/DataScreens/DataCraftingScreen";
inline constexpr std::string_view kFeaturedPrefab = "UI/DataScreens/FeaturedItemsPanel";

// Recipes per page, and the slide of a page when its tab is chosen.
inline constexpr std::int32_t kPageSize = 3;
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kSlideDistance = 1920.0f;
// How long after the recipes are shown the transition's overlay goes.
inline constexpr float kOverlayHideDelay = 0.3f;

// Current page and page count.
inline constexpr std::string_view kPageFormat = "{0} / {1}";
inline constexpr std::string_view kPagesMismatch =
    "crafting: the tabs and pages differ in number, the pages stay as laid out";

inline constexpr std::string_view kConfirmTitle = "Craft";
inline constexpr std::string_view kConfirmMessage = "Craft this item from its materials?";
inline constexpr std::string_view kCraftedTitle = "Crafted";
inline constexpr std::string_view kCraftedMessage = "The new item is yours.";
inline constexpr std::string_view kOwnedTitle = "Already yours";
inline constexpr std::string_view kOwnedMessage = "You own this item already.";
inline constexpr std::string_view kShortTitle = "Not enough materials";
inline constexpr std::string_view kShortMessage = "You need more materials to craft this.";
inline constexpr std::string_view kMissingBaseTitle = "Base item missing";
inline constexpr std::string_view kMissingBaseMessage =
    "This recipe upgrades an item you do not own.";

// The action ids the log lines name.
inline constexpr std::string_view kLoadAction = "data-craft-load";
inline constexpr std::string_view kCraftAction = "data-craft";

}  // namespace Tarv::UI::DataScreens::CraftTexts
