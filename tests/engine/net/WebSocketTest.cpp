#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/net/NetTestFixture.h"

namespace NetTest {
namespace {

using Engine::WebSocket;
using Engine::WebSocketState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using TestSupport::BackendAnswer;
using TestSupport::SocketMessage;
using TestSupport::SocketPeer;
using TestSupport::SocketScript;

// Everything a socket raised, in order. Holds no reference to the socket, so the socket's
// own lifetime rules are what keep it alive.
struct Recorder {
  std::vector<std::string> events;
  std::vector<std::vector<std::uint8_t>> binaries;
  std::vector<std::string> texts;
  std::vector<std::string> errors;
  std::optional<std::uint16_t> closeCode;
  std::string closeReason;
  int closes = 0;

  explicit Recorder(WebSocket& socket) {
    socket.OnOpen.Add([this](WebSocket&) { events.push_back("open"); });
    socket.OnBinary.Add([this](WebSocket&, const std::vector<std::uint8_t>& bytes) {
      events.push_back("binary");
      binaries.push_back(bytes);
    });
    socket.OnText.Add([this](WebSocket&, const std::string& text) {
      events.push_back("text");
      texts.push_back(text);
    });
    socket.OnError.Add([this](WebSocket&, const std::string& message) {
      events.push_back("error");
      errors.push_back(message);
    });
    socket.OnClose.Add([this](WebSocket&, std::uint16_t code, const std::string& reason) {
      events.push_back("close");
      closeCode = code;
      closeReason = reason;
      ++closes;
    });
  }
  bool Closed() const { return closeCode.has_value(); }
};

class WebSocketTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    SocketScript echo;
    echo.OnMessage = [](const SocketPeer&, const SocketMessage& message) {
      return std::vector<SocketMessage>{message};
    };
    backend_.SocketEndpoint("/rt", echo);
  }

  // A socket to path, connected and open, with a recorder attached.
  std::pair<std::shared_ptr<WebSocket>, std::unique_ptr<Recorder>> Open(
      const std::string& path = "/rt") {
    auto socket = WebSocket::Create(backend_.SocketUrl(path));
    auto recorder = std::make_unique<Recorder>(*socket);
    socket->Connect();
    EXPECT_TRUE(PumpUntil([&] { return socket->IsOpen() || recorder->Closed(); }));
    EXPECT_TRUE(socket->IsOpen());
    return {socket, std::move(recorder)};
  }

  static std::uint16_t DeadPort() {
    TestSupport::LoopbackBackend closed;
    return closed.Port();
  }
};

// ---- Messages ----

