#pragma once
// The fixture of the API client tests: a loopback backend speaking the session protocol,
// the client pointed at it and initialised, and pumps that drive the HTTP client and the
// dispatcher (real time for the sockets, the virtual clock only when the tests say so).
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetPump.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Task.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"

namespace Tarv::Http::Testing {

class ApiTestFixture : public ::testing::Test {
 protected:
  // Virtual time moves in steps of this size (exact in binary, so sums of waits compare
  // exactly with the retry delay).
  static constexpr double kClockStep = 0.125;

  ApiTestFixture() : session_(http_) {
    session_.ConfigureClient();
    ApiClient::Initialize();
  }

  // One round: network, then the work it queued. Sleeps a little so the server thread runs.
  static void PumpOnce() {
    Engine::HttpClient::Poll();
    Engine::Dispatcher::RunPending();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }

  // Pumps until the condition holds or the real-time limit passes; the virtual clock
  // stays where it is.
  static bool PumpUntil(const std::function<bool()>& condition, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      PumpOnce();
    }
    return true;
  }

  // Pumps until every request on the wire has been answered and its continuations ran,
  // without moving the virtual clock: what is due by now has then happened (to show that
  // nothing more happens).
  static void Settle() { ASSERT_TRUE(Engine::NetPump::Settle(10)) << "the network did not settle"; }

  // Runs the task to its end: whenever nothing is on the wire and a timer waits, the
  // virtual clock moves on by one step.
  template <class T>
  static void Drive(const Engine::Task<T>& task, double seconds = 10) {
    const bool done = PumpUntil(
        [&task] {
          if (task.IsCompleted()) return true;
          if (Engine::HttpClient::ActiveCount() == 0 && Engine::Dispatcher::PendingTimers() > 0) {
            Engine::Dispatcher::AdvanceTo(Engine::Dispatcher::Now() + kClockStep);
          }
          return task.IsCompleted();
        },
        seconds);
    ASSERT_TRUE(done) << "the task did not complete";
  }

  // The task's value once driven to its end (rethrows its failure).
  template <class T>
  static T Await(Engine::Task<T> task) {
    Drive(task);
    return std::move(task).Result();
  }

  // A completed key exchange; returns the new session id.
  std::string KeyExchange() {
    auto response = Await(SecureSessionHandshake::Run());
    EXPECT_TRUE(Core::SessionCrypto::IsActive());
    return Core::SessionCrypto::GetSessionId().value_or(std::string());
  }

  TestSupport::LoopbackBackend http_;
  TestSupport::SessionBackend session_;
};

}  // namespace Tarv::Http::Testing
