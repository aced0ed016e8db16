#pragma once
// The fixed texts of the menu entry service and of the fixed menu bar.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::MenuTexts {

// The error when an entry's offer list has no owned-content offer: prefix, entry key, suffix.
inline constexpr std::string_view kNoOfferPrefix = "The menu entry '";
inline constexpr std::string_view kNoOfferSuffix = "' has no offer of owned content";
// Logged with the entry key and the code no keyed row carries.
inline constexpr std::string_view kNoKeyedRowLog = "MenuEntryService: no keyed row for ";

// The menu button bar: the state the configured bars' animators play when the bar's load has
// ended, the closed entry's message, the load's id, the missing panel's log line and the names
// of the panels it names.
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

// The fixed menu bar.
inline constexpr std::string_view kFixedBarLoadId = "fixed menu bar load";
inline constexpr std::string_view kFixedBarMissingButtonLog =
    "FixedMenuButtonBar: this scene has no button for: ";
inline constexpr std::string_view kFixedBarMissingPanelLog =
    "FixedMenuButtonBar: this scene has no panel for: ";
// The encounter the strip's Encounter button starts (the encounter battle scene's pending key).
inline constexpr std::string_view kFixedBarEncounterKey = "strip-encounter";

}  // namespace Tarv::UI::MenuTexts
