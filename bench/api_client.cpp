// One backend call end to end: request building, the envelope seal, the loopback round
// trip through the session backend (which opens the request and seals its reply), the
// envelope open and the JSON decode of a 1 KiB record. Pumped the way the player runs the
// network: a pass (PollAll, then the dispatcher), and when a pass ran nothing a wait on the
// transfers' sockets, as the idle wait between frames and curl_easy_perform both wait; the
// same call in a loop that never yields is kept beside it. Anchor in the same run: a bare
// libcurl POST of the same request bytes and headers on one reused handle, answered with
// the same reply bytes by a plain route of the same loopback backend. Beside it, to tell
// the call's own costs from its work: the same bytes through the engine's transport alone,
// libcurl doing the whole call's work (seal, the session route, open, decode), the decode,
// the seal and the reply's Base64 by themselves, and the protocol's other steps one by one
// (the session route without the socket, each side's envelopes).

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/EndpointCall.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetPump.h"
#include "engine/records/Record.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Dispatcher.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"

namespace Bench {

struct Entry {
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int32_t amount = 0;
};
ENGINE_RECORD(Entry, (kind, "a2luZA=="), (id, "aWQ="), (amount, "YW1vdW50"));

struct Claim {
  std::optional<std::string> id;
  std::int64_t count = 0;
};
ENGINE_RECORD(Claim, (id, "aWQ="), (count, "Y291bnQ="));

struct Reward {
  std::optional<std::string> id;
  std::optional<std::string> title;
  std::int64_t version = 0;
  bool success = false;
  std::vector<Entry> entries;
};
ENGINE_RECORD(Reward, (id, "aWQ="), (title, "dGl0bGU="), (version, "dmVyc2lvbg=="),
              (success, "c3VjY2Vzcw=="), (entries, "ZW50cmllcw=="));

}  // namespace Bench

namespace {

using Tarv::Http::ApiClient;
using Tarv::Http::EndpointCall;
using Tarv::Http::EndpointVerb;

// A pass that ran nothing leaves the processor to the backend's thread until a socket has
// something (the limit only bounds a lost wake-up).
template <class T>
T Run(Engine::Task<T> task) {
  while (!task.IsCompleted()) {
    std::size_t ran = Engine::NetPump::PollAll();
    ran += Engine::Dispatcher::RunPending();
    if (ran == 0 && !task.IsCompleted()) Engine::HttpClient::WaitForActivity(0.05);
  }
  return std::move(task).Result();
}

// Never yields: on a core it shares with the backend's thread every pass is time the
// answer is not being made in.
template <class T>
T RunSpinning(Engine::Task<T> task) {
  while (!task.IsCompleted()) {
    Engine::NetPump::PollAll();
    Engine::Dispatcher::RunPending();
  }
  return std::move(task).Result();
}

// The session backend journals every request for the tests to read. Over a run of 10^5
// calls the journal would hold them all (hundreds of MB, its growth and page faults on the
// backend's thread, beside the client); no backend keeps that for a client, so the
// journal is emptied every few hundred calls (its capacity stays), with the clock stopped:
// freeing 256 journalled requests on the client's thread is the test backend's cost, not
// the call's (about 0.5 us a call when it was timed).
void TrimJournal(benchmark::State& state, TestSupport::SessionBackend& session,
                 std::size_t& calls) {
  if (++calls % 256 != 0) return;
  state.PauseTiming();
  session.ClearJournal();
  state.ResumeTiming();
}

std::string RewardJson() {
  Bench::Reward reward{"reward-0001", "Daily reward of the first week", 42, true, {}};
  for (int i = 0; i < 16; ++i) {
    reward.entries.push_back({"currency", "entry-" + std::to_string(1000 + i), 100 * i});
  }
  return Engine::ToJson(reward);
}

struct World {
  World() : session(http) {
    session.ConfigureClient();
    ApiClient::Initialize();
    Run(Tarv::Http::SecureSessionHandshake::Run());
    session.Route("POST", "reward/claim", TestSupport::SessionAnswer::Json(RewardJson()));
    // The same bytes for the anchor: one request envelope, one reply envelope.
    requestBody = Tarv::Http::JsonTextCodec::Serialize(request);
    replyBody = Run(ApiClient::Post("reward/claim", requestBody, true));
    http.Route("POST", "/bare", TestSupport::BackendAnswer::Text(200, replyBody));
    routeRequest = session.Journal().back().Http;
  }

