// What a peer's message may not do to the client: size a room side past its bound, or get a
// white-space text past one check and into an error of the next.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/ChatTextPayload.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/RoomSlotPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/SessionTextLine.h"
#include "engine/runtime/Utf8.h"
#include "tests/src/Tarv.Game/Realtime/RealtimeFixture.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace RealtimeTest {
namespace {

using Tarv::Game::RealtimeClient;
using Tarv::Game::RealtimeConnectionState;
using TestSupport::RealtimeBackend;
namespace Types = Tarv::Config::ProtocolTexts::Realtime;
namespace Texts = Tarv::Config::ProtocolTexts::RealtimeClientTexts;

// Valid slot indexes run from 0 to kMax - 1, so the cases below treat kMax itself as the first
// index refused and a side of kMax + 1 entries as the shortest one too long.
constexpr std::int32_t kMax = Types::kMaxRoomSlots;
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// U+3000 ideographic space and U+00A0 no-break space: white space, but not ASCII.
const std::string kIdeographicSpace = "\xE3\x80\x80";
const std::string kNoBreakSpace = "\xC2\xA0";

// The sides are uneven on purpose: with two participants on side A and one on side B, the tests
// expect side B to read {3, -1}, where -1 is an empty place.
Tarv::Models::RealtimeReply OpenRoom() {
  Tarv::Models::RoomPayload room;
  room.RoomId = std::string("r1");
  room.SideA = std::vector{P(1), P(2)};
  room.SideB = std::vector{P(3)};
  return RealtimeBackend::Reply(Types::kRoomOpenType, room);
}

// Aims at side B, which OpenRoom leaves with a free place at index 1. A participant of 0 leaves
// the field unset, so the message names a slot but nobody to put there.
Tarv::Models::RealtimeReply Slot(std::int32_t index, std::int64_t participant) {
  Tarv::Models::RoomSlotPayload slot;
  slot.Side = std::string(Types::kSideB);
  slot.SlotIndex = index;
  if (participant != 0) slot.Participant = P(participant);
  return RealtimeBackend::Reply(Types::kRoomSlotType, slot);
}

// The receive path alone: messages handed to OnMessage as the socket would, no socket.
class RealtimeReceiveTest : public testing::Test {
 protected:
  void SetUp() override { client_ = world_.CreateWith<RealtimeClient>("Realtime"); }

  // Encodes the reply first, so the client has to decode it and the bounds are tested on the same
  // path as wire bytes.
  void Receive(const Tarv::Models::RealtimeReply& reply) {
    client_->OnMessage(RealtimeBackend::Encode(reply));
  }

  // Declared before client_ because members are destroyed in reverse order: the client reference
  // goes first, while the world still exists.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<RealtimeClient> client_;
};

TEST_F(RealtimeReceiveTest, RoomSlotIndexesPastTheBoundAreDroppedAndTheRoomStaysAsItWas) {
  struct Case {
    const char* name;
    std::int32_t index;
    std::int64_t participant;  // 0: none
    // Decides two checks at once: a dropped message leaves a warning and raises no event, any
    // other raises one event and leaves no warning.
    bool dropped;
    std::vector<std::int64_t> sideB;  // afterwards
  };
  // Filling the last slot must stretch side B from two places to kMax, with 3 still in front, 9 at
  // the end and every place between them empty.
  std::vector<std::int64_t> lastSlot(kMax, -1);
  lastSlot[0] = 3;
  lastSlot[kMax - 1] = 9;
  const Case cases[] = {
      {"negative: nobody is placed, the change is reported", -1, 9, false, {3, -1}},
      {"an empty slot", 1, 9, false, {3, 9}},
      {"the last slot a side has", kMax - 1, 9, false, lastSlot},
      {"the bound itself", kMax, 9, true, {3, -1}},
      {"a huge index", 1'000'000, 9, true, {3, -1}},
      {"INT32_MAX, which overflowed index + 1", kInt32Max, 9, true, {3, -1}},
      {"INT32_MAX without a participant", kInt32Max, 0, true, {3, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    // One client serves all cases, so the room is opened anew for each; otherwise the kMax places
    // of the last-slot case would carry over into the next one.
    Receive(OpenRoom());
    int changed = 0;
    // The handler holds a reference to this pass's counter, so it has to be removed before the
    // pass ends, or the next event would write to a variable that is gone.
    auto token = client_->RoomSlotChanged.Add(
        [&](const Tarv::Models::TextOrNil&, std::int32_t, auto) { ++changed; });
    Receive(Slot(c.index, c.participant));
    client_->RoomSlotChanged.Remove(token);

    const auto& room = *client_->Session()->Room;
    EXPECT_EQ(changed, c.dropped ? 0 : 1);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, Texts::kDropWarningPrefix), c.dropped);
    EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Ids(room.SideB), c.sideB);
    EXPECT_EQ(world_.FailureCount(), 0u);
  }
}

TEST_F(RealtimeReceiveTest, ARoomSideLongerThanTheBoundIsDroppedAndTheRoomStays) {
  Receive(OpenRoom());
  // Keeps hold of the room as first opened. Comparing it with the session's room later shows it
  // was not replaced, and reading its fields shows it was not changed in place.
  const auto room = client_->Session()->Room;
  Tarv::Models::RoomPayload tooLong;
  tooLong.RoomId = std::string("r1");  // an update of the room the player is in
  // The entries are all null, so the length alone has to get the message refused.
  tooLong.SideA = std::vector<std::shared_ptr<Tarv::Models::ParticipantRecord>>(kMax + 1);
  for (std::string_view type : {Types::kRoomJoinedType, Types::kRoomRefreshType}) {
    SCOPED_TRACE(type);
    world_.ClearLog();
    Receive(RealtimeBackend::Reply(type, tooLong));
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kDropWarningPrefix));
    EXPECT_EQ(client_->Session()->Room, room);
    EXPECT_EQ(room->RoomId, std::string("r1"));
    EXPECT_EQ(room->SlotCount(), 2);
  }
}

