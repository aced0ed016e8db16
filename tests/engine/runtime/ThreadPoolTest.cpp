#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/ThreadPool.h"

namespace Engine {
namespace {

// Runs the main thread's queue until the task completes; the real-time deadline only bounds
// a hang, it is never what the test waits for.
template <class T>
void PumpUntilDone(const Task<T>& task) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    if (Dispatcher::RunPending() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(task.IsCompleted()) << "the pool's work never came back";
}

struct Threads {
  std::thread::id work;
  std::thread::id resumed;
};

Task<Threads> RunAndNoteThreads() {
  Threads threads;
  threads.work = co_await ThreadPool::Run([] { return std::this_thread::get_id(); });
  threads.resumed = std::this_thread::get_id();
  co_return threads;
}

TEST(ThreadPoolTest, WorkRunsOnAPoolThreadAndTheAwaiterResumesOnTheMainThread) {
  Task<Threads> task = RunAndNoteThreads();
  PumpUntilDone(task);
  const Threads threads = task.Result();
  EXPECT_NE(threads.work, std::this_thread::get_id());
  EXPECT_EQ(threads.resumed, std::this_thread::get_id());
}

Task<std::string> AwaitFailure() {
  try {
    co_await ThreadPool::Run([]() -> int { throw FormatError("decode: bad bytes"); });
  } catch (const FormatError& error) {
    co_return std::string("caught on the main thread: ") + error.what() +
        (Dispatcher::IsMainThread() ? "" : " (wrong thread)");
  }
  co_return "nothing thrown";
}

TEST(ThreadPoolTest, AnExceptionOfTheWorkComesBackToTheAwaiterWithItsKind) {
  Task<std::string> task = AwaitFailure();
  PumpUntilDone(task);
  EXPECT_EQ(task.Result(), "caught on the main thread: decode: bad bytes");
}

TEST(ThreadPoolTest, MoveOnlyStateGoesInAndAMoveOnlyResultComesOut) {
  auto input = std::make_unique<int>(20);
  Task<std::unique_ptr<int>> task = ThreadPool::Run(
      [held = std::move(input)]() mutable { return std::make_unique<int>(*held + 1); });
  PumpUntilDone(task);
  EXPECT_EQ(*std::move(task).Result(), 21);
}

TEST(ThreadPoolTest, ParallelForCoversEveryIndexOnceInContiguousRanges) {
  struct Case {
    std::size_t threads;
    std::size_t count;
  };
  for (const Case& c : {Case{1, 0}, Case{1, 1}, Case{4, 3}, Case{4, 1000}, Case{3, 7}}) {
    ThreadPool pool(c.threads);
    std::vector<std::atomic<int>> seen(c.count);
    std::atomic<std::size_t> ranges{0};
    pool.ParallelFor(c.count, [&](std::size_t begin, std::size_t end) {
      EXPECT_LT(begin, end);
      for (std::size_t i = begin; i < end; ++i) seen[i].fetch_add(1);
      ranges.fetch_add(1);
    });
    for (std::size_t i = 0; i < c.count; ++i) {
      EXPECT_EQ(seen[i].load(), 1) << "index " << i << " of " << c.count << " on " << c.threads;
    }
    EXPECT_LE(ranges.load(), c.threads + 1);
  }
}

TEST(ThreadPoolTest, ParallelForRethrowsTheFirstFailureOnlyAfterEveryRangeHasEnded) {
  ThreadPool pool(4);
  std::atomic<int> ended{0};
  EXPECT_THROW(pool.ParallelFor(5,
                                [&](std::size_t begin, std::size_t) {
                                  if (begin == 0) {
                                    ended.fetch_add(1);
                                    throw ArgumentError("range 0 failed");
                                  }
                                  // The others are slower than the failing one; the caller
                                  // must still wait for them (they use its body).
                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                  ended.fetch_add(1);
                                }),
               ArgumentError);
  EXPECT_EQ(ended.load(), 5);
}

TEST(ThreadPoolTest, ParallelForFromInsideThePoolRunsInlineInsteadOfWaitingForItself) {
  ThreadPool pool(1);
  std::atomic<std::size_t> covered{0};
  std::atomic<bool> done{false};
  pool.Post([&] {
    pool.ParallelFor(10,
                     [&](std::size_t begin, std::size_t end) { covered.fetch_add(end - begin); });
    done.store(true);
  });
  pool.WaitIdle();
  EXPECT_TRUE(done.load());
  EXPECT_EQ(covered.load(), 10u);
}

TEST(ThreadPoolTest, DestroyingAPoolFinishesTheQueuedWorkFirst) {
  std::atomic<int> count{0};
  std::set<std::thread::id> workers;
  std::mutex mutex;
  {
    ThreadPool pool(3);
    EXPECT_EQ(pool.ThreadCount(), 3u);
    for (int i = 0; i < 200; ++i) {
      pool.Post([&] {
        count.fetch_add(1);
        std::lock_guard lock(mutex);
        workers.insert(std::this_thread::get_id());
      });
    }
  }
  EXPECT_EQ(count.load(), 200);
  EXPECT_EQ(workers.count(std::this_thread::get_id()), 0u);
}

}  // namespace
}  // namespace Engine
