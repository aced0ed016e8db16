#pragma once
// The fixed stackable ids whose cells act on a click in the loadout editing screen: the
// special item (its own popup), two lists of items sold back (the item sell popup and the item
// sell panel), and the set used after a confirmation. Read only.
// Owned by: constants. Thread: any.

#include <algorithm>
#include <array>
#include <string_view>

namespace Tarv::UI::DataScreens::SpecialItemIds {

inline constexpr std::string_view kSpecialId = "special_chest";
inline constexpr std::array<std::string_view, 2> kFirstList = {"ore", "ore_rich"};
inline constexpr std::array<std::string_view, 2> kSecondList = {"shard", "shard_bright"};
inline constexpr std::array<std::string_view, 3> kUseSet = {"potion_xp", "potion_gold",
                                                           "special_chest"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// In any of the four holders (first list, special id, second list, use set).
inline bool IsSpecial(std::string_view id) {
  return In(kFirstList, id) || id == kSpecialId || In(kSecondList, id) || In(kUseSet, id);
}

}  // namespace Tarv::UI::DataScreens::SpecialItemIds
