// The store sign-in end to end, as the player runs it: the start-up hooks install the ticket
// exchange, the store issues a signed ticket, the API client posts it through a real session to
// a backend that checks it with its own copy of the secret, and the answer becomes the result.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Steam/Linux/SteamTicketLogin.h"
#include "Tarv.Steam/PlatformLogin.h"
#include "Tarv.Steam/SteamTexts.h"
#include "engine/net/NetPump.h"
#include "engine/platform/SteamApi.h"
#include "engine/platform/SteamTicket.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Player.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Bootstrap {
namespace {

namespace Api = Engine::SteamApi;
using Result = std::shared_ptr<Steam::PlatformLoginResult>;
using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;

constexpr std::string_view kSecret = "shared-ticket-secret";
constexpr std::uint64_t kSteamId = 76561198000000042ull;
const std::string kTicketPath(Http::EndpointPaths::kPlatformTicket1163);

// The request body the client must send: the ticket as upper-case hexadecimal, nothing else.
const std::regex& TicketBody() {
  static const std::regex body(R"re(^\{"ticket1163":"([0-9A-F]+)"\}$)re");
  return body;
}

Api::StandInConfig Store(std::string secret) {
  Api::StandInConfig config;
  config.configured = true;
  config.personaName = "Ayla";
  config.steamId = kSteamId;
  config.ticketSecret = std::move(secret);
  return config;
}

class TicketSignInTest : public testing::Test {
 protected:
  TicketSignInTest() : session_(http_) {
    session_.ConfigureClient();
    Http::ApiClient::Initialize();
    // The network's loop system is registered by engine_net, which this binary links only in
    // part: poll in the same phase (a second poll in a frame does nothing).
    Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::NetworkPoll, "network",
                                  [] { Engine::NetPump::PollAll(); });
  }

  // The backend's ticket route: checks the ticket with its own secret; a good one is answered
  // with the store id it names and a second text, a bad one with a sealed error record.
  void ServeTickets(std::string backendSecret) {
    session_.Route("POST", kTicketPath, [backendSecret](const SessionRequest& request) {
      std::smatch match;
      if (!std::regex_match(request.Json, match, TicketBody())) {
        return SessionAnswer::Error(400, "BAD_REQUEST", "no ticket in " + request.Json);
      }
      const Engine::SteamTicketCheck check = Engine::SteamTicket::VerifyHex(
          match[1].str(), backendSecret, Steam::SteamTexts::kTicketIdentity);
      if (!check.valid) return SessionAnswer::Error(403, "TICKET_REFUSED", check.failure);
      return SessionAnswer::Json(R"({"textA1163":")" + std::to_string(check.claims.steamId) +
                                 R"(","textB1163":"linked"})");
    });
  }

  // The store configured, the player started (its hooks make the store host and install the
  // exchange), then the session key exchange, as the boot flow runs it before any sign-in.
  void Boot(Api::StandInConfig store) {
    Api::SetConfigForTesting(std::move(store));
    world_.StartPlayer();
    Engine::Task<std::shared_ptr<Http::HandshakeResponse>> exchange =
        Http::SecureSessionHandshake::Run();
    ASSERT_TRUE(RunFrames(exchange)) << "the key exchange did not finish";
    ASSERT_TRUE(Core::SessionCrypto::IsActive());
  }

  // Steps frames until the task completes; the backend answers on its own thread.
  template <class T>
  bool RunFrames(const Engine::Task<T>& task) {
    return world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10);
  }

  Result SignIn() {
    Engine::Task<Result> login = Steam::PlatformLogin::Login();
    EXPECT_TRUE(RunFrames(login)) << "the sign-in did not finish";
    return login.IsCompleted() ? login.Result() : nullptr;
  }

  std::vector<SessionRequest> TicketRequests() const {
    return session_.Requests("POST", kTicketPath);
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
};

