// The scripted realtime peer against the real client over the loopback socket: what each
// request is answered with and what the client's state holds afterwards, since the live
// screens' tests and the headless run stand on these answers.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSidesRequest.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "engine/records/Record.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/LiveSessionPeer.h"
#include "tests/support/realtime/ScriptedDuel.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Game::RealtimeClient;
using Game::RealtimeConnectionState;
using TestSupport::LiveSessionPeer;
namespace Keys = Config::KeyTexts;
namespace Types = Config::ProtocolTexts::Realtime;

// Each test runs against a client that has already connected and gone idle, so the bodies start at
// their first request. Requests go out through client_, while peer_ is both the other end and a
// second view of the outcome, through Room(), Searching(), Received() and Duel().
class LiveSessionPeerTest : public testing::Test {
 protected:
  LiveSessionPeerTest() : peer_(backend_) {}

  // The connection counts as made once the client reports Idle. If that wait fails, the fatal
  // assertion in SetUp makes googletest skip the test body, so the tests can use
  // client_->Session() without waiting again.
  void SetUp() override {
    Config::SessionTokens::SetToken(std::string("live-token"));
    client_ = world_.CreateWith<RealtimeClient>("Realtime");
    client_->Connect(peer_.Url());
    ASSERT_TRUE(Pump([&] { return client_->State() == RealtimeConnectionState::Idle; }));
  }

  // Runs the world until done() holds or the real-time limit of 10.0 is reached, and returns
  // whether it held. Socket answers arrive while the world runs, so a test sends, pumps, and then
  // looks at the state. Wrap the call in ASSERT_TRUE wherever the following lines depend on the
  // answer.
  bool Pump(const std::function<bool()>& done) { return world_.RunUntilRealTime(done, 10.0); }

  // Dereferences the session's room without a check, so call it only once a room has been opened
  // or joined. The tests call it afresh after each pump instead of keeping the reference across
  // one.
  const Game::RoomState& Room() { return *client_->Session()->Room; }

  // Turns the two possible outcomes of a join into one value: an empty list means RoomJoined
  // fired, one entry means the request was refused with that code. An error without text is stored
  // as an empty string, so it still counts as a refusal.
  std::vector<std::string> Errors(std::function<void(RealtimeClient::ErrorCallback)> send) {
    std::vector<std::string> errors;
    bool answered = false;
    auto token = client_->RoomJoined.Add([&] { answered = true; });
    send([&](const Models::TextOrNil& error) {
      errors.push_back(error.value_or(""));
      answered = true;
    });
    // A non-fatal check, because googletest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(Pump([&] { return answered; }));
    client_->RoomJoined.Remove(token);
    return errors;
  }

  // The order of these members matters: peer_ is constructed from backend_, so backend_ must be
  // declared first. Destruction runs in reverse, which drops the client reference first, then the
  // peer, the backend and the world.
  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend backend_;
  LiveSessionPeer peer_;
  Engine::Ref<RealtimeClient> client_;
};

TEST_F(LiveSessionPeerTest, TheWelcomeCarriesTheOwnMemberCard) {
  const auto& own = client_->Session()->OwnParticipant;
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Id, LiveSessionPeer::kOwnId);
  EXPECT_EQ(own->Text1, std::string(LiveSessionPeer::kOwnName));
  EXPECT_EQ(own->Int2, LiveSessionPeer::kOwnLevel);
}

