// One backend call end to end: request building, the envelope seal, the loopback round
// trip through the session backend (which opens the request and seals its reply), the
// envelope open and the JSON decode of a 1 KiB record, pumped in a tight loop the way a
// frame loop with no frame limit would. Anchor in the same run: a bare libcurl POST of
// the same request bytes and headers on one reused handle, answered with the same reply
// bytes by a plain route of the same loopback backend.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/EndpointCall.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "engine/net/NetPump.h"
#include "engine/records/Record.h"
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

template <class T>
T Run(Engine::Task<T> task) {
  while (!task.IsCompleted()) {
    Engine::NetPump::PollAll();
    Engine::Dispatcher::RunPending();
  }
  return std::move(task).Result();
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
  }

  TestSupport::LoopbackBackend http;
  TestSupport::SessionBackend session;
  Bench::Claim request{"reward-0001", 1};
  std::string requestBody;
  std::string replyBody;
};

World& Shared() {
  static World world;
  return world;
}

void BM_ApiCallWith1KiBRecord(benchmark::State& state) {
  World& world = Shared();
  for (auto _ : state) {
    Bench::Reward reward =
        Run(EndpointCall::Send<Bench::Reward>(EndpointVerb::Post, "reward/claim", world.request));
    if (reward.entries.size() != 16) state.SkipWithError("unexpected answer");
    benchmark::DoNotOptimize(reward);
  }
  state.counters["reply_bytes"] = static_cast<double>(world.replyBody.size());
}
BENCHMARK(BM_ApiCallWith1KiBRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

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

}  // namespace

BENCHMARK_MAIN();
