#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.Game/Realtime/RealtimeFixture.h"

namespace RealtimeTest {
namespace {

using Tarv::Game::RealtimeClient;
using Tarv::Game::RealtimeConnectionState;
using TestSupport::RealtimeBackend;
namespace Texts = Tarv::Config::ProtocolTexts::RealtimeClientTexts;

class RealtimeConnectionTest : public RealtimeFixture {
 protected:
  void SetUp() override {
    RealtimeFixture::SetUp();
    client_->ReconnectFinished.Add([this](bool ok) { finished_.push_back(ok); });
    client_->Closed.Add(
        [this](std::uint16_t code, const std::string&) { closes_.push_back(code); });
    client_->ReconnectScheduled.Add([this](std::int32_t attempt, float delay) {
      scheduled_.push_back({attempt, delay, Engine::Time::RealtimeSinceStartupAsDouble()});
    });
  }

  struct Scheduled {
    std::int32_t attempt;
    float delay;
    double at;
  };
  std::vector<bool> finished_;
  std::vector<std::uint16_t> closes_;
  std::vector<Scheduled> scheduled_;
};

TEST_F(RealtimeConnectionTest, WelcomeThenIdleMovesThroughTheStatesWithTheTokenInTheAddress) {
  int welcomes = 0, idles = 0, opened = 0;
  client_->Opened.Add([&] { ++opened; });
  client_->WelcomeReceived.Add([&] {
    ++welcomes;
    EXPECT_EQ(client_->State(), RealtimeConnectionState::Welcomed);
  });
  client_->IdleEntered.Add([&] { ++idles; });
  client_->Connect(service_.Url() + "?old=1");
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Connecting);
  EXPECT_EQ(client_->GetLatency(), 0);
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::Idle; }));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(welcomes, 1);
  EXPECT_EQ(idles, 1);
  EXPECT_EQ(client_->Session()->IdleValue, 42);
  ASSERT_TRUE(client_->Session()->OwnParticipant);
  EXPECT_EQ(client_->Session()->OwnParticipant->Id, RealtimeBackend::kOwnParticipantId);
  auto peers = service_.Peers();
  ASSERT_EQ(peers.size(), 1u);
  // The whole query is replaced by the token, escaped as URI data.
  EXPECT_EQ(peers[0].Upgrade.Query, std::string(Texts::kTokenQueryKey) + "=tok%20en%2F1");
}

TEST_F(RealtimeConnectionTest, ConnectWithoutTokenOrWhileASocketExistsDoesNothing) {
  Tarv::Config::SessionTokens::SetToken(std::string());
  client_->Connect(service_.Url());
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Disconnected);
  EXPECT_FALSE(client_->Session());

  Tarv::Config::SessionTokens::SetToken(std::string("t"));
  client_->Connect(service_.Url());
  client_->Connect(service_.Url() + "x");
  EXPECT_EQ(client_->Url(), service_.Url());
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::Idle; }));
  EXPECT_EQ(service_.Peers().size(), 1u);
}

TEST_F(RealtimeConnectionTest,
       SessionJoinedRightAfterTheWelcomeWithoutAJoinIsAnInterruptedSession) {
  service_.SetOpening(RealtimeBackend::Opening::WelcomeJoined);
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::InSession));
  EXPECT_TRUE(client_->SessionInterrupted());
  EXPECT_EQ(client_->Session()->SessionId, std::string(RealtimeBackend::kSessionId));
}

TEST_F(RealtimeConnectionTest, SessionJoinedAfterAJoinRequestIsNotInterrupted) {
  service_.SetOpening(RealtimeBackend::Opening::Welcome);
  service_.Respond(std::string(Tarv::Config::ProtocolTexts::Realtime::kJoinSessionType),
                   [](const Tarv::Models::RealtimeMessage&) {
                     Tarv::Models::SessionJoinedPayload joined;
                     joined.SessionId = std::string("s-9");
                     return std::vector{RealtimeBackend::Reply(
                         Tarv::Config::ProtocolTexts::Realtime::kSessionJoinedType, joined)};
                   });
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Welcomed));
  client_->SendJoinSession(std::string("s-9"));
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::InSession; }));
  EXPECT_FALSE(client_->SessionInterrupted());
  EXPECT_FALSE(client_->JoinRequested());
  EXPECT_EQ(client_->Session()->SessionId, std::string("s-9"));
}

