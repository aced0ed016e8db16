// The render threads' work beside the caller (Raster::StartOnRenderThreads): it runs on the
// pool's threads while the caller goes on, FinishOnRenderThreads waits for it and rethrows
// what it threw, a job of RunOnRenderThreads meanwhile is drawn by the caller alone, and the
// pool is whole afterwards.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/raster/ThreadPool.h"

namespace Engine::Raster {
namespace {

class RenderThreadsTest : public testing::Test {
 protected:
  ~RenderThreadsTest() override {
    FinishQuietly();
    SetRenderThreads(0);
  }

  static void FinishQuietly() {
    try {
      FinishOnRenderThreads();
    } catch (...) {
    }
  }

  // Waits for the flag a pool's thread sets; false when it never came (a generous bound,
  // so that a job never taken fails the test rather than hanging it).
  static bool Await(const std::atomic<bool>& flag) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!flag.load()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::yield();
    }
    return true;
  }

  // The threads every index of a RunOnRenderThreads job ran on, each running `then` after.
  static std::set<std::thread::id> ThreadsOfAJob(
      std::int32_t count, const std::function<void()>& then = [] {}) {
    std::mutex lock;
    std::set<std::thread::id> threads;
    RunOnRenderThreads(count, [&](std::int32_t) {
      {
        const std::lock_guard<std::mutex> guard(lock);
        threads.insert(std::this_thread::get_id());
      }
      then();
    });
    return threads;
  }
};

// Each count of threads, including the pool's first job (its threads made for it: a job
// posted before a thread first runs is still taken by it) and a pool rebuilt for a new count.
TEST_F(RenderThreadsTest, WorkBesideTheCallerRunsOnThePoolsThreadsUntilItIsToldToStop) {
  for (const std::int32_t threads : {2, 5, 3}) {
    SCOPED_TRACE(std::to_string(threads) + " render threads");
    SetRenderThreads(threads);
    std::atomic<bool> stop{false};
    std::atomic<std::int32_t> running{0};
    std::atomic<bool> first{false};
    std::mutex lock;
    std::set<std::thread::id> where;
    const std::int32_t started = StartOnRenderThreads(threads, [&](std::int32_t) {
      {
        const std::lock_guard<std::mutex> guard(lock);
        where.insert(std::this_thread::get_id());
      }
      running.fetch_add(1);
      first.store(true);
      // Runs until the caller says: the caller is not among the threads that run it.
      while (!stop.load()) std::this_thread::yield();
      running.fetch_sub(1);
    });
    ASSERT_GE(started, 1);
    EXPECT_LE(started, threads - 1);
    ASSERT_TRUE(Await(first)) << "the pool's threads never took the work";
    // Meanwhile a job of the render threads is the caller's alone, and returns.
    EXPECT_EQ(ThreadsOfAJob(16), std::set<std::thread::id>{std::this_thread::get_id()});
    // One at a time.
    EXPECT_EQ(StartOnRenderThreads(1, [](std::int32_t) {}), 0);
    stop.store(true);
    FinishOnRenderThreads();
    EXPECT_EQ(running.load(), 0) << "Finish returned before the work did";
    EXPECT_EQ(where.count(std::this_thread::get_id()), 0u);
    // The pool draws on its threads again: two items that each wait for the other to start
    // run on two threads.
    std::atomic<std::int32_t> entered{0};
    std::atomic<bool> both{false};
    const std::set<std::thread::id> after = ThreadsOfAJob(2, [&] {
      if (entered.fetch_add(1) == 1) both.store(true);
      Await(both);
    });
    EXPECT_EQ(after.size(), 2u);
  }
}

TEST_F(RenderThreadsTest, FinishRethrowsWhatTheWorkThrewAndThePoolGoesOn) {
  SetRenderThreads(4);
  std::atomic<bool> thrown{false};
  ASSERT_GE(StartOnRenderThreads(1, [&](std::int32_t) {
              thrown.store(true);
              throw std::runtime_error("beside the caller");
            }),
            1);
  ASSERT_TRUE(Await(thrown));
  EXPECT_THROW(
      {
        try {
          FinishOnRenderThreads();
        } catch (const std::runtime_error& error) {
          EXPECT_EQ(std::string(error.what()), "beside the caller");
          throw;
        }
      },
      std::runtime_error);
  // Nothing is left running: a second finish has nothing to wait for, a new start is taken.
  EXPECT_NO_THROW(FinishOnRenderThreads());
  std::atomic<bool> again{false};
  ASSERT_GE(StartOnRenderThreads(1, [&](std::int32_t) { again.store(true); }), 1);
  EXPECT_TRUE(Await(again));
  FinishOnRenderThreads();
}

TEST_F(RenderThreadsTest, OneRenderThreadStartsNothing) {
  SetRenderThreads(1);
  bool ran = false;
  EXPECT_EQ(StartOnRenderThreads(4, [&](std::int32_t) { ran = true; }), 0);
  FinishOnRenderThreads();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Engine::Raster