TEST_F(WebSocketTest, BinaryAndTextMessagesMakeTheRoundTripUnchanged) {
  auto [socket, recorder] = Open();
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  std::vector<std::uint8_t> large(200 * 1024, 0xAB);
  socket->Send(bytes);
  socket->SendText("h\xC3\xA9llo");
  socket->Send(large);
  ASSERT_TRUE(PumpUntil([&] { return recorder->events.size() >= 4; }));

  EXPECT_THAT(recorder->events, ElementsAre("open", "binary", "text", "binary"));
  EXPECT_EQ(recorder->binaries[0], bytes);
  EXPECT_EQ(recorder->texts[0], "h\xC3\xA9llo");
  EXPECT_EQ(recorder->binaries[1], large);
  auto received = backend_.SocketJournal();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_FALSE(received[0].Message.IsText);
  EXPECT_EQ(received[0].Message.Data, std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(received[1].Message.IsText);
}

TEST_F(WebSocketTest, UpgradeRequestCarriesPathAndQuery) {
  auto socket = WebSocket::Create(backend_.SocketUrl("/rt?token=a%2Bb"));
  socket->Connect();
  ASSERT_TRUE(PumpUntil([&] { return socket->IsOpen(); }));
  auto peers = backend_.SocketPeers();
  ASSERT_EQ(peers.size(), 1u);
  EXPECT_EQ(peers[0].Upgrade.Path, "/rt");
  EXPECT_EQ(peers[0].Upgrade.QueryValue("token"), "a+b");
}

TEST_F(WebSocketTest, PushesAndScriptedRepliesArriveInOrder) {
  SocketScript script;
  script.OnOpen = [](const SocketPeer&) { return std::vector{SocketMessage::Text("welcome")}; };
  script.OnMessage = [](const SocketPeer&, const SocketMessage& message) {
    return std::vector{SocketMessage::Binary("ack:" + message.Data), SocketMessage::Binary("done")};
  };
  backend_.SocketEndpoint("/scripted", script);
  auto [socket, recorder] = Open("/scripted");
  ASSERT_TRUE(PumpUntil([&] { return recorder->texts.size() == 1; }));
  socket->Send({'h', 'i'});
  ASSERT_TRUE(PumpUntil([&] { return recorder->binaries.size() == 2; }));
  backend_.Push(backend_.LastPeerId(), SocketMessage::Binary("pushed"));
  ASSERT_TRUE(PumpUntil([&] { return recorder->binaries.size() == 3; }));

  EXPECT_EQ(recorder->texts[0], "welcome");
  auto asText = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
  EXPECT_EQ(asText(recorder->binaries[0]), "ack:hi");
  EXPECT_EQ(asText(recorder->binaries[1]), "done");
  EXPECT_EQ(asText(recorder->binaries[2]), "pushed");
}

// The largest message accepted arrives whole; one byte more fails the connection with 1009
// (sent to the peer and reported), read from the frame's header, never buffered whole.
TEST_F(WebSocketTest, AMessageOverTheLimitClosesWith1009AndAnError) {
  for (std::size_t size : {WebSocket::MaxMessageBytes, WebSocket::MaxMessageBytes + 1}) {
    SCOPED_TRACE(size);
    auto [socket, recorder] = Open();
    const int peer = backend_.LastPeerId();
    backend_.Push(peer, SocketMessage::Binary(std::string(size, 'm')));
    if (size == WebSocket::MaxMessageBytes) {
      ASSERT_TRUE(PumpUntil([&] { return recorder->binaries.size() == 1; }));
      EXPECT_EQ(recorder->binaries[0].size(), size);
      EXPECT_TRUE(socket->IsOpen());
      continue;
    }
    ASSERT_TRUE(PumpUntil([&] { return recorder->Closed(); }));
    EXPECT_THAT(recorder->events, ElementsAre("open", "error", "close"));
    EXPECT_EQ(recorder->closeCode, WebSocket::MessageTooBig);
    EXPECT_EQ(recorder->closeReason, "read: message over the limit of 16777216 bytes");
    EXPECT_THAT(recorder->errors[0], HasSubstr("read: message over the limit of 16777216 bytes"));
    ASSERT_TRUE(backend_.WaitUntil(
        [&] { return backend_.SocketPeers()[peer - 1].ClientCloseCode.has_value(); }, 5.0));
    EXPECT_EQ(backend_.SocketPeers()[peer - 1].ClientCloseCode, WebSocket::MessageTooBig);
  }
}

// A connection's own smaller limit works the same way; limits outside 1..MaxMessageBytes are
// refused before anything is changed.
TEST_F(WebSocketTest, AConnectionsOwnLimitIsTheOneJudged) {
  auto socket = WebSocket::Create(backend_.SocketUrl("/rt"));
  EXPECT_THROW(socket->SetMaxMessageBytes(0), Engine::ArgumentError);
  EXPECT_THROW(socket->SetMaxMessageBytes(WebSocket::MaxMessageBytes + 1), Engine::ArgumentError);
  socket->SetMaxMessageBytes(1000);
  auto recorder = std::make_unique<Recorder>(*socket);
  socket->Connect();
  ASSERT_TRUE(PumpUntil([&] { return socket->IsOpen(); }));
  const int peer = backend_.LastPeerId();
  backend_.Push(peer, SocketMessage::Binary(std::string(1000, 'm')));
  ASSERT_TRUE(PumpUntil([&] { return recorder->binaries.size() == 1; }));
  backend_.Push(peer, SocketMessage::Binary(std::string(1001, 'm')));
  ASSERT_TRUE(PumpUntil([&] { return recorder->Closed(); }));
  EXPECT_EQ(recorder->closeCode, WebSocket::MessageTooBig);
  EXPECT_EQ(recorder->closeReason, "read: message over the limit of 1000 bytes");
}

// The realtime address carries the session token in its query: no error text shows it.
TEST_F(WebSocketTest, ErrorTextsLeaveOutTheQuery) {
  std::vector<std::string> texts;
  {
    auto socket = WebSocket::Create("ws://127.0.0.1:" + std::to_string(DeadPort()) +
                                    "/rt?token=s3cr3t#s3cr3t");
    Recorder recorder(*socket);
    socket->Connect();
    try {
      socket->Connect();
    } catch (const Engine::InvalidOperationError& e) {
      texts.push_back(e.what());
    }
    ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }));
    texts.insert(texts.end(), recorder.errors.begin(), recorder.errors.end());
    texts.push_back(recorder.closeReason);
  }
  {
    auto socket = WebSocket::Create(backend_.SocketUrl("/rt?token=s3cr3t"));
    Recorder recorder(*socket);
    socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return socket->IsOpen(); }));
    backend_.Drop(backend_.LastPeerId());
    ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }));
    texts.insert(texts.end(), recorder.errors.begin(), recorder.errors.end());
  }
  ASSERT_EQ(texts.size(), 4u);
  for (const auto& text : texts) {
    EXPECT_THAT(text, Not(HasSubstr("s3cr3t")));
  }
  EXPECT_THAT(texts[0], HasSubstr("/rt: Connect may be called once"));
  EXPECT_THAT(texts[1], HasSubstr("/rt: connect: "));
  EXPECT_THAT(texts[3], HasSubstr("/rt: read: "));
}

