#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"

namespace Tarv::Http {
namespace {

namespace Protocol = Tarv::Config::ProtocolTexts;
using Core::SessionCrypto;

std::vector<std::string> NamesOf(const Engine::HttpRequest& request) {
  std::vector<std::string> names;
  for (const auto& header : request.Headers) names.push_back(header.Name);
  return names;
}

std::optional<std::string> ValueOf(const Engine::HttpRequest& request, std::string_view name) {
  for (const auto& header : request.Headers) {
    if (header.Name == name) return header.Value;
  }
  return std::nullopt;
}

void InstallSession(const std::string& id) {
  SessionCrypto::SetSession(id, Core::Bytes(SessionCrypto::kKeySize, 7));
}

class ApiClientRequestTest : public ::testing::Test {
 protected:
  ApiClientRequestTest() {
    auto addresses = Config::ConfigValues::CompiledIn();
    addresses.baseUrl = "http://backend.test:8080";
    Config::ConfigValues::SetAddressesForTesting(addresses);
  }
};

// ---- addresses

TEST_F(ApiClientRequestTest, BuildUrlJoinsBasePrefixSeparatorAndPathUnchanged) {
  struct Case {
    std::string path;
    bool prefixed;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"player/state", true, "http://backend.test:8080/api/player/state"},
      {"list?page=2&kind=a b", true, "http://backend.test:8080/api/list?page=2&kind=a b"},
      {"/health", false, "http://backend.test:8080/health"},
      {"x", false, "http://backend.test:8080x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApiClient::BuildUrl(c.path, c.prefixed), c.expected) << c.path;
  }
}

TEST_F(ApiClientRequestTest, BuildUrlRejectsAnEmptyPathPrefixedOrNot) {
  EXPECT_THROW(ApiClient::BuildUrl("", true), Engine::ArgumentError);
  EXPECT_THROW(ApiClient::BuildUrl("", false), Engine::ArgumentError);
}

TEST_F(ApiClientRequestTest, BaseAddressIsReadOnceWhenTheClientIsFirstUsed) {
  EXPECT_EQ(ApiClient::BaseUrl(), "http://backend.test:8080");
  auto addresses = Config::ConfigValues::CompiledIn();
  addresses.baseUrl = "http://elsewhere.test";
  Config::ConfigValues::SetAddressesForTesting(addresses);
  EXPECT_EQ(ApiClient::BaseUrl(), "http://backend.test:8080");
}

TEST_F(ApiClientRequestTest, CreateRequestRejectsAddressesThatAreNotAbsolute) {
  for (std::string address : {"", "backend.test/api/x", "ftp://backend.test/x", "http:///x",
                              "http://backend.test/a b", "http://backend.test/\r\nX: y"}) {
    EXPECT_THROW(ApiClient::CreateRequest(address, Engine::HttpMethod::Get, ""),
                 Engine::FormatError)
        << address;
  }
  EXPECT_NO_THROW(ApiClient::CreateRequest("HTTPS://backend.test", Engine::HttpMethod::Get, ""));
}

// ---- headers

TEST_F(ApiClientRequestTest, InitializedClientSendsExactlyTheThreeFixedHeaders) {
  ApiClient::Initialize();
  auto request = ApiClient::CreateRequest("http://backend.test/api/x", Engine::HttpMethod::Get, "");
  const std::vector<Engine::HttpHeader> expected = {
      {"X-Client", "orlith"}, {"Content-Type", "text/plain"}, {"Accept-Encoding", "gzip, deflate"}};
  EXPECT_EQ(request.Headers, expected);
  EXPECT_TRUE(request.Body.empty());
}

TEST_F(ApiClientRequestTest, EveryConfiguredHeaderGoesOutInTheFixedOrder) {
  ApiClient::Initialize();
  ApiClient::SetHeaderValue1("Linux 6.1");
  ApiClient::SetHeaderValue2("desktop");
  ApiClient::SetHeaderValues5({"v6", "v7", "v8", "v9", "agent/1"});
  ApiClient::SetHeaderValues12(
      {"v11", "v12", "v13", "v14", "v15", "v16", "v17", "v18", "v19", "v20", "v21", "v22"});
  ApiClient::SetAuthToken("token-1");
  InstallSession("session-a");

  auto request =
      ApiClient::CreateRequest("http://backend.test/api/x", Engine::HttpMethod::Post, "body");
  std::vector<std::string> expected = {"X-Client", "Content-Type", "Accept-Encoding", "X-Client-OS",
                                       "X-Client-Platform"};
  for (auto name : Protocol::kExtraHeadersA) expected.emplace_back(name);
  expected.emplace_back("User-Agent");
  for (auto name : Protocol::kExtraHeadersB) expected.emplace_back(name);
  expected.insert(expected.end(), {"Authorization", "X-Session-Id", "X-Session-Version"});
  EXPECT_EQ(NamesOf(request), expected);
  EXPECT_EQ(ValueOf(request, "X-Client-OS"), "Linux 6.1");
  EXPECT_EQ(ValueOf(request, "X-Client-Platform"), "desktop");
  EXPECT_EQ(ValueOf(request, "User-Agent"), "agent/1");
  EXPECT_EQ(ValueOf(request, "X-Client-Value-22"), "v22");
  EXPECT_EQ(ValueOf(request, "Authorization"), "Bearer token-1");
  EXPECT_EQ(ValueOf(request, "X-Session-Id"), "session-a");
  EXPECT_EQ(ValueOf(request, "X-Session-Version"), Protocol::kProtocolVersion);
  EXPECT_EQ(std::string(request.Body.begin(), request.Body.end()), "body");
}

TEST_F(ApiClientRequestTest, EmptyHeaderValuesAreSkippedNotSentEmpty) {
  ApiClient::Initialize();
  ApiClient::SetHeaderValue1("");
  ApiClient::SetHeaderValues5({"", "v7", "", "", ""});
  auto request = ApiClient::CreateRequest("http://backend.test/x", Engine::HttpMethod::Get, "");
  const std::vector<std::string> expected = {"X-Client", "Content-Type", "Accept-Encoding",
                                             "X-Client-Value-7"};
  EXPECT_EQ(NamesOf(request), expected);
}

TEST_F(ApiClientRequestTest, SignedOutClientSendsNoAuthorizationHeader) {
  ApiClient::Initialize();
  ApiClient::SetAuthToken("token-1");
  EXPECT_EQ(ApiClient::AuthorizationValue(), "Bearer token-1");
  ApiClient::SetAuthToken("");
  EXPECT_EQ(ApiClient::AuthorizationValue(), std::nullopt);
  auto request = ApiClient::CreateRequest("http://backend.test/x", Engine::HttpMethod::Get, "");
  EXPECT_EQ(ValueOf(request, "Authorization"), std::nullopt);
}

TEST_F(ApiClientRequestTest, SessionHeadersFollowTheSessionAtEachRequest) {
  ApiClient::Initialize();
  auto before = ApiClient::CreateRequest("http://backend.test/x", Engine::HttpMethod::Get, "");
  InstallSession("first");
  auto during = ApiClient::CreateRequest("http://backend.test/x", Engine::HttpMethod::Get, "");
  InstallSession("second");
  auto renewed = ApiClient::CreateRequest("http://backend.test/x", Engine::HttpMethod::Get, "");
  SessionCrypto::Clear();
  auto after = ApiClient::CreateRequest("http://backend.test/x", Engine::HttpMethod::Get, "");

  EXPECT_EQ(ValueOf(before, "X-Session-Id"), std::nullopt);
  EXPECT_EQ(ValueOf(before, "X-Session-Version"), std::nullopt);
  EXPECT_EQ(ValueOf(during, "X-Session-Id"), "first");
  EXPECT_EQ(ValueOf(renewed, "X-Session-Id"), "second");
  EXPECT_EQ(ValueOf(after, "X-Session-Id"), std::nullopt);
  EXPECT_EQ(ValueOf(after, "X-Session-Version"), std::nullopt);
}

TEST_F(ApiClientRequestTest, GetAndDeleteCarryTheHeadersButNoUpload) {
  ApiClient::Initialize();
  for (auto method : {Engine::HttpMethod::Get, Engine::HttpMethod::Delete}) {
    auto request = ApiClient::CreateRequest("http://backend.test/x", method, "");
    EXPECT_EQ(ValueOf(request, "Content-Type"), "text/plain");
    EXPECT_TRUE(request.Body.empty());
  }
}

// ---- verbs before Initialize

TEST_F(ApiClientRequestTest, VerbsBeforeInitializeFailTheirTaskAndSendNothing) {
  std::vector<Engine::Task<std::string>> calls;
  calls.push_back(ApiClient::Get("x", true));
  calls.push_back(ApiClient::Delete("x", true));
  calls.push_back(ApiClient::Post("x", "b", true));
  calls.push_back(ApiClient::PostOnce("x", "b", true));
  calls.push_back(ApiClient::Patch("x", "b", true));
  for (auto& call : calls) {
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_THROW(call.Result(), Engine::InvalidOperationError);
  }
  EXPECT_EQ(Engine::HttpClient::ActiveCount(), 0u);
}

TEST_F(ApiClientRequestTest, VerbWithAnEmptyPathFailsWithTheArgumentError) {
  ApiClient::Initialize();
  auto call = ApiClient::Get("", true);
  ASSERT_TRUE(call.IsFaulted());
  EXPECT_THROW(call.Result(), Engine::ArgumentError);
  EXPECT_EQ(Engine::HttpClient::ActiveCount(), 0u);
}

// ---- the two tests of the send loop

ApiException Failure(std::int32_t status, std::string text) {
  return ApiException(status, "http://backend.test/x", std::move(text), std::nullopt, std::nullopt);
}

TEST(ApiClientExpiryTest, OnlyA401WithTheMarkerInBase64TextIsAnExpiry) {
  const std::string marker = std::string(Protocol::kSessionExpiredMarker);
  const std::string expiry = Engine::Base64::Encode(R"({"code":")" + marker + R"("})");
  struct Case {
    std::int32_t status;
    std::string text;
    bool expired;
  };
  const std::vector<Case> cases = {
      {401, expiry, true},
      {401, " \r\n" + expiry + "\n", true},
      {401, Engine::Base64::Encode(marker), true},
      {403, expiry, false},
      {500, expiry, false},
      {401, "", false},
      {401, marker, false},  // not Base64
      {401, Engine::Base64::Encode(std::string_view("SESSION_expired")), false},
      {401, Engine::Base64::Encode(std::string_view("unauthorized")), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApiClient::IsSessionExpired(Failure(c.status, c.text)), c.expired)
        << c.status << " " << c.text;
  }
}

TEST(ApiClientRetryTest, OnlyTheTransientTransportFailuresAreRetriedAndAtMostTwice) {
  auto message = [](std::string_view text) {
    return Engine::HttpRequestError("HTTP GET http://127.0.0.1:1/api/x: " + std::string(text) +
                                    " (curl: detail)");
  };
  struct Case {
    std::string_view text;
    bool retried;
  };
  const std::vector<Case> cases = {
      {Engine::HttpFailureText::TimedOut, true},
      {Engine::HttpFailureText::ConnectionReset, true},
      {Engine::HttpFailureText::ClosedWithoutResponse, true},
      {Engine::HttpFailureText::ConnectionRefused, false},
      {Engine::HttpFailureText::NameNotResolved, false},
      {Engine::HttpFailureText::TlsCertificateRejected, false},
      {Engine::HttpFailureText::BodyNotDecoded, false},
      {Engine::HttpFailureText::TransferFailed, false},
  };
  for (const auto& c : cases) {
    const auto error = message(c.text);
    EXPECT_EQ(ApiClient::ShouldRetry(&error, 0), c.retried) << c.text;
    EXPECT_EQ(ApiClient::ShouldRetry(&error, 1), c.retried) << c.text;
    EXPECT_FALSE(ApiClient::ShouldRetry(&error, 2)) << c.text;
  }
  EXPECT_FALSE(ApiClient::ShouldRetry(nullptr, 0));
}

// ---- over the loopback backend

using ApiClientWireTest = Testing::ApiTestFixture;

std::vector<std::string> OurHeaders(const TestSupport::BackendRequest& request) {
  // The transport's own lines (Host, Accept, Content-Length) aside.
  std::vector<std::string> names;
  for (const auto& name : request.HeaderNames()) {
    if (name != "Host" && name != "Accept" && name != "Content-Length") names.push_back(name);
  }
  return names;
}

TEST_F(ApiClientWireTest, SignedOutRequestWithoutSessionCarriesOnlyTheFixedHeaders) {
  http_.Route("GET", "/health", TestSupport::BackendAnswer::Text(200, "ok"));
  EXPECT_EQ(Await(ApiClient::Get("/health", false)), "ok");
  const auto journal = http_.Journal();
  ASSERT_EQ(journal.size(), 1u);
  const std::vector<std::string> expected = {"X-Client", "Content-Type", "Accept-Encoding"};
  EXPECT_EQ(OurHeaders(journal[0]), expected);
}

TEST_F(ApiClientWireTest, SignedInRequestCarriesHeadersInOrderOnTheWire) {
  const std::string sessionId = KeyExchange();
  ApiClient::SetHeaderValue1("Debian GNU/Linux 12");
  ApiClient::SetHeaderValue2("desktop");
  ApiClient::SetAuthToken("token-xyz");
  session_.Route("GET", "player/state", TestSupport::SessionAnswer::Json("{}"));

  Await(ApiClient::Get("player/state", true));
  const auto requests = session_.Requests("GET", "player/state");
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0].Http;
  const std::vector<std::string> expected = {"X-Client",     "Content-Type",      "Accept-Encoding",
                                             "X-Client-OS",  "X-Client-Platform", "Authorization",
                                             "X-Session-Id", "X-Session-Version"};
  EXPECT_EQ(OurHeaders(request), expected);
  EXPECT_EQ(request.Header("Authorization"), "Bearer token-xyz");
  EXPECT_EQ(request.Header("X-Session-Id"), sessionId);
  EXPECT_EQ(request.Header("X-Client-OS"), "Debian GNU/Linux 12");
  EXPECT_TRUE(request.Body.empty());
}

}  // namespace
}  // namespace Tarv::Http
