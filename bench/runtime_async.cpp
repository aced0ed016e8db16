// The async runtime's hot paths against plain anchors in the same run: awaiting a task that
// is already complete, a continuation that goes through the dispatcher queue, and an event
// invocation with 1 and with 10 handlers.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <functional>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

namespace {

using Engine::Dispatcher;
using Engine::Task;

Task<int> Immediate(int value) { co_return value; }

// co_await on a task that has already completed: no suspension, no allocation.
void BM_AwaitCompletedTask(benchmark::State& state) {
  Task<int> ready = Engine::FromResult(1);
  Task<void> body = [](benchmark::State& s, Task<int>& task) -> Task<void> {
    for (auto _ : s) benchmark::DoNotOptimize(co_await task);
  }(state, ready);
  body.Result();
}
BENCHMARK(BM_AwaitCompletedTask);

// Calling a coroutine that completes at once and awaiting it: adds the frame and the state.
void BM_CallAndAwaitImmediateTask(benchmark::State& state) {
  Task<void> body = [](benchmark::State& s) -> Task<void> {
    for (auto _ : s) benchmark::DoNotOptimize(co_await Immediate(1));
  }(state);
  body.Result();
}
BENCHMARK(BM_CallAndAwaitImmediateTask);

// Anchor: a plain function call through std::function.
void BM_AnchorStdFunctionCall(benchmark::State& state) {
  int counter = 0;
  std::function<int(int)> fn = [&counter](int v) { return counter += v; };
  for (auto _ : state) benchmark::DoNotOptimize(fn(1));
}
BENCHMARK(BM_AnchorStdFunctionCall);

// A posted function: Post + RunPending.
void BM_PostAndRun(benchmark::State& state) {
  int counter = 0;
  for (auto _ : state) {
    Dispatcher::Post([&counter] { ++counter; });
    Dispatcher::RunPending();
  }
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_PostAndRun);

// Suspends and queues its own resumption, the way a completion from another thread does.
struct ThroughTheQueue {
  static constexpr bool kResumesOnMainThread = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const {
    Dispatcher::PostResume(handle, false);
  }
  void await_resume() const noexcept {}
};

// A dispatched coroutine continuation: suspend, queue, RunPending resumes it.
void BM_DispatchedContinuation(benchmark::State& state) {
  bool stop = false;
  Task<void> body = [](bool& done) -> Task<void> {
    while (!done) co_await ThroughTheQueue{};
  }(stop);
  for (auto _ : state) Dispatcher::RunPending();
  stop = true;
  Dispatcher::RunPending();
  body.Result();
}
BENCHMARK(BM_DispatchedContinuation);

// A continuation resumed inline by a completion on the main thread (TaskCompletionSource).
void BM_InlineContinuationFromCompletionSource(benchmark::State& state) {
  for (auto _ : state) {
    Engine::TaskCompletionSource<int> source;
    Task<int> waiter = [](Task<int> t) -> Task<int> { co_return co_await std::move(t); }(
        source.GetTask());
    source.SetResult(1);
    benchmark::DoNotOptimize(waiter.Result());
  }
}
BENCHMARK(BM_InlineContinuationFromCompletionSource);

void BM_EventInvoke(benchmark::State& state) {
  Engine::Event<int> event;
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) event.Add([&counter](int v) { counter += v; });
  for (auto _ : state) event.Invoke(1);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_EventInvoke)->Arg(1)->Arg(10);

// Anchor: the same handlers called from a plain vector, no snapshot, no lock.
void BM_AnchorFunctionVector(benchmark::State& state) {
  std::vector<std::function<void(int)>> handlers;
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) handlers.push_back([&counter](int v) { counter += v; });
  for (auto _ : state) {
    for (auto& handler : handlers) handler(1);
  }
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_AnchorFunctionVector)->Arg(1)->Arg(10);

}  // namespace

int main(int argc, char** argv) {
  Dispatcher::SetMainThread();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