TEST_F(LiveSessionPeerTest, ACreatedRoomFillsWithTheMemberWhoGreetsAndReadiesThenStarts) {
  // Counting the changes, rather than setting a flag, lets one handler serve three waits: 1 after
  // the member readies, 2 after the owner withdraws, 3 after the owner readies again.
  int readyChanges = 0;
  auto readyToken = client_->ReadyListChanged.Add([&] { ++readyChanges; });
  client_->SendRoomOpen(std::string(Keys::kLiveModeTeamFour), std::string());
  // The first ready change is the signal that the scripted member has finished arriving: its card
  // and its greeting must be in the room by the time this wait returns, since both are checked
  // without a further pump.
  ASSERT_TRUE(Pump([&] { return readyChanges == 1; }));
  EXPECT_EQ(Room().RoomId, std::string("ROOM01"));
  EXPECT_EQ(Room().Detail, std::string(Keys::kLiveModeTeamFour));
  EXPECT_TRUE(Room().IsOwner(LiveSessionPeer::kOwnId));
  // A side is a list of slots with a fixed size, two in this mode, and an empty slot is a null
  // entry. The size therefore says nothing about how many members are present.
  ASSERT_EQ(Room().SideA.size(), 2u);
  ASSERT_EQ(Room().SideB.size(), 2u);
  ASSERT_TRUE(Room().SideA[0] && Room().SideB[0]);
  EXPECT_EQ(Room().SideB[0]->Text1, std::string(LiveSessionPeer::kMemberName));
  EXPECT_FALSE(Room().SideA[1] || Room().SideB[1]);
  EXPECT_EQ(Room().Texts, std::vector<Models::TextOrNil>{std::string(LiveSessionPeer::kMemberHello)});
  // The owner counts as ready from the start.
  EXPECT_EQ(Room().ReadyIds,
            (std::vector<std::int64_t>{LiveSessionPeer::kOwnId, LiveSessionPeer::kMemberId}));

  // Withdrawing removes the own id and readying again appends it, so the list goes from own,
  // member to member, and then to member, own. The comparisons are sensitive to that order.
  client_->SendRoomReady(false);
  ASSERT_TRUE(Pump([&] { return readyChanges == 2; }));
  EXPECT_EQ(Room().ReadyIds, std::vector<std::int64_t>{LiveSessionPeer::kMemberId});
  client_->SendRoomReady(true);
  ASSERT_TRUE(Pump([&] { return readyChanges == 3; }));
  EXPECT_EQ(Room().ReadyIds,
            (std::vector<std::int64_t>{LiveSessionPeer::kMemberId, LiveSessionPeer::kOwnId}));
  client_->ReadyListChanged.Remove(readyToken);

  // Stays null until the session record arrives, which makes it both the wait condition and the
  // value that is checked.
  RealtimeClient::Record<Models::SessionJoinedPayload> joined;
  auto joinedToken = client_->SessionJoined.Add([&](auto record) { joined = record; });
  client_->SendRoomConfirm();
  ASSERT_TRUE(Pump([&] { return joined != nullptr; }));
  client_->SessionJoined.Remove(joinedToken);
  EXPECT_EQ(client_->State(), RealtimeConnectionState::InSession);
  EXPECT_EQ(joined->Text3, std::to_string(LiveSessionPeer::kOwnId));
  EXPECT_EQ(joined->Text7, std::string(Keys::kLiveStageKey));
  ASSERT_TRUE(joined->Status);
  EXPECT_TRUE(joined->Status->Flag3);
  ASSERT_TRUE(joined->SideA && joined->SideB);
  // Unlike the room's slot lists, the session's sides hold just the members present: the room had
  // two slots on a side, the record has one entry.
  ASSERT_EQ(joined->SideA->size(), 1u);
  ASSERT_EQ(joined->SideB->size(), 1u);
  EXPECT_EQ((*joined->SideB)[0]->Id, LiveSessionPeer::kMemberId);
  // Starting the match uses up the room on the peer, so nothing is left there to leave.
  EXPECT_FALSE(peer_.Room().has_value());
}

