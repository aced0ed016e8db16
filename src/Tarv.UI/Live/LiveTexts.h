#pragma once
// The texts the live session queue, room and entry screens show or log: alert titles and
// messages, label prefixes and the chat's message-id form. The keys the screens compare (room
// modes, the wrong-password code) are KeyTexts.h's; the close reasons are ProtocolTexts.h's.
// Owned by: constants. Thread: any.

#include <cstddef>
#include <string_view>

namespace Tarv::UI::Live::LiveTexts {

// ---- match queue
inline constexpr std::string_view kSearchingText = "Searching for an opponent";
inline constexpr std::string_view kRoomListMissingWarning =
    "MatchQueuePanel: no room list popup is set; the room list button does nothing";
inline constexpr std::string_view kRoomLostTitle = "Room";
inline constexpr std::string_view kRoomLostMessage = "You are no longer in the room.";
inline constexpr std::string_view kRoomClosedTitle = "Room";
inline constexpr std::string_view kRoomClosedMessage = "The room was closed by its host.";

// ---- room join popup and the curtain
inline constexpr std::string_view kJoinTitle = "Join a room";
inline constexpr std::string_view kJoinEmptyIdMessage = "Enter the id of the room.";
inline constexpr std::string_view kJoinShortIdMessage = "A room id has at least 6 characters.";
inline constexpr std::string_view kJoinFailedTitle = "Could not join";
inline constexpr std::size_t kMinRoomIdLength = 6;
inline constexpr std::string_view kCurtainMissingError =
    "CurtainReveal: a half of the curtain is not set";

// ---- room lobby
inline constexpr std::string_view kLobbyTitle = "Room";
inline constexpr std::string_view kNotAllReadyMessage = "Not everyone is ready yet.";
inline constexpr std::string_view kFlagOn = "Yes";
inline constexpr std::string_view kFlagOff = "No";
inline constexpr std::string_view kChatMessageIdPrefix = "chat-";
inline constexpr std::string_view kLobbyOpenFailedMessage =
    "The room could not be shown completely.";
inline constexpr std::string_view kLobbyOpenFailedLog = "RoomLobbyPanel: opening the room failed: ";

// ---- room list, password prompt, creation popup, member slot popup
inline constexpr std::string_view kRoomListFailedTitle = "Room list";
inline constexpr std::string_view kPromptTitleOpening = " (";
inline constexpr std::string_view kPromptTitleSeparator = "/";
inline constexpr std::string_view kPromptTitleClosing = ")";
inline constexpr std::string_view kCountSeparator = " / ";
inline constexpr std::string_view kLevelPrefix = "Lv. ";
inline constexpr std::string_view kPasswordHint = "Enter the room's password.";
inline constexpr std::string_view kCreateFailedTitle = "Could not create the room";
inline constexpr std::string_view kMoveTitleOpening = "Move ";
inline constexpr std::string_view kMoveTitleClosing = " to";
inline constexpr std::string_view kMoveFailedTitle = "Could not move the member";

// ---- session entry
inline constexpr std::string_view kRejectedTitle = "Session";
inline constexpr std::string_view kRejectedMessage =
    "The session service turned the connection down. Please try again later.";
inline constexpr std::string_view kProfileFailedLog = "SessionEntryScreen: the profile failed: ";
inline constexpr std::string_view kProfileFailedTitle = "Session";
inline constexpr std::string_view kProfileFailedMessage = "Your character could not be shown.";

// ---- status widgets
inline constexpr std::string_view kSessionNumberPrefix = "Session ";
inline constexpr std::string_view kLatencySuffix = " ms";
inline constexpr std::string_view kStatsPlaceholder = "-";
inline constexpr std::string_view kRatePlaceholder = "-.--";
inline constexpr std::string_view kRateSuffix = " %";

// ---- load reports
// The stages a load report names: while the content downloads the report carries the
// download's percentage, any other stage 100; the finished stage goes once with 0.
inline constexpr std::string_view kStageDownloading = "downloading";
inline constexpr std::string_view kStageLoaded = "loaded";

// ---- observer screen
inline constexpr std::string_view kObserverSetUpFailedMessage =
    "The match could not be shown. You will return to the rooms.";
// Between the parts of a board message (the board separates them with commas).
inline constexpr std::string_view kObserverMessageSeparator = "\n";
// ---- online battle HUD
inline constexpr std::string_view kHudStageContent = "Preparing the battle";
inline constexpr std::string_view kHudStageBoard = "Loading the teams";
inline constexpr std::string_view kHudSetUpFailedMessage = "The battle could not be prepared.";
inline constexpr std::string_view kHudSetUpFailedLog = "OnlineBattleHud: the set-up failed: ";
inline constexpr std::string_view kHudNoRecordError = "no session record is stored";
inline constexpr std::string_view kHudNoOwnMemberError = "neither side holds the own member";
inline constexpr std::string_view kHudNoPresenterError = "the scene has no board presenter";
inline constexpr std::string_view kHudNoFirstStateNotice = "The battle did not start. Back to the queue.";
inline constexpr std::string_view kHudReadyLog = "OnlineBattleHud: the client is ready";
inline constexpr std::string_view kHudBattleStartLog = "OnlineBattleHud: the battle started";
inline constexpr std::string_view kHudTransitionLog = "OnlineBattleHud: the transition did not play: ";
inline constexpr std::string_view kHudWonMessage = "Victory! You won the battle.";
inline constexpr std::string_view kHudLostMessage = "Defeat. You lost the battle.";
// The opponent the flow's intro names: in the mode the first member of the other side that
// holds a seat (its status is not the vacant one), otherwise the member the service marks as
// the opponent.
inline constexpr std::string_view kHudOpponentStatus = "opponent";
inline constexpr std::string_view kHudNoOpponentError = "the other side holds no opponent";

// ---- the battle board
inline constexpr std::string_view kBoardNoTemplatesWarning =
    "LiveBoardStage: no view templates, the board stays empty";

}  // namespace Tarv::UI::Live::LiveTexts
