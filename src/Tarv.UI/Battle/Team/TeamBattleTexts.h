#pragma once
// The fixed texts and numbers of the team battle lobby, the team and encounter battle scenes
// and the enemy-driven interface effects: presence lines, the mode text that picks the team
// refresh, the item row category, the lobby's alert, refill dialog, countdown and link, log
// lines, and the animator state names the effects react to.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::TeamBattleTexts {

// ---- Battle scenes
// Presence while the battle starts (before and after the mode's name) and while it runs.
inline constexpr std::string_view kPresenceStartPrefix = "Preparing a team battle: ";
inline constexpr std::string_view kPresenceStartSuffix = "";
inline constexpr std::string_view kPresenceRunningPrefix = "In a team battle: ";
inline constexpr std::string_view kPresenceRunningState = "Fighting with the team";
inline constexpr std::string_view kEncounterPresenceStart = "Preparing an encounter";
inline constexpr std::string_view kEncounterPresenceRunning = "In an encounter";
inline constexpr std::string_view kEncounterPresenceState = "Fighting an encounter";
// The battle id ends in a suffix that the presence lines leave out.
inline constexpr std::size_t kBattleIdSuffixLength = 5;
// A start answer with this mode text refreshes the team for this battle id alone.
inline constexpr std::string_view kIdSpecificMode = "team-fixed";
inline constexpr std::string_view kDuplicateOpponentLog =
    "Battle scene: the start answer names an opponent twice; the first is kept: ";

// ---- Lobby
inline constexpr std::int64_t kRefillPrice = 30;
inline constexpr std::int32_t kRefilledAttempts = 8;
inline constexpr std::size_t kEntrySlots = 5;
// Entry buttons 1 to 4 follow the event's open flag; the fifth keeps its state.
inline constexpr std::size_t kFlaggedEntries = 4;
inline constexpr std::string_view kNoAttemptsTitle = "No attempts left";
inline constexpr std::string_view kNoAttemptsMessage =
    "Every attempt of this event is used. Refill them to fight again.";
inline constexpr std::string_view kRefillTitle = "Refill attempts";
inline constexpr std::string_view kRefillTextE = "Refill all attempts for ";
inline constexpr std::string_view kRefillTextF = " gems?";
inline constexpr std::string_view kLoadFailedLog = "Team battle lobby: loading the event failed: ";
inline constexpr std::string_view kLinkAddress = "https://orlith.example/team-battles";

// ---- Enemy reactive effects: the enemies' animator states
inline constexpr std::string_view kSpecialState = "Special";
// Filled with 1 to 12.
inline constexpr std::string_view kAttackStateFormat = "Attack{0}";
inline constexpr std::int32_t kAttackStates = 12;

}  // namespace Tarv::UI::TeamBattleTexts
