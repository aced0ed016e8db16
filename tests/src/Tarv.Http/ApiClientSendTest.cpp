// The send loop over the loopback backend: success rules, retries on the virtual clock,
// the session refresh on an expiry answer (and its races), transport failures and
// cancellation at each stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"
#include "tests/src/Tarv.Http/TestRecords.h"

namespace Tarv::Http {
namespace {

using Core::SessionCrypto;
using Engine::Dispatcher;
using Engine::HttpClient;
using Testing::ItemJson;
using Testing::ItemRecord;
using TestSupport::BackendAnswer;
using TestSupport::KeyExchangeAnswer;
using TestSupport::SessionAnswer;

// session_ scripts the calls made under a session and http_ the plain ones. Tests that use
// PumpUntil move the virtual clock themselves with AdvanceTo when a retry is due, while Await and
// Drive carry a call through its retry waits, as the checks of Now() show.
class ApiClientSendTest : public Testing::ApiTestFixture {
 protected:
  // Counts arrivals at the session backend, resends included.
  std::size_t RequestCount(const char* method, const char* path) const {
    return session_.Requests(method, path).size();
  }
  // With no exchange in flight and exactly one timer pending, a call has taken its answer and sits
  // in the wait before its next send. The counts cover the whole client, so this holds only while
  // no second call is in flight or waiting.
  static bool WaitingForRetry() {
    return HttpClient::ActiveCount() == 0 && Dispatcher::PendingTimers() == 1;
  }
  static std::string Body(const std::string& name, std::int32_t count) {
    return JsonTextCodec::Serialize(ItemRecord{name, count});
  }
};

// Gets the failure out of a task by calling Result, which rethrows it, and returns a copy so that
// a test can look at several of its fields. The task must be finished, so callers run PumpUntil or
// Drive first. A call that succeeded records a test failure and yields status 0, which no caller
// expects. An exception of another type, such as HttpRequestError, is not caught here and reaches
// the test.
template <class T>
ApiException ApiFailureOf(Engine::Task<T>& task) {
  try {
    task.Result();
  } catch (const ApiException& failure) {
    return failure;
  }
  ADD_FAILURE() << "the call did not fail with ApiException";
  return ApiException(0, "", "", std::nullopt, std::nullopt);
}

// ---- success

TEST_F(ApiClientSendTest, StatusesFrom200To299And304AreSuccessesWithTheirBody) {
  struct Case {
    int status;
    std::string body;
  };
  // The cases include both ends of the 2xx range, and 304 as the one success outside it.
  const std::vector<Case> cases = {
      {200, "text"}, {201, "made"}, {204, ""}, {299, "edge"}, {304, ""}};
  for (const auto& c : cases) {
    // The same path is routed again in each round, so the new answer has to replace the one
    // before.
    http_.Route("GET", "/status", BackendAnswer::Text(c.status, c.body));
    EXPECT_EQ(Await(ApiClient::Get("/status", false)), c.body) << c.status;
  }
  // The clock has not moved, so none of the five calls went through a retry wait.
  EXPECT_EQ(Dispatcher::Now(), 0.0);
}

TEST_F(ApiClientSendTest, AnsweredEnvelopeIsReturnedAsReceived) {
  KeyExchange();
  session_.Route("GET", "item", SessionAnswer::Json(ItemJson("sword", 3)));
  const std::string text = Await(ApiClient::Get("item", true));
  // Get returns the answer still in its envelope, and Deserialize opens it. That is why a refused
  // envelope in the window tests below shows up in Deserialize and not in Get.
  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(text), (ItemRecord{"sword", 3}));
}

// ---- server errors and retries

TEST_F(ApiClientSendTest, ServerErrorThreeTimesFailsWithTheThirdAfterExactlyTwoHalfSecondWaits) {
  KeyExchange();
  session_.Route(
      "POST", "items",
      {SessionAnswer::Error(503, "BUSY", "first"), SessionAnswer::Error(503, "BUSY", "second"),
       SessionAnswer::Error(503, "BUSY", "third")});
  auto call = ApiClient::Post("items", Body("sword", 3), true);

  // The timer must exist before the clock is moved: one started after the advance would count its
  // half second from the later time.
  ASSERT_TRUE(PumpUntil([&] { return RequestCount("POST", "items") == 1 && WaitingForRetry(); }));
  // 0.375 is short of the 0.5 second delay, and Settle gives a resend that comes too early the
  // chance to show itself. The second wait runs from 0.5 to 1.0, so 0.875 is too early again and
  // the delay does not grow.
  Dispatcher::AdvanceTo(0.375);
  Settle();
  EXPECT_EQ(RequestCount("POST", "items"), 1u);
  Dispatcher::AdvanceTo(0.5);
  ASSERT_TRUE(PumpUntil([&] { return RequestCount("POST", "items") == 2 && WaitingForRetry(); }));
  Dispatcher::AdvanceTo(0.875);
  Settle();
  EXPECT_EQ(RequestCount("POST", "items"), 2u);
  Dispatcher::AdvanceTo(1.0);
  ASSERT_TRUE(PumpUntil([&] { return call.IsCompleted(); }));

  const ApiException failure = ApiFailureOf(call);
  EXPECT_EQ(failure.StatusCode(), 503);
  ASSERT_TRUE(failure.ErrorBody());
  EXPECT_EQ(failure.ErrorBody()->Message, "third");
  // No timer is left, so the third failure did not start another wait.
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);

