// The realtime client against a hostile service: what one message may cost (memory, log
// lines), updates for a room the player is not in, and the session link's own log lines
// when it closes, breaks, is refused at the upgrade, reconnects or is given up. The socket
// cases run against a server that breaks the framing and the upgrade on purpose
// (tests/support/realtime/HostileSocketServer.h); every wait is for a condition.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/RoomTextsPayload.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/TextLogPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "engine/net/WebSocket.h"
#include "tests/src/Tarv.Game/Realtime/RealtimeFixture.h"
#include "tests/support/realtime/HostileSocketServer.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace RealtimeTest {
namespace {

using Tarv::Game::RealtimeClient;
using Tarv::Game::RealtimeConnectionState;
using TestSupport::HostileSocketServer;
using TestSupport::RealtimeBackend;
namespace Types = Tarv::Config::ProtocolTexts::Realtime;
namespace Texts = Tarv::Config::ProtocolTexts::RealtimeClientTexts;
using Reply = Tarv::Models::RealtimeReply;

Reply Room(std::string_view type, std::string id, std::vector<std::int64_t> sideA) {
  Tarv::Models::RoomPayload room;
  room.RoomId = std::move(id);
  std::vector<std::shared_ptr<Tarv::Models::ParticipantRecord>> members;
  for (std::int64_t member : sideA) members.push_back(P(member));
  room.SideA = members;
  room.SideB = std::vector{P(0)};
  return RealtimeBackend::Reply(type, room);
}

// An envelope of the type around payload bytes built by hand (lists a record type could not
// even hold, lengths that lie).
std::vector<std::uint8_t> Envelope(std::string_view type, std::vector<std::uint8_t> payload) {
  Reply reply = RealtimeBackend::Reply(type);
  reply.Payload = std::move(payload);
  return RealtimeBackend::Encode(reply);
}

// A one-field record (key 0) holding an array of count copies of element.
std::vector<std::uint8_t> ArrayRecord(std::uint32_t count, std::uint8_t element) {
  std::vector<std::uint8_t> bytes = {0x81, 0xA1, '0', 0xDD};
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((count >> shift) & 0xFF);
  bytes.insert(bytes.end(), count, element);
  return bytes;
}

std::size_t LongestLine(const std::vector<Engine::LogEntry>& entries) {
  std::size_t longest = 0;
  for (const auto& entry : entries) longest = std::max(longest, entry.text.size());
  return longest;
}

std::size_t CountLines(const std::vector<Engine::LogEntry>& entries, std::string_view fragment) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](auto& e) {
    return e.text.find(fragment) != std::string::npos;
  }));
}

// The prefix of a format, up to its first placeholder.
std::string Head(std::string_view format) { return std::string(format.substr(0, format.find('{'))); }

// ---- the receive path alone: messages handed to OnMessage as the socket would

class RealtimeHostileReceiveTest : public testing::Test {
 protected:
  void SetUp() override { client_ = world_.CreateWith<RealtimeClient>("Realtime"); }
  void Receive(const Reply& reply) { client_->OnMessage(RealtimeBackend::Encode(reply)); }
  void Receive(const std::vector<std::uint8_t>& bytes) { client_->OnMessage(bytes); }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<RealtimeClient> client_;
};

TEST_F(RealtimeHostileReceiveTest, AMessageThatFailsToDecodeIsLoggedBySizeNotWhole) {
  // 100,000 payload bytes that are no text log: once logged whole as 300 KB of hex.
  std::vector<std::uint8_t> payload(100'000, 0xC1);
  Receive(Envelope(Types::kTextLogType, payload));
  const auto logs = world_.Logs();
  ASSERT_EQ(CountLines(logs, Texts::kDropWarningPrefix), 1u);
  EXPECT_LT(LongestLine(logs), 1024u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "100000 bytes"));  // the payload's size
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "TextLogPayload"));  // its kind
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RealtimeHostileReceiveTest, RepeatedWarningsOfOneKindBecomeACountLine) {
  Reply unknown = RealtimeBackend::Reply("no such type");
  for (int i = 0; i < 1000; ++i) Receive(unknown);
  Receive(Envelope(Types::kTextLogType, {0xC1}));  // another kind has its own share
  auto logs = world_.Logs();
  EXPECT_EQ(CountLines(logs, "unknown type"),
            static_cast<std::size_t>(Tarv::Game::RealtimeWarnings::kShownPerWindow));
  EXPECT_EQ(CountLines(logs, "TextLogPayload"), 1u);

  // Once the window has passed, the next one comes with the count of those held back.
  world_.StepFrames(static_cast<int>(Tarv::Game::RealtimeWarnings::kWindowSeconds) + 1, 1.0);
  world_.ClearLog();
  Receive(unknown);
  logs = world_.Logs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].text.find("995 more warnings of the kind \"unknown type\""), std::string::npos)
      << logs[0].text;
  EXPECT_NE(logs[1].text.find("unknown type no such type"), std::string::npos);
}

