#pragma once
// The battle-side panels' fixed child paths, state names and texts.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::BattlePanelTexts {

// The panels' prefab documents among the built-in resources (content/UI/BattlePanels/).
inline constexpr std::string_view kAnnouncementPanelPrefab = "UI/BattlePanels/AnnouncementPanel";
inline constexpr std::string_view kBattleItemPickerPrefab = "UI/BattlePanels/BattleItemPicker";
inline constexpr std::string_view kStatResultPanelPrefab = "UI/BattlePanels/StatResultPanel";

// ---- announcement panel (paths under the panel's own transform)
inline constexpr std::string_view kAnnouncementState = "Announce";
inline constexpr std::string_view kNamePlaceholder = "{name}";
inline constexpr std::string_view kLayoutAAnchor = "Root/LayoutA/Anchor";
inline constexpr std::string_view kLayoutATitle = "Root/LayoutA/Title";
inline constexpr std::string_view kLayoutBAnchor = "Root/LayoutB/Anchor";
inline constexpr std::string_view kLayoutBTitle = "Root/LayoutB/Title";

}  // namespace Tarv::UI::BattlePanelTexts
