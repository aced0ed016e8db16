#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiTexts.h"
#include "Tarv.Http/EndpointCall.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Http/SessionRefresher.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"
#include "tests/src/Tarv.Http/TestRecords.h"

namespace Tarv::Http {
namespace {

namespace Protocol = Tarv::Config::ProtocolTexts;
using Core::SessionCrypto;
using Kind = TestSupport::KeyExchangeAnswer::Kind;
using TestSupport::KeyExchangeAnswer;
using TestSupport::SessionAnswer;

class SecureSessionHandshakeTest : public Testing::ApiTestFixture {
 protected:
  // Secrets that must never reach the log: session keys and the token.
  static void ExpectNoSecretsIn(const Engine::Debug::Capture& capture,
                                const std::vector<std::string>& secrets) {
    for (const auto& entry : capture.Entries()) {
      for (const auto& secret : secrets) {
        EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
      }
    }
  }
};

TEST_F(SecureSessionHandshakeTest, AcceptedAnswerInstallsTheSignedSession) {
  session_.SetContentVersion("7");
  auto response = Await(SecureSessionHandshake::Run());
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->IsAccepted());
  EXPECT_EQ(response->contentVersion, "7");
  ASSERT_TRUE(SessionCrypto::IsActive());
  EXPECT_EQ(SessionCrypto::GetSessionId(), session_.SessionIds().at(0));
  EXPECT_EQ(response->sessionId, session_.SessionIds().at(0));

  // Both sides derived the same key: an envelope of the client opens on the backend.
  session_.Route("POST", "echo", [](const TestSupport::SessionRequest& request) {
    return SessionAnswer::Json(request.Json);
  });
  const std::string text =
      Await(ApiClient::Post("echo", JsonTextCodec::Serialize(Testing::ItemRecord{"k", 5}), true));
  EXPECT_EQ(JsonTextCodec::Deserialize<Testing::ItemRecord>(text), (Testing::ItemRecord{"k", 5}));
}

TEST_F(SecureSessionHandshakeTest, RequestIsPlainBase64JsonEvenWhileAnOlderSessionIsActive) {
  const std::string first = KeyExchange();
  KeyExchange();
  const auto requests = session_.KeyExchangeRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Header(Protocol::kSessionIdHeader), std::nullopt);
  EXPECT_EQ(requests[1].Header(Protocol::kSessionIdHeader), first);
  for (const auto& request : requests) {
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Path, "/api/session/key-exchange");
    const auto json = nlohmann::ordered_json::parse(Engine::Base64::DecodeToString(request.Body));
    ASSERT_TRUE(json.is_object());
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"version", "publicKey", "nonce"}));
    EXPECT_EQ(json["version"], Protocol::kProtocolVersion);
    EXPECT_EQ(Engine::Base64::Decode(json["publicKey"].get<std::string>()).size(), 32u);
    EXPECT_EQ(Engine::Base64::Decode(json["nonce"].get<std::string>()).size(), 16u);
  }
  EXPECT_NE(requests[0].Body, requests[1].Body);  // a fresh key pair and nonce each time
}

TEST_F(SecureSessionHandshakeTest, NoticesAreReturnedAndLeaveTheSessionAsItWas) {
  const std::string first = KeyExchange();
  session_.ScriptKeyExchange(
      {KeyExchangeAnswer::Of(Kind::NoticeD), KeyExchangeAnswer::Of(Kind::NoticeB)});
  auto noticeD = Await(SecureSessionHandshake::Run());
  auto noticeB = Await(SecureSessionHandshake::Run());
  ASSERT_TRUE(noticeD && noticeB);
  EXPECT_TRUE(noticeD->IsNoticeD());
  EXPECT_FALSE(noticeD->IsAccepted());
  EXPECT_TRUE(noticeB->IsNoticeB());
  EXPECT_EQ(SessionCrypto::GetSessionId(), first);
}