TEST_F(TicketSignInTest, TheBackendChecksTheUpperCaseHexTicketAndItsTextsBecomeTheResult) {
  ServeTickets(std::string(kSecret));
  Boot(Store(std::string(kSecret)));

  const Result result = SignIn();
  ASSERT_TRUE(result);
  // The first text names the store user the backend read from the verified ticket.
  EXPECT_EQ(result->TextA, std::to_string(kSteamId));
  EXPECT_EQ(result->TextB, "linked");

  const std::vector<SessionRequest> requests = TicketRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Status, 200);
  EXPECT_TRUE(requests[0].SessionKnown);
  EXPECT_EQ(requests[0].SessionId, Core::SessionCrypto::GetSessionId());
  std::smatch match;
  ASSERT_TRUE(std::regex_match(requests[0].Json, match, TicketBody())) << requests[0].Json;
  const std::string ticketHex = match[1].str();
  // version, id, issue time, serial, identity length, identity, MAC: two digits per byte.
  EXPECT_EQ(ticketHex.size(),
            2 * (1 + 8 + 8 + 4 + 1 + Steam::SteamTexts::kTicketIdentity.size() + 32));
  const Engine::SteamTicketCheck check =
      Engine::SteamTicket::VerifyHex(ticketHex, kSecret, Steam::SteamTexts::kTicketIdentity);
  ASSERT_TRUE(check.valid) << check.failure;
  EXPECT_EQ(check.claims.steamId, kSteamId);

  EXPECT_TRUE(world_.Logged(Engine::LogType::Log, Steam::SteamTexts::kSignInSucceeded));
  EXPECT_EQ(Api::Journal().cancelledTickets.size(), 1u);  // the used ticket is revoked
  EXPECT_FALSE(Steam::SteamTicketLogin::IsInFlight());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(TicketSignInTest, ARefusedTicketSignsNobodyInAndTheNextSignInCanStillSucceed) {
  ServeTickets("the-backend-holds-another-secret");
  Boot(Store(std::string(kSecret)));

  EXPECT_EQ(SignIn(), nullptr);
  // A refusal is final for the call: one request, answered once, no retry.
  std::vector<SessionRequest> requests = TicketRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Status, 403);
  EXPECT_TRUE(world_.Logged(
      Engine::LogType::Warning,
      std::string(Steam::SteamTexts::kWarningPrefix) + "backend call failed with HTTP status 403"));
  EXPECT_FALSE(world_.Logged(Engine::LogType::Log, Steam::SteamTexts::kSignInSucceeded));
  EXPECT_EQ(Api::Journal().cancelledTickets.size(), 1u);
  EXPECT_FALSE(Steam::SteamTicketLogin::IsInFlight());
  EXPECT_EQ(world_.FailureCount(), 0u);  // a warning, never an error
  EXPECT_TRUE(Core::SessionCrypto::IsActive());

  // Once the backend agrees on the secret, the same session signs in with a fresh ticket.
  ServeTickets(std::string(kSecret));
  const Result result = SignIn();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->TextA, std::to_string(kSteamId));
  requests = TicketRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].Status, 200);
  EXPECT_EQ(requests[1].SessionId, requests[0].SessionId);
  EXPECT_NE(requests[1].Json, requests[0].Json);
  EXPECT_EQ(Api::Journal().cancelledTickets.size(), 2u);
}

struct NoTicketCase {
  const char* name;
  Api::StandInConfig store;
  std::string_view warning;  // empty: the sign-in is quietly absent
};

Api::StandInConfig Unconfigured() {
  Api::StandInConfig config;
  config.configured = false;
  return config;
}

class TicketSignInWithoutTicketTest : public TicketSignInTest,
                                      public testing::WithParamInterface<NoTicketCase> {};

TEST_P(TicketSignInWithoutTicketTest, NoRequestReachesTheBackendAndNobodyIsSignedIn) {
  ServeTickets(std::string(kSecret));
  Boot(GetParam().store);

  EXPECT_EQ(SignIn(), nullptr);
  world_.StepFrames(5);
  EXPECT_TRUE(session_.Journal().empty());  // key exchanges aside
  EXPECT_FALSE(Steam::SteamTicketLogin::IsInFlight());
  if (GetParam().warning.empty()) {
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
  } else {
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, GetParam().warning));
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stores, TicketSignInWithoutTicketTest,
                         testing::Values(NoTicketCase{"StoreNotConfigured", Unconfigured(), {}},
                                         NoTicketCase{"NoTicketSecret", Store(""),
                                                      Steam::SteamTexts::kInvalidTicketMessage}),
                         [](const testing::TestParamInfo<NoTicketCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Tarv::Bootstrap