  // Retries resend the very same envelope, which the backend takes as a retransmission.
  const auto requests = session_.Requests("POST", "items");
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_FALSE(requests[0].Retransmission);
  EXPECT_TRUE(requests[1].Retransmission);
  EXPECT_TRUE(requests[2].Retransmission);
  EXPECT_EQ(requests[2].Http.Body, requests[0].Http.Body);
}

TEST_F(ApiClientSendTest, PostOnceFailsAtTheFirstServerError) {
  KeyExchange();
  // A single scripted answer is repeated for later sends, so a retry would meet another 503 and
  // show in the request count.
  session_.Route("POST", "items", SessionAnswer::Error(503, "BUSY", "once"));
  auto call = ApiClient::PostOnce("items", Body("sword", 3), true);
  ASSERT_TRUE(PumpUntil([&] { return call.IsCompleted(); }));
  EXPECT_EQ(ApiFailureOf(call).StatusCode(), 503);
  EXPECT_EQ(RequestCount("POST", "items"), 1u);
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
}

TEST_F(ApiClientSendTest, ClientErrorsAreNotRetried) {
  KeyExchange();
  // No route is scripted for this path, so the 404 is the backend's own answer.
  auto call = ApiClient::Get("nowhere", true);
  ASSERT_TRUE(PumpUntil([&] { return call.IsCompleted(); }));
  const ApiException failure = ApiFailureOf(call);
  EXPECT_EQ(failure.StatusCode(), 404);
  ASSERT_TRUE(failure.ErrorBody());
  EXPECT_EQ(failure.ErrorBody()->Code, std::string(TestSupport::SessionBackend::kNotFound));
  EXPECT_EQ(RequestCount("GET", "nowhere"), 1u);
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
}

// ---- the session refresh