TEST_F(WebSocketTest, SendingWhenNotOpenIsAnInvalidOperation) {
  auto socket = WebSocket::Create(backend_.SocketUrl("/rt"));
  EXPECT_THROW(socket->Send({1}), Engine::InvalidOperationError);
  socket->Connect();
  EXPECT_EQ(socket->State(), WebSocketState::Connecting);
  EXPECT_THROW(socket->SendText("early"), Engine::InvalidOperationError);
  EXPECT_THROW(socket->Connect(), Engine::InvalidOperationError);
}

// ---- Closing ----

TEST_F(WebSocketTest, ServerCloseDeliversItsCodeAndReasonOnce) {
  struct Case {
    std::uint16_t code;
    std::string reason;
  };
  for (const auto& c :
       {Case{1000, "session over"}, Case{1008, "policy violation"}, Case{4001, ""}}) {
    SCOPED_TRACE(c.code);
    auto [socket, recorder] = Open();
    backend_.Close(backend_.LastPeerId(), c.code, c.reason);
    ASSERT_TRUE(PumpUntil([&] { return recorder->Closed(); }));
    Settle();
    EXPECT_EQ(recorder->closeCode, c.code);
    EXPECT_EQ(recorder->closeReason, c.reason);
    EXPECT_EQ(recorder->closes, 1);
    EXPECT_TRUE(recorder->errors.empty());
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    EXPECT_FALSE(socket->IsOpen());
  }
}

TEST_F(WebSocketTest, ClientCloseSendsCodeAndReasonAndEndsWithThePeersAnswer) {
  auto [socket, recorder] = Open();
  socket->Send({7});  // queued before the close: still sent
  socket->Close(1000, "bye");
  EXPECT_EQ(socket->State(), WebSocketState::Closing);
  EXPECT_FALSE(recorder->Closed()) << "close raised inside Close";
  ASSERT_TRUE(PumpUntil([&] { return recorder->Closed(); }));
  EXPECT_EQ(recorder->closeCode, 1000);
  EXPECT_TRUE(recorder->errors.empty());

  ASSERT_TRUE(backend_.WaitUntil(
      [&] { return backend_.SocketPeers().back().ClientCloseCode.has_value(); }, 5.0));
  SocketPeer peer = backend_.SocketPeers().back();
  EXPECT_EQ(peer.ClientCloseCode, 1000);
  EXPECT_EQ(peer.ClientCloseReason, "bye");
  ASSERT_EQ(backend_.SocketJournal().size(), 1u);
}

TEST_F(WebSocketTest, InvalidCloseCodesAndOverlongReasonsAreRejected) {
  auto [socket, recorder] = Open();
  for (std::uint16_t code : {0, 999, 1005, 1006, 1015, 2999, 5000}) {
    EXPECT_THROW(socket->Close(code), Engine::ArgumentError) << code;
  }
  EXPECT_THROW(socket->Close(1000, std::string(124, 'r')), Engine::ArgumentError);
  EXPECT_TRUE(socket->IsOpen());
}

