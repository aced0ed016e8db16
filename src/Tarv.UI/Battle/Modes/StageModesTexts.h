#pragma once
// The fixed texts of the mode run, stage run and challenge battle scenes: log tags and lines,
// presence texts, popup and alert texts. The finish keys are KeyTexts.h's.
// Owned by: static constants. Thread: any.

#include <string_view>

namespace Tarv::UI::BattleModes::StageModesTexts {

// ---- the mode run
inline constexpr std::string_view kModeRunTag = "[ModeRun]";
inline constexpr std::string_view kModeRunStartLog = "{0} start: mode {1}, stage {2}";
inline constexpr std::string_view kModeRunSummaryLog = "{0} run {1} with {2} entries";
inline constexpr std::string_view kModeRunEntryLog = "{0} entry {1}: a={2} b={3} c={4} e={5} d={6}";
inline constexpr std::string_view kModeRunStageLog = "{0} stage placed, the battles begin";
inline constexpr std::string_view kModeRunPresence = "Mode run";
inline constexpr std::string_view kModeRunStageDetails = "Mode run";
inline constexpr std::string_view kModeRunStageState = "In battle";
inline constexpr std::string_view kCooldownHours = "{0} h {1} min";
inline constexpr std::string_view kCooldownMinutes = "{0} min {1} s";
inline constexpr std::string_view kCooldownTitle = "Cooling down";
inline constexpr std::string_view kCooldownPrefix = "This run does not count. The mode is open again in ";
inline constexpr std::string_view kCooldownSuffix = ".";
inline constexpr std::string_view kCooldownUnreadableLog = "{0} the cooldown end is not a date: {1}";

// ---- the stage run
inline constexpr std::string_view kStageRunTag = "[StageRun]";
inline constexpr std::string_view kStageRunDetails = "Stage run";
inline constexpr std::string_view kStageRunState = "In battle";
inline constexpr std::string_view kStageRunNoStageLog = "no stage prefab for ";
inline constexpr std::string_view kStageRunNoBackdropKeyLog = "no backdrop key for stage ";
inline constexpr std::string_view kStageRunNoBackdropLog = "no backdrop prefab ";
inline constexpr std::string_view kStageRunNoVisualLog = "the result names no reward picture";
// A failure's one error line: the tag, the context, then for a backend refusal its status,
// error code and error text, for anything else the exception's text.
inline constexpr std::string_view kStageRunSetupContext = "set-up";
inline constexpr std::string_view kStageRunSubmitContext = "submission";
inline constexpr std::string_view kStageRunRefusedLog = "{0} {1} failed: status {2}, code {3}: {4}";
inline constexpr std::string_view kStageRunFailedLog = "{0} {1} failed: {2}";

// ---- the challenge
inline constexpr std::string_view kChallengeLabel = "Challenge";
inline constexpr std::string_view kChallengeDefaultOpponent = "Challenger";
inline constexpr std::string_view kChallengeReplacedChild = "Backdrop";
inline constexpr std::string_view kChallengeLoadLog = "[Challenge] event ";
inline constexpr std::string_view kChallengeLoadSeparator = ", entry ";
inline constexpr std::string_view kChallengeFailureLog = "[Challenge] the challenge could not be set up: ";
inline constexpr std::string_view kChallengeNoBackdropKeyLog = "[Challenge] no backdrop key for stage ";
inline constexpr std::string_view kChallengeNoBackdropLog = "[Challenge] no backdrop prefab ";
inline constexpr std::string_view kChallengeBackdropSeparator = " for stage ";
inline constexpr std::string_view kChallengeDetailsPrefix = "Challenge ";
inline constexpr std::string_view kChallengeState = "In battle";

}  // namespace Tarv::UI::BattleModes::StageModesTexts