TEST_F(ApiClientSendTest, ExpiryRunsOneKeyExchangeAndResendsUnderTheNewSessionWithCounterOne) {
  const std::string first = KeyExchange();
  // The record comes only as the second answer, so the call can succeed only through a resend.
  session_.Route("POST", "items",
                 {SessionAnswer::Expired(), SessionAnswer::Json(ItemJson("ok", 1))});

  const std::string text = Await(ApiClient::Post("items", Body("sword", 3), true));

  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(text), (ItemRecord{"ok", 1}));
  // The count includes the exchange the test ran at the start, so one refresh makes 2, and index 1
  // of the session ids is the refreshed session.
  ASSERT_EQ(session_.KeyExchangeCount(), 2u);
  const std::string second = session_.SessionIds().at(1);
  EXPECT_EQ(SessionCrypto::GetSessionId(), second);
  const auto requests = session_.Requests("POST", "items");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].SessionId, first);
  EXPECT_EQ(requests[0].Status, 401);
  EXPECT_EQ(requests[1].SessionId, second);
  EXPECT_EQ(requests[1].Counter, 1);
  // Compares the opened JSON, since the raw body of the resend is sealed for another session.
  EXPECT_EQ(requests[1].Json, requests[0].Json);
  EXPECT_EQ(requests[1].Json, ItemJson("sword", 3));
  EXPECT_EQ(Dispatcher::Now(), 0.0);  // a refresh is no retry: no wait
}

TEST_F(ApiClientSendTest, ExpiryOfABodilessRequestResendsItUnderTheNewSession) {
  KeyExchange();
  session_.Route("GET", "item", {SessionAnswer::Expired(), SessionAnswer::Json(ItemJson("ok", 2))});
  const std::string text = Await(ApiClient::Get("item", true));
  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(text), (ItemRecord{"ok", 2}));
  const auto requests = session_.Requests("GET", "item");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].SessionId, session_.SessionIds().at(1));
  // There is no body to open and seal again, so the resend differs in the session it names.
  EXPECT_TRUE(requests[1].Http.Body.empty());
}

TEST_F(ApiClientSendTest, ThreeOverlappingExpiriesShareOneKeyExchangeAndAllResend) {
  const std::string first = KeyExchange();
  // Only the backend drops the session here. The client goes on sending under the first one and
  // learns of the expiry from the 401 answers.
  session_.ExpireAllSessions();
  // The exchange answers late, so all three expiries arrive while it runs.
  session_.ScriptKeyExchange(
      {KeyExchangeAnswer::Of(KeyExchangeAnswer::Kind::Accept).WithDelay(0.3)});
  session_.Route("POST", "items", SessionAnswer::Json("{}"));

  std::vector<Engine::Task<std::string>> calls;
  // All three calls start before any is awaited, or they would not overlap. The count differs from
  // body to body so that each resend can be recognized.
  for (int i = 0; i < 3; ++i) calls.push_back(ApiClient::Post("items", Body("n", i), true));
  for (auto& call : calls) EXPECT_NO_THROW(Await(std::move(call)));

  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  const std::string second = session_.SessionIds().at(1);
  const auto requests = session_.Requests("POST", "items");
  // Three calls sent twice each: three refused under the first session and three accepted under
  // the second.
  ASSERT_EQ(requests.size(), 6u);
  std::vector<std::int64_t> counters;
  std::vector<std::string> bodies;
  for (const auto& request : requests) {
    if (request.SessionId == first) {
      EXPECT_EQ(request.Status, 401);
    } else {
      EXPECT_EQ(request.SessionId, second);
      EXPECT_EQ(request.Status, 200);
      counters.push_back(request.Counter);
      bodies.push_back(request.Json);
    }
  }
  // The resends may arrive in any order, so both lists are sorted before they are compared.
  // Counters 1, 2, 3 mean that none was reused or skipped under the new session.
  std::sort(counters.begin(), counters.end());
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(counters, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(bodies,
            (std::vector<std::string>{ItemJson("n", 0), ItemJson("n", 1), ItemJson("n", 2)}));
}

// The fault this mends: a call whose expiry arrives after another call's refresh already
// installed a new session used to remember the new id, fail to open its body with the new
// key, and run a second, needless key exchange.
TEST_F(ApiClientSendTest, ExpiryArrivingAfterAnotherCallsRefreshResendsWithoutASecondExchange) {
  const std::string first = KeyExchange();
  session_.Route("POST", "a", {SessionAnswer::Expired(), SessionAnswer::Json(ItemJson("a", 1))});
  // The delay holds back the expiry of b until the refresh started by a has installed the new
  // session.
  session_.Route("POST", "b",
                 {SessionAnswer::Expired().WithDelay(0.3), SessionAnswer::Json(ItemJson("b", 2))});

  auto callA = ApiClient::Post("a", Body("a", 1), true);
  auto callB = ApiClient::Post("b", Body("b", 2), true);
  ASSERT_TRUE(PumpUntil([&] { return callA.IsCompleted(); }));
  // The opening exchange and the refresh by a make 2. The count must still be 2 once b has
  // finished, which shows that b took over the session already there.
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(Await(std::move(callB))), (ItemRecord{"b", 2}));

  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  const std::string second = session_.SessionIds().at(1);
  const auto requests = session_.Requests("POST", "b");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].SessionId, first);
  EXPECT_EQ(requests[1].SessionId, second);
  EXPECT_EQ(requests[1].Json, ItemJson("b", 2));
}

