#pragma once
// The fixture of the realtime client tests: a test world (virtual clocks), a loopback backend
// serving the scripted realtime service, a session token and one RealtimeClient. Frames step
// the virtual clock; between frames the test sleeps a little real time so the socket I/O of
// both sides gets to run.
// Owned by: each test. Thread: the test's (main) thread.

#include <gtest/gtest.h>

#include <functional>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "engine/net/NetPump.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace RealtimeTest {

class RealtimeFixture : public testing::Test {
 protected:
  RealtimeFixture() : service_(backend_) {}

  void SetUp() override {
    Tarv::Config::SessionTokens::SetToken(std::string("tok en/1"));
    client_ = world_.CreateWith<Tarv::Game::RealtimeClient>("Realtime");
  }

  // Steps frames of dt virtual seconds until done() holds or the real seconds pass.
  bool PumpUntil(const std::function<bool()>& done, double realSeconds = 5.0,
                 double dt = Orlith::Testing::TestWorld::kFrame) {
    // The player's network phase lives in engine_net's loop system, which a test binary
    // keeps only when it links that area whole; poll here so either way works.
    return world_.RunUntilRealTime(
        [&] {
          Engine::NetPump::PollAll();
          return done();
        },
        realSeconds, dt);
  }

  // Frames for a while of real time, for "nothing happens" checks.
  void PumpFor(double realSeconds, double dt = Orlith::Testing::TestWorld::kFrame) {
    PumpUntil([] { return false; }, realSeconds, dt);
  }

  // Pushes a session signal after whatever was pushed before and waits for it, so that
  // everything pushed earlier has been handled (or dropped) by then.
  bool Flush() {
    int signals = 0;
    auto token = client_->SessionSignalReceived.Add([&] { ++signals; });
    service_.Push(TestSupport::RealtimeBackend::Reply(
        Tarv::Config::ProtocolTexts::Realtime::kSessionSignalType));
    const bool ok = PumpUntil([&] { return signals > 0; });
    client_->SessionSignalReceived.Remove(token);
    return ok;
  }

  bool ConnectAndWait(Tarv::Game::RealtimeConnectionState state) {
    client_->Connect(service_.Url());
    return PumpUntil([&] { return client_->State() == state; });
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend backend_;
  TestSupport::RealtimeBackend service_;
  Engine::Ref<Tarv::Game::RealtimeClient> client_;
};

}  // namespace RealtimeTest
