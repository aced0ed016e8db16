#pragma once
// The fixed texts of the battle-mode scenes: log lines, action ids, stage keys and presence
// lines. The finish keys are the battle's own (Config::KeyTexts kBattleOutcome...).
// Owned by: static data. Thread: any.

#include <string_view>

namespace Tarv::UI::BattleModes::BattleModeTexts {

// ---- Shared by every mode
// A mode that logs every step names the finish key and value it was given (tag, key, value).
inline constexpr std::string_view kFinishLog = "{0} finish key {1}, value {2}";
inline constexpr std::string_view kIncompleteLog =
    "{0}: the pending battle is incomplete, back to the mode's scene";
inline constexpr std::string_view kCancelledLog =
    "battle mode: the preparation was cancelled after its scene was left";
inline constexpr std::string_view kUnknownLevelLog =
    "battle mode: facility level {0} has no bonus; none is applied";
inline constexpr std::string_view kSetupActionSuffix = " set-up";
inline constexpr std::string_view kReportActionSuffix = " victory report";
inline constexpr std::string_view kNoStageLog = "battle mode: the stage did not load: ";
inline constexpr std::string_view kNoSetupLog = "battle mode: the scene has no battle setup";
inline constexpr std::string_view kNoHostLog = "battle mode: no battle controller in slot 0";
inline constexpr std::string_view kNoRecordLog = "battle mode: an absent unit record";
inline constexpr std::string_view kNoHudLog = "battle mode: the scene has no HUD button";
inline constexpr std::string_view kNoSlotUnitLog = "battle mode: no party unit at ";

// ---- Group battle
inline constexpr std::string_view kGroupBattleTag = "group battle";
inline constexpr std::string_view kGroupBattleStageKey = "group-battle-stage";
inline constexpr std::string_view kGroupBattlePresence = "Group battle";
inline constexpr std::string_view kGroupBattlePresencePrefix = "Fighting for ";
inline constexpr std::string_view kGroupBattlePresenceSeparator = " against ";

// ---- Duel
inline constexpr std::string_view kDuelTag = "duel";
inline constexpr std::string_view kDuelStartLog = "duel: the duel could not start: ";
// The reward popup's first text, which it does not show.
inline constexpr std::string_view kDuelPopupText = "duel";
// Seconds from the victory to its transition.
inline constexpr float kDuelVictoryDelay = 0.5f;

}  // namespace Tarv::UI::BattleModes::BattleModeTexts