// A retry that waited while another call refreshed the session names the new session in
// its headers; its body is sealed again for that session rather than sent under the old key.
TEST_F(ApiClientSendTest, RetryAfterAnotherCallsRefreshSealsTheBodyForTheNewSession) {
  KeyExchange();
  session_.Route("POST", "b",
                 {SessionAnswer::Error(503, "BUSY", "later"), SessionAnswer::Json("{}")});
  session_.Route("POST", "a", {SessionAnswer::Expired(), SessionAnswer::Json("{}")});

  auto callB = ApiClient::Post("b", Body("b", 2), true);
  // b has to be in its retry wait before a starts, so that the refresh falls between the two sends
  // of b.
  ASSERT_TRUE(PumpUntil([&] { return RequestCount("POST", "b") == 1 && WaitingForRetry(); }));
  auto callA = ApiClient::Post("a", Body("a", 1), true);
  ASSERT_TRUE(PumpUntil([&] { return callA.IsCompleted(); }));
  ASSERT_EQ(session_.KeyExchangeCount(), 2u);
  // The wait of b began at time 0, so the delay itself is the absolute time at which it ends.
  Dispatcher::AdvanceTo(ApiClient::kRetryDelaySeconds);
  EXPECT_NO_THROW(Await(std::move(callB)));

  const auto requests = session_.Requests("POST", "b");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].SessionId, session_.SessionIds().at(1));
  EXPECT_EQ(requests[1].Status, 200);
  EXPECT_EQ(requests[1].Json, ItemJson("b", 2));
}

// A body sealed by the codec brings its plain text and its session, so when the session
// changed between the seal and the send the loop seals it afresh for the session the
// request names. The same envelope as a bare text can no longer be opened with the new
// key, so it goes as it is and is refused.
TEST_F(ApiClientSendTest, ASealedBodyIsSealedAfreshWhenTheSessionChangedBeforeItsSend) {
  const std::string first = KeyExchange();
  session_.Route("POST", "items", SessionAnswer::Json(ItemJson("ok", 1)));
  SealedBody sealed = JsonTextCodec::Seal(ItemRecord{"sword", 3});
  ASSERT_EQ(sealed.SealedUnder, first);
  EXPECT_EQ(sealed.Plain, ItemJson("sword", 3));
  // Copied out now, because sealed is moved from below.
  const std::string bare = sealed.Wire;
  // This second exchange replaces the active session, so the envelope made above belongs to an
  // older one.
  const std::string second = KeyExchange();
  ASSERT_NE(second, first);

  const std::string text = Await(ApiClient::Post("items", std::move(sealed), true));
  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(text), (ItemRecord{"ok", 1}));
  auto bareCall = ApiClient::Post("items", bare, true);
  Drive(bareCall);
  EXPECT_EQ(ApiFailureOf(bareCall).StatusCode(), 400);

  const auto requests = session_.Requests("POST", "items");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].SessionId, second);
  EXPECT_EQ(requests[0].Status, 200);
  EXPECT_EQ(requests[0].Json, ItemJson("sword", 3));
  EXPECT_EQ(requests[1].Status, 400);
  // Both exchanges are the test's own: the fresh seal needed no refresh, and a 400 does not start
  // one.
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
}