TEST_F(RealtimeReceiveTest, CloseReasonsAreTrimmedByTheUnicodeRuleAndComparedInAnyCase) {
  const std::string normal = Engine::Utf8::ToUpperInvariant(Texts::kNormalCloseReason);
  const std::string policy = Engine::Utf8::ToUpperInvariant(Texts::kPolicyCloseReason);
  for (const std::string& pad : {std::string(" \t"), kIdeographicSpace, kNoBreakSpace}) {
    SCOPED_TRACE(pad);
    EXPECT_TRUE(RealtimeClient::IsNormalClose(1000, pad + normal + pad));
    EXPECT_FALSE(client_->ShouldReconnect(1008, pad + policy + pad));
  }
  // The reason is not enough without the code: 1001 with the normal text is no normal close.
  EXPECT_FALSE(RealtimeClient::IsNormalClose(1001, normal));
  // Nor is the code enough without the reason: 1008 stops the reconnect only with the full policy
  // text, and "policy" is just a part of it.
  EXPECT_TRUE(client_->ShouldReconnect(1008, std::string("policy")));
}

class RealtimeTextRuleTest : public RealtimeFixture {
 protected:
  // The base set-up has to run first, as it prepares the client and service used here. The pushed
  // message arrives asynchronously, hence the wait for InSession; a failed assertion here keeps
  // the test body from running.
  void SetUp() override {
    RealtimeFixture::SetUp();
    ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
    service_.Push(
        RealtimeBackend::Reply(Types::kSessionJoinedType, Tarv::Models::SessionJoinedPayload{}));
    ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::InSession; }));
  }
};

TEST_F(RealtimeTextRuleTest, UnicodeWhiteSpaceIsBlankForSessionTextChatAndReceivedLines) {
  // These threw ArgumentError from RealtimeMessage::Create: the first check was ASCII only.
  for (const std::string& text :
       {kIdeographicSpace, kNoBreakSpace, kIdeographicSpace + " \t" + kNoBreakSpace}) {
    // Starts as true so that a call that throws, and so assigns nothing, fails the second check as
    // well.
    bool sent = true;
    EXPECT_NO_THROW(sent = client_->SendSessionText(text));
    EXPECT_FALSE(sent);
  }
  EXPECT_TRUE(client_->SendSessionText(kIdeographicSpace + "hi"));  // sent unchanged
  // Two chats go out but one may arrive: the blank one is held back, and the other loses its
  // padding and reaches the service as "hi".
  client_->SendChat(kIdeographicSpace, std::string("blank"));
  client_->SendChat(kNoBreakSpace + "hi" + kIdeographicSpace, std::string("chat-1"));

  std::vector<std::string> lines;
  client_->SessionTextReceived.Add(
      [&](auto line) { lines.push_back(line->Line.value_or("<nil>")); });
  auto line = [](std::string sender, std::string text) {
    return RealtimeBackend::Reply(
        Types::kSessionTextType, Tarv::Models::SessionTextLine{std::move(sender), std::move(text)});
  };
  // A blank sender or a blank text is enough to discard a line, so of these three only the last
  // reaches the handler.
  service_.Push(line(kIdeographicSpace, "from nobody"));
  service_.Push(line("someone", kNoBreakSpace));
  service_.Push(line("someone", "hello"));
  ASSERT_TRUE(Flush());

  EXPECT_EQ(lines, std::vector<std::string>{"hello"});
  auto texts = service_.Received(std::string(Types::kSessionTextType));
  // Four session texts were tried; the three blank ones must not have reached the service, which
  // leaves the one with "hi".
  EXPECT_EQ(texts.size(), 1u);
  auto chats = service_.Received(std::string(Types::kChatType));
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(Engine::FromMsgPack<Tarv::Models::ChatTextPayload>(*chats[0].Payload).Text,
            std::string("hi"));
  EXPECT_TRUE(client_->IsConnected());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The same bound over a live connection: the valid change is pushed last, so its arrival proves
// the client kept reading after two refused messages. Side B goes from {3, -1} to {3, 8}, with one
// event in all.
TEST_F(RealtimeTextRuleTest, AnOutOfRangeRoomSlotCostsOnlyThatMessage) {
  int changed = 0;
  client_->RoomSlotChanged.Add(
      [&](const Tarv::Models::TextOrNil&, std::int32_t, auto) { ++changed; });
  service_.Push(OpenRoom());
  service_.Push(Slot(kInt32Max, 9));
  service_.Push(Slot(1'000'000, 9));
  service_.Push(Slot(1, 8));
  ASSERT_TRUE(Flush());
  EXPECT_TRUE(client_->IsConnected());
  EXPECT_EQ(client_->State(), RealtimeConnectionState::InSession);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kDropWarningPrefix));
  EXPECT_EQ(changed, 1);
  // Asserted rather than expected because the next line dereferences the room.
  ASSERT_TRUE(client_->Session()->Room);
  EXPECT_EQ(Ids(client_->Session()->Room->SideB), (std::vector<std::int64_t>{3, 8}));
}

}  // namespace
}  // namespace RealtimeTest
