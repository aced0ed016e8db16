#pragma once
// Engine::ThreadPool: a fixed set of worker threads for work that touches no engine object
// (pixel loops, blocking waits on child processes). `co_await ThreadPool::Run(fn)` runs fn on
// the shared pool and resumes the awaiting task on the main thread with fn's result or its
// exception, like every other engine awaitable.
// Owned by: an instance owns its threads and joins them when destroyed; the shared pool lives
// for the whole process, and the static reset waits until it is idle (no test's work leaks
// into the next). Thread: Run, Post, ParallelFor and WaitIdle from any thread; fn runs on a
// pool thread (ParallelFor also on the calling one).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Task.h"

namespace Engine {

class ThreadPool {
 public:
  // threadCount 0: one thread per hardware thread (at least one).
  explicit ThreadPool(std::size_t threadCount = 0);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  // Finishes the queued work, then joins the threads.
  ~ThreadPool();

  // The process-wide pool, made on first use with one thread per hardware thread.
  static ThreadPool& Shared();

  // fn() on a pool thread of the shared pool; the task completes with its value or its
  // exception and resumes its awaiter on the main thread.
  template <class F>
  static auto Run(F fn) -> Task<std::invoke_result_t<F&>> {
    return Shared().RunOnPool(std::move(fn));
  }
  // The same on this pool.
  template <class F>
  auto RunOnPool(F fn) -> Task<std::invoke_result_t<F&>>;

  std::size_t ThreadCount() const { return threads_.size(); }

  // Queues fn; a throw from it goes to the unobserved-exception handler.
  void Post(std::function<void()> fn);

  // Splits [0, count) into at most ThreadCount() + 1 contiguous ranges of whole items and
  // runs body(begin, end) on each, the calling thread taking one; returns when all are done.
  // The first exception thrown by a range is rethrown here after every range has ended.
  // Called from one of this pool's own threads it runs the whole range inline (no deadlock).
  void ParallelFor(std::size_t count,
                   const std::function<void(std::size_t begin, std::size_t end)>& body);

  // Blocks until the queue is empty and no thread is running work.
  void WaitIdle();

  bool IsPoolThread() const;

 private:
  void WorkerLoop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

template <class F>
auto ThreadPool::RunOnPool(F fn) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> completion;
  Task<R> task = completion.GetTask();
  // std::function needs a copyable callable; fn may hold move-only state.
  auto held = std::make_shared<F>(std::move(fn));
  Post([completion, held] {
    try {
      if constexpr (std::is_void_v<R>) {
        (*held)();
        completion.TrySetResult();
      } else {
        completion.TrySetResult((*held)());
      }
    } catch (...) {
      completion.TrySetException(std::current_exception());
    }
  });
  return task;
}

}  // namespace Engine
