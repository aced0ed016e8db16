#pragma once
// The map widgets' own texts: object names, formats and log lines. The ids other screens
// compare (marker ids, the poll stop code) are in Tarv.Config/KeyTexts.h.

#include <string_view>

namespace Tarv::UI::MapTexts {

// ---- DualProgressBars
// The objects the bars create under each fill's parent; leftovers of these names (a prefab
// saved while playing) are removed before the bar makes its own.
inline constexpr std::string_view kShineClipName = "ProgressShineClip";
inline constexpr std::string_view kShineName = "ProgressShine";
inline constexpr std::string_view kShineTextureName = "ProgressShineTexture";
inline constexpr std::string_view kPercentFormat = "{0}%";

// ---- RewardPreviewSlot
inline constexpr std::string_view kSlotMissingParts1 = "RewardPreviewSlot under '";
inline constexpr std::string_view kSlotMissingParts2 =
    "': the cell, the definition cell or the count text is not assigned";
inline constexpr std::string_view kSlotBlankKind =
    "RewardPreviewSlot under '{0}': no reward kind (id '{1}', amount {2})";
inline constexpr std::string_view kSlotNoDefinition1 = "RewardPreviewSlot under '";
inline constexpr std::string_view kSlotNoDefinition2 = "': no definition for id '";
inline constexpr std::string_view kSlotNoDefinition3 = "'";
inline constexpr std::string_view kSlotNoItem1 = "RewardPreviewSlot under '";
inline constexpr std::string_view kSlotNoItem2 = "': no item of kind '";
inline constexpr std::string_view kSlotNoItem3 = "' with id '";
inline constexpr std::string_view kSlotNoItem4 = "'";
inline constexpr std::string_view kSlotNoVisual1 = "RewardPreviewSlot under '";
inline constexpr std::string_view kSlotNoVisual2 = "': kind '";
inline constexpr std::string_view kSlotNoVisual3 = "', id '";
inline constexpr std::string_view kSlotNoVisual4 = "': definition '";
inline constexpr std::string_view kSlotNoVisual5 = "' has no visual and no asset key";
inline constexpr std::string_view kSlotLoadFailed =
    "RewardPreviewSlot: loading kind '{0}', id '{1}' failed: {2}";
inline constexpr std::string_view kSlotState =
    "RewardPreviewSlot under '{0}': kind '{1}', id '{2}', amount {3}, shown {4}";
inline constexpr std::string_view kSlotCountPrefix = "x";

// ---- Map node views
inline constexpr std::string_view kNodeClicked =
    "MapNodeView: clicked node '{0}' ({1}), locked {2}";

}  // namespace Tarv::UI::MapTexts