TEST_F(ApiClientSendTest, SecondExpiryInOneCallIsPassedOnWithoutAnotherRefresh) {
  KeyExchange();
  // The expiry is repeated for each send, so the resend after the refresh meets it again.
  session_.Route("POST", "items", SessionAnswer::Expired());
  auto call = ApiClient::Post("items", Body("x", 1), true);
  Drive(call);
  const ApiException failure = ApiFailureOf(call);
  EXPECT_EQ(failure.StatusCode(), 401);
  EXPECT_TRUE(ApiClient::IsSessionExpired(failure));
  // The opening exchange and one refresh make 2. A second refresh would make 3, and a backend that
  // keeps answering this way could hold the call in a loop.
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  EXPECT_EQ(RequestCount("POST", "items"), 2u);
}

TEST_F(ApiClientSendTest, ExpiryWithoutAnActiveSessionIsPassedOnWithoutRefresh) {
  // KeyExchange has not been called, so there is no session to replace. The request still goes
  // out, and its 401 reaches the caller.
  auto call = ApiClient::Get("item", true);
  Drive(call);
  EXPECT_EQ(ApiFailureOf(call).StatusCode(), 401);
  EXPECT_EQ(session_.KeyExchangeCount(), 0u);
  EXPECT_EQ(RequestCount("GET", "item"), 1u);
}

TEST_F(ApiClientSendTest, UnauthorizedWithoutTheMarkerIsPassedOnWithItsErrorRecord) {
  KeyExchange();
  // The status is the same as for an expiry, so the client has to tell the two apart by more than
  // the 401.
  session_.Route("POST", "items", SessionAnswer::Error(401, "UNAUTHORIZED", "sign in first"));
  auto call = ApiClient::Post("items", Body("x", 1), true);
  Drive(call);
  const ApiException failure = ApiFailureOf(call);
  EXPECT_EQ(failure.StatusCode(), 401);
  EXPECT_FALSE(ApiClient::IsSessionExpired(failure));
  ASSERT_TRUE(failure.ErrorBody());
  EXPECT_EQ(failure.ErrorBody()->Code, "UNAUTHORIZED");
  EXPECT_EQ(failure.ErrorBody()->Message, "sign in first");
  EXPECT_EQ(failure.ErrorText(), R"({"code":"UNAUTHORIZED","message":"sign in first"})");
  EXPECT_EQ(session_.KeyExchangeCount(), 1u);
  EXPECT_EQ(RequestCount("POST", "items"), 1u);
}

TEST_F(ApiClientSendTest, ServerErrorAfterTheRefreshIsStillRetried) {
  KeyExchange();
  session_.Route("POST", "items",
                 {SessionAnswer::Expired(), SessionAnswer::Error(502, "GATEWAY", "down"),
                  SessionAnswer::Json(ItemJson("ok", 1))});
  const std::string text = Await(ApiClient::Post("items", Body("x", 1), true));
  EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(text), (ItemRecord{"ok", 1}));
  EXPECT_EQ(RequestCount("POST", "items"), 3u);
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);
  // Three sends but a single delay: the resend after the refresh took no time, and it did not use
  // up the retry for the 502.
  EXPECT_EQ(Dispatcher::Now(), ApiClient::kRetryDelaySeconds);
}