struct CloseCase {
  const char* name;
  std::uint16_t code;
  std::string reason;
  bool reconnects;
  bool reportsFinished;  // ReconnectFinished(false) right at the close
};

TEST_F(RealtimeConnectionTest, ServerClosesAreClassifiedByCodeAndReason) {
  const CloseCase cases[] = {
      {"Normal", 1000, std::string(Texts::kNormalCloseReason), false, false},
      {"NormalAnyCaseAndSpaces", 1000, "  NORMAL Closure ", false, false},
      {"Policy", 1008, std::string(Texts::kPolicyCloseReason), false, true},
      {"ThousandWithOtherReason", 1000, "going away", true, false},
      {"PolicyCodeOtherReason", 1008, "something else", true, false},
      {"Application", 4000, "restart", true, false},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    client_->Disconnect();
    Settle();
    finished_.clear();
    closes_.clear();
    const std::size_t peersBefore = service_.Peers().size();
    ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
    service_.Close(c.code, c.reason);
    ASSERT_TRUE(PumpUntil([&] { return !closes_.empty(); }));
    EXPECT_EQ(closes_[0], c.code);
    EXPECT_EQ(client_->LastCloseCode(), c.code);
    EXPECT_EQ(client_->State(), RealtimeConnectionState::Disconnected);
    EXPECT_FALSE(client_->Session());
    EXPECT_EQ(client_->IsReconnecting(), c.reconnects);
    EXPECT_EQ(finished_, c.reportsFinished ? std::vector<bool>{false} : std::vector<bool>{});
    if (c.reconnects) {
      // The first attempt comes after one unscaled second and reaches the service again.
      ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::Idle; }));
      EXPECT_EQ(finished_, std::vector<bool>{true});
      EXPECT_EQ(service_.Peers().size(), peersBefore + 2);
    } else {
      // Longer than the longest reconnect wait: no attempt is ever made.
      RunFor(10.0, 0.1);
      EXPECT_EQ(service_.Peers().size(), peersBefore + 1);
    }
  }
}

TEST_F(RealtimeConnectionTest, AbruptDropDuringASessionInterruptsItAndReconnects) {
  service_.SetOpening(RealtimeBackend::Opening::WelcomeJoined);
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::InSession));
  client_->ClearSessionInterrupted();
  service_.Drop();
  ASSERT_TRUE(PumpUntil([&] { return !closes_.empty(); }));
  EXPECT_EQ(closes_[0], Engine::WebSocket::AbnormalClosure);
  EXPECT_TRUE(client_->SessionInterrupted());
  EXPECT_TRUE(client_->IsReconnecting());
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::InSession; }));
  EXPECT_EQ(finished_, std::vector<bool>{true});
}

TEST_F(RealtimeConnectionTest, NormalCloseDuringASessionDoesNotInterruptIt) {
  service_.SetOpening(RealtimeBackend::Opening::WelcomeJoined);
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::InSession));
  client_->ClearSessionInterrupted();
  service_.Close(1000, std::string(Texts::kNormalCloseReason));
  ASSERT_TRUE(PumpUntil([&] { return !closes_.empty(); }));
  EXPECT_FALSE(client_->SessionInterrupted());
}

TEST_F(RealtimeConnectionTest, ReconnectBacksOffOneTwoFourThenEightUnscaledSeconds) {
  // Nothing is served at this path: every attempt fails, and each waits out its 5 s.
  client_->Connect(backend_.SocketUrl("/nowhere"));
  ASSERT_TRUE(PumpUntil([&] { return !finished_.empty(); }, 20.0, 0.05));
  EXPECT_EQ(finished_, std::vector<bool>{false});
  ASSERT_EQ(scheduled_.size(), 8u);
  const std::vector<float> delays = {1, 2, 4, 8, 8, 8, 8, 8};
  for (std::size_t i = 0; i < scheduled_.size(); ++i) {
    EXPECT_EQ(scheduled_[i].attempt, static_cast<std::int32_t>(i + 1));
    EXPECT_FLOAT_EQ(scheduled_[i].delay, delays[i]);
    if (i > 0) {
      // The previous attempt's wait, then its 5 s open wait (to the frame).
      EXPECT_NEAR(scheduled_[i].at - scheduled_[i - 1].at, delays[i - 1] + 5.0, 0.21) << i;
    }
  }
  EXPECT_FALSE(client_->IsReconnecting());
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Disconnected);
}

