#include "engine/runtime/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Task.h"

namespace {

using Engine::Dispatcher;

TEST(Dispatcher, TheTestMainThreadIsTheMainThreadAndAWorkerIsNot) {
  EXPECT_TRUE(Dispatcher::IsMainThread());
  bool workerIsMain = true;
  std::thread([&] { workerIsMain = Dispatcher::IsMainThread(); }).join();
  EXPECT_FALSE(workerIsMain);
}

TEST(Dispatcher, OnlyTheMainThreadMayPump) {
  std::vector<bool> refused;
  std::thread([&] {
    for (auto pump : {+[] { Dispatcher::RunPending(); }, +[] { Dispatcher::AdvanceTo(1); },
                      +[] { Dispatcher::BeginFrame(); }}) {
      try {
        pump();
        refused.push_back(false);
      } catch (const Engine::InvalidOperationError&) {
        refused.push_back(true);
      }
    }
  }).join();
  EXPECT_EQ(refused, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Dispatcher::Now(), 0);
}

TEST(Dispatcher, PostedWorkRunsOnTheMainThreadInRunPendingAndNeverInsidePost) {
  std::vector<std::thread::id> ran;
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([&ran] {
      Dispatcher::Post([&ran] { ran.push_back(std::this_thread::get_id()); });
    });
  }
  for (auto& w : workers) w.join();
  Dispatcher::Post([&ran] { ran.push_back(std::this_thread::get_id()); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(Dispatcher::RunPending(), 5u);
  ASSERT_EQ(ran.size(), 5u);
  for (auto id : ran) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_THROW(Dispatcher::Post(nullptr), Engine::ArgumentNullError);
}

TEST(Dispatcher, WorkPostedWhileRunningWaitsForTheNextRunPending) {
  std::vector<int> ran;
  Dispatcher::Post([&] {
    ran.push_back(1);
    Dispatcher::Post([&] { ran.push_back(3); });
  });
  Dispatcher::Post([&] { ran.push_back(2); });
  EXPECT_EQ(Dispatcher::RunPending(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(Dispatcher::RunPending(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(Dispatcher, AThrowingPostedFunctionIsReportedAndTheRestStillRun) {
  std::vector<std::string> reported;
  Engine::SetUnobservedExceptionHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      reported.push_back(ex.what());
    }
  });
  int after = 0;
  Dispatcher::Post([] { throw Engine::FormatError("posted failure"); });
  Dispatcher::Post([&] { ++after; });
  EXPECT_NO_THROW(Dispatcher::RunPending());
  EXPECT_EQ(reported, (std::vector<std::string>{"posted failure"}));
  EXPECT_EQ(after, 1);
}

TEST(Dispatcher, TimersRunInDueOrderThenInTheOrderAdded) {
  std::vector<std::string> ran;
  Dispatcher::AddTimer(2.0, [&] { ran.push_back("b"); });
  Dispatcher::AddTimer(1.0, [&] { ran.push_back("a"); });
  Dispatcher::AddTimer(2.0, [&] { ran.push_back("c"); });
  auto removed = Dispatcher::AddTimer(1.5, [&] { ran.push_back("removed"); });
  Dispatcher::AddTimer(INFINITY, [&] { ran.push_back("never"); });
  EXPECT_TRUE(Dispatcher::RemoveTimer(removed));
  EXPECT_FALSE(Dispatcher::RemoveTimer(removed));
  EXPECT_EQ(Dispatcher::PendingTimers(), 4u);
  Dispatcher::AdvanceTo(0.5);
  EXPECT_TRUE(ran.empty());
  Dispatcher::AdvanceTo(5.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Dispatcher::Now(), 5.0);
  EXPECT_EQ(Dispatcher::PendingTimers(), 1u);
}

TEST(Dispatcher, ATimerAddedForNowByARunningTimerRunsInTheSameAdvance) {
  std::vector<int> ran;
  Dispatcher::AddTimer(1.0, [&] {
    ran.push_back(1);
    Dispatcher::AddTimer(Dispatcher::Now(), [&] { ran.push_back(2); });
    Dispatcher::AddTimer(Dispatcher::Now() + 1, [&] { ran.push_back(3); });
  });
  Dispatcher::AdvanceTo(1.0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(Dispatcher, TheClockNeverMovesBackwards) {
  Dispatcher::AdvanceTo(3);
  EXPECT_THROW(Dispatcher::AdvanceTo(2.9), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(Dispatcher::AdvanceTo(std::nan("")), Engine::ArgumentOutOfRangeError);
  EXPECT_NO_THROW(Dispatcher::AdvanceTo(3));
  EXPECT_EQ(Dispatcher::Now(), 3);
}

TEST(Dispatcher, BeginFrameRunsOnlyWhatWasQueuedBeforeIt) {
  std::vector<int> ran;
  Dispatcher::PostNextFrame([&] {
    ran.push_back(1);
    Dispatcher::PostNextFrame([&] { ran.push_back(2); });
  });
  Dispatcher::BeginFrame();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  Dispatcher::BeginFrame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(Dispatcher, TheStaticResetDropsQueuedWorkTimersAndFramesAndRewindsTheClock) {
  int ran = 0;
  Dispatcher::AdvanceTo(42);
  Dispatcher::Post([&] { ++ran; });
  Dispatcher::AddTimer(50, [&] { ++ran; });
  Dispatcher::PostNextFrame([&] { ++ran; });
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Dispatcher::Now(), 0);
  EXPECT_EQ(Dispatcher::PendingTimers(), 0u);
  EXPECT_EQ(Dispatcher::RunPending(), 0u);
  Dispatcher::BeginFrame();
  Dispatcher::AdvanceTo(100);
  EXPECT_EQ(ran, 0);
}

}  // namespace
