#pragma once
// The fixture of the network tests: a loopback backend and a frame pump that drives the
// network the way the player loop does (NetPump, then the dispatcher), waiting on conditions
// in real time; real-time limits only bound a hang.
// Owned by: each test. Thread: the test's (main) thread; the backend runs its own.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/NetPump.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Task.h"
#include "tests/support/backend/LoopbackBackend.h"

namespace NetTest {

class NetFixture : public testing::Test {
 protected:
  void SetUp() override { Engine::Dispatcher::SetMainThread(); }

  // One frame of the player loop, as far as the network is concerned.
  static void PumpFrame() {
    Engine::NetPump::PollAll();
    Engine::Dispatcher::RunPending();
  }

  // Pumps frames until done() holds or the seconds pass; returns done().
  static bool PumpUntil(const std::function<bool()>& done, double seconds = 5.0) {
    return PumpUntil(done, PumpFrame, seconds);
  }

  // The same with the test's own frame, for tests that watch every poll (one that throws,
  // one that must be the one resuming a coroutine).
  static bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& frame,
                        double seconds = 5.0) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // For tests that something does not happen: pumps until nothing is in flight on our side
  // or the backend's and a whole pass ran nothing (NetPump::Settle), so whatever the
  // exchanges so far would lead to has happened. The seconds only bound a hang.
  static void Settle(double seconds = 10.0) {
    EXPECT_TRUE(Engine::NetPump::Settle(seconds)) << "the network did not settle";
  }

  template <class T>
  static bool Await(Engine::Task<T>& task, double seconds = 5.0) {
    return PumpUntil([&] { return task.IsCompleted(); }, seconds);
  }

  TestSupport::LoopbackBackend backend_;
};

}  // namespace NetTest
