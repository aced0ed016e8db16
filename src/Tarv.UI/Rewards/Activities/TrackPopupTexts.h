#pragma once
// The fixed texts of the track popups: the level and value formats, the track name, wallet and
// cost texts, the upgrade dialog and its log lines.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::TrackPopupTexts {

// ---- track popups
inline constexpr std::string_view kTrackValueFormat = "{0} ({1} x {2}%)";
inline constexpr std::string_view kTrackPlaceholder = "-";
inline constexpr std::string_view kTrackCurrentLabel = "Level ";
inline constexpr std::string_view kTrackNextLabel = "Next level ";
inline constexpr std::string_view kTrackNamePrefix = "";
inline constexpr std::string_view kTrackNameSuffix = " track";
inline constexpr std::string_view kTrackNameReplaced = "_";
inline constexpr std::string_view kTrackNameReplacement = " ";
inline constexpr std::string_view kTrackWalletFormat = "{0} crystals";
inline constexpr std::string_view kTrackCostPrefix = "Cost: ";
inline constexpr std::string_view kTrackCostSuffix = " crystals";
inline constexpr std::string_view kTrackNoFurtherLevel = "No further level";
inline constexpr std::string_view kTrackDialogTitleSuffix = " upgrade";
inline constexpr std::string_view kTrackDialogFormat = "Spend {0} crystals on {1}?";
inline constexpr std::string_view kTrackUpgradedTitle = "Upgraded";
inline constexpr std::string_view kTrackUpgradedFormat = "{0} reached level {1}.";
inline constexpr std::string_view kNoTrackProgressLog = "no progress of the player on track {0}";
inline constexpr std::string_view kNoTrackLevelLog = "track {0} has no level {1}";

}  // namespace Tarv::UI::TrackPopupTexts
