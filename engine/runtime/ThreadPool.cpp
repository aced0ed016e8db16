#include "engine/runtime/ThreadPool.h"

#include <algorithm>
#include <atomic>

#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

// The pool whose thread is running the current code, so ParallelFor from inside a pool job
// runs inline instead of waiting for threads that are all busy waiting.
thread_local const ThreadPool* currentPool = nullptr;

std::size_t DefaultThreadCount() {
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware == 0 ? 1 : hardware;
}

}  // namespace

ThreadPool::ThreadPool(std::size_t threadCount) {
  const std::size_t count = threadCount == 0 ? DefaultThreadCount() : threadCount;
  threads_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

namespace {
// Made on first use and never destroyed: work posted late (from static destructors, from
// threads still running at exit) must not find a joined pool.
std::atomic<ThreadPool*> sharedPool{nullptr};
std::once_flag sharedPoolOnce;
}  // namespace

ThreadPool& ThreadPool::Shared() {
  std::call_once(sharedPoolOnce, [] { sharedPool.store(new ThreadPool(0)); });
  return *sharedPool.load();
}

void ThreadPool::Post(std::function<void()> fn) {
  if (!fn) throw ArgumentNullError("ThreadPool::Post: the work is empty");
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  wake_.notify_one();
}

bool ThreadPool::IsPoolThread() const { return currentPool == this; }

void ThreadPool::WorkerLoop() {
  currentPool = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything queued has run
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    try {
      work();
    } catch (...) {
      ReportUnobservedException(std::current_exception());
    }
    work = nullptr;  // its captures go before the pool counts itself idle
    lock.lock();
    --running_;
    if (running_ == 0 && queue_.empty()) idle_.notify_all();
  }
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return running_ == 0 && queue_.empty(); });
}

void ThreadPool::ParallelFor(std::size_t count,
                             const std::function<void(std::size_t, std::size_t)>& body) {
  if (count == 0) return;
  const std::size_t parts = IsPoolThread() ? 1 : std::min(count, threads_.size() + 1);
  if (parts <= 1) {
    body(0, count);
    return;
  }
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::size_t remaining;
    std::exception_ptr error;
  };
  auto shared = std::make_shared<Shared>();
  shared->remaining = parts - 1;
  auto run = [&body, shared](std::size_t begin, std::size_t end, bool posted) {
    std::exception_ptr error;
    try {
      body(begin, end);
    } catch (...) {
      error = std::current_exception();
    }
    std::lock_guard lock(shared->mutex);
    if (error && !shared->error) shared->error = error;
    if (posted && --shared->remaining == 0) shared->done.notify_all();
  };
  // Even ranges: the first count % parts ranges take one item more.
  const std::size_t base = count / parts;
  const std::size_t extra = count % parts;
  std::size_t begin = 0;
  std::size_t firstEnd = 0;
  for (std::size_t part = 0; part < parts; ++part) {
    const std::size_t end = begin + base + (part < extra ? 1 : 0);
    if (part == 0) {
      firstEnd = end;
    } else {
      Post([run, begin, end] { run(begin, end, true); });
    }
    begin = end;
  }
  run(0, firstEnd, false);
  std::unique_lock lock(shared->mutex);
  // body is borrowed by the posted ranges: wait for all of them even after a failure.
  shared->done.wait(lock, [&] { return shared->remaining == 0; });
  if (shared->error) std::rethrow_exception(shared->error);
}

// A test's pool work finishes before the next test starts, so no completion of one test
// lands in the next one's dispatcher.
ENGINE_STATIC_RESET("Engine::ThreadPool (the shared pool drains)", {
  if (ThreadPool* pool = sharedPool.load()) pool->WaitIdle();
})

}  // namespace Engine