TEST_F(SecureSessionHandshakeTest, AnswerThatFailsItsCheckEndsEverySessionAndLogsWhy) {
  struct Case {
    Kind kind;
    std::string reason;
  };
  const std::vector<Case> cases = {{Kind::BadSignature, "signature"}, {Kind::ShortServerKey, "31"}};
  ApiClient::SetAuthToken("token-secret-42");
  for (const auto& c : cases) {
    KeyExchange();
    const std::vector<std::string> secrets = {"token-secret-42",
                                              Engine::Base64::Encode(*SessionCrypto::GetKey())};
    session_.ScriptKeyExchange({KeyExchangeAnswer::Of(c.kind)});
    Engine::Debug::Capture capture;
    auto response = Await(SecureSessionHandshake::Run());
    ASSERT_TRUE(response) << c.reason;
    EXPECT_TRUE(response->IsAccepted());
    EXPECT_FALSE(SessionCrypto::IsActive()) << c.reason;
    EXPECT_EQ(SessionCrypto::GetKey(), std::nullopt);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, ApiTexts::kKeyExchangeNotInstalled))
        << c.reason;
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, c.reason)) << c.reason;
    ExpectNoSecretsIn(capture, secrets);
  }
}

TEST_F(SecureSessionHandshakeTest, AfterAFailedCheckBodiesFailInTheCodecAndNothingIsSent) {
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::BadSignature)});
  Await(SecureSessionHandshake::Run());
  ASSERT_FALSE(SessionCrypto::IsActive());
  auto call = EndpointCall::Send<void>(EndpointVerb::Post, "items", Testing::ItemRecord{"x", 1});
  ASSERT_TRUE(call.IsFaulted());
  EXPECT_THROW(call.Result(), Engine::InvalidOperationError);
  EXPECT_TRUE(session_.Journal().empty());
}

TEST_F(SecureSessionHandshakeTest, JsonNullAnswerGivesNullAndChangesNothing) {
  const std::string first = KeyExchange();
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::JsonNull)});
  EXPECT_EQ(Await(SecureSessionHandshake::Run()), nullptr);
  EXPECT_EQ(SessionCrypto::GetSessionId(), first);
}

TEST_F(SecureSessionHandshakeTest, AnswerThatIsNotBase64FailsWithTheDecoderErrorAndIsLogged) {
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::NotBase64)});
  Engine::Debug::Capture capture;
  auto run = SecureSessionHandshake::Run();
  Drive(run);
  EXPECT_THROW(run.Result(), Engine::FormatError);
  EXPECT_TRUE(capture.Contains(Engine::LogType::Error, ApiTexts::kKeyExchangeUndecodable));
  EXPECT_FALSE(SessionCrypto::IsActive());
}

TEST_F(SecureSessionHandshakeTest, AnswerThatIsNotTheRecordsJsonFailsAndKeepsTheSession) {
  const std::string first = KeyExchange();
  for (std::string json : {R"({"status":5})", "[1,2]", "{not json"}) {
    http_.Route("POST", "/api/session/key-exchange",
                TestSupport::BackendAnswer::Text(200, Engine::Base64::Encode(json)));
    auto run = SecureSessionHandshake::Run();
    Drive(run);
    EXPECT_THROW(run.Result(), Engine::SerializationError) << json;
    EXPECT_EQ(SessionCrypto::GetSessionId(), first) << json;
  }
}

TEST_F(SecureSessionHandshakeTest, ServerErrorsAreRetriedThenLoggedAndRaised) {
  session_.ScriptKeyExchange({KeyExchangeAnswer::ServerFailure(503)});
  EXPECT_TRUE(Await(SecureSessionHandshake::Run())->IsAccepted());
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  EXPECT_EQ(Engine::Dispatcher::Now(), ApiClient::kRetryDelaySeconds);

  session_.ScriptKeyExchange({KeyExchangeAnswer::ServerFailure(502),
                              KeyExchangeAnswer::ServerFailure(502),
                              KeyExchangeAnswer::ServerFailure(502)});
  Engine::Debug::Capture capture;
  auto run = SecureSessionHandshake::Run();
  Drive(run);
  try {
    run.Result();
    ADD_FAILURE() << "the exchange succeeded";
  } catch (const ApiException& failure) {
    EXPECT_EQ(failure.StatusCode(), 502);
  }
  EXPECT_EQ(session_.KeyExchangeCount(), 5u);
  EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "502: key exchange unavailable"));
}