TEST_F(ApiClientSendTest, BodyThatIsNotOurEnvelopeIsNotResentAfterTheRefresh) {
  KeyExchange();
  session_.ExpireAllSessions();
  // Sealed with a key and a session name of the test's own, so the client cannot recover the plain
  // text to seal it for the new session.
  const std::string foreign =
      SessionCrypto::SealEnvelope(Core::Bytes(SessionCrypto::kKeySize, 9), "other", 1, "{}");
  auto call = ApiClient::Post("items", foreign, true);
  Drive(call);
  // With nothing it can resend, the call ends in the 401 it already had, although the refresh
  // itself succeeded.
  EXPECT_EQ(ApiFailureOf(call).StatusCode(), 401);
  EXPECT_EQ(session_.KeyExchangeCount(), 2u);  // the refresh ran
  EXPECT_EQ(RequestCount("POST", "items"), 1u);
}

// ---- server envelopes and the replay window

TEST_F(ApiClientSendTest, ReplayedOrFarBehindServerEnvelopesAreRefusedByTheWindow) {
  struct Case {
    const char* name;
    std::vector<SessionAnswer> answers;
    bool secondOpens;
  };
  std::vector<Case> cases;
  // The second reply repeats the first one, so its counter has been seen before.
  cases.push_back({"replayed",
                   {SessionAnswer::Json(ItemJson("a", 1)), SessionAnswer::RepeatLastReply()},
                   false});
  // The counters are those of the server's replies. After 70, counter 6 is 70 - 6 = 64 behind, the
  // smallest distance that is refused.
  cases.push_back({"64 or more behind",
                   {SessionAnswer::Json(ItemJson("a", 1)).WithCounter(70),
                    SessionAnswer::Json(ItemJson("b", 2)).WithCounter(6)},
                   false});
  // Counter 2 after 3 is late by one but not yet seen, so it still opens.
  cases.push_back({"reordered inside the window",
                   {SessionAnswer::Json(ItemJson("a", 1)).WithCounter(3),
                    SessionAnswer::Json(ItemJson("b", 2)).WithCounter(2)},
                   true});
  for (auto& c : cases) {
    // Each case needs a new session, and with it a fresh window. Under the old one, counter 3 of
    // the last case would be 67 behind the 70 of the case before and would be refused.
    KeyExchange();
    session_.Route("GET", "item", std::move(c.answers));
    // The first reply must be opened before the second one is, since opening it is what makes its
    // counter count as seen.
    EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(Await(ApiClient::Get("item", true))),
              (ItemRecord{"a", 1}))
        << c.name;
    const std::string second = Await(ApiClient::Get("item", true));
    if (c.secondOpens) {
      EXPECT_EQ(JsonTextCodec::Deserialize<ItemRecord>(second), (ItemRecord{"b", 2})) << c.name;
    } else {
      EXPECT_THROW(JsonTextCodec::Deserialize<ItemRecord>(second), Engine::InvalidOperationError)
          << c.name;
    }
  }
}

TEST_F(ApiClientSendTest, ReplayedErrorEnvelopeLeavesErrorTextAndRecordEmpty) {
  KeyExchange();
  // Both calls get this answer with the fixed counter 2, so the second reply looks like a replay.
  session_.Route("GET", "item", SessionAnswer::Error(400, "BAD", "twice").WithCounter(2));
  auto first = ApiClient::Get("item", true);
  Drive(first);
  // For an error status the client opens the envelope itself, so the record is ready in the
  // exception without a call to Deserialize.
  EXPECT_EQ(ApiFailureOf(first).ErrorBody()->Code, "BAD");
  auto second = ApiClient::Get("item", true);
  Drive(second);
  const ApiException failure = ApiFailureOf(second);
  EXPECT_EQ(failure.StatusCode(), 400);
  // The second envelope is refused, so text and record are absent rather than filled with sealed
  // bytes. The status comes from the HTTP answer and is not affected.
  EXPECT_EQ(failure.ErrorText(), std::nullopt);
  EXPECT_EQ(failure.ErrorBody(), std::nullopt);
  EXPECT_EQ(failure.Data().size(), 1u);
}

