#pragma once
// The stage battle's fixed texts: its log lines, the versus panel's default subtitle, the
// presence lines and the result popup's first text. The result keys are the battle's own
// (Config::KeyTexts kBattleOutcome...).
// Owned by: static data. Thread: any.

#include <cstddef>
#include <string_view>

namespace Tarv::UI::DataScreens::StageBattleTexts {

inline constexpr std::string_view kStageTag = "stage battle";
// The built-in scene that holds the stage battle; its list entries load it by this name.
inline constexpr std::string_view kStageSceneName = "StageBattle";
inline constexpr std::string_view kStageFailedLog = "stage battle: the stage did not start: ";
inline constexpr std::string_view kStageNoDataLog = "stage battle: the battle data is empty";
inline constexpr std::string_view kStageNoResultLog = "stage battle: the win has no answer";
inline constexpr std::string_view kStageNoPlayerLog =
    "stage battle: the player's unit was not built before the win";
inline constexpr std::string_view kStageLoadLog = "stage battle: loading stage ";
inline constexpr std::string_view kStageDefaultSubtitle = "Stage battle";
inline constexpr std::string_view kStagePresencePrefix = "Clearing ";
inline constexpr std::string_view kStagePresenceState = "Stage battle";
// The result popup's first text, which it does not show.
inline constexpr std::string_view kStagePopupText = "stage";
// The fixed suffix a stage key ends in, which the presence line leaves out.
inline constexpr std::size_t kStageKeySuffixLength = 5;

}  // namespace Tarv::UI::DataScreens::StageBattleTexts
