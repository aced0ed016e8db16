#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/NetTestFixture.h"
#include "tests/support/backend/LoopbackBackend.h"

namespace NetTest {
namespace {

using Engine::HttpClient;
using Engine::HttpMethod;
using Engine::HttpRequest;
using TestSupport::BackendAnswer;

class LoopbackBackendTest : public NetFixture {};

// A request whose header is over the server's 64 KiB is answered, not cut: 431 with a text
// saying why, and the server goes on serving the requests that fit.
TEST_F(LoopbackBackendTest, AnOverlongRequestHeaderIsAnswered431) {
  backend_.Route("GET", "/x", BackendAnswer::Text(200, "fine"));
  HttpRequest tooLong(HttpMethod::Get, backend_.Url("/x"));
  tooLong.AddHeader("X-Padding", std::string(100 * 1024, 'p'));
  auto refused = HttpClient::Send(tooLong);
  ASSERT_TRUE(Await(refused));
  EXPECT_EQ(refused.Result().StatusCode, 431);
  EXPECT_THAT(refused.Result().Text(), testing::HasSubstr("request header over 65536 bytes"));
  EXPECT_EQ(backend_.RequestCount(), 0u) << "a request that was not read was journalled";

  auto served = HttpClient::Send(HttpRequest(HttpMethod::Get, backend_.Url("/x")));
  ASSERT_TRUE(Await(served));
  EXPECT_EQ(served.Result().StatusCode, 200);
  EXPECT_EQ(served.Result().Text(), "fine");
}

}  // namespace
}  // namespace NetTest