// ---- transport failures

TEST_F(ApiClientSendTest, ConnectionClosedWithoutAnswerIsRetriedAfterAWait) {
  http_.Route("GET", "/flaky",
              std::vector<BackendAnswer>{BackendAnswer::Drop(), BackendAnswer::Text(200, "ok")});
  EXPECT_EQ(Await(ApiClient::Get("/flaky", false)), "ok");
  EXPECT_EQ(http_.Requests("GET", "/flaky").size(), 2u);
  // A dropped connection costs the same wait as a 503 does.
  EXPECT_EQ(Dispatcher::Now(), ApiClient::kRetryDelaySeconds);
}

TEST_F(ApiClientSendTest, TransientTransportFailureGivesUpAfterTwoRetries) {
  http_.Route("GET", "/gone", BackendAnswer::Drop());
  auto call = ApiClient::Get("/gone", false);
  Drive(call);
  // No status ever arrived, so the failure is an HttpRequestError and ApiFailureOf cannot be used
  // here.
  try {
    call.Result();
    ADD_FAILURE() << "the call succeeded";
  } catch (const Engine::HttpRequestError& failure) {
    EXPECT_NE(std::string(failure.what()).find(Engine::HttpFailureText::ClosedWithoutResponse),
              std::string::npos)
        << failure.what();
  }
  // The first send and two retries make 3, with two waits between them, the same limit as for
  // server errors.
  EXPECT_EQ(http_.Requests("GET", "/gone").size(), 3u);
  EXPECT_EQ(Dispatcher::Now(), 2 * ApiClient::kRetryDelaySeconds);
}

TEST_F(ApiClientSendTest, PostOnceDoesNotRetryATransportFailure) {
  http_.Route("POST", "/gone", BackendAnswer::Drop());
  // PostOnce gives up its retries for transport failures as well as for server errors, so the
  // clock stays at 0.
  auto call = ApiClient::PostOnce("/gone", "body", false);
  Drive(call);
  EXPECT_THROW(call.Result(), Engine::HttpRequestError);
  EXPECT_EQ(http_.Requests("POST", "/gone").size(), 1u);
  EXPECT_EQ(Dispatcher::Now(), 0.0);
}

TEST_F(ApiClientSendTest, RefusedConnectionIsNotRetried) {
  std::string address;
  {
    // This backend lives just long enough to give a URL. It is destroyed at the end of the block,
    // so nothing listens at the address when the call is made.
    TestSupport::LoopbackBackend closed;
    address = closed.Url("/api/item");
  }
  auto call = ApiClient::Send(address, Engine::HttpMethod::Get, "", {}, true);
  Drive(call);
  try {
    call.Result();
    ADD_FAILURE() << "the call succeeded";
  } catch (const Engine::HttpRequestError& failure) {
    EXPECT_NE(std::string(failure.what()).find(Engine::HttpFailureText::ConnectionRefused),
              std::string::npos)
        << failure.what();
    // Attempt 0 still has its retries ahead, so the false comes from the kind of failure and not
    // from a used-up count.
    EXPECT_FALSE(ApiClient::ShouldRetry(&failure, 0));
  }
  EXPECT_EQ(Dispatcher::Now(), 0.0);
}

TEST_F(ApiClientSendTest, TimeOutMessageOfTheHttpClientCountsAsTransient) {
  http_.Route("GET", "/slow", BackendAnswer::Text(200, "late").WithDelay(2));
  Engine::HttpRequest request(Engine::HttpMethod::Get, http_.Url("/slow"));
  // The answer takes 2 seconds, so the limit of 0.2 ends the exchange first.
  request.TimeoutSeconds = 0.2;
  // HttpClient is called directly to get its own timeout error, so ShouldRetry is checked against
  // the real message and not a copy of it.
  auto exchange = HttpClient::Send(std::move(request));
  ASSERT_TRUE(PumpUntil([&] { return exchange.IsCompleted(); }));
  try {
    exchange.Result();
    ADD_FAILURE() << "the exchange succeeded";
  } catch (const Engine::HttpRequestError& failure) {
    EXPECT_TRUE(ApiClient::ShouldRetry(&failure, 0)) << failure.what();
  }
}

