/*
 * Holds the message texts of the map screens as compile-time constants, so the screen code names a
 * text instead of spelling it out. Some are complete lines, some are patterns with numbered places
 * filled through Engine::Format, and some are pieces joined around a value. A change to a numbered
 * place must be matched by the arguments at the call.
 */
#pragma once
// The map screens' own texts: log lines, warnings and the refill offer.

#include <string_view>

namespace Tarv::UI::MapScreenTexts {

// ---- NodeMapScreen
inline constexpr std::string_view kNodeMapThrottledRefresh =
    "NodeMapScreen: a countdown finished; reloading the board";
// The place takes the record's position in the answered list, not the index the record carries.
inline constexpr std::string_view kNodeMapAbsentRecord =
    "NodeMapScreen: the board's node record {0} is absent; the view keeps what it showed";
inline constexpr std::string_view kNodeMapNoEndTime =
    "NodeMapScreen: the board has no end time; no event countdown";
inline constexpr std::string_view kStageWithoutTime =
    "Map: the current stage has no time to count down to";
inline constexpr std::string_view kStageTimeUnreadable =
    "Map: the current stage's time does not read as a date and time";
inline constexpr std::string_view kEndTimeUnreadable =
    "Map: the end time does not read as a date and time; no countdown";
inline constexpr std::string_view kNoCameraController =
    "Map: the main camera has no controller to frame the nodes";
// Joined as first piece, error code, second piece, error text. With no code the parentheses hold
// nothing after "code ".
inline constexpr std::string_view kPollFailed1 = "NodeMapScreen: the node count poll failed (code ";
inline constexpr std::string_view kPollFailed2 = "): ";
// Filled in the order node id, index, state key; a missing state key prints as empty quotes.
inline constexpr std::string_view kNodeMapClick =
    "NodeMapScreen: node '{0}' ({1}) clicked, state '{2}'";
inline constexpr std::string_view kNodeMapOtherMode = "NodeMapScreen: mode {0} has no node panel";
inline constexpr std::string_view kNoTargetPanel = "NodeMapScreen: no target panel";
inline constexpr std::string_view kNoDetailPanel = "NodeMapScreen: no detail panel";
inline constexpr std::string_view kNoSelectPanel = "NodeMapScreen: no select panel";
inline constexpr std::string_view kNoRefillPopup = "NodeMapScreen: no refill confirmation popup";
// With a price of 100 this reads "Refill the counter for 100 of your balance?".
inline constexpr std::string_view kRefillConfirmFormat =
    "Refill the counter for {0} of your balance?";

// ---- MapHubScreen
inline constexpr std::string_view kHubThrottledRefresh =
    "MapHubScreen: a countdown finished; reloading the hub";
inline constexpr std::string_view kHubIncomplete =
    "MapHubScreen: the hub state lacks its progress or content part";
inline constexpr std::string_view kHubNoEndTime =
    "MapHubScreen: the hub has no end time; no info countdown";
inline constexpr std::string_view kHubMarkerClicked = "MapHubScreen: marker '{0}' clicked";
inline constexpr std::string_view kHubUnknownLinkKind =
    "MapHubScreen: link result of kind {0} opens nothing";
inline constexpr std::string_view kHubNoMessageView = "MapHubScreen: no message view";
inline constexpr std::string_view kHubNotLoaded = "MapHubScreen: the hub state is not loaded";

}  // namespace Tarv::UI::MapScreenTexts