TEST_F(WebSocketTest, AbruptDropAndKilledServerAreReportedAs1006AfterAnError) {
  {
    auto [socket, recorder] = Open();
    backend_.Drop(backend_.LastPeerId());
    ASSERT_TRUE(PumpUntil([&] { return recorder->Closed(); }));
    EXPECT_THAT(recorder->events, ElementsAre("open", "error", "close"));
    EXPECT_EQ(recorder->closeCode, WebSocket::AbnormalClosure);
    EXPECT_THAT(recorder->errors[0], HasSubstr("read: "));
  }
  {
    auto killed = std::make_unique<TestSupport::LoopbackBackend>();
    killed->SocketEndpoint("/rt");
    auto socket = WebSocket::Create(killed->SocketUrl("/rt"));
    Recorder recorder(*socket);
    socket->Connect();
    ASSERT_TRUE(PumpUntil([&] { return socket->IsOpen(); }));
    killed.reset();
    ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }));
    EXPECT_THAT(recorder.events, ElementsAre("open", "error", "close"));
    EXPECT_EQ(recorder.closeCode, WebSocket::AbnormalClosure);
  }
}

TEST_F(WebSocketTest, FailedConnectsAreReportedAs1006WithWhatFailed) {
  backend_.Route("GET", "/slow-upgrade", BackendAnswer::Text(404, "").WithDelay(3.0));
  struct Case {
    std::string name;
    std::string url;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"refused", "ws://127.0.0.1:" + std::to_string(DeadPort()) + "/rt",
       "connect: connection refused"},
      {"handshake time-out", backend_.SocketUrl("/slow-upgrade"),
       "WebSocket handshake: timed out after 300 ms"},
      {"no endpoint", backend_.SocketUrl("/nothing-here"),
       "WebSocket handshake: upgrade declined by the server"},
      {"TLS to a plain server", "wss://127.0.0.1:" + std::to_string(backend_.Port()) + "/rt",
       "TLS handshake: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto socket = WebSocket::Create(c.url);
    socket->SetConnectTimeout(0.3);
    Recorder recorder(*socket);
    socket->Connect();
    EXPECT_TRUE(recorder.events.empty()) << "an event inside Connect";
    ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }));
    EXPECT_THAT(recorder.events, ElementsAre("error", "close"));
    EXPECT_EQ(recorder.closeCode, WebSocket::AbnormalClosure);
    EXPECT_THAT(recorder.errors[0], HasSubstr(c.expected));
    EXPECT_THAT(recorder.closeReason, HasSubstr(c.expected));
  }
}

TEST_F(WebSocketTest, ClosingWhileConnectingEndsWith1006AndNoError) {
  backend_.Route("GET", "/slow-upgrade", BackendAnswer::Text(404, "").WithDelay(3.0));
  auto socket = WebSocket::Create(backend_.SocketUrl("/slow-upgrade"));
  Recorder recorder(*socket);
  socket->Connect();
  // The upgrade request has reached the server: the attempt is in its handshake.
  ASSERT_TRUE(PumpUntil([&] { return backend_.RequestCount() == 1; }));
  socket->Close(1000, "never mind");
  ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }));
  EXPECT_THAT(recorder.events, ElementsAre("close"));
  EXPECT_EQ(recorder.closeCode, WebSocket::AbnormalClosure);
}

// ---- Lifetime and threading ----

TEST_F(WebSocketTest, DroppedHandleStaysAliveUntilItsCloseIsDelivered) {
  auto socket = WebSocket::Create(backend_.SocketUrl("/rt"));
  std::weak_ptr<WebSocket> weak = socket;
  Recorder recorder(*socket);
  socket->Connect();
  socket.reset();
  ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
  EXPECT_THAT(recorder.events, ElementsAre("open"));
  EXPECT_FALSE(weak.expired());

  backend_.Close(backend_.LastPeerId(), 1000, "done");
  ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }));
  EXPECT_EQ(recorder.closeReason, "done");
  EXPECT_TRUE(PumpUntil([&] { return weak.expired(); })) << "kept alive after its close";
}

