#pragma once
// The fixed texts of the battle launch: the log lines of a stage that did not load or has no
// stage flow, and the battle scene's launch failure alert and log lines.
// Owned by: static data. Thread: any.

#include <string_view>

namespace Tarv::UI::Panels::LaunchTexts {

inline constexpr std::string_view kNoStageLog = "the battle's stage did not load: ";
inline constexpr std::string_view kNoStageFlow = "the battle's stage has no stage flow";

// ---- the battle scene: a launch that failed, a granted item without a definition, a start
// answer without a run
inline constexpr std::string_view kLaunchFailedLog = "Battle scene: the battle could not start: ";
inline constexpr std::string_view kLaunchFailedTitle = "Battle unavailable";
inline constexpr std::string_view kLaunchFailedMessage =
    "This battle cannot be set up on this device yet. Leave the battle and try another one.";
inline constexpr std::string_view kMissingItemLog =
    "Battle scene: a granted item has no definition and is left out: ";

inline constexpr std::string_view kNoRunLog =
    "Battle scene: the start answer has no run identifier or no opponents";

}  // namespace Tarv::UI::Panels::LaunchTexts