TEST_F(LiveSessionPeerTest, JoinsAndWatchesByIdAndPassword) {
  // One row per request. An empty errors list means the request must succeed; readOnly is the
  // RoomFlag expected on the room afterwards, which is set when watching and clear when joining.
  struct Case {
    const char* name;
    std::string roomId;
    std::string password;
    bool watch;
    std::vector<std::string> errors;
    bool readOnly;
  };
  const std::vector<Case> cases = {
      {"open room", LiveSessionPeer::kOpenRoomId, "", false, {}, false},
      {"locked, right password", LiveSessionPeer::kLockedRoomId, LiveSessionPeer::kLockedPassword,
       false, {}, false},
      {"locked, empty password", LiveSessionPeer::kLockedRoomId, "", false,
       {std::string(Keys::kLiveWrongPasswordCode)}, false},
      {"unknown id", "NOPE1", "", false, {"room_not_found"}, false},
      {"full room", LiveSessionPeer::kFullRoomId, "", false, {"room_full"}, false},
      {"watching a full room", LiveSessionPeer::kFullRoomId, "", true, {}, true},
  };
  // The rows share one connection, so a row that gets into a room has to leave it before the next
  // one runs. The full room appears twice: joining it is refused with room_full, while watching it
  // succeeds.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto errors = Errors([&](RealtimeClient::ErrorCallback onError) {
      if (c.watch) {
        client_->SendRoomSlotAlt(c.roomId, c.password, std::move(onError));
      } else {
        client_->SendRoomSlot(c.roomId, c.password, std::move(onError));
      }
    });
    EXPECT_EQ(errors, c.errors);
    // A refused request leaves no room to look at or to leave, and Room() would have nothing to
    // dereference.
    if (!c.errors.empty()) continue;
    EXPECT_EQ(Room().RoomId, c.roomId);
    EXPECT_EQ(Room().RoomFlag, c.readOnly);
    // A watcher is in the room without being one of its participants, so the own id is found just
    // when the row joined.
    EXPECT_EQ(Room().FindParticipant(LiveSessionPeer::kOwnId).has_value(), !c.watch);
    client_->SendRoomLeave();
    // Waits on the peer's room, not the client's, so that the next request meets a peer that has
    // already handled the leave.
    ASSERT_TRUE(Pump([&] { return !peer_.Room().has_value(); }));
  }
}

TEST_F(LiveSessionPeerTest, TheOwnerKicksAndMovesMembers) {
  int readyChanges = 0;
  auto token = client_->ReadyListChanged.Add([&] { ++readyChanges; });
  // This mode is needed for the move below, whose target is index 2: the sides of the four-player
  // mode have two slots and end at index 1.
  client_->SendRoomOpen(std::string(Keys::kLiveModeTeamSix), std::string());
  ASSERT_TRUE(Pump([&] { return readyChanges == 1; }));
  client_->ReadyListChanged.Remove(token);

  bool refreshed = false;
  auto refreshToken = client_->RoomRefreshed.Add([&] { refreshed = true; });
  // The member arrived in SideB[0] and must end up in SideA[2]. The old slot is checked as well,
  // since a move that merely copied the card would leave the member on both sides.
  client_->SendRoomPlace(LiveSessionPeer::kMemberId, std::string(Types::kSideA), 0, 2);
  ASSERT_TRUE(Pump([&] { return refreshed; }));
  client_->RoomRefreshed.Remove(refreshToken);
  ASSERT_TRUE(Room().SideA[2]);
  EXPECT_EQ(Room().SideA[2]->Id, LiveSessionPeer::kMemberId);
  EXPECT_FALSE(Room().SideB[0]);

  // Zero stands for nobody having left yet, which works because the id expected here, kMemberId,
  // is not zero.
  std::int64_t left = 0;
  auto leftToken = client_->ParticipantLeft.Add([&](std::int64_t id) { left = id; });
  client_->SendRoomTarget(LiveSessionPeer::kMemberId);
  ASSERT_TRUE(Pump([&] { return left != 0; }));
  client_->ParticipantLeft.Remove(leftToken);
  EXPECT_EQ(left, LiveSessionPeer::kMemberId);
  // Kicking empties the slot but keeps the list's length, so index 2 can still be read. The
  // member's ready mark goes too, which leaves the owner's alone.
  EXPECT_FALSE(Room().SideA[2]);
  EXPECT_EQ(Room().ReadyIds, std::vector<std::int64_t>{LiveSessionPeer::kOwnId});
}

