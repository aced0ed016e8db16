#pragma once
// The loadout editing family's fixed texts: the five slot categories (the inventory's category
// texts, in the loadout's slot order), the key the slot-2 lookup goes by, the stackable tabs
// and kinds, the colour tab, the two counter items (stackables whose amounts are profile
// wallets, not inventory entries) and the default colour code.
// Slot order: slots 1 to 5 are the loadout's categories A, B, D, C and E, the order
// UnitLoadout::SetAllAsync takes its ids in; slot 5 is the category whose defaults status-A
// accounts own (StaticIdLists).
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Services/ServicesTexts.h"

namespace Tarv::UI::DataScreens::LoadoutKeys {

inline constexpr std::string_view kCategory1 = Config::BattleKeys::AttackActionKind;
inline constexpr std::string_view kCategory2 = Config::BattleKeys::ItemCategoryB;
inline constexpr std::string_view kCategory3 = Config::BattleKeys::ItemCategoryD;
inline constexpr std::string_view kCategory4 = Config::BattleKeys::ItemCategoryC;
inline constexpr std::string_view kCategory5 = Config::BattleKeys::ItemCategoryE;
inline constexpr std::array<std::string_view, 5> kSlotCategories = {kCategory1, kCategory2,
                                                                    kCategory3, kCategory4,
                                                                    kCategory5};
// FindOwnedItem addresses the slot-2 list by this text, not by the slot's category.
inline constexpr std::string_view kSlotKey2 = Config::BattleKeys::ItemCategoryBAlt;

// The inventory's stackable category: tab of list C and the kind text of its items.
inline constexpr std::string_view kStackableCategory = Config::BattleKeys::StackableCategory;
inline constexpr std::string_view kStackableTabA = "item_tab_a";
inline constexpr std::string_view kStackableTabB = "item_tab_b";
inline constexpr std::string_view kStackableKindA = "rune";
inline constexpr std::string_view kStackableKindB = "shard";
inline constexpr std::string_view kColourTab = "colour";

// Counter items: their ids are also their categories for the item getter.
inline constexpr std::string_view kCounterItem1 = "token";
inline constexpr std::string_view kCounterItem2 = Services::ServicesTexts::kStackableNamedCategory;

inline constexpr std::string_view kDefaultColourCode = "#FFFFFF";

}  // namespace Tarv::UI::DataScreens::LoadoutKeys
