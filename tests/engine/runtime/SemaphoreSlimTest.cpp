#include "engine/runtime/SemaphoreSlim.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::SemaphoreSlim;
using Engine::Task;

// Waits on the semaphore and records its name when it gets through (or "<name> canceled").
Task<void> Enter(SemaphoreSlim& semaphore, std::string name, std::vector<std::string>* log,
                 CancellationToken token = {}) {
  try {
    co_await semaphore.WaitAsync(token);
    log->push_back(name);
  } catch (const Engine::OperationCanceledError&) {
    log->push_back(name + " canceled");
  }
}

TEST(SemaphoreSlim, RejectsCountsOutsideZeroToMaximum) {
  struct Case {
    int initial, maximum;
  };
  for (Case c : {Case{-1, 5}, Case{6, 5}, Case{0, 0}, Case{0, -2}}) {
    EXPECT_THROW(SemaphoreSlim(c.initial, c.maximum), Engine::ArgumentOutOfRangeError)
        << c.initial << "/" << c.maximum;
  }
  EXPECT_EQ(SemaphoreSlim(3).CurrentCount(), 3);
}

TEST(SemaphoreSlim, WaitersQueueInOrderOnceTheSlotsAreTaken) {
  SemaphoreSlim semaphore(1);
  std::vector<std::string> log;
  Task<void> a = Enter(semaphore, "a", &log);
  Task<void> b = Enter(semaphore, "b", &log);
  Task<void> c = Enter(semaphore, "c", &log);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(semaphore.CurrentCount(), 0);
  semaphore.Release();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  semaphore.Release();
  semaphore.Release();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST(SemaphoreSlim, ReleasingSeveralWakesThatManyWaitersAndKeepsTheRest) {
  SemaphoreSlim semaphore(0, 10);
  std::vector<std::string> log;
  Task<void> a = Enter(semaphore, "a", &log);
  Task<void> b = Enter(semaphore, "b", &log);
  semaphore.Release(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(semaphore.CurrentCount(), 3);
}

TEST(SemaphoreSlim, ReleasingBeyondTheMaximumFailsAndChangesNothing) {
  SemaphoreSlim semaphore(1, 2);
  EXPECT_THROW(semaphore.Release(2), Engine::InvalidOperationError);
  EXPECT_EQ(semaphore.CurrentCount(), 1);
  semaphore.Release();
  EXPECT_EQ(semaphore.CurrentCount(), 2);
  EXPECT_THROW(semaphore.Release(), Engine::InvalidOperationError);
  EXPECT_THROW(semaphore.Release(0), Engine::ArgumentOutOfRangeError);
}

TEST(SemaphoreSlim, AWaiterCancelledWhileQueuedLeavesTheQueueAndNeverTakesASlot) {
  SemaphoreSlim semaphore(0);
  CancellationTokenSource cts;
  std::vector<std::string> log;
  Task<void> a = Enter(semaphore, "a", &log, cts.Token());
  Task<void> b = Enter(semaphore, "b", &log);
  cts.Cancel();
  EXPECT_EQ(log, (std::vector<std::string>{"a canceled"}));
  semaphore.Release();
  EXPECT_EQ(log, (std::vector<std::string>{"a canceled", "b"}));
  EXPECT_EQ(semaphore.CurrentCount(), 0);
  semaphore.Release();
  EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST(SemaphoreSlim, AnAlreadyCancelledTokenFailsEvenWithAFreeSlot) {
  SemaphoreSlim semaphore(1);
  CancellationTokenSource cts;
  cts.Cancel();
  Task<void> wait = semaphore.WaitAsync(cts.Token());
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST(SemaphoreSlim, CancellingAfterTheGrantChangesNothing) {
  SemaphoreSlim semaphore(0);
  CancellationTokenSource cts;
  std::vector<std::string> log;
  Task<void> a = Enter(semaphore, "a", &log, cts.Token());
  semaphore.Release();
  cts.Cancel();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(semaphore.CurrentCount(), 0);
}

TEST(SemaphoreSlim, AReleaseFromAnotherThreadWakesTheWaiterOnTheMainThread) {
  SemaphoreSlim semaphore(0);
  Task<std::thread::id> waiter = [](SemaphoreSlim& s) -> Task<std::thread::id> {
    co_await s.WaitAsync();
    co_return std::this_thread::get_id();
  }(semaphore);
  std::thread([&semaphore] { semaphore.Release(); }).join();
  EXPECT_FALSE(waiter.IsCompleted());
  Engine::Dispatcher::RunPending();
  ASSERT_TRUE(waiter.IsCompleted());
  EXPECT_EQ(waiter.Result(), std::this_thread::get_id());
}

TEST(SemaphoreSlim, WaitersLeftWhenItIsDestroyedAreFreedNotLeaked) {
  auto destroyed = std::make_shared<bool>(false);
  Task<void> waiter;
  {
    SemaphoreSlim semaphore(0);
    struct Flag {
      std::shared_ptr<bool> set;
      ~Flag() { *set = true; }
    };
    waiter = [](SemaphoreSlim& s, std::shared_ptr<bool> flag) -> Task<void> {
      Flag guard{std::move(flag)};
      co_await s.WaitAsync();
    }(semaphore, destroyed);
  }
  EXPECT_TRUE(*destroyed);
  EXPECT_FALSE(waiter.IsCompleted());
}

}  // namespace