TEST_F(LiveSessionPeerTest, RoomChatEchoesWithTheSenderAndRefusesOutsideARoom) {
  std::vector<std::string> errors;
  bool answered = false;
  // Sent before a room exists, so the answer has to come through the error callback.
  client_->SendChat(std::string("hi"), std::string("chat-1"), [&](const Models::TextOrNil& e) {
    errors.push_back(e.value_or(""));
    answered = true;
  });
  ASSERT_TRUE(Pump([&] { return answered; }));
  EXPECT_EQ(errors, std::vector<std::string>{"not_in_room"});

  // Without this the scripted member would join and greet, and its line would sit in Texts beside
  // the one expected below. With nobody joining, the test waits for RoomOpened instead of a ready
  // change.
  peer_.SetMemberJoinsCreatedRoom(false);
  bool opened = false;
  auto openToken = client_->RoomOpened.Add([&] { opened = true; });
  client_->SendRoomOpen(std::string(Keys::kLiveModeDuel), std::string());
  ASSERT_TRUE(Pump([&] { return opened; }));
  client_->RoomOpened.Remove(openToken);
  bool texts = false;
  auto textsToken = client_->RoomTextsChanged.Add([&] { texts = true; });
  // The blanks around the text are dropped and the sender's name is put in front: "  good luck "
  // comes back as the own name followed by ": good luck".
  client_->SendChat(std::string("  good luck "), std::string("chat-2"));
  ASSERT_TRUE(Pump([&] { return texts; }));
  client_->RoomTextsChanged.Remove(textsToken);
  EXPECT_EQ(Room().Texts,
            std::vector<Models::TextOrNil>{std::string(LiveSessionPeer::kOwnName) + ": good luck"});
}

TEST_F(LiveSessionPeerTest, TheQueueMatchesWhenToldAndNotAfterALeave) {
  RealtimeClient::Record<Models::SessionJoinedPayload> joined;
  auto token = client_->SessionJoined.Add([&](auto record) { joined = record; });
  client_->SendJoinQueue();
  ASSERT_TRUE(Pump([&] { return peer_.Searching(); }));
  client_->SendLeaveQueue();
  // The leave has to reach the peer before the second join is sent; otherwise the next wait for
  // Searching() could be met by the first search.
  ASSERT_TRUE(Pump([&] { return !peer_.Searching(); }));
  client_->SendJoinQueue();
  ASSERT_TRUE(Pump([&] { return peer_.Searching(); }));
  // The peer leaves a search open until this call, so the test decides when the match happens.
  peer_.MatchQueue();
  ASSERT_TRUE(Pump([&] { return joined != nullptr; }));
  client_->SessionJoined.Remove(token);
  EXPECT_FALSE(peer_.Searching());
  EXPECT_EQ((*joined->SideA)[0]->Id, LiveSessionPeer::kOwnId);
  EXPECT_EQ((*joined->SideB)[0]->Text1, std::string(LiveSessionPeer::kMemberName));
  // Received() keeps the earlier request too: one join before the leave and one after it make two.
  EXPECT_EQ(peer_.Received(std::string(Types::kQueueJoinType)).size(), 2u);
}

// The four requests go out back to back and share one wait, so the test does not depend on the
// order of the answers.
TEST_F(LiveSessionPeerTest, StatsListsProbesProgressAndScriptedFailures) {
  RealtimeClient::Record<Models::StatsPayload> stats;
  auto statsToken = client_->StatsReceived.Add([&](auto record) { stats = record; });
  client_->RequestStats();
  std::vector<RealtimeClient::Record<Models::RoomListEntry>> rooms;
  auto listToken = client_->RoomListReceived.Add([&](const auto& list) { rooms = list; });
  client_->RequestRoomList();
  std::string probe;
  auto probeToken = client_->ProbeReplied.Add(
      [&](const Models::RealtimeReply& reply) { probe = reply.RequestId.value_or(""); });
  client_->SendProbe("probe-1");
  // Starts below the valid range so that a reported 0 would also count as an answer to the wait.
  std::int32_t memberPct = -1;
  auto progressToken = client_->CharacterProgressChanged.Add(
      [&](std::int64_t id, const Models::TextOrNil&, std::int32_t pct) {
        // Progress of other ids is ignored. The value checked is the scripted member's, which
        // follows the 40 sent for the own side.
        if (id == LiveSessionPeer::kMemberId) memberPct = pct;
      });
  client_->SendProgress(std::string(Types::kProgressState1), 40);
  ASSERT_TRUE(Pump([&] { return stats && !rooms.empty() && !probe.empty() && memberPct >= 0; }));
  EXPECT_EQ(rooms.size(), 3u);
  EXPECT_EQ(probe, "probe-1");
  EXPECT_EQ(memberPct, 40);
  client_->StatsReceived.Remove(statsToken);
  client_->RoomListReceived.Remove(listToken);
  client_->ProbeReplied.Remove(probeToken);
  client_->CharacterProgressChanged.Remove(progressToken);

  // Scripts a refusal for the next request of this type. The request itself is valid, so the error
  // can come only from the script, and the refused open must leave no room on the peer.
  peer_.FailNext(std::string(Types::kRoomOpenType), "server_busy");
  std::vector<std::string> errors;
  client_->SendRoomOpen(std::string(Keys::kLiveModeDuel), std::string(),
                        [&](const Models::TextOrNil& e) { errors.push_back(e.value_or("")); });
  ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"server_busy"});
  EXPECT_FALSE(peer_.Room().has_value());
}

}  // namespace
}  // namespace Tarv::UI