TEST_F(RealtimeHostileReceiveTest, RoomUpdatesForAnotherRoomAreIgnoredAndLoggedOnce) {
  int refreshed = 0;
  client_->RoomRefreshed.Add([&] { ++refreshed; });
  Receive(Room(Types::kRoomOpenType, "r1", {1, 2}));
  const std::string foreign = Head(Texts::kForeignRoomFormat);

  // A late update of a room just left, twice, and one naming no room.
  Receive(Room(Types::kRoomRefreshType, "r0", {66, 67}));
  Receive(Room(Types::kRoomRefreshType, "r0", {66, 68}));
  Receive(Room(Types::kRoomRefreshType, "", {69}));
  EXPECT_EQ(Ids(client_->Session()->Room->SideA), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(CountLines(world_.Logs(), foreign), 2u);  // r0 once, the nameless one once
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "room 'r0' while in room 'r1'"));

  // The room's own update applies.
  Receive(Room(Types::kRoomRefreshType, "r1", {1, 3}));
  EXPECT_EQ(Ids(client_->Session()->Room->SideA), (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(refreshed, 1);

  // Out of every room, no update fills the lobby.
  Receive(RealtimeBackend::Reply(Types::kRoomClearedType));
  Receive(Room(Types::kRoomRefreshType, "r1", {1, 3}));
  EXPECT_TRUE(Ids(client_->Session()->Room->SideA).empty());
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RealtimeHostileReceiveTest, TextsAndListsAreKeptToWhatAScreenShows) {
  const std::size_t lineBytes = RealtimeClient::kMaxTextLineBytes;
  std::vector<Tarv::Models::TextOrNil> lines;
  for (int i = 0; i < 1000; ++i) lines.push_back("line " + std::to_string(i));
  lines.back() = std::string(100'000, 'x');
  Receive(RealtimeBackend::Reply(Types::kTextLogType, Tarv::Models::TextLogPayload{lines}));
  const auto& log = client_->Session()->TextLog;
  ASSERT_EQ(log.size(), RealtimeClient::kMaxTextLines);  // the newest
  EXPECT_EQ(log.front(), std::string("line 900"));
  EXPECT_EQ(log.back()->substr(0, lineBytes), std::string(lineBytes, 'x'));
  EXPECT_LE(log.back()->size(), lineBytes + 3);

  // A line cut inside a character is cut before it.
  const std::string wide = std::string(lineBytes - 1, 'a') + "\xE3\x80\x80" + "tail";
  Receive(RealtimeBackend::Reply(Types::kTextLineType, Tarv::Models::TextPayload{wide}));
  EXPECT_EQ(*client_->Session()->TextLog.back(), std::string(lineBytes - 1, 'a') + "...");
  EXPECT_EQ(client_->Session()->TextLog.size(), RealtimeClient::kMaxTextLines);

  Receive(Room(Types::kRoomOpenType, "r1", {1}));
  Tarv::Models::RoomTextsPayload texts;
  texts.Texts = std::vector<Tarv::Models::TextOrNil>(300, std::string(100, 'y'));
  texts.Texts->front() = std::string(5000, 'y');
  texts.Texts->back() = std::string(5000, 'y');
  Receive(RealtimeBackend::Reply(Types::kRoomTextsType, texts));
  const auto& roomTexts = client_->Session()->Room->Texts;
  ASSERT_EQ(roomTexts.size(), RealtimeClient::kMaxTextLines);
  EXPECT_EQ(roomTexts[0]->size(), 100u);  // the newest lines
  EXPECT_LE(roomTexts.back()->size(), lineBytes + 3);

  std::size_t listed = 0;
  client_->RoomListReceived.Add([&](const auto& entries) { listed = entries.size(); });
  Tarv::Models::RoomListPayload list;
  list.Entries = std::vector(500, std::make_shared<Tarv::Models::RoomListEntry>());
  Receive(RealtimeBackend::Reply(Types::kRoomListType, list));
  EXPECT_EQ(listed, RealtimeClient::kMaxRoomListEntries);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RealtimeHostileReceiveTest, AMessageOverTheLimitIsDroppedBeforeItIsDecoded) {
  int added = 0;
  client_->TextLineAdded.Add([&] { ++added; });
  const std::string line(RealtimeClient::kMaxMessageBytes, 'z');
  Receive(RealtimeBackend::Reply(Types::kTextLineType, Tarv::Models::TextPayload{line}));
  EXPECT_EQ(added, 0);
  EXPECT_TRUE(client_->Session() == nullptr || client_->Session()->TextLog.empty());
  const auto logs = world_.Logs();
  ASSERT_EQ(CountLines(logs, "over the limit of " +
                                 std::to_string(RealtimeClient::kMaxMessageBytes) + " bytes"),
            1u);
  EXPECT_LT(LongestLine(logs), 1024u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The service acknowledges a room chat line with a success answer of the chat's own type (the
// line itself comes back in the room's texts): no warning for that, every time a line is said.
TEST_F(RealtimeHostileReceiveTest, TheChatsAcknowledgementIsNoWarning) {
  Reply ack = RealtimeBackend::Reply(Types::kChatType);
  ack.RequestId = std::string("m-1");
  Receive(ack);
  Receive(RealtimeBackend::Reply(Types::kChatType));
  EXPECT_EQ(CountLines(world_.Logs(), "unknown type"), 0u);
  // A chat refusal nobody waits for is still written.
  Reply refused = RealtimeBackend::Reply(Types::kChatType);
  refused.Ok = false;
  refused.Error = std::string("not_in_room");
  Receive(refused);
  EXPECT_EQ(CountLines(world_.Logs(), "unknown type chat"), 1u);
}

// A round sent again long after the short duplicate filter, with or without a script id, is
// played once per battle: the board never sees it (nor the turn record it carries), and each
// repeated envelope is logged once. A new battle starts afresh.
TEST_F(RealtimeHostileReceiveTest, ARoundReceivedAgainInTheBattleIsIgnoredWhateverItsDelay) {
  std::vector<std::string> scripts;
  client_->BoardSidesReceived.Add(
      [&](auto record) { scripts.push_back(record ? record->Text1.value_or("") : "(none)"); });
  auto round = [](std::optional<std::string> scriptId) {
    Tarv::Models::BoardSidesPayload sides;
    sides.Text1 = std::move(scriptId);
    sides.Status = std::make_shared<Tarv::Models::SharedStatus>();
    return RealtimeBackend::Reply(Types::kBoardSidesType, sides);
  };
  auto joined = [](std::string id) {
    Tarv::Models::SessionJoinedPayload session;
    session.SessionId = std::move(id);
    return RealtimeBackend::Reply(Types::kSessionJoinedType, session);
  };
  const std::string replayed = Head(RealtimeClient::kReplayedRoundFormat);
  Receive(joined("s-1"));
  Receive(round(std::string()));       // a round without a script id
  Receive(round(std::string("r-1")));  // and one with
  for (int again = 0; again < 3; ++again) {
    world_.StepFrames(3, 1.0);  // 3 s each time: past the short filter
    Receive(round(std::string()));
    Receive(round(std::string("r-1")));
  }
  EXPECT_EQ(scripts, (std::vector<std::string>{"", "r-1"}));
  EXPECT_EQ(CountLines(world_.Logs(), replayed), 2u);  // once per repeated envelope

  // Another round still plays; a new battle plays the first ones again.
  Receive(round(std::string("r-2")));
  Receive(joined("s-2"));
  Receive(round(std::string()));
  EXPECT_EQ(scripts, (std::vector<std::string>{"", "r-1", "r-2", ""}));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// ---- peak memory: each hostile message in a child process of its own, whose peak resident
// size (getrusage of the child) is compared with a child that received nothing.

long ChildPeakKilobytes(const std::vector<std::uint8_t>* message) {
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    {
      Orlith::Testing::TestWorld world;
      auto client = world.CreateWith<RealtimeClient>("Realtime");
      if (message) client->OnMessage(*message);
    }
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

TEST(RealtimeHostileMemory, OneHostileMessageCostsAtMostItsBudget) {
  constexpr long kBudgetKilobytes = 150 * 1024;
  constexpr std::uint32_t k16MiB = 16u * 1024 * 1024;
  constexpr std::uint32_t kAtLimit = RealtimeClient::kMaxMessageBytes - 64;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> message;
  };
  std::vector<Case> cases;
  cases.push_back({"16 MiB text log of empty lines",
                   Envelope(Types::kTextLogType, ArrayRecord(k16MiB - 64, 0xA0))});
  cases.push_back({"1 MB text line",
                   RealtimeBackend::Encode(RealtimeBackend::Reply(
                       Types::kTextLineType, Tarv::Models::TextPayload{std::string(1'000'000, 'w')}))});
  cases.push_back({"a text log of empty lines at the limit",
                   Envelope(Types::kTextLogType, ArrayRecord(kAtLimit, 0xA0))});
  cases.push_back({"a room list of empty entries at the limit",
                   Envelope(Types::kRoomListType, ArrayRecord(kAtLimit, 0x80))});
  {
    // The participant list's list is its third field (key 2).
    std::vector<std::uint8_t> payload = ArrayRecord(kAtLimit, 0x80);
    payload[2] = '2';
    cases.push_back({"a participant list of empty records at the limit",
                     Envelope(Types::kParticipantListType, payload)});
  }
  const long baseline = ChildPeakKilobytes(nullptr);
  ASSERT_GT(baseline, 0);
  std::cout << "baseline peak: " << baseline / 1024 << " MB\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long peak = ChildPeakKilobytes(&c.message);
    ASSERT_GT(peak, 0) << "the child failed";
    std::cout << c.name << ": peak " << peak / 1024 << " MB, " << (peak - baseline) / 1024
              << " MB above the baseline\n";
    EXPECT_LE(peak - baseline, kBudgetKilobytes);
  }
}

// ---- the session link's log lines (the scripted service)

class RealtimeLinkLogTest : public RealtimeFixture {
 protected:
  std::size_t Lines(std::string_view fragment) const { return CountLines(world_.Logs(), fragment); }
};

TEST_F(RealtimeLinkLogTest, EachCloseReconnectGiveUpAndEndIsOneLine) {
  const std::string lost = Head(Texts::kLinkLostFormat);
  const std::string attempt = Head(Texts::kReconnectAttemptFormat);
  const std::string ended(Texts::kLinkEndedPrefix);
  {
    SCOPED_TRACE("a drop, then the link is back");
    ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
    Tarv::Models::SessionEndedPayload end;
    end.Int2 = 3;
    service_.Push(RealtimeBackend::Reply(Types::kSessionEndedType, end));
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Lines("the service ended the session (3)"), 1u);
    world_.ClearLog();
    service_.Drop();
    ASSERT_TRUE(PumpUntil([&] { return Lines(Texts::kReconnectedText) == 1; }));
    EXPECT_EQ(Lines(lost + "1006: read: "), 1u);
    EXPECT_EQ(Lines(attempt + "1 of 8 in 1 s"), 1u);
    EXPECT_EQ(Lines(ended), 0u);
  }
  {
    SCOPED_TRACE("a policy close: no reconnect");
    ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::Idle; }));
    world_.ClearLog();
    service_.Close(1008, std::string(Texts::kPolicyCloseReason));
    ASSERT_TRUE(PumpUntil([&] { return Lines(ended) > 0; }));
    EXPECT_EQ(Lines("connection closed (1008: policy violation), not reconnecting"), 1u);
    EXPECT_EQ(Lines(std::string(Texts::kLinkEndedPrefix) + std::string(Texts::kEndedByRefusal)), 1u);
    EXPECT_EQ(Lines(attempt), 0u);
  }
  {
    SCOPED_TRACE("a normal close");
    ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
    world_.ClearLog();
    service_.Close(1000, std::string(Texts::kNormalCloseReason));
    ASSERT_TRUE(PumpUntil([&] { return Lines(ended) > 0; }));
    EXPECT_EQ(Lines("connection closed (1000: normal closure)"), 1u);
    EXPECT_EQ(Lines(std::string(Texts::kLinkEndedPrefix) + std::string(Texts::kEndedByNormalClose)),
              1u);
  }
  {
    SCOPED_TRACE("the client's own disconnect, twice");
    ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
    world_.ClearLog();
    client_->Disconnect();
    client_->Disconnect();
    Settle();
    EXPECT_EQ(Lines(std::string(Texts::kLinkEndedPrefix) + std::string(Texts::kEndedByDisconnect)),
              1u);
    EXPECT_EQ(Lines(ended), 1u);
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RealtimeLinkLogTest, AGivenUpLinkSaysSoOnceAfterItsAttempts) {
  client_->SetMaxReconnectAttempts(2);
  client_->Connect(backend_.SocketUrl("/nowhere"));  // every upgrade refused
  ASSERT_TRUE(PumpUntil([&] { return Lines(Texts::kLinkEndedPrefix) > 0; }, 30.0, 0.05));
  EXPECT_EQ(Lines(Head(Texts::kLinkLostFormat) + "1006: "), 3u);  // the first and two attempts
  EXPECT_EQ(Lines(Head(Texts::kReconnectAttemptFormat)), 2u);
  EXPECT_EQ(Lines("attempt 2 of 2 in 2 s"), 1u);
  EXPECT_EQ(Lines("gave up reconnecting after 2 attempts (last close 1006: "), 1u);
  EXPECT_EQ(Lines(std::string(Texts::kLinkEndedPrefix) + std::string(Texts::kEndedByGiveUp)), 1u);
  EXPECT_EQ(Lines(Texts::kLinkEndedPrefix), 1u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// ---- a server that breaks the upgrade and the framing

struct HostileCase {
  const char* name;
  HostileSocketServer::Script script;
  std::uint16_t closeCode;  // of the first connection
  const char* reasonFragment;
  bool welcomed;  // the first connection got as far as the welcome
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

std::vector<HostileCase> HostileCases() {
  using S = HostileSocketServer;
  using End = S::End;
  const std::string welcome = S::Welcome();
  const std::string fragment(4096, 'f');
  std::vector<HostileCase> cases;
  cases.push_back({"upgrade answered with a redirect",
                   {S::Upgrade::Raw,
                    "HTTP/1.1 302 Found\r\nLocation: ws://127.0.0.1:9/elsewhere\r\n"
                    "Content-Length: 0\r\n\r\n",
                    {}, {}, 0, End::Close, {}},
                   1006, "WebSocket handshake: ", false});
  cases.push_back({"upgrade answered with a wrong accept key",
                   {S::Upgrade::WrongAcceptKey, {}, {}, {}, 0, End::Hold, {}}, 1006,
                   "WebSocket handshake: ", false});
  cases.push_back({"a close in the middle of a frame",
                   {S::Upgrade::Proper, {}, {welcome, S::Frame(S::kBinaryOp, "0123456789", true, 1000)},
                    {}, 0, End::Close, {}},
                   1006, "read: ", true});
  cases.push_back({"a reset in the middle of a frame",
                   {S::Upgrade::Proper, {}, {welcome, S::Frame(S::kBinaryOp, "0123456789", true, 1000)},
                    {}, 0, End::Reset, {}},
                   1006, "read: ", true});
  cases.push_back({"a declared length larger than what follows, then silence",
                   {S::Upgrade::Proper, {}, {welcome, S::Frame(S::kBinaryOp, "0123456789", true, 1000)},
                    {}, 0, End::Hold, {}},
                   1006, "keep-alive: ", true});
  cases.push_back({"a declared length of a gigabyte, its first bytes following",
                   {S::Upgrade::Proper, {}, {welcome, S::Frame(S::kBinaryOp, fragment, true, 1u << 30)},
                    {}, 0, End::Hold, {}},
                   1009, "over the limit", true});
  cases.push_back({"fragmented frames that never end",
                   {S::Upgrade::Proper, {}, {welcome, S::Frame(S::kBinaryOp, fragment, false)},
                    S::Frame(S::kContinuation, fragment, false), 4u << 20, End::Hold, {}},
                   1009, "over the limit", true});
  cases.push_back({"one message over the limit",
                   {S::Upgrade::Proper, {},
                    {welcome, S::Frame(S::kBinaryOp,
                                       std::string(RealtimeClient::kMaxMessageBytes + 1, 'm'))},
                    {}, 0, End::Hold, {}},
                   1009, "over the limit", true});
  cases.push_back({"a close frame with a code and a long reason",
                   {S::Upgrade::Proper, {}, {welcome, S::CloseFrame(4000, std::string(120, 'r'))},
                    {}, 0, End::Close, {}},
                   4000, "rrrr", true});
  return cases;
}

class RealtimeHostileServerTest : public RealtimeFixture,
                                  public testing::WithParamInterface<HostileCase> {};

TEST_P(RealtimeHostileServerTest, TheLinkEndsLoggedAndBoundedAndReconnectsWithinItsAttempts) {
  const HostileCase& c = GetParam();
  HostileSocketServer server(c.script);
  client_->SetMaxReconnectAttempts(1);
  std::vector<std::uint16_t> closes;
  std::vector<bool> finished;
  int welcomes = 0;
  client_->Closed.Add([&](std::uint16_t code, const std::string&) { closes.push_back(code); });
  client_->ReconnectFinished.Add([&](bool ok) { finished.push_back(ok); });
  client_->WelcomeReceived.Add([&] { ++welcomes; });
  client_->Connect(server.Url());
  if (c.welcomed) {
    // The upgrade holds, so each reconnect succeeds and meets the same fault again: the
    // second close shows the loop came round. The player's way out is the disconnect.
    ASSERT_TRUE(PumpUntil([&] { return closes.size() >= 2; }, 40.0, 0.05));
    EXPECT_EQ(welcomes, 2);
    EXPECT_EQ(finished.front(), true);
    EXPECT_EQ(CountLines(world_.Logs(), Texts::kReconnectedText), 1u);
    client_->Disconnect();
    EXPECT_EQ(CountLines(world_.Logs(), std::string(Texts::kLinkEndedPrefix) +
                                            std::string(Texts::kEndedByDisconnect)),
              1u);
  } else {
    ASSERT_TRUE(PumpUntil([&] { return !finished.empty(); }, 40.0, 0.05));
    EXPECT_EQ(welcomes, 0);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(CountLines(world_.Logs(), "gave up reconnecting after 1 attempts"), 1u);
    EXPECT_EQ(server.Connections(), 2);
  }
  ASSERT_GE(closes.size(), 1u);
  EXPECT_EQ(closes[0], c.closeCode);
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Disconnected);
  const auto logs = world_.Logs();
  EXPECT_EQ(CountLines(logs, Head(Texts::kLinkLostFormat) + std::to_string(c.closeCode) + ": "),
            closes.size());
  EXPECT_GE(CountLines(logs, c.reasonFragment), 1u);
  EXPECT_EQ(CountLines(logs, Head(Texts::kReconnectAttemptFormat)), c.welcomed ? 2u : 1u);
  EXPECT_EQ(CountLines(logs, Texts::kLinkEndedPrefix), 1u);
  EXPECT_LT(LongestLine(logs), 1024u);
  EXPECT_LT(logs.size(), 20u);  // lines for the link's steps, never one per frame
  EXPECT_EQ(world_.FailureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealtimeHostileServerTest, testing::ValuesIn(HostileCases()));

TEST_F(RealtimeLinkLogTest, APingFloodNeitherFreezesNorFloodsTheLog) {
  using S = HostileSocketServer;
  // 100,000 pings, then the idle message: the client reads through the flood to it.
  S::Script script{S::Upgrade::Proper, {}, {S::Welcome()}, S::Frame(S::kPing, "p"), 300'000,
                   S::End::Hold,
                   {S::Binary(RealtimeBackend::Reply(Types::kIdleType,
                                                     Tarv::Models::IdlePayload{42}))}};
  HostileSocketServer flood(script);
  client_->Connect(flood.Url());
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::Idle; }, 30.0));
  EXPECT_TRUE(client_->IsConnected());
  EXPECT_EQ(client_->Session()->IdleValue, 42);
  EXPECT_LT(world_.Logs().size(), 10u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace RealtimeTest
