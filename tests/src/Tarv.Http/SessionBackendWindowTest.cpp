// The loopback session backend's replay window over request counters: what the API client
// tests lean on when they count retries, and what keeps the local backend's memory flat.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiException.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"

namespace Tarv::Http::Testing {
namespace {

using Core::SessionCrypto;
using TestSupport::SessionAnswer;
using TestSupport::SessionBackend;
using TestSupport::SessionRequest;

constexpr std::int64_t kWidth = SessionBackend::kWindowWidth;

class SessionBackendWindowTest : public ApiTestFixture {
 protected:
  SessionBackendWindowTest() {
    session_.Route("POST", "echo",
                   [](const SessionRequest& request) { return SessionAnswer::Json(request.Json); });
  }

  // A new session, whose key the test seals its own envelopes with.
  void NewSession() {
    sessionId_ = KeyExchange();
    key_ = SessionCrypto::GetKey().value_or(Core::Bytes());
  }

  std::string Seal(std::int64_t counter, const std::string& plain = "{}") const {
    return SessionCrypto::SealEnvelope(key_, sessionId_, counter, plain);
  }

  struct Outcome {
    int status = 0;
    bool retransmission = false;
    std::optional<std::string> code;  // the refusal's error code
  };

  // Sends the envelope once, as it stands (no client retry), and tells how the backend took it.
  Outcome Send(const std::string& envelope) {
    auto call = ApiClient::PostOnce("echo", envelope, true);
    Drive(call);
    Outcome outcome;
    try {
      (void)std::move(call).Result();
    } catch (const ApiException& failure) {
      if (failure.ErrorBody()) outcome.code = failure.ErrorBody()->Code;
    }
    const std::vector<SessionRequest> journal = session_.Journal();
    if (journal.empty()) {
      ADD_FAILURE() << "the backend journaled nothing";
      return outcome;
    }
    outcome.status = journal.back().Status;
    outcome.retransmission = journal.back().Retransmission;
    return outcome;
  }

  void ExpectTaken(const Outcome& outcome, bool retransmission) {
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.retransmission, retransmission);
  }
  void ExpectRefused(const Outcome& outcome) {
    EXPECT_EQ(outcome.status, 400);
    EXPECT_EQ(outcome.code, std::string(SessionBackend::kReplayed));
  }

  std::string sessionId_;
  Core::Bytes key_;
};

// One step of a case: send a new envelope with this counter, or again the very bytes of an
// earlier step.
struct Step {
  std::int64_t counter = 0;
  int resendOf = -1;  // index of the step whose envelope goes again
  bool taken = true;
  bool retransmission = false;
};

Step Fresh(std::int64_t counter, bool taken = true) { return {counter, -1, taken, false}; }
Step Again(int step, bool taken) { return {0, step, taken, taken}; }

// Counters from..to, each new and taken.
std::vector<Step> FreshRun(std::int64_t from, std::int64_t to) {
  std::vector<Step> steps;
  for (std::int64_t c = from; c <= to; ++c) steps.push_back(Fresh(c));
  return steps;
}

std::vector<Step> Join(std::vector<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

TEST_F(SessionBackendWindowTest, CountersAreTakenOnceAndRetransmissionsOnlyInsideTheWindow) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"a retransmission right away is taken", {Fresh(1), Again(0, true), Again(0, true)}},
      // Counter 1 is 63 behind 64, then 64 behind 65.
      {"a retransmission 63 behind is taken, 64 behind it is refused",
       Join({{Fresh(1)},
             FreshRun(2, kWidth),
             {Again(0, true), Fresh(kWidth + 1), Again(0, false)}})},
      {"another envelope with a counter taken before is refused",
       {Fresh(5), Fresh(5, false), Again(0, true)}},
      {"a new counter inside the window is taken out of order, not twice",
       {Fresh(10), Fresh(3), Fresh(9), Fresh(3, false)}},
      {"a new counter 64 or more behind is refused, 63 behind is taken",
       {Fresh(100), Fresh(100 - kWidth, false), Fresh(100 - kWidth + 1)}},
      {"counters below 1 are refused",
       {Fresh(0, false), Fresh(-1, false), Fresh(INT64_MIN, false), Fresh(1)}},
      {"a huge jump moves the window with it",
       {Fresh(1), Fresh(INT64_MAX), Again(0, false), Fresh(INT64_MAX - 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewSession();
    std::vector<std::string> sent;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      const Step& step = c.steps[i];
      sent.push_back(step.resendOf >= 0
                         ? sent[static_cast<std::size_t>(step.resendOf)]
                         : Seal(step.counter, "{\"step\":" + std::to_string(i) + "}"));
      const Outcome outcome = Send(sent.back());
      if (step.taken) {
        ExpectTaken(outcome, step.retransmission);
      } else {
        ExpectRefused(outcome);
      }
    }
  }
}

TEST_F(SessionBackendWindowTest, ARetransmissionIsAnsweredAfreshByItsRoute) {
  // A retry follows a 5xx or a lost answer: the client wants a new attempt, and a reply sealed
  // again under a new server counter (a repeated one would fail the client's own window).
  NewSession();
  session_.Route(
      "POST", "flaky",
      {SessionAnswer::Error(503, "BUSY", "try again"), SessionAnswer::Json("{\"ok\":1}")});
  const std::string envelope = Seal(1, "{\"n\":1}");
  auto first = ApiClient::PostOnce("flaky", envelope, true);
  Drive(first);
  EXPECT_TRUE(first.IsFaulted());
  auto second = ApiClient::PostOnce("flaky", envelope, true);
  EXPECT_EQ(SessionCrypto::DecryptPayload(Await(std::move(second))), "{\"ok\":1}");
  const auto requests = session_.Requests("POST", "flaky");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].Retransmission);
  EXPECT_TRUE(requests[1].Retransmission);
  EXPECT_EQ(requests[1].Json, "{\"n\":1}");
}

TEST_F(SessionBackendWindowTest, TheBackendKeepsOnlyTheEnvelopesOfTheWindow) {
  NewSession();
  EXPECT_EQ(session_.WindowEnvelopeCount(sessionId_), 0u);
  constexpr std::int64_t kRequests = 3 * kWidth + 7;
  std::string last;
  for (std::int64_t c = 1; c <= kRequests; ++c) {
    last = Seal(c);
    ASSERT_EQ(Send(last).status, 200) << c;
    ASSERT_LE(session_.WindowEnvelopeCount(sessionId_), static_cast<std::size_t>(kWidth)) << c;
  }
  EXPECT_EQ(session_.WindowEnvelopeCount(sessionId_), static_cast<std::size_t>(kWidth));
  // What it kept still serves: the newest is known as a retransmission, the oldest kept too.
  ExpectTaken(Send(last), true);
  ExpectRefused(Send(Seal(kRequests - kWidth + 1)));
  EXPECT_EQ(session_.WindowEnvelopeCount(sessionId_), static_cast<std::size_t>(kWidth));
  // A session that expired takes nothing any more, so it keeps nothing.
  session_.ExpireSession(sessionId_);
  EXPECT_EQ(session_.WindowEnvelopeCount(sessionId_), 0u);
  EXPECT_EQ(session_.WindowEnvelopeCount("no such session"), 0u);
}

}  // namespace
}  // namespace Tarv::Http::Testing
