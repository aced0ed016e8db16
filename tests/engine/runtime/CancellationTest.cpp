#include "engine/runtime/Cancellation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::CancellationRegistration;
using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Dispatcher;

TEST(Cancellation, CancelRunsEachCallbackOnceInRegistrationOrder) {
  CancellationTokenSource cts;
  std::vector<int> ran;
  auto a = cts.Token().Register([&] { ran.push_back(1); });
  auto b = cts.Token().Register([&] { ran.push_back(2); });
  EXPECT_FALSE(cts.Token().IsCancellationRequested());
  cts.Cancel();
  cts.Cancel();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(cts.IsCancellationRequested());
  EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), Engine::OperationCanceledError);
}

TEST(Cancellation, ARegistrationOnAnAlreadyCancelledTokenRunsAtOnce) {
  CancellationTokenSource cts;
  cts.Cancel();
  int ran = 0;
  auto registration = cts.Token().Register([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST(Cancellation, TheNoneTokenIsNeverCancelledAndNeverRunsCallbacks) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
  int ran = 0;
  auto registration = none.Register([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  EXPECT_THROW(auto r = none.Register(nullptr), Engine::ArgumentNullError);
}

TEST(Cancellation, DisposedAndDestroyedRegistrationsDoNotRun) {
  CancellationTokenSource cts;
  int ran = 0;
  auto disposed = cts.Token().Register([&] { ran += 1; });
  disposed.Dispose();
  disposed.Dispose();  // twice is harmless
  { auto scoped = cts.Token().Register([&] { ran += 10; }); }
  auto kept = cts.Token().Register([&] { ran += 100; });
  CancellationRegistration moved = std::move(kept);
  cts.Cancel();
  EXPECT_EQ(ran, 100);
}

TEST(Cancellation, ACallbackCanDisposeALaterRegistrationDuringCancel) {
  CancellationTokenSource cts;
  std::vector<int> ran;
  CancellationRegistration second;
  auto first = cts.Token().Register([&] {
    ran.push_back(1);
    second.Dispose();
  });
  second = cts.Token().Register([&] { ran.push_back(2); });
  auto third = cts.Token().Register([&] { ran.push_back(3); });
  cts.Cancel();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(Cancellation, AThrowingCallbackDoesNotStopTheOthersAndItsErrorIsRethrown) {
  CancellationTokenSource cts;
  std::vector<int> ran;
  auto a = cts.Token().Register([&] {
    ran.push_back(1);
    throw Engine::FormatError("first");
  });
  auto b = cts.Token().Register([&] {
    ran.push_back(2);
    throw Engine::TimeoutError("second");
  });
  auto c = cts.Token().Register([&] { ran.push_back(3); });
  EXPECT_THROW(cts.Cancel(), Engine::FormatError);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(Cancellation, DisposeWaitsForTheCallbackRunningOnAnotherThread) {
  CancellationTokenSource cts;
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  auto registration = cts.Token().Register([&] {
    started = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  std::thread canceller([cts] { cts.Cancel(); });
  while (!started) std::this_thread::yield();
  registration.Dispose();
  // Once Dispose returns, what the callback uses may be freed: it must have finished.
  EXPECT_TRUE(finished);
  canceller.join();
}

TEST(Cancellation, ALinkedSourceFollowsEitherParentButNotTheOtherWayRound) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinked(a.Token(), b.Token());
  EXPECT_FALSE(linked.IsCancellationRequested());
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());

  CancellationTokenSource c;
  auto own = CancellationTokenSource::CreateLinked(c.Token(), CancellationToken::None());
  own.Cancel();
  EXPECT_FALSE(c.IsCancellationRequested());

  CancellationTokenSource done;
  done.Cancel();
  auto already = CancellationTokenSource::CreateLinked(CancellationToken::None(), done.Token());
  EXPECT_TRUE(already.IsCancellationRequested());
}

TEST(Cancellation, ADroppedLinkedSourceLeavesNothingBehindOnItsParent) {
  CancellationTokenSource parent;
  int ran = 0;
  {
    auto linked = CancellationTokenSource::CreateLinked(parent.Token(), {});
    auto registration = linked.Token().Register([&] { ++ran; });
    registration.Dispose();
  }
  EXPECT_NO_THROW(parent.Cancel());
  EXPECT_EQ(ran, 0);
}

TEST(Cancellation, CancelAfterCancelsOnDispatcherTimeAndALaterCallReplacesTheDeadline) {
  Dispatcher::AdvanceTo(10);
  CancellationTokenSource cts;
  cts.CancelAfter(5);
  cts.CancelAfter(2);  // replaces: now due at 12
  EXPECT_EQ(Dispatcher::PendingTimers(), 1u);
  Dispatcher::AdvanceTo(11.9);
  EXPECT_FALSE(cts.IsCancellationRequested());
  Dispatcher::AdvanceTo(12);
  EXPECT_TRUE(cts.IsCancellationRequested());
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);

  CancellationTokenSource early;
  early.CancelAfter(3);
  early.Cancel();  // the deadline is no longer needed
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  EXPECT_THROW(early.CancelAfter(-1), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(cts.CancelAfter(std::nan("")), Engine::ArgumentOutOfRangeError);
}

TEST(Cancellation, ADroppedSourceTakesItsDeadlineWithIt) {
  { CancellationTokenSource().CancelAfter(1); }
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
}

}  // namespace
