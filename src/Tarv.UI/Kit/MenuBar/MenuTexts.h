#pragma once
// The fixed texts of the menu entry service, of the fixed menu bar and of the menu presets.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::MenuTexts {

// The error when an entry's offer list has no owned-content offer: prefix, entry key, suffix.
inline constexpr std::string_view kNoOfferPrefix = "The menu entry '";
inline constexpr std::string_view kNoOfferSuffix = "' has no offer of owned content";
// Logged with the entry key and the code no keyed row carries.
inline constexpr std::string_view kNoKeyedRowLog = "MenuEntryService: no keyed row for ";

// The fixed menu bar.
inline constexpr std::string_view kFixedBarLoadId = "fixed menu bar load";
inline constexpr std::string_view kFixedBarMissingButtonLog =
    "FixedMenuButtonBar: this scene has no button for: ";
inline constexpr std::string_view kFixedBarMissingPanelLog =
    "FixedMenuButtonBar: this scene has no panel for: ";
// The encounter the strip's Encounter button starts (the encounter battle scene's pending key).
inline constexpr std::string_view kFixedBarEncounterKey = "strip-encounter";

// The presets: the screen key shared by the preset bar and the key list presets.
inline constexpr std::string_view kScreenKey = "menu-season";
inline constexpr std::string_view kSubPanelPrefix = "menu-season-";
inline constexpr std::string_view kIntroState = "Intro";
inline constexpr std::string_view kKeyListB[] = {"season-first", "season-second", "season-third"};
inline constexpr std::string_view kKeyList[] = {"season-daily", "season-weekly", "season-final"};

}  // namespace Tarv::UI::MenuTexts
