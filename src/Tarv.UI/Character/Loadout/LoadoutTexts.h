#pragma once
// The loadout editor's shown and logged texts, and its layout figures.
// Owned by: static constants. Thread: any.

#include <cstddef>
#include <string_view>

namespace Tarv::UI::LoadoutTexts {

// The grid shows this many items per page.
inline constexpr int kGridPageSize = 12;
// The slot list has this many numbered slots.
inline constexpr int kSlotCount = 8;
// The pop-in of the editor's panel.
inline constexpr float kPopInStartScale = 0.4f;
inline constexpr float kPopInSeconds = 0.4f;
// A preset name is accepted with this many UTF-16 units.
inline constexpr std::size_t kPresetNameMin = 4;
inline constexpr std::size_t kPresetNameMax = 20;
// The ids of a preset are kept in the catalogue entry's second text, joined by this.
inline constexpr char kPresetIdSeparator = ',';

inline constexpr std::string_view kUnlockEntriesLog = "loadout: unlock entries ";
inline constexpr std::string_view kUnknownKindLog = "loadout: no kind icon for the kind ";
inline constexpr std::string_view kTooManyItemsLog =
    "loadout: more items than slots; only the first eight are shown, of ";
inline constexpr std::string_view kNoPresetPopupLog = "loadout: no preset list popup is registered";
inline constexpr std::string_view kNoNamePopupLog = "loadout: no name input popup is registered";
inline constexpr std::string_view kNoPreviewPopupLog = "loadout: no preview popup is registered";

// Action ids in the runner's log lines.
inline constexpr std::string_view kActionOpen = "loadout-open";
inline constexpr std::string_view kActionSave = "loadout-save";
inline constexpr std::string_view kActionChoose = "preset-choose";
inline constexpr std::string_view kActionRename = "preset-rename";

}  // namespace Tarv::UI::LoadoutTexts
