#pragma once
// The fixed texts of the mode lobby panel and its attempt purchase popup: the two lobbies' titles
// and captions, the counters, countdown and cooldown texts, the action ids, the tickets and the
// currencies an attempt is paid in.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::ModeLobbyPanelTexts {

// ---- Mode lobby.
inline constexpr std::string_view kLobbyTitleFirst = "Daily Arena";
inline constexpr std::string_view kLobbyTitleSecond = "League Arena";
inline constexpr std::string_view kLobbyCaptionFirst = "Fight for the day's best score";
inline constexpr std::string_view kLobbyCaptionSecond = "Climb the league's ranking";
inline constexpr std::string_view kCounterBFormat = "Attempts you can still buy: {0}";
inline constexpr std::string_view kCounterAFormat = "Bonus runs: {0}";
inline constexpr std::string_view kCountdownFormat = "Next round in {0:00}:{1:00}";
inline constexpr std::string_view kCooldownHoursFormat = "{0} h {1:00} min";
inline constexpr std::string_view kCooldownMinutesFormat = "{0} min {1:00} s";
inline constexpr std::string_view kCooldownTitle = "Resting";
inline constexpr std::string_view kCooldownPrefix = "You can play again in ";
inline constexpr std::string_view kCooldownSuffix = ".";
inline constexpr std::string_view kNoAttemptsTitle = "No attempts left";
inline constexpr std::string_view kNoAttemptsMessage = "Buy an attempt to play again.";

inline constexpr std::string_view kLobbyAddress = "https://orlith.example/arena";
inline constexpr std::string_view kTicketFirstId = "arena_ticket";
inline constexpr std::string_view kTicketSecondId = "arena_ticket_old";
inline constexpr std::string_view kRewardIgnoredText = "instant run";
inline constexpr std::string_view kLobbyStatusId = "mode status";
inline constexpr std::string_view kLobbyRankingId = "mode ranking";
inline constexpr std::string_view kLobbyInstantId = "instant run";
inline constexpr std::string_view kLobbyBuyId = "attempt purchase";
inline constexpr std::string_view kCooldownParseWarning =
    "mode lobby: the cooldown end \"{0}\" is no date-time; taken as none";
inline constexpr std::string_view kAttemptPriceFormat = "Buy one more attempt for {0} {1}?";
inline constexpr std::string_view kAttemptTitle = "Buy an attempt";
inline constexpr std::string_view kCurrencyBalance = "coins";
inline constexpr std::string_view kCurrencyWalletB = "gems";

inline constexpr std::string_view kLobbyLogPrefix = "mode lobby: ";

}  // namespace Tarv::UI::ModeLobbyPanelTexts
