// docs/realtime.md's name table against the code: the live screens were described with their
// own words for the realtime client's events, sends, records and room fields; the table maps
// each onto the one name the code has. The rows are held here exactly (a changed mapping
// changes both), and what the right-hand names are is checked where the compiler can.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.Game/Session/RoomState.h"
#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.Models/Wire/StatsPayload.h"

namespace Tarv::UI {
namespace {

using Game::RealtimeClient;
using Game::RealtimeSessionState;
using Game::RoomState;

// The events' argument records are the records the table names.
static_assert(std::is_same_v<decltype(RealtimeClient::SessionJoined),
                             Engine::Event<std::shared_ptr<Models::SessionJoinedPayload>>>);
// Naming a member through its class inside decltype needs no object, so these checks run wholly in
// the compiler. The comparison is exact: changing the shared_ptr to a plain value, or adding const
// or a reference, stops the build. This record is the one the table lists against
// `BoardSetupRecord`.
static_assert(std::is_same_v<decltype(RealtimeClient::ParticipantListReceived),
                             Engine::Event<std::shared_ptr<Models::ParticipantListPayload>>>);
// The table's "session error record" row points at this payload, so the event and that row have to
// change together.
static_assert(std::is_same_v<decltype(RealtimeClient::ProgressResetReceived),
                             Engine::Event<std::shared_ptr<Models::ProgressResetPayload>>>);
static_assert(std::is_same_v<decltype(RealtimeClient::StatsReceived),
                             Engine::Event<std::shared_ptr<Models::StatsPayload>>>);
// Unlike the events above, this one hands over the list of entries by const reference rather than
// one shared record. A handler that wants the list after the call should take its own copy.
static_assert(
    std::is_same_v<decltype(RealtimeClient::RoomListReceived),
                   Engine::Event<const std::vector<std::shared_ptr<Models::RoomListEntry>>&>>);
// Ties two table rows together: the joined payload carries its status as the same SharedStatus
// type that stands against `TurnRecord`.
static_assert(std::is_same_v<decltype(Models::SessionJoinedPayload::Status),
                             std::shared_ptr<Models::SharedStatus>>);
static_assert(std::is_same_v<decltype(Models::RoomListEntry::ItemsA),
                             Models::RecordList<Models::RoomListItem>>);
// ParticipantRecord is the right-hand name of two rows, `RoomMember` and `SessionMember`, so a
// separate type for the local participant would break this line.
static_assert(std::is_same_v<decltype(RealtimeSessionState::OwnParticipant),
                             std::shared_ptr<Models::ParticipantRecord>>);
// The room is held through a pointer, so it can be empty; the members checked next belong to the
// RoomState it points at.
static_assert(std::is_same_v<decltype(RealtimeSessionState::Room), std::shared_ptr<RoomState>>);
// The ids and numbers are pinned to 64 bits, so narrowing one to int fails here even where callers
// would still compile through implicit conversion.
static_assert(std::is_same_v<decltype(RoomState::OwnerId), std::int64_t>);
static_assert(std::is_same_v<decltype(RoomState::Value), std::int64_t>);
static_assert(std::is_same_v<decltype(RoomState::RoomFlag), bool>);
static_assert(std::is_same_v<decltype(RealtimeSessionState::IdleValue), std::int64_t>);

// Every name on the right exists (taking its address fails to compile otherwise).
[[maybe_unused]] constexpr auto kNamesExist = std::make_tuple(
    &RealtimeClient::IdleInfoReceived, &RealtimeClient::IdleEntered, &RealtimeClient::Closed,
    &RealtimeClient::Opened, &RealtimeClient::WelcomeReceived, &RealtimeClient::ReconnectFinished,
    &RealtimeClient::RoomFlagChecked, &RealtimeClient::SessionSignalReceived,
    &RealtimeClient::SessionNoticeReceived, &RealtimeClient::BoardSnapshotReceived,
    &RealtimeClient::BoardSidesReceived, &RealtimeClient::ProbeReplied,
    &RealtimeClient::SessionEnded, &RealtimeClient::TextLineAdded,
    &RealtimeClient::TextLogReplaced, &RealtimeClient::CharacterProgressChanged,
    &RealtimeClient::RoomOpened, &RealtimeClient::RoomSlotChanged, &RealtimeClient::RoomRefreshed,
    &RealtimeClient::RoomJoined, &RealtimeClient::ParticipantLeft,
    &RealtimeClient::ReadyListChanged, &RealtimeClient::RoomCleared,
    &RealtimeClient::RoomValueChanged, &RealtimeClient::RoomClosed,
    &RealtimeClient::RoomTextsChanged, &RealtimeClient::SendBoardSides, &RealtimeClient::SendChat,
    &RealtimeClient::SendRoomOpen, &RealtimeClient::SendRoomSlot, &RealtimeClient::SendRoomSlotAlt,
    &RealtimeClient::SendRoomTarget, &RealtimeClient::SendRoomLeave, &RealtimeClient::SendTextLine,
    &RealtimeClient::SendRoomPlace, &RealtimeClient::SendProbe, &RealtimeClient::SendProgress,
    &RealtimeClient::RequestRoomList, &RealtimeClient::SendRoomReady,
    &RealtimeClient::SendClientSignalA, &RealtimeClient::SendClientSignalB,
    &RealtimeClient::SendClientSignalC, &RealtimeClient::SendRoomConfirm,
    &RealtimeClient::RequestStats, &RealtimeClient::ConnectDefault, &RealtimeClient::ResetSession,
    &RealtimeClient::SessionInterrupted, &RealtimeClient::ClearSessionInterrupted,
    &RoomState::Detail, &RoomState::Label, &RoomState::RoomId, &RoomState::Texts,
    &RoomState::FindParticipant, &RealtimeSessionState::ResetRoom, &RealtimeSessionState::SessionId,
    &RealtimeSessionState::TextLog, &RealtimeSessionState::Progress, &RoomState::IsOwner);

// Reads the document's name table into (described, code name) pairs with the backticks kept.
// Returning a set makes row order irrelevant and folds an exact duplicate row into one, while the
// same left text with two different right texts stays as two pairs.
std::set<std::pair<std::string, std::string>> DocumentRows() {
  // The path climbs one level from the configured directory, so docs has to be its sibling.
  std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/../docs/realtime.md");
  // An ASSERT macro can't be used in a function that returns a value. After a failure here the
  // loop reads nothing and the empty set makes the caller's comparison fail as well.
  EXPECT_TRUE(file) << "docs/realtime.md";
  std::set<std::pair<std::string, std::string>> rows;
  std::string line;
  bool inTable = false;
  while (std::getline(file, line)) {
    // rfind with position 0 tests only the start of the line, so text may follow the heading. This
    // test has to come before the next one, since the heading itself starts with "## " and would
    // otherwise end the scan at once.
    if (line.rfind("## One name per thing", 0) == 0) {
      inTable = true;
      continue;
    }
    // The next second-level heading ends the section. A "### " heading does not, because its third
    // character is not a space.
    if (inTable && line.rfind("## ", 0) == 0) break;
    // Only lines that open with a pipe and a space count as rows, so prose within the section is
    // skipped. The separator has to be written "|---" without a space, or it would be read as a
    // row.
    if (!inTable || line.rfind("| ", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    // The search starts after the opening "| ". For "| event 0 | `X` |" it finds position 9, so
    // the left text is the 7 characters from 2 and the right text starts at 12.
    const std::size_t middle = line.find(" | ", 2);
    if (middle == std::string::npos) continue;
    std::string left = line.substr(2, middle - 2);
    std::string right = line.substr(middle + 3);
    // Cuts the closing " |" by length without looking at it, so a row must end in exactly those
    // two characters; a trailing space would leave a stray one in the name. The size test keeps
    // the unsigned subtraction from wrapping.
    if (right.size() >= 2) right = right.substr(0, right.size() - 2);
    // The column header has the same shape as a data row and is known only by its left cell.
    if (left == "described as") continue;
    rows.emplace(std::move(left), std::move(right));
  }
  return rows;
}

TEST(RealtimeNamesTable, TheDocumentHoldsTheNamesTheCodeUses) {
  std::set<std::pair<std::string, std::string>> expected;
  // The numbers are written out because they have gaps: 5, 14 and 15 have no row, so an array
  // index could not replace them.
  const std::pair<int, const char*> events[] = {
      {0, "IdleInfoReceived"},         {1, "IdleEntered"},
      {2, "Closed"},                   {3, "Opened"},
      {4, "WelcomeReceived"},          {6, "ReconnectFinished"},
      {7, "SessionJoined"},            {8, "RoomFlagChecked"},
      {9, "SessionSignalReceived"},    {10, "SessionNoticeReceived"},
      {11, "BoardSnapshotReceived"},   {12, "BoardSidesReceived"},
      {13, "ProbeReplied"},            {16, "SessionEnded"},
      {17, "ParticipantListReceived"}, {18, "ProgressResetReceived"},
      {19, "TextLineAdded"},           {20, "TextLogReplaced"},
      {21, "CharacterProgressChanged"}, {22, "RoomListReceived"},
      {23, "RoomOpened"},              {24, "RoomSlotChanged"},
      {25, "RoomRefreshed"},           {26, "RoomJoined"},
      {27, "ParticipantLeft"},         {28, "ReadyListChanged"},
      {29, "RoomCleared"},             {30, "RoomValueChanged"},
      {31, "RoomClosed"},              {32, "RoomTextsChanged"},
      {33, "StatsReceived"},
  };
  for (const auto& [number, name] : events) {
    // Number 6 becomes the pair "event 6" and "`RealtimeClient::ReconnectFinished`". The explicit
    // std::string is needed because a literal and a char pointer cannot be added.
    expected.emplace("event " + std::to_string(number),
                     std::string("`RealtimeClient::") + name + "`");
  }
  // Both columns are bare names here; the loop below adds the backticks and the class prefix. The
  // strings are not bound to the methods, so a rename that the compiler reports in kNamesExist
  // must also be made here and in the document.
  const std::pair<const char*, const char*> sends[] = {
      {"SendAction", "SendBoardSides"},
      {"SendChatText", "SendChat"},
      {"SendCreateRoom", "SendRoomOpen"},
      {"SendJoinRoom", "SendRoomSlot"},
      {"SendWatchRoom", "SendRoomSlotAlt"},
      {"SendKickMember", "SendRoomTarget"},
      {"SendLeaveRoom", "SendRoomLeave"},
      {"SendLobbyChatText", "SendTextLine"},
      {"SendMoveMember", "SendRoomPlace"},
      {"SendQuery", "SendProbe"},
      {"SendRecordMessage", "SendProgress"},
      {"SendRoomListRequest", "RequestRoomList"},
      {"SendSetReady", "SendRoomReady"},
      {"SendSimpleMessageA", "SendClientSignalA"},
      {"SendSimpleMessageB", "SendClientSignalB"},
      {"SendSimpleMessageC", "SendClientSignalC"},
      {"SendStartMatch", "SendRoomConfirm"},
      {"SendStatsRequest", "RequestStats"},
      {"ConnectToConfigured", "ConnectDefault"},
      {"ResetSessionState", "ResetSession"},
      {"ClearReadyFlag", "ClearSessionInterrupted"},
  };
  for (const auto& [described, name] : sends) {
    expected.emplace(std::string("`") + described + "`",
                     std::string("`RealtimeClient::") + name + "`");
  }
  // These rows don't fit the two patterns above, so they are stored as whole cells. Spelling,
  // spacing and backticks must match the document exactly, including the several code spans in the
  // last row.
  expected.insert({
      {"the client's ready flag", "`RealtimeClient::SessionInterrupted`"},
      {"`SessionRecord`", "`Models::SessionJoinedPayload`"},
      {"`RoomMember`", "`Models::ParticipantRecord`"},
      {"`SessionMember`", "`Models::ParticipantRecord`"},
      {"`RoomListing`", "`Models::RoomListEntry`"},
      {"`RoomListingMember`", "`Models::RoomListItem`"},
      {"`BoardSetupRecord`", "`Models::ParticipantListPayload`"},
      {"`StatsRecord`", "`Models::StatsPayload`"},
      {"the session error record", "`Models::ProgressResetPayload`"},
      {"`TurnRecord`", "`Models::SharedStatus`"},
      {"`RealtimeRoomState`", "`Game::RoomState`"},
      {"the room's mode text", "`RoomState::Detail`"},
      {"the room's text", "`RoomState::Label`"},
      {"the room's key text", "`RoomState::RoomId`"},
      {"the room's host member id", "`RoomState::OwnerId`"},
      {"the room's number", "`RoomState::Value`"},
      {"the room's chat lines", "`RoomState::Texts`"},
      {"the room's read-only flag", "`RoomState::RoomFlag`"},
      {"`RealtimeRoomState.FindMember`", "`RoomState::FindParticipant`"},
      {"`RealtimeRoomState.GetSideSlots`", "`RoomState::SideSlots`"},
      {"`RealtimeRoomState.IsHost`", "`RoomState::IsOwner`"},
      {"`RealtimeSessionState.ClearRoom`", "`RealtimeSessionState::ResetRoom`"},
      {"the local member", "`RealtimeSessionState::OwnParticipant`"},
      {"the session number", "`RealtimeSessionState::IdleValue`"},
      {"the session key text", "`RealtimeSessionState::SessionId`"},
      {"the session chat list", "`RealtimeSessionState::TextLog`"},
      {"`MemberProgressTable`",
       "`RealtimeSessionState::Progress` (`TryGet`, `Label`, `Fraction`)"},
  });
  // Comparing whole sets checks both directions: a row missing from the document, an extra row
  // there and a changed mapping each fail.
  EXPECT_EQ(DocumentRows(), expected);
}

}  // namespace
}  // namespace Tarv::UI
