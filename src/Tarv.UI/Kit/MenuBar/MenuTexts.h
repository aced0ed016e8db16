#pragma once
// The fixed texts of the menu entry service, of the fixed menu bar, of the menu presets and of
// the menu button bar (its panels, its closed notice, its home exit).
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.Core/Content/ScreenNavigator.h"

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

// The home scene exit the menu bars and the activity panels leave through (docs/activities.md
// keeps the table of the panels' exits).
inline void OpenMainScene() { Core::ScreenNavigator::OpenHomeScene(); }

// The menu button bar: the state the bars' animators play when the bar's load has ended.
inline constexpr std::string_view kHighlightState = "Highlight";

inline constexpr std::string_view kMenuBarClosedTitle = "Not open yet";
inline constexpr std::string_view kMenuBarClosedMessage =
    "This event has not started yet. Come back when it opens.";
inline constexpr std::string_view kMenuBarLoadId = "menu bar load";
inline constexpr std::string_view kMenuBarMissingPanelLog =
    "MenuButtonBar: this scene has no panel for the button: ";
inline constexpr std::string_view kMenuBarDetailPanel = "detail";
inline constexpr std::string_view kMenuBarOfferPanel = "bundle offer";
inline constexpr std::string_view kMenuBarGiftPanel = "gift";
inline constexpr std::string_view kMenuBarRankingPanel = "ranking";
inline constexpr std::string_view kMenuBarClaimTrackPanel = "claim track";

}  // namespace Tarv::UI::MenuTexts
