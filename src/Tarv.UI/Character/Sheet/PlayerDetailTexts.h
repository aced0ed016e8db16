#pragma once
// The fixed texts of the player detail family: the log names of its two runs, the child of a
// slot image that stands for an empty slot, and the warnings of content it could not show.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::DataScreens::PlayerDetailTexts {

inline constexpr std::string_view kLoadActionId = "player detail load";
inline constexpr std::string_view kOpenActionId = "player detail panel open";
// The empty-slot mark inside each slot image, hidden once the slot shows its icon.
inline constexpr std::string_view kSlotEmptyChild = "Empty";
inline constexpr std::string_view kNoSlotIcon = "player detail: no icon for slot ";
inline constexpr std::string_view kMissingItem = "player detail: no item definition for ";

}  // namespace Tarv::UI::DataScreens::PlayerDetailTexts