namespace Tarv::UI {
namespace {

TEST_F(LiveSessionPeerTest, AWatchedRoomsMatchStartsAfterTheScriptedWaitWithTheRoomsSides) {
  // Set before the watch request so that the match follows at once instead of using up the pump's
  // time limit.
  peer_.SetWatchStartWait(std::chrono::milliseconds(0));
  std::shared_ptr<Models::SessionJoinedPayload> joined;
  auto token = client_->SessionJoined.Add([&](auto record) { joined = record; });
  client_->SendRoomSlotAlt(std::string(LiveSessionPeer::kFullRoomId), std::string());
  ASSERT_TRUE(Pump([&] { return joined != nullptr; }));
  client_->SessionJoined.Remove(token);
  EXPECT_TRUE(client_->Session()->RoomFlag);
  auto names = [](const auto& side) {
    std::vector<std::string> out;
    for (const auto& member : *side) out.push_back(member->Text1.value_or(""));
    return out;
  };
  // Must come before the names are read, because the helper dereferences the side it is given.
  ASSERT_TRUE(joined->SideA && joined->SideB);
  EXPECT_EQ(names(joined->SideA), (std::vector<std::string>{"Fen", "Sol", "Ivo"}));
  EXPECT_EQ(names(joined->SideB), (std::vector<std::string>{"Ada", "Bex", "Cal"}));
}

// ---- the scripted duel

// A session record of the own member against the given opponents (member id texts).
Models::SessionJoinedPayload DuelSession(std::vector<std::string> allies,
                                         std::vector<std::string> opponents) {
  Models::SessionJoinedPayload joined;
  // Both sides are created even when no ids are given, so an empty side is a present but empty
  // list, and push_back below has a list to work on.
  joined.SideA.emplace();
  joined.SideB.emplace();
  // The own side comes second in the record: the duel finds the own member on either side.
  for (const auto& id : opponents) {
    auto member = std::make_shared<Models::ParticipantRecord>();
    member->Text6 = id;
    joined.SideA->push_back(member);
  }
  for (const auto& id : allies) {
    auto member = std::make_shared<Models::ParticipantRecord>();
    member->Text6 = id;
    joined.SideB->push_back(member);
  }
  // Text3 names the own member, the first of the allies. With no allies it is empty and matches
  // nobody, which is the case of a session without an own unit.
  joined.Text3 = allies.empty() ? std::string() : allies.front();
  return joined;
}

// Builds the request as the peer would receive it. The id matters because the first reply carries
// it back as its RequestId.
Models::RealtimeMessage Action(std::string kind, std::string id = "a1") {
  Models::RealtimeMessage message;
  message.SetBoardSidesType().SetPayload(Models::BoardSidesRequest{std::move(kind), std::string()});
  message.Id = std::move(id);
  return message;
}

// Reduces replies to their types for comparing whole sequences. A reply without a type becomes an
// empty string rather than being skipped, so positions and counts still match.
std::vector<std::string> TypesOf(const std::vector<Models::RealtimeReply>& replies) {
  std::vector<std::string> types;
  for (const auto& reply : replies) types.push_back(reply.Type.value_or(""));
  return types;
}

TEST(ScriptedDuelTest, ThreeStrikesFellTheOpponentAndWin) {
  namespace Board = Game::BoardTexts;
  TestSupport::ScriptedDuel duel(DuelSession({"own"}, {"rook"}));
  EXPECT_TRUE(duel.Act(Action(std::string(Board::kBasicActionKind))).empty()) << "before the start";
  EXPECT_EQ(TypesOf(duel.Start()),
            (std::vector<std::string>{std::string(Types::kSessionSignalType),
                                      std::string(Types::kBoardSnapshotType)}));
  EXPECT_TRUE(duel.Start().empty()) << "started once";
  // One full exchange: the own round, a snapshot for the opponent's turn, the opponent's round,
  // and a snapshot for the own turn.
  const std::vector<std::string> answered = {std::string(Types::kBoardSidesType),
                                             std::string(Types::kBoardSnapshotType),
                                             std::string(Types::kBoardSidesType),
                                             std::string(Types::kBoardSnapshotType)};
  for (int strike = 1; strike <= 2; ++strike) {
    SCOPED_TRACE(strike);
    const auto replies = duel.Act(Action(std::string(Board::kBasicActionKind), "a" + std::to_string(strike)));
    EXPECT_EQ(TypesOf(replies), answered);
    // The own round answers the request; every script the board is to play names itself.
    EXPECT_EQ(replies.front().RequestId, "a" + std::to_string(strike));
    // Positions 0 and 2 are the two BoardSides replies in the sequence above; the snapshots
    // between them have a different payload.
    for (std::size_t at : {std::size_t{0}, std::size_t{2}}) {
      const auto script = Engine::FromMsgPack<Models::BoardSidesPayload>(*replies[at].Payload);
      EXPECT_FALSE(script.Text1.value_or("").empty()) << at;
    }
    EXPECT_EQ(duel.HealthOf("rook"), TestSupport::ScriptedDuel::kHealth -
                                         strike * TestSupport::ScriptedDuel::kOwnHit);
    EXPECT_EQ(duel.HealthOf("own"), TestSupport::ScriptedDuel::kHealth -
                                        strike * TestSupport::ScriptedDuel::kOpponentHit);
  }
  // The felled opponent does not answer, so the exchange stops after the own round and the end
  // record takes the place of the first snapshot.
  const auto last = duel.Act(Action(std::string(Board::kBasicActionKind)));
  EXPECT_EQ(TypesOf(last), (std::vector<std::string>{std::string(Types::kBoardSidesType),
                                                     std::string(Types::kSessionEndedType)}));
  const auto end = Engine::FromMsgPack<Models::SessionEndedPayload>(*last.back().Payload);
  EXPECT_EQ(end.Text1, std::string(Board::kWinningOutcome));
  EXPECT_EQ(duel.HealthOf("rook"), 0);
  EXPECT_TRUE(duel.Ended());
  EXPECT_TRUE(duel.Act(Action(std::string(Board::kBasicActionKind))).empty()) << "after the end";
}

TEST(ScriptedDuelTest, TargetsGuardsAndALostBattle) {
  namespace Board = Game::BoardTexts;
  using Duel = TestSupport::ScriptedDuel;
  // Two opponents: the chosen one takes the strikes, a guard strikes nobody, and their two
  // answers a round wear the own unit down to a loss.
  Duel duel(DuelSession({"own", "ally"}, {"e1", "e2"}));
  duel.Start();
  // e2 is second in the list, so a strike that simply took the first opponent would show up in
  // e1's health.
  duel.Choose("e2");
  duel.Act(Action(std::string(Board::kBasicActionKind)));
  EXPECT_EQ(duel.HealthOf("e2"), Duel::kHealth - Duel::kOwnHit);
  EXPECT_EQ(duel.HealthOf("e1"), Duel::kHealth);
  // Both answers land on the own unit and leave the ally untouched.
  EXPECT_EQ(duel.HealthOf("ally"), Duel::kHealth);
  duel.Act(Action(std::string(Board::kKindC)));
  EXPECT_EQ(duel.HealthOf("e2"), Duel::kHealth - Duel::kOwnHit);
  duel.Act(Action(std::string(Board::kSkillKind)));
  // Three actions answered by two opponents make 3 x 2 = 6 hits. The guard's round is among them,
  // so guarding strikes nobody but does not hold off the answers.
  EXPECT_EQ(duel.HealthOf("own"), Duel::kHealth - 6 * Duel::kOpponentHit);
  // The fourth strike fells e2; e1's answer takes the own unit's last 10.
  const auto replies = duel.Act(Action(std::string(Board::kBasicActionKind)));
  EXPECT_EQ(duel.HealthOf("e2"), 0);
  // The duel is over once the own unit is down, even though e1 still stands. The end record is the
  // last reply, and the check for an empty list has to come before back().
  ASSERT_TRUE(duel.Ended());
  ASSERT_FALSE(replies.empty());
  const auto end = Engine::FromMsgPack<Models::SessionEndedPayload>(*replies.back().Payload);
  EXPECT_EQ(end.Text1, std::string("lose"));
  EXPECT_EQ(duel.HealthOf("own"), 0);
  EXPECT_GT(duel.HealthOf("e1"), 0);
}

TEST(ScriptedDuelTest, ASessionWithoutAnOwnUnitOrOpponentsNeverStarts) {
  // The first session has an opponent but no own unit, the second the reverse. In both, Start()
  // returns no replies, where a playable session gets a signal and a snapshot.
  EXPECT_TRUE(TestSupport::ScriptedDuel(DuelSession({}, {"e1"})).Start().empty());
  EXPECT_TRUE(TestSupport::ScriptedDuel(DuelSession({"own"}, {})).Start().empty());
}

// Over the socket: the ready signal starts the duel, the target choice and the actions go in,
// the board records and the end come out to the client.
TEST_F(LiveSessionPeerTest, TheScriptedDuelPlaysAMatchedSessionToItsEnd) {
  peer_.SetScriptedDuel(true);
  int signals = 0, states = 0, rounds = 0;
  std::string outcome;
  auto t1 = client_->SessionSignalReceived.Add([&] { ++signals; });
  auto t2 = client_->BoardSnapshotReceived.Add([&](auto) { ++states; });
  auto t3 = client_->BoardSidesReceived.Add([&](auto) { ++rounds; });
  // A missing record is stored as "-", so the wait for a non-empty outcome ends and the comparison
  // reports it, instead of the wait running out.
  auto t4 = client_->SessionEnded.Add([&](auto record) { outcome = record ? record->Text1.value_or("") : "-"; });
  client_->SendJoinQueue();
  ASSERT_TRUE(Pump([&] { return peer_.Searching(); }));
  peer_.MatchQueue();
  ASSERT_TRUE(Pump([&] { return client_->State() == RealtimeConnectionState::InSession; }));
  client_->SendClientSignalA();
  // The start sends the signal before the snapshot, so once the snapshot is in, the signal must
  // have been counted.
  ASSERT_TRUE(Pump([&] { return states == 1; }));
  EXPECT_EQ(signals, 1);
  client_->SendPresenterText(std::to_string(LiveSessionPeer::kMemberId));
  for (int strike = 1; strike <= 3; ++strike) {
    client_->SendBoardSides(std::string(Game::BoardTexts::kBasicActionKind), std::string(), {});
    // Waiting for the answers keeps the strikes from overlapping. The count is running: strike 1
    // gives 2 - 1 + 1 = 2, strike 2 gives 4 - 1 + 1 = 4, and strike 3 gives 6 - 1 + 0 = 5, since
    // the felled opponent has no round of its own.
    ASSERT_TRUE(Pump([&] { return rounds == 2 * strike - 1 + (strike == 3 ? 0 : 1); }));
  }
  ASSERT_TRUE(Pump([&] { return !outcome.empty(); }));
  EXPECT_EQ(outcome, std::string(Game::BoardTexts::kWinningOutcome));
  // The first own turn, then each of the first two strikes: the opponent's turn and the own.
  EXPECT_EQ(states, 5);
  EXPECT_EQ(rounds, 5);
  ASSERT_TRUE(peer_.Duel());
  EXPECT_EQ(peer_.Duel()->HealthOf(std::to_string(LiveSessionPeer::kMemberId)), 0);
  client_->SessionSignalReceived.Remove(t1);
  client_->BoardSnapshotReceived.Remove(t2);
  client_->BoardSidesReceived.Remove(t3);
  client_->SessionEnded.Remove(t4);
}

TEST_F(LiveSessionPeerTest, ATicketJoinIsSetUpInTwoAcknowledgedRoundsThenItsDuelStarts) {
  peer_.SetScriptedDuel(true);
  // An empty ticket is refused with the used-ticket code.
  std::vector<std::string> refused;
  // Refused first, on the same connection, which also shows that a refusal does not block the join
  // that follows.
  client_->SendJoinSession(std::string(), [&](const Models::TextOrNil& error) { refused.push_back(error.value_or("")); });
  ASSERT_TRUE(Pump([&] { return !refused.empty(); }));
  EXPECT_EQ(refused, (std::vector<std::string>{std::string(Keys::kLiveTicketCodeC)}));

  std::vector<std::shared_ptr<Models::ParticipantListPayload>> rounds;
  int signals = 0;
  auto t1 = client_->ParticipantListReceived.Add([&](auto record) { rounds.push_back(record); });
  auto t2 = client_->SessionSignalReceived.Add([&] { ++signals; });
  std::shared_ptr<Models::SessionJoinedPayload> joined;
  auto t3 = client_->SessionJoined.Add([&](auto record) { joined = record; });
  bool failed = false;
  client_->SendJoinSession(std::string("demo-mode-1"), [&](const Models::TextOrNil&) { failed = true; });
  ASSERT_TRUE(Pump([&] { return joined != nullptr; }));
  EXPECT_FALSE(failed);
  // At this stage the record has a single opponent entry that carries a status text; the named
  // opponents come later, with the participant lists.
  ASSERT_TRUE(joined->SideB && joined->SideB->size() == 1);
  EXPECT_EQ((*joined->SideB)[0]->Text17, std::string(Live::LiveTexts::kHudOpponentStatus));
  client_->SessionJoined.Remove(t3);

  // Ready, then one acknowledgement per round: each answered with the next round, the last
  // with the battle's start against the second opponent.
  for (std::int32_t round = 0; round < LiveSessionPeer::kFlowRounds; ++round) {
    SCOPED_TRACE(round);
    client_->SendClientSignalA();
    // The wait asks for the exact count: one signal must bring one list. In round 0 that is a size
    // of 1 with Int0 equal to 0, in round 1 a size of 2 with Int0 equal to 1.
    ASSERT_TRUE(Pump([&] { return rounds.size() == static_cast<std::size_t>(round + 1); }));
    ASSERT_TRUE(rounds.back() && rounds.back()->Participants && rounds.back()->Participants->size() == 1);
    EXPECT_EQ(rounds.back()->Int0, round);
    EXPECT_EQ(rounds.back()->Int1, LiveSessionPeer::kFlowRounds);
    EXPECT_EQ(signals, 0) << "no battle before the last round is acknowledged";
  }
  EXPECT_EQ((*rounds[0]->Participants)[0]->Text1, std::string(LiveSessionPeer::kMemberName));
  EXPECT_EQ((*rounds[1]->Participants)[0]->Text1, std::string(LiveSessionPeer::kSecondOpponentName));
  // This signal acknowledges the last list. Together with those of the loop that makes kFlowRounds
  // + 1 signals before the battle begins.
  client_->SendClientSignalA();
  ASSERT_TRUE(Pump([&] { return signals == 1; }));
  ASSERT_TRUE(peer_.Duel());
  EXPECT_EQ(peer_.Duel()->Opponents(),
            (std::vector<std::string>{std::to_string(LiveSessionPeer::kSecondOpponentId)}));
  // A further signal starts nothing again.
  client_->SendClientSignalA();
  // Absence cannot be waited for, so a probe is sent behind the extra signal on the same
  // connection. Once the peer has received the probe, it has received the signal as well, and the
  // frames stepped afterwards give a wrong answer time to reach the client before the counts are
  // checked.
  client_->SendProbe("sentinel");
  ASSERT_TRUE(Pump([&] { return !peer_.Received(std::string(Types::kProbeType)).empty(); }));
  world_.StepFrames(5);
  EXPECT_EQ(signals, 1);
  EXPECT_EQ(rounds.size(), static_cast<std::size_t>(LiveSessionPeer::kFlowRounds));
  client_->ParticipantListReceived.Remove(t1);
  client_->SessionSignalReceived.Remove(t2);
}

}  // namespace
}  // namespace Tarv::UI