// ---- cancellation

TEST_F(ApiClientSendTest, CancelledBeforeTheCallNothingIsSent) {
  Engine::CancellationTokenSource source;
  source.Cancel();
  auto call = ApiClient::Get("/status", false, source.Token());
  // The task is already cancelled when Get returns, before anything is pumped. Settle then gives a
  // stray request time to arrive before the count is taken.
  EXPECT_TRUE(call.IsCanceled());
  Settle();
  EXPECT_EQ(http_.RequestCount(), 0u);
}

TEST_F(ApiClientSendTest, CancelledWhileTheRequestIsInFlight) {
  http_.Route("GET", "/slow", BackendAnswer::Text(200, "late").WithDelay(1));
  Engine::CancellationTokenSource source;
  auto call = ApiClient::Get("/slow", false, source.Token());
  // Waits until the backend has the request, so that the cancel meets an exchange under way and
  // not one still to be sent.
  ASSERT_TRUE(PumpUntil([&] { return http_.RequestCount() == 1; }));
  source.Cancel();
  // The limit of 0.5 is below the 1 second delay of the answer, so the call must end through the
  // cancel and not through the late answer.
  ASSERT_TRUE(PumpUntil([&] { return call.IsCompleted(); }, 0.5));
  EXPECT_TRUE(call.IsCanceled());
}

TEST_F(ApiClientSendTest, CancelledDuringTheRetryWait) {
  KeyExchange();
  session_.Route("GET", "item", SessionAnswer::Error(503, "BUSY", "wait"));
  Engine::CancellationTokenSource source;
  auto call = ApiClient::Get("item", true, source.Token());
  // The 503 has been taken and the retry timer is running, so the cancel falls into the wait and
  // not into an exchange.
  ASSERT_TRUE(PumpUntil([&] { return WaitingForRetry(); }));
  source.Cancel();
  ASSERT_TRUE(PumpUntil([&] { return call.IsCompleted(); }, 0.5));
  EXPECT_TRUE(call.IsCanceled());
  // The retry timer must go away with the call; one left behind would also upset WaitingForRetry.
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  EXPECT_EQ(RequestCount("GET", "item"), 1u);
}

TEST_F(ApiClientSendTest, CancelledDuringTheRefreshTheNewSessionStaysAndNothingIsResent) {
  KeyExchange();
  // The delayed answer keeps the exchange open long enough for the cancel to fall within it.
  session_.ScriptKeyExchange(
      {KeyExchangeAnswer::Of(KeyExchangeAnswer::Kind::Accept).WithDelay(0.2)});
  session_.Route("POST", "items", {SessionAnswer::Expired(), SessionAnswer::Json("{}")});
  Engine::CancellationTokenSource source;
  auto call = ApiClient::Post("items", Body("x", 1), true, source.Token());
  ASSERT_TRUE(PumpUntil([&] { return session_.KeyExchangeCount() == 2; }));
  source.Cancel();
  Drive(call);
  EXPECT_TRUE(call.IsCanceled());
  // The exchange runs to its end and its session is installed. Overlapping calls can share one
  // exchange, so the cancel of one caller stops only that caller's resend.
  EXPECT_EQ(SessionCrypto::GetSessionId(), session_.SessionIds().at(1));
  // The script had a second answer ready, so a resend would have been accepted and would count
  // here.
  EXPECT_EQ(RequestCount("POST", "items"), 1u);
}

}  // namespace
}  // namespace Tarv::Http