  TestSupport::LoopbackBackend http;
  TestSupport::SessionBackend session;
  Bench::Claim request{"reward-0001", 1};
  std::string requestBody;
  std::string replyBody;
  // The call's request as the session route received it.
  TestSupport::BackendRequest routeRequest;
};

World& Shared() {
  static World world;
  return world;
}

void BM_ApiCallWith1KiBRecord(benchmark::State& state) {
  World& world = Shared();
  std::size_t calls = 0;
  for (auto _ : state) {
    TrimJournal(state, world.session, calls);
    Bench::Reward reward =
        Run(EndpointCall::Send<Bench::Reward>(EndpointVerb::Post, "reward/claim", world.request));
    if (reward.entries.size() != 16) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(reward);
  }
  state.counters["reply_bytes"] = static_cast<double>(world.replyBody.size());
}
BENCHMARK(BM_ApiCallWith1KiBRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ApiCallWith1KiBRecordSpinning(benchmark::State& state) {
  World& world = Shared();
  std::size_t calls = 0;
  for (auto _ : state) {
    TrimJournal(state, world.session, calls);
    Bench::Reward reward = RunSpinning(
        EndpointCall::Send<Bench::Reward>(EndpointVerb::Post, "reward/claim", world.request));
    if (reward.entries.size() != 16) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(reward);
  }
}
BENCHMARK(BM_ApiCallWith1KiBRecordSpinning)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The anchor's request through the engine's transport: no envelope, no decode, no send loop.
void BM_HttpClientRoundTripOfTheSameBytes(benchmark::State& state) {
  World& world = Shared();
  const std::string url = world.http.Url("/bare");
  const std::string sessionId = world.session.SessionIds().at(0);
  for (auto _ : state) {
    Engine::HttpRequest request(Engine::HttpMethod::Post, url);
    request.AddHeader("X-Client", "orlith");
    request.AddHeader("Content-Type", "text/plain");
    request.AddHeader("Accept-Encoding", "gzip, deflate");
    request.AddHeader("X-Session-Id", sessionId);
    request.AddHeader("X-Session-Version", "1");
    request.SetBody(world.requestBody);
    Engine::HttpResponse response = Run(Engine::HttpClient::Send(std::move(request)));
    if (response.Body.size() != world.replyBody.size()) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(response);
  }
}
BENCHMARK(BM_HttpClientRoundTripOfTheSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The answer's decode alone: the reply's JSON (the open is a replay once done).
void BM_DecodeOfTheReplyJson(benchmark::State& state) {
  const std::string json = RewardJson();
  for (auto _ : state) {
    Bench::Reward reward = Engine::FromJson<Bench::Reward>(json);
    benchmark::DoNotOptimize(reward);
  }
}
BENCHMARK(BM_DecodeOfTheReplyJson)->Unit(benchmark::kMicrosecond);

// The same through the parsed document, as a decode that failed is read again (and as
// every decode was read before the reader took the text directly).
void BM_DecodeOfTheReplyJsonThroughTheDocument(benchmark::State& state) {
  const std::string json = RewardJson();
  for (auto _ : state) {
    Bench::Reward reward = Engine::Detail::FromJsonDocument<Bench::Reward>(json);
    benchmark::DoNotOptimize(reward);
  }
}
BENCHMARK(BM_DecodeOfTheReplyJsonThroughTheDocument)->Unit(benchmark::kMicrosecond);

void BM_SealOfTheRequest(benchmark::State& state) {
  World& world = Shared();
  for (auto _ : state) {
    std::string wire = Tarv::Http::JsonTextCodec::Serialize(world.request);
    benchmark::DoNotOptimize(wire);
  }
}
BENCHMARK(BM_SealOfTheRequest)->Unit(benchmark::kMicrosecond);

// The reply envelope's Base64 each way, as the backend encodes it and the client decodes it.
void BM_Base64DecodeOfTheReply(benchmark::State& state) {
  World& world = Shared();
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = Engine::Base64::Decode(world.replyBody);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_Base64DecodeOfTheReply)->Unit(benchmark::kMicrosecond);

void BM_Base64EncodeOfTheReply(benchmark::State& state) {
  World& world = Shared();
  const std::vector<std::uint8_t> bytes = Engine::Base64::Decode(world.replyBody);
  for (auto _ : state) {
    std::string text = Engine::Base64::Encode(bytes);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_Base64EncodeOfTheReply)->Unit(benchmark::kMicrosecond);

// The protocol's own work, each step alone: the session route's handling of one
// sealed request without the socket, the envelopes each side seals and opens, and the
// reply's open.

// The key and the session of the client's handshake, for the envelopes measured alone.
struct SessionKeys {
  SessionKeys()
      : sessionId(Tarv::Core::SessionCrypto::GetSessionId().value()),
        cipher(Tarv::Core::SessionCrypto::GetKey().value()) {}
  std::string sessionId;
  Tarv::Core::EnvelopeCipher cipher;
};

SessionKeys& Keys() {
  Shared();
  static SessionKeys keys;
  return keys;
}

// The request as the route saw it (headers, path), with a fresh envelope each time from a
// batch sealed with the clock stopped: a counter the window has not taken yet.
void BM_SessionRouteOfOneSealedRequest(benchmark::State& state) {
  World& world = Shared();
  TestSupport::BackendRequest request = world.routeRequest;
  const std::string plain = Engine::ToJson(world.request);
  std::vector<std::string> bodies;
  std::size_t next = 0;
  std::size_t calls = 0;
  for (auto _ : state) {
    if (next == bodies.size()) {
      state.PauseTiming();
      bodies.clear();
      for (int i = 0; i < 1024; ++i) {
        bodies.push_back(Tarv::Core::SessionCrypto::EncryptPayload(plain));
      }
      next = 0;
      state.ResumeTiming();
    }
    TrimJournal(state, world.session, calls);
    request.Body = std::move(bodies[next++]);
    TestSupport::BackendAnswer answer = world.session.Answer(request);
    if (answer.Status != 200 || answer.Body.size() != world.replyBody.size()) {
      state.SkipWithError("unexpected answer");
    }
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_SessionRouteOfOneSealedRequest)->Unit(benchmark::kMicrosecond);

// An envelope opened under the session's kept cipher, as either side opens it.
void OpenOf(benchmark::State& state, const std::string& envelope) {
  SessionKeys& keys = Keys();
  for (auto _ : state) {
    Tarv::Core::OpenedEnvelope opened = keys.cipher.OpenEnvelope(keys.sessionId, envelope);
    benchmark::DoNotOptimize(opened);
  }
}

// The backend's side: the request's envelope opened, the reply's JSON sealed.
void BM_OpenOfTheRequestEnvelope(benchmark::State& state) {
  OpenOf(state, Shared().requestBody);
}
BENCHMARK(BM_OpenOfTheRequestEnvelope)->Unit(benchmark::kMicrosecond);

void BM_SealOfTheReplyEnvelope(benchmark::State& state) {
  SessionKeys& keys = Keys();
  const std::string json = RewardJson();
  std::int64_t counter = 1;
  for (auto _ : state) {
    std::string wire = keys.cipher.SealEnvelope(keys.sessionId, counter++, json);
    benchmark::DoNotOptimize(wire);
  }
}
BENCHMARK(BM_SealOfTheReplyEnvelope)->Unit(benchmark::kMicrosecond);

// The client's side: the reply's envelope opened (DecryptPayload adds the session's lock,
// the counter's window and the UTF-8 check of the plain text).
void BM_OpenOfTheReplyEnvelope(benchmark::State& state) {
  OpenOf(state, Shared().replyBody);
}
BENCHMARK(BM_OpenOfTheReplyEnvelope)->Unit(benchmark::kMicrosecond);

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void BM_CurlEasyRoundTripOfTheSameBytes(benchmark::State& state) {
  World& world = Shared();
  const std::string url = world.http.Url("/bare");
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  for (const char* line : {"X-Client: orlith", "Content-Type: text/plain",
                           "Accept-Encoding: gzip, deflate", "X-Session-Version: 1", "Expect:"}) {
    headers = curl_slist_append(headers, line);
  }
  const std::string sessionLine = "X-Session-Id: " + world.session.SessionIds().at(0);
  headers = curl_slist_append(headers, sessionLine.c_str());
  std::string reply;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, world.requestBody.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(world.requestBody.size()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  for (auto _ : state) {
    reply.clear();
    if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("curl_easy_perform failed");
    if (reply.size() != world.replyBody.size()) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(reply);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
}
BENCHMARK(BM_CurlEasyRoundTripOfTheSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// libcurl doing the whole call's work by hand: the request record sealed afresh, the headers
// the client builds, the session route (which opens and seals), the reply opened and decoded.
void BM_CurlEasyCallOfTheSameWork(benchmark::State& state) {
  World& world = Shared();
  const std::string url = ApiClient::BuildUrl("reward/claim", true);
  const Engine::HttpRequest model = ApiClient::CreateRequest(url, Engine::HttpMethod::Post, "");
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  for (const auto& header : model.Headers) {
    headers = curl_slist_append(headers, (header.Name + ": " + header.Value).c_str());
  }
  headers = curl_slist_append(headers, "Expect:");
  std::string reply;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  Bench::Claim request{"reward-0001", 1};
  std::size_t calls = 0;
  for (auto _ : state) {
    TrimJournal(state, world.session, calls);
    const std::string body = Tarv::Http::JsonTextCodec::Serialize(request);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    reply.clear();
    long status = 0;
    if (curl_easy_perform(easy) != CURLE_OK ||
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
      state.SkipWithError("curl_easy_perform failed");
      break;
    }
    Bench::Reward reward = Tarv::Http::JsonTextCodec::Deserialize<Bench::Reward>(reply);
    if (reward.entries.size() != 16) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(reward);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
}
BENCHMARK(BM_CurlEasyCallOfTheSameWork)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