// The deadlock this mends: the refresh holds the gate while its key exchange runs; an
// expiry answer to that exchange must not start a refresh of its own.
TEST_F(SecureSessionHandshakeTest, ExpiryAnswerToTheExchangeInsideARefreshFailsInsteadOfWaiting) {
  KeyExchange();
  session_.Route("GET", "item", SessionAnswer::Expired());
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::Expired)});
  Engine::Debug::Capture capture;
  auto call = ApiClient::Get("item", true);
  Drive(call);
  ASSERT_TRUE(call.IsFaulted());
  try {
    call.Result();
  } catch (const ApiException& failure) {
    EXPECT_EQ(failure.StatusCode(), 401);
    EXPECT_TRUE(ApiClient::IsSessionExpired(failure));
  }
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  EXPECT_EQ(SessionRefresher::Gate().CurrentCount(), 1);
  EXPECT_TRUE(capture.Contains(Engine::LogType::Error,
                               "key exchange: the backend answered HTTP status 401"));

  // The gate is free again: the next expiry refreshes normally.
  session_.Route("GET", "item", {SessionAnswer::Expired(), SessionAnswer::Json("{}")});
  EXPECT_NO_THROW(Await(ApiClient::Get("item", true)));
  EXPECT_EQ(session_.KeyExchangeCount(), 3u);
}

// ---- the single-flight refresh

TEST_F(SecureSessionHandshakeTest, RefreshForASessionThatIsNoLongerActiveSendsNothing) {
  KeyExchange();
  EXPECT_TRUE(Await(SessionRefresher::Run(std::string("an-older-session"))));
  EXPECT_TRUE(Await(SessionRefresher::Run(std::nullopt)));
  EXPECT_EQ(session_.KeyExchangeCount(), 1u);
}

TEST_F(SecureSessionHandshakeTest, RefreshOfTheActiveSessionRunsTheExchange) {
  const std::string first = KeyExchange();
  EXPECT_TRUE(Await(SessionRefresher::Run(first)));
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  EXPECT_NE(SessionCrypto::GetSessionId(), first);
}

TEST_F(SecureSessionHandshakeTest, RefreshWaitingAtTheGateFindsTheNewSessionAndSendsNothing) {
  const std::string first = KeyExchange();
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::Accept).WithDelay(0.2)});
  auto leader = SessionRefresher::Run(first);
  auto follower = SessionRefresher::Run(first);
  EXPECT_FALSE(follower.IsCompleted());
  EXPECT_TRUE(Await(std::move(leader)));
  EXPECT_TRUE(Await(std::move(follower)));
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
}

TEST_F(SecureSessionHandshakeTest, RefreshWithoutANewSessionIsFalseAndReleasesTheGate) {
  const std::string first = KeyExchange();
  session_.ScriptKeyExchange(
      {KeyExchangeAnswer::Of(Kind::JsonNull), KeyExchangeAnswer::Of(Kind::BadSignature)});
  EXPECT_FALSE(Await(SessionRefresher::Run(first)));  // null answer
  EXPECT_FALSE(Await(SessionRefresher::Run(first)));  // session cleared
  EXPECT_EQ(SessionRefresher::Gate().CurrentCount(), 1);
}

TEST_F(SecureSessionHandshakeTest, RefreshPassesTheExchangeErrorOnAndReleasesTheGate) {
  const std::string first = KeyExchange();
  session_.ScriptKeyExchange({KeyExchangeAnswer::Of(Kind::NotBase64)});
  auto run = SessionRefresher::Run(first);
  Drive(run);
  EXPECT_THROW(run.Result(), Engine::FormatError);
  EXPECT_EQ(SessionRefresher::Gate().CurrentCount(), 1);
}

TEST_F(SecureSessionHandshakeTest, ExchangeAgainstAnUnconfiguredVerificationKeyInstallsNothing) {
  Config::ServerKeyConfig::Reset();  // the placeholder of a build without a key
  Engine::Debug::Capture capture;
  auto response = Await(SecureSessionHandshake::Run());
  ASSERT_TRUE(response);
  EXPECT_FALSE(SessionCrypto::IsActive());
  EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "decode verification key"));
}

}  // namespace
}  // namespace Tarv::Http
