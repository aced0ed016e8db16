#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/ChatTextPayload.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/ParticipantLeftPayload.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/RoomSlotPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "tests/src/Tarv.Game/Realtime/RealtimeFixture.h"

namespace RealtimeTest {
namespace {

using Tarv::Game::RealtimeClient;
using Tarv::Game::RealtimeConnectionState;
using TestSupport::RealtimeBackend;
namespace Types = Tarv::Config::ProtocolTexts::Realtime;

class RealtimeMessagesTest : public RealtimeFixture {
 protected:
  void SetUp() override {
    RealtimeFixture::SetUp();
    ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
  }

  static Tarv::Models::RealtimeReply BoardSides(const std::string& text) {
    Tarv::Models::BoardSidesPayload payload;
    payload.Text1 = text;
    return RealtimeBackend::Reply(Types::kBoardSidesType, payload);
  }
};

TEST_F(RealtimeMessagesTest, ErrorReplyReachesExactlyItsCallbackAndRetiresIt) {
  service_.RespondError(std::string(Types::kChatType), "room_full");
  service_.RespondOk(std::string(Types::kRoomOpenType));
  std::vector<std::string> chatErrors, openErrors;
  client_->SendRoomOpen(std::string("a"), std::string("b"),
                        [&](const Tarv::Models::TextOrNil& e) { openErrors.push_back(*e); });
  client_->SendChat(std::string("  hi  "), std::string("chat-1"),
                    [&](const Tarv::Models::TextOrNil& e) { chatErrors.push_back(*e); });
  EXPECT_EQ(client_->PendingErrorCallbackCount(), 2u);
  ASSERT_TRUE(PumpUntil([&] { return !chatErrors.empty(); }));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(chatErrors, std::vector<std::string>{"room_full"});
  EXPECT_TRUE(openErrors.empty());
  // The successful answer retired its callback too: nothing waits any more.
  EXPECT_EQ(client_->PendingErrorCallbackCount(), 0u);

  auto chats = service_.Received(std::string(Types::kChatType));
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].Id, std::string("chat-1"));
  auto text = Engine::FromMsgPack<Tarv::Models::ChatTextPayload>(*chats[0].Payload);
  EXPECT_EQ(text.Text, std::string("hi"));
}

TEST_F(RealtimeMessagesTest, ErrorReplyWithoutRegisteredIdRunsTheTypeRule) {
  auto reply = RealtimeBackend::Reply(Types::kIdleType, Tarv::Models::IdlePayload{5});
  reply.Ok = false;
  reply.RequestId = std::string("nobody");
  service_.Push(reply);
  ASSERT_TRUE(Flush());
  EXPECT_EQ(client_->Session()->IdleValue, 5);
}

TEST_F(RealtimeMessagesTest, DuplicateCallerIdIsRefusedWhileTheFirstWaits) {
  client_->SendChat(std::string("one"), std::string("same"), [](const auto&) {});
  EXPECT_THROW(client_->SendChat(std::string("two"), std::string("same"), [](const auto&) {}),
               Engine::ArgumentError);
  client_->SendChat(std::string("   "), std::string("blank"), [](const auto&) {});
  ASSERT_TRUE(Flush());
  auto chats = service_.Received(std::string(Types::kChatType));
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(client_->PendingErrorCallbackCount(), 1u);
}

TEST_F(RealtimeMessagesTest, DuplicateFilterDropsIdenticalBoardSidesWithinTwoSeconds) {
  int received = 0;
  client_->BoardSidesReceived.Add([&](auto) { ++received; });
  service_.Push(BoardSides("x"));
  ASSERT_TRUE(PumpUntil([&] { return received == 1; }));
  world_.Step(1.5);
  service_.Push(BoardSides("x"));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(received, 1);
  service_.Push(BoardSides("y"));  // a different message passes at once
  ASSERT_TRUE(Flush());
  EXPECT_EQ(received, 2);
  // Past the two seconds the same round is still one the battle has had; a new session's
  // battle takes it again.
  world_.Step(2.5);
  service_.Push(BoardSides("y"));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(received, 2);
  service_.Push(
      RealtimeBackend::Reply(Types::kSessionJoinedType, Tarv::Models::SessionJoinedPayload{}));
  service_.Push(BoardSides("y"));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(received, 3);
}