TEST_F(RealtimeConnectionTest, AttemptsBelowOneCountAsOne) {
  client_->SetMaxReconnectAttempts(0);
  client_->Connect(backend_.SocketUrl("/nowhere"));
  ASSERT_TRUE(PumpUntil([&] { return !finished_.empty(); }, 10.0, 0.05));
  EXPECT_EQ(scheduled_.size(), 1u);
  EXPECT_EQ(finished_, std::vector<bool>{false});
}

TEST_F(RealtimeConnectionTest, DisconnectClosesWithItsReasonAndNeverReconnects) {
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
  client_->Disconnect();
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Disconnected);
  EXPECT_FALSE(client_->IsConnected());
  EXPECT_EQ(finished_, std::vector<bool>{false});
  ASSERT_TRUE(PumpUntil([&] {
    auto peers = service_.Peers();
    return !peers.empty() && peers[0].ClientCloseCode.has_value();
  }));
  auto peer = service_.Peers()[0];
  EXPECT_EQ(*peer.ClientCloseCode, 1000);
  EXPECT_EQ(peer.ClientCloseReason, Texts::kDisconnectReason);
  // The socket's own late close report is the end of it: no loop.
  RunFor(10.0, 0.1);
  EXPECT_FALSE(client_->IsReconnecting());
  EXPECT_EQ(service_.Peers().size(), 1u);
}

TEST_F(RealtimeConnectionTest, DisconnectWhileConnectingAbandonsTheSocket) {
  int opened = 0;
  client_->Opened.Add([&] { ++opened; });
  client_->Connect(service_.Url());
  client_->Disconnect();
  RunFor(10.0, 0.1);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(client_->IsReconnecting());
  for (const auto& peer : service_.Peers()) EXPECT_FALSE(peer.Open);
}

TEST_F(RealtimeConnectionTest, ConnectAfterDisconnectReconnectsAgainAfterAnUnexpectedClose) {
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
  client_->Disconnect();
  Settle();
  finished_.clear();
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::Idle));
  EXPECT_FALSE(client_->StopRequested());
  service_.Drop();
  ASSERT_TRUE(PumpUntil([&] { return client_->IsReconnecting(); }));
  ASSERT_TRUE(PumpUntil([&] { return client_->State() == RealtimeConnectionState::Idle; }));
  EXPECT_EQ(finished_, std::vector<bool>{true});
}

TEST_F(RealtimeConnectionTest, StartReconnectLoopRunsOneLoopAndStopReportsTheOutcome) {
  client_->Connect(backend_.SocketUrl("/nowhere"));
  ASSERT_TRUE(PumpUntil([&] { return client_->IsReconnecting(); }));
  client_->StartReconnectLoop();
  // Well inside the first attempt's one-second wait: a second loop would have scheduled too.
  RunFor(0.1);
  EXPECT_EQ(scheduled_.size(), 1u);
  client_->StopReconnectLoop();
  EXPECT_FALSE(client_->IsReconnecting());
  EXPECT_EQ(finished_, std::vector<bool>{false});
}

TEST_F(RealtimeConnectionTest, ResetSessionReturnsAnOpenClientToIdleWithAnEmptyRoom) {
  service_.SetOpening(RealtimeBackend::Opening::WelcomeJoined);
  ASSERT_TRUE(ConnectAndWait(RealtimeConnectionState::InSession));
  client_->ResetSession();
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Idle);
  EXPECT_FALSE(client_->SessionInterrupted());
  EXPECT_EQ(client_->Session()->SessionId, std::string());
  ASSERT_TRUE(client_->Session()->Room);
  EXPECT_EQ(client_->Session()->Room->SlotCount(), 0);
  client_->Disconnect();
  client_->ResetSession();
  EXPECT_EQ(client_->State(), RealtimeConnectionState::Disconnected);
}

}  // namespace
}  // namespace RealtimeTest
