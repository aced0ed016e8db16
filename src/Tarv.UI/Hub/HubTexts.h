#pragma once
// The fixed texts of the hub's ranking panel and single-panel scenes (their wording is ours).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::HubTexts {

// The ranking panel's board when the scene names none.
inline constexpr std::string_view kDefaultBoardKey = "main";
// A summary rank of 0 means the player is not ranked on the board yet.
inline constexpr std::string_view kUnrankedRankText = "0";
inline constexpr std::string_view kUnrankedRankReplacement = "-";
inline constexpr std::string_view kRankingLoadFailedLog = "Ranking: the load failed: ";

inline constexpr std::string_view kPanelScenePresenceDetails = "In the hub";
inline constexpr std::string_view kPanelScenePresenceState = "Looking at a panel";
inline constexpr std::string_view kPanelSceneNoPanel =
    "PanelSceneEntry: the scene has no panel to show; going back";

}  // namespace Tarv::UI::HubTexts