TEST_F(RealtimeMessagesTest, SessionTextIsGatedByStateAndLength) {
  EXPECT_FALSE(client_->SendSessionText(std::string("hello")));  // Idle
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "Idle"));
  service_.Push(
      RealtimeBackend::Reply(Types::kSessionJoinedType, Tarv::Models::SessionJoinedPayload{}));
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::InSession; }));
  EXPECT_FALSE(client_->SendSessionText(std::string(129, 'a')));
  EXPECT_FALSE(client_->SendSessionText(std::string("   ")));
  EXPECT_TRUE(client_->SendSessionText(std::string(128, 'a')));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(service_.Received(std::string(Types::kSessionTextType)).size(), 1u);
}

TEST_F(RealtimeMessagesTest, ProbeTravelsUnderTheCallersIdAndComesBackWhole) {
  service_.Respond(std::string(Types::kProbeType), [](const Tarv::Models::RealtimeMessage& m) {
    auto reply = RealtimeBackend::Reply(Types::kProbeType);
    reply.RequestId = m.Id;
    return std::vector{reply};
  });
  std::vector<std::string> replies;
  client_->ProbeReplied.Add(
      [&](const Tarv::Models::RealtimeReply& r) { replies.push_back(r.RequestId.value_or("")); });
  EXPECT_TRUE(client_->SendProbe("probe-1"));
  ASSERT_TRUE(PumpUntil([&] { return !replies.empty(); }));
  EXPECT_EQ(replies, std::vector<std::string>{"probe-1"});
  auto sent = service_.Received(std::string(Types::kProbeType));
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(sent[0].Payload);
  EXPECT_TRUE(sent[0].Payload->empty());
}

TEST_F(RealtimeMessagesTest, SendsWhileClosedAreDroppedButJoinIsStillRemembered) {
  client_->Disconnect();
  client_->SendJoinSession(std::string("s"), [](const auto&) {});
  EXPECT_TRUE(client_->JoinRequested());
  EXPECT_EQ(client_->PendingErrorCallbackCount(), 0u);
  EXPECT_FALSE(client_->SendProbe("p"));
}

TEST_F(RealtimeMessagesTest, RoomMessagesKeepTheRoomState) {
  int opened = 0, slotChanged = 0, left = 0;
  client_->RoomOpened.Add([&] { ++opened; });
  client_->RoomSlotChanged.Add([&](const auto&, std::int32_t, auto) { ++slotChanged; });
  client_->ParticipantLeft.Add([&](std::int64_t) { ++left; });
  Tarv::Models::RoomPayload room;
  room.RoomId = std::string("r1");
  room.RoomFlag = true;
  auto p = [](std::int64_t id) {
    auto record = std::make_shared<Tarv::Models::ParticipantRecord>();
    record->Id = id;
    return record;
  };
  room.SideA = std::vector{p(1), p(2)};
  room.SideB = std::vector{p(3)};
  room.ReadyIds = std::vector<std::int64_t>{3};
  service_.Push(RealtimeBackend::Reply(Types::kRoomOpenType, room));
  Tarv::Models::RoomSlotPayload slot;
  slot.Side = std::string(Types::kSideB);
  slot.SlotIndex = 4;
  slot.Participant = p(9);
  service_.Push(RealtimeBackend::Reply(Types::kRoomSlotType, slot));
  service_.Push(
      RealtimeBackend::Reply(Types::kRoomLeaveType, Tarv::Models::ParticipantLeftPayload{3}));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(slotChanged, 1);
  EXPECT_EQ(left, 1);
  const auto& state = *client_->Session();
  EXPECT_TRUE(state.RoomFlag);
  ASSERT_TRUE(state.Room);
  EXPECT_EQ(state.Room->SideA.size(), 2u);
  EXPECT_EQ(state.Room->SideB.size(), 5u);
  EXPECT_FALSE(state.Room->SideB[0]);  // 3 left
  EXPECT_TRUE(state.Room->ReadyIds.empty());
  ASSERT_TRUE(state.Room->SideB[4]);
  EXPECT_EQ(state.Room->SideB[4]->Id, 9);
}

