#pragma once
// Fixed texts of the tooltips and the item detail view: title suffixes, line formats, the
// separator and divider, the captions, and the log texts of the controller.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::TooltipTexts {

// ---- Title suffixes, one per kind (all different) ----
inline constexpr std::string_view kSuffixGearA = " (Armour)";
inline constexpr std::string_view kSuffixGearB = " (Trim)";
inline constexpr std::string_view kSuffixGearC = " (Base)";
inline constexpr std::string_view kSuffixGearD = " (Part)";
inline constexpr std::string_view kSuffixGearE = " (Accessory)";
inline constexpr std::string_view kSuffixStack = " (Item)";
inline constexpr std::string_view kSuffixStackFlagged = " (Bundle)";
inline constexpr std::string_view kSuffixLevelled = " (Skill)";
inline constexpr std::string_view kSuffixInfoA = " (Unit)";
inline constexpr std::string_view kSuffixInfoB = " (Title)";

// ---- Body ----
inline constexpr std::string_view kLineSeparator = "\n";
inline constexpr std::string_view kDivider = "----";
inline constexpr std::string_view kValueLine = "Power: {0}";
inline constexpr std::string_view kSecondValueLine = "Defence: {0}";
inline constexpr std::string_view kLevelLineWithTarget = "Level: {0} / {1}";
inline constexpr std::string_view kLevelLine = "Level: {0}";
inline constexpr std::string_view kThirdValueLine = "Cooldown: {0}";
inline constexpr std::string_view kFourthValueLine = "Bonus: {0}";

// ---- Detail view captions ----
inline constexpr std::string_view kCaptionDefault = "Item";
inline constexpr std::string_view kCaptionA = "Armour";
inline constexpr std::string_view kCaptionB = "Trim";
inline constexpr std::string_view kCaptionC = "Base";
inline constexpr std::string_view kCaptionD = "Part";
inline constexpr std::string_view kCaptionE = "Accessory";
inline constexpr std::string_view kCaptionL = "Skill";
inline constexpr std::string_view kCaptionO = "Owned";
inline constexpr std::string_view kCaptionP = "Unit";
inline constexpr std::string_view kCaptionQ = "Title";
inline constexpr std::string_view kCaptionS1 = "Bundle";
inline constexpr std::string_view kCaptionS2 = "Material";

// ---- Controller ----
// The scene object that the controller looks for; without it the fallback prefab is made.
inline constexpr std::string_view kTooltipRootName = "TooltipRoot";
inline constexpr std::string_view kNoController =
    "TooltipController: no tooltip controller in the scene; the tooltip is not shown";
inline constexpr std::string_view kNoPanel =
    "TooltipController: the controller has no tooltip panel; the tooltip is not shown";
inline constexpr std::string_view kPanelNotAssigned =
    "TooltipController: no tooltip panel is assigned";

}  // namespace Tarv::UI::TooltipTexts