TEST_F(WebSocketTest, HandlerHoldingItsSocketIsReleasedAfterTheClose) {
  auto socket = WebSocket::Create(backend_.SocketUrl("/rt"));
  std::weak_ptr<WebSocket> weak = socket;
  bool closed = false;
  socket->OnClose.Add(
      [held = socket, &closed](WebSocket&, std::uint16_t, const std::string&) { closed = true; });
  socket->Connect();
  socket.reset();
  ASSERT_TRUE(PumpUntil([&] { return weak.lock() && weak.lock()->IsOpen(); }));
  backend_.Drop(backend_.LastPeerId());
  ASSERT_TRUE(PumpUntil([&] { return closed; }));
  EXPECT_TRUE(PumpUntil([&] { return weak.expired(); }));
}

TEST_F(WebSocketTest, ThrowingHandlerLeavesThePumpAndTheSocketCarriesOn) {
  auto [socket, recorder] = Open();
  int calls = 0;
  socket->OnText.Add([&](WebSocket&, const std::string&) {
    if (++calls == 1) throw std::runtime_error("handler fault");
  });
  socket->SendText("one");
  socket->SendText("two");
  bool threw = false;
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; },
                        [&] {
                          try {
                            Engine::NetPump::PollAll();
                          } catch (const std::runtime_error& e) {
                            threw = std::string(e.what()) == "handler fault";
                          }
                        }));
  EXPECT_TRUE(threw);
  EXPECT_TRUE(socket->IsOpen());
  EXPECT_EQ(recorder->texts, (std::vector<std::string>{"one", "two"}));
}

// ---- Pings ----

TEST_F(WebSocketTest, PingsGiveALatencyReading) {
  auto socket = WebSocket::Create(backend_.SocketUrl("/rt"));
  socket->SetPingEnabled(true);
  socket->SetPingInterval(0.02);
  const auto connected = std::chrono::steady_clock::now();
  socket->Connect();
  EXPECT_EQ(socket->Latency(), 0);
  ASSERT_TRUE(PumpUntil([&] { return socket->IsOpen(); }));
  ASSERT_TRUE(PumpUntil([&] { return socket->Latency() > 0; }));
  // A round trip measured on this connection cannot outlast the connection itself.
  const std::chrono::duration<double, std::milli> since =
      std::chrono::steady_clock::now() - connected;
  EXPECT_LE(socket->Latency(), static_cast<std::int32_t>(std::ceil(since.count())));
  EXPECT_TRUE(socket->IsOpen());
}

TEST_F(WebSocketTest, WithoutPingsNoLatencyIsMeasured) {
  auto [socket, recorder] = Open();
  socket->Send({1});
  ASSERT_TRUE(PumpUntil([&] { return recorder->binaries.size() == 1; }));
  Settle();
  EXPECT_EQ(socket->Latency(), 0);
}

TEST_F(WebSocketTest, PeerThatStopsAnsweringIsTakenAsLost) {
  SocketScript deaf;
  deaf.Deaf = true;
  backend_.SocketEndpoint("/deaf", deaf);
  auto socket = WebSocket::Create(backend_.SocketUrl("/deaf"));
  socket->SetPingEnabled(true);
  socket->SetPingInterval(0.02);
  socket->SetNoMessageTimeout(0.2);
  Recorder recorder(*socket);
  socket->Connect();
  ASSERT_TRUE(PumpUntil([&] { return recorder.Closed(); }, 3.0));
  EXPECT_THAT(recorder.events, ElementsAre("open", "error", "close"));
  EXPECT_EQ(recorder.closeCode, WebSocket::AbnormalClosure);
  EXPECT_THAT(recorder.closeReason, HasSubstr("no message received for 200 ms"));
}

TEST_F(WebSocketTest, AddressesThatAreNotWebSocketUrlsAreRejected) {
  for (const char* url :
       {"http://127.0.0.1/x", "127.0.0.1:80", "ws://", "ws://host:99999/", "ws://user@host/"}) {
    EXPECT_THROW(WebSocket::Create(url), Engine::ArgumentError) << url;
  }
}

}  // namespace
}  // namespace NetTest
