// The HTTP client against the loopback backend: 1,000 sequential small GETs and 100
// concurrent ones, each pumped in a tight loop the way a frame loop with no frame limit
// would. Anchors in the same run: libcurl's easy interface on one reused handle (sequential)
// and a bare curl multi loop (concurrent), the same library without our tasks and pump.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/NetPump.h"
#include "tests/support/backend/LoopbackBackend.h"

namespace {

constexpr int kSequential = 1000;
constexpr int kConcurrent = 100;

TestSupport::LoopbackBackend& Backend() {
  static TestSupport::LoopbackBackend backend;
  return backend;
}

const std::string& SmallUrl() {
  static const std::string url = [] {
    Backend().Route("GET", "/small", TestSupport::BackendAnswer::Text(200, "{\"ok\":true}"));
    return Backend().Url("/small");
  }();
  return url;
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

void BM_HttpClientSequentialGets(benchmark::State& state) {
  const std::string& url = SmallUrl();
  for (auto _ : state) {
    for (int i = 0; i < kSequential; ++i) {
      auto task = Engine::HttpClient::Send(Engine::HttpRequest(Engine::HttpMethod::Get, url));
      while (!task.IsCompleted()) Engine::NetPump::PollAll();
      if (task.Result().StatusCode != 200) state.SkipWithError("unexpected status");
    }
  }
  state.SetItemsProcessed(state.iterations() * kSequential);
}
BENCHMARK(BM_HttpClientSequentialGets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlEasySequentialGets(benchmark::State& state) {
  const std::string& url = SmallUrl();
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  for (auto _ : state) {
    for (int i = 0; i < kSequential; ++i) {
      if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("curl_easy_perform failed");
    }
  }
  curl_easy_cleanup(easy);
  state.SetItemsProcessed(state.iterations() * kSequential);
}
BENCHMARK(BM_CurlEasySequentialGets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HttpClientConcurrentGets(benchmark::State& state) {
  const std::string& url = SmallUrl();
  for (auto _ : state) {
    std::vector<Engine::Task<Engine::HttpResponse>> tasks;
    tasks.reserve(kConcurrent);
    for (int i = 0; i < kConcurrent; ++i) {
      tasks.push_back(Engine::HttpClient::Send(Engine::HttpRequest(Engine::HttpMethod::Get, url)));
    }
    for (auto& task : tasks) {
      while (!task.IsCompleted()) Engine::NetPump::PollAll();
      if (task.Result().StatusCode != 200) state.SkipWithError("unexpected status");
    }
  }
  state.SetItemsProcessed(state.iterations() * kConcurrent);
}
BENCHMARK(BM_HttpClientConcurrentGets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlMultiConcurrentGets(benchmark::State& state) {
  const std::string& url = SmallUrl();
  CURLM* multi = curl_multi_init();
  for (auto _ : state) {
    std::vector<CURL*> handles;
    for (int i = 0; i < kConcurrent; ++i) {
      CURL* easy = curl_easy_init();
      curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_multi_add_handle(multi, easy);
      handles.push_back(easy);
    }
    int running = 1;
    while (running > 0) curl_multi_perform(multi, &running);
    for (CURL* easy : handles) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }
  curl_multi_cleanup(multi);
  state.SetItemsProcessed(state.iterations() * kConcurrent);
}
BENCHMARK(BM_CurlMultiConcurrentGets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
