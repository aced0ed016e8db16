#pragma once
// The fixture of the realtime client tests: a test world (virtual clocks), a loopback backend
// serving the scripted realtime service, a session token and one RealtimeClient. Frames step
// the virtual clock; between frames the socket I/O settles, so how much virtual time a wait
// covers never depends on the machine's speed.
// Owned by: each test. Thread: the test's (main) thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RoomState.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace RealtimeTest {

// A participant of the given id, and the ids of a room's slots (-1 for an empty one).
inline std::shared_ptr<Tarv::Models::ParticipantRecord> P(std::int64_t id) {
  auto record = std::make_shared<Tarv::Models::ParticipantRecord>();
  record->Id = id;
  return record;
}

inline std::vector<std::int64_t> Ids(const Tarv::Game::RoomState::Slots& slots) {
  std::vector<std::int64_t> ids;
  for (const auto& slot : slots) ids.push_back(slot ? slot->Id : -1);
  return ids;
}

class RealtimeFixture : public testing::Test {
 protected:
  RealtimeFixture() : service_(backend_) {}

  void SetUp() override {
    Tarv::Config::SessionTokens::SetToken(std::string("tok en/1"));
    client_ = world_.CreateWith<Tarv::Game::RealtimeClient>("Realtime");
  }

  // Steps frames of dt virtual seconds until done() holds, letting the socket I/O of both
  // sides settle before each test (TestWorld::RunUntilRealTime); the real seconds only bound
  // a hang.
  bool PumpUntil(const std::function<bool()>& done, double realSeconds = 10.0,
                 double dt = Orlith::Testing::TestWorld::kFrame) {
    return world_.RunUntilRealTime(done, realSeconds, dt);
  }

  // Exactly virtualSeconds of frames, settled between frames, for "nothing (more) happens
  // within this much time" checks.
  void RunFor(double virtualSeconds, double dt = Orlith::Testing::TestWorld::kFrame) {
    ASSERT_TRUE(world_.RunForSettled(virtualSeconds, dt)) << "the network did not settle";
  }

  // Lets what is under way on the sockets finish, without moving any clock.
  void Settle() { ASSERT_TRUE(world_.SettleNetwork()) << "the network did not settle"; }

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
