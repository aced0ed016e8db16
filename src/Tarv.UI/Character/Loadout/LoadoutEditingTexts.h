#pragma once
// The shown texts of the loadout editing family's item actions, and the backend's error code
// for an item that cannot be used now.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::DataScreens::LoadoutTexts {

inline constexpr std::string_view kUseQuestion = " will be used. Continue?";
inline constexpr std::string_view kUseTitle = "Use item";
inline constexpr std::string_view kUseButton = "Use";
inline constexpr std::string_view kUsedTitle = "Item used";
inline constexpr std::string_view kUsedMessage = "The item was used.";
inline constexpr std::string_view kInfoTitle = "Not now";
inline constexpr std::string_view kInfoMessage = "This item cannot be used at the moment.";
inline constexpr std::string_view kNotUsableCode = "item_not_usable";
inline constexpr std::int32_t kNotUsableStatus = 400;

}  // namespace Tarv::UI::DataScreens::LoadoutTexts
