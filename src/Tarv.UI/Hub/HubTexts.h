#pragma once
// The fixed texts of the hub's single-panel scenes, entries, alerts and presence lines (their
// wording is ours).
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::HubTexts {

inline constexpr std::string_view kPanelScenePresenceDetails = "In the hub";
inline constexpr std::string_view kPanelScenePresenceState = "Looking at a panel";
inline constexpr std::string_view kPanelSceneNoPanel =
    "PanelSceneEntry: the scene has no panel to show; going back";

// The hub's session entry view.
inline constexpr std::string_view kEntryDefaultCode = "--";
inline constexpr std::string_view kEntryReadyLabel = "Session entry";
inline constexpr std::string_view kEntryWaitingLabel = "Checking the entry...";
inline constexpr std::string_view kEntryFailedLabel = "Entry unavailable";
inline constexpr std::string_view kEntryNoLabelLog =
    "SessionEntryView: the code text has no label beside it";
inline constexpr std::string_view kEntryRefreshFailedLog = "SessionEntryView: the entry refresh failed: ";
inline constexpr std::string_view kEntryRefreshActionId = "SessionEntryRefresh";
inline constexpr std::string_view kLevelAlertTitle = "Not yet";
inline constexpr std::string_view kEntryLevelAlertText = "Session entries open at level 10.";
inline constexpr std::string_view kNoEntryTitle = "No open entry";
inline constexpr std::string_view kNoEntryText = "There is no open session entry right now.";
inline constexpr std::int64_t kEntryRequiredLevel = 10;

// The hub screen.
inline constexpr std::string_view kHubPresenceDetails = "In the hub";
inline constexpr std::string_view kHubPresenceState = "Choosing what to do";
inline constexpr std::string_view kGatedAlertText = "This opens at level 10.";
inline constexpr std::string_view kNoLiveSessionPopupLog =
    "HubScreen: there is no live session popup to open";
// The daily chain's stored time: ISO 8601, local, without a zone ("s").
inline constexpr std::string_view kDailyDateFormat = "s";
// The first-time intro: the preference, followed by the player id, that says this player has
// seen it on this machine.
inline constexpr std::string_view kIntroSeenPreference = "hub.intro.seen.";
// The keyed content scene's two keys per labelled team member: prefix + label + suffix, and
// prefix + label + infix + label.
inline constexpr std::string_view kKeyedContentPrefix = "unit/";
inline constexpr std::string_view kKeyedContentSuffix = "/scene";
inline constexpr std::string_view kKeyedContentInfix = "/art/";

// The catalogue scene's content, prepared before the hub opens it, and the preparation's texts.
inline constexpr std::string_view kPreparedSceneKey = "Scenes/DownloadTarget.scene";
inline constexpr std::string_view kPrepareLabel = "Getting the catalogue ready";
inline constexpr std::string_view kPrepareFailed = "The catalogue's content could not be prepared.";

}  // namespace Tarv::UI::HubTexts
