/*
 * Gives the opponent lobby its compile-time numbers and player-facing strings, and turns the
 * message key left by a failed session into a sentence for the player. The strings are views over
 * literals, so they can be kept or passed on without copying or lifetime concerns. Those with
 * numbered markers are templates whose values go in by position. The one piece of logic is a
 * key-to-text table with a lookup over it, and the lookup has a fallback so that an unknown key
 * still gives a readable text.
 */
#pragma once
// Fixed texts and numbers of the opponent lobby: its prices, the texts of its refusals and
// confirmations, its action names and log lines, the session result line, and what the lobby
// tells the player when a session entered from it failed (by the message key the session left).
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarv.Config/KeyTexts.h"

namespace Tarv::UI::OpponentLobbyTexts {

namespace Keys = Config::KeyTexts;

// ---- opponent lobby
inline constexpr std::int32_t kLobbyRefillPrice = 100;
inline constexpr std::int32_t kLobbyRefillAttempts = 10;
inline constexpr std::int32_t kLobbyDefaultUnitPrice = 20;
inline constexpr std::int32_t kLobbyItemUseCostKey = 1;
inline constexpr std::string_view kLobbyInfoTitle = "Opponent lobby";
inline constexpr std::string_view kLobbyEndingText = "The season ends soon. Use your attempts while you can.";
inline constexpr std::string_view kLobbyRestingText = "The season is resting. Matches open again soon.";
inline constexpr std::string_view kLobbyTextA = "The lobby is not open right now.";
inline constexpr std::string_view kLobbyTextB = "That opponent is no longer available. Find another one.";
inline constexpr std::string_view kLobbyTextC = "You have no attempts left.";
inline constexpr std::string_view kLobbyTextD = "You cannot look for more opponents today.";
inline constexpr std::string_view kLobbyTextE = "You cannot use more boost charms today.";
inline constexpr std::string_view kLobbyTextF = "Your level is too low for this lobby.";
inline constexpr std::string_view kLobbyTextG = "The lobby has changed. It is loaded again.";
inline constexpr std::string_view kLobbyTextH = "There is nothing to claim.";
// The price enters through {0}, so this text holds no second copy of kLobbyRefillPrice to keep in
// step. With 100 it reads "Refill your attempts for 100 gems?".
inline constexpr std::string_view kLobbyRefillFormat = "Refill your attempts for {0} gems?";
inline constexpr std::string_view kLobbyUseOneFormat = "Use {0} boost charm?";
// Two markers, filled by position: {0} is the count being used and {1} the cost. Swapping the
// arguments still gives a well-formed sentence, but with the wrong numbers.
inline constexpr std::string_view kLobbyUseCostFormat = "Use {0} boost charm for {1} of them?";
inline constexpr std::string_view kLobbyUsedToast = "Boost charm used";
inline constexpr std::string_view kLobbyResultLabel = "Claimed";
inline constexpr std::string_view kLobbyRefreshAction = "lobby refresh";
inline constexpr std::string_view kLobbyRefillAction = "lobby refill";
inline constexpr std::string_view kLobbyUseAction = "lobby item use";
inline constexpr std::string_view kLobbyBuyAction = "lobby purchase";
inline constexpr std::string_view kLobbyFindAction = "lobby find";
inline constexpr std::string_view kLobbyEnterAction = "lobby entry";
inline constexpr std::string_view kLobbyClaimAction = "lobby claim";
inline constexpr std::string_view kLobbyAutoEntryLog = "OpponentLobbyScreen: a session is pending; entering it";
// Ends in a colon and a space because the reason is meant to follow directly; the other log lines
// here are complete as they stand.
inline constexpr std::string_view kLobbyAutoEntryFailedLog = "OpponentLobbyScreen: the pending session could not be entered: ";
inline constexpr std::string_view kLobbyNoRefillPopupLog = "OpponentLobbyScreen: no refill confirmation popup";
inline constexpr std::string_view kLobbyNoUsePopupLog = "OpponentLobbyScreen: no item-use confirmation popup";
inline constexpr std::string_view kLobbyNoPurchasePopupLog = "OpponentLobbyScreen: no special item purchase popup";
inline constexpr std::string_view kLobbyNoResultPanelLog = "OpponentLobbyScreen: no session result panel";
inline constexpr std::string_view kLobbyAttemptsFormat = "Attempts: {0}";
inline constexpr std::string_view kLobbyItemsFormat = "Boost charms: {0}";
inline constexpr std::string_view kLobbyNoOpponent = "No opponent yet";
inline constexpr std::string_view kLobbyOpponentFormat = "{0} (level {1})";
inline constexpr std::string_view kLobbyRequirementFormat = "Needs {0} boost charms";
inline constexpr std::string_view kLobbyNoRequirement = "Free to find";
// Marker order is wins, losses, rating. For 12, 5 and 1430 the line reads "Wins 12  Losses 5
// Rating 1430".
inline constexpr std::string_view kLobbyRecordFormat = "Wins {0}  Losses {1}  Rating {2}";
inline constexpr std::string_view kLobbyCandidatesFormat = "Candidates: {0}";
// The second number is what remains, not a total: 3 and 7 give "Found 3, 7 left". The item-use
// result below follows the same order.
inline constexpr std::string_view kLobbyFoundFormat = "Found {0}, {1} left";
inline constexpr std::string_view kLobbyUseResultFormat = "Used {0}, {1} left";
inline constexpr std::string_view kSessionResultFormat = "{0}: {1} points";
// What the lobby tells the player when the session entered from it failed, by the message
// key the session left (KeyTexts.h); any other key gets the generic text.
inline constexpr std::string_view kModeTextTicket = "The match could not be joined. Please try again.";
inline constexpr std::string_view kModeTextQuietEnd = "The match was called off. Please try again later.";
inline constexpr std::string_view kModeTextQueue = "Matches are not open right now. Please try again later.";
inline constexpr std::string_view kModeTextPlayer = "Your account cannot play matches at the moment.";
inline constexpr std::string_view kModeTextVersion = "Please update the game to play matches.";
inline constexpr std::string_view kModeTextMaintenance = "Matches are paused for maintenance. Please try again later.";
inline constexpr std::string_view kModeTextRegion = "Matches are not available in your region.";
inline constexpr std::string_view kModeTextTaken = "This match is already being played on another device.";
inline constexpr std::string_view kModeTextGeneric = "Something went wrong in the match. Please try again.";
// The size is written out, so a new row needs the 9 raised as well, or the initialiser does not
// compile. Raising it without adding a row leaves an empty pair at the end, and an empty key would
// then match that pair and return an empty text instead of the generic one.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kModeMessages = {{
    {Keys::kModeKeyTicket, kModeTextTicket},
    {Keys::kModeKeyQuietEnd, kModeTextQuietEnd},
    {Keys::kModeKeyGroupG, kModeTextQueue},
    {Keys::kModeKeyGroupH, kModeTextPlayer},
    {Keys::kModeKeyJ, kModeTextVersion},
    {Keys::kModeKeyK, kModeTextMaintenance},
    {Keys::kModeKeyL, kModeTextRegion},
    {Keys::kModeKeyM, kModeTextTaken},
    {Keys::kModeKeyGeneric, kModeTextGeneric},
}};
// Scans the table from the top and compares whole keys, case included. The first match wins, so if
// a key were listed twice the later row would never be reached. The returned view points at a
// constant and stays valid after the key passed in is gone.
constexpr std::string_view ModeMessageText(std::string_view key) {
  for (const auto& [known, text] : kModeMessages) {
    if (known == key) return text;
  }
  // Reached for an empty or unlisted key. The generic key has its own row with this same text, so
  // both routes give the player one wording.
  return kModeTextGeneric;
}

}  // namespace Tarv::UI::OpponentLobbyTexts