TEST_F(RealtimeMessagesTest, ProgressIsClampedWhenStoredAndReportedAsReceived) {
  std::vector<std::int32_t> reported;
  client_->CharacterProgressChanged.Add([&](std::int64_t, const Tarv::Models::TextOrNil&,
                                            std::int32_t pct) { reported.push_back(pct); });
  service_.Push(RealtimeBackend::Reply(
      Types::kProgressType,
      Tarv::Models::ProgressNotice{11, std::string(Types::kProgressState1), 150}));
  service_.Push(RealtimeBackend::Reply(Types::kProgressType,
                                       Tarv::Models::ProgressNotice{12, std::string("??"), 10}));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(reported, std::vector<std::int32_t>{150});
  EXPECT_EQ(client_->Session()->Progress.TryGet(11).percent, 100);
  EXPECT_EQ(client_->Session()->Progress.Count(), 1u);
}

TEST_F(RealtimeMessagesTest, TextLogKeepsTheLastHundredLines) {
  for (int i = 0; i < 101; ++i) {
    service_.Push(
        RealtimeBackend::Reply(Types::kTextLineType, Tarv::Models::TextPayload{std::to_string(i)}));
  }
  ASSERT_TRUE(Flush());
  const auto& log = client_->Session()->TextLog;
  ASSERT_EQ(log.size(), 100u);
  EXPECT_EQ(log.front(), std::string("1"));
  EXPECT_EQ(log.back(), std::string("100"));
}

TEST_F(RealtimeMessagesTest, HandlerFailureCostsOnlyThatMessage) {
  client_->SessionEnded.Add([](auto) { throw std::runtime_error("handler broke"); });
  service_.Push(
      RealtimeBackend::Reply(Types::kSessionEndedType, Tarv::Models::SessionEndedPayload{}));
  ASSERT_TRUE(Flush());
  EXPECT_TRUE(client_->IsConnected());
  EXPECT_EQ(client_->Session()->SessionId, std::string());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "handler broke"));
}

TEST_F(RealtimeMessagesTest, BadInputIsLoggedAndDroppedAndTheConnectionStaysUsable) {
  struct BadInput {
    const char* name;
    std::function<void(RealtimeBackend&)> push;
    bool logged;
  };
  const BadInput inputs[] = {
      {"Garbage",
       [](RealtimeBackend& s) {
         s.PushBytes({0xC1, 0xFF, 0x00, 0x13});
       },
       true},
      {"Truncated",
       [](RealtimeBackend& s) {
         auto bytes = RealtimeBackend::Encode(
             RealtimeBackend::Reply(Types::kIdleType, Tarv::Models::IdlePayload{1}));
         bytes.resize(bytes.size() / 2);
         s.PushBytes(bytes);
       },
       true},
      {"UnknownType", [](RealtimeBackend& s) { s.Push(RealtimeBackend::Reply("no_such_type")); },
       true},
      {"WrongRecord",
       [](RealtimeBackend& s) {
         // A text where the progress notice's map belongs.
         auto reply = RealtimeBackend::Reply(Types::kProgressType);
         reply.Payload = Engine::ToMsgPack(std::string("not a notice"));
         s.Push(reply);
       },
       true},
      {"NilEnvelope", [](RealtimeBackend& s) { s.PushBytes({0xC0}); }, false},
      {"TextFrame", [](RealtimeBackend& s) { s.PushText("hello"); }, true},
  };
  for (const BadInput& input : inputs) {
    SCOPED_TRACE(input.name);
    world_.ClearLog();
    input.push(service_);
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(client_->IsConnected());
    EXPECT_EQ(client_->State(), RealtimeConnectionState::Idle);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "dropped"), input.logged);
    EXPECT_EQ(world_.FailureCount(), 0u);
  }
}

TEST(RealtimeFingerprint, IsTheFirstEightDigestBytesInLowerCaseHex) {
  const std::vector<std::uint8_t> abc = {'a', 'b', 'c'};
  // SHA-256("abc") = ba7816bf8f01cfea...
  EXPECT_EQ(RealtimeClient::PayloadFingerprint(abc), "ba7816bf8f01cfea");
  EXPECT_EQ(RealtimeClient::PayloadFingerprint({}),
            Tarv::Config::ProtocolTexts::RealtimeClientTexts::kFingerprintNullMarker);
}

}  // namespace
}  // namespace RealtimeTest
