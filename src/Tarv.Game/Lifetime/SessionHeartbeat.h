#pragma once
// Sends the backend heartbeat while the session lasts: once when it wakes, then every
// HeartbeatPeriod seconds (a failed heartbeat is silent and the next one still follows),
// until the session reset destroys its object.
// Owned by: its GameObject, kept across scene loads. Thread: main thread.

#include <cstdint>
#include <functional>

#include "Tarv.Managers/ManagerEvents.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Game {

class SessionHeartbeat final : public Engine::Behaviour {
  ENGINE_COMPONENT(SessionHeartbeat, Engine::Behaviour)

 public:
  static constexpr float kHeartbeatPeriod = 60.0f;

  SessionHeartbeat() = default;

  // The heartbeat call: the account service's heartbeat endpoint (a POST of an empty
  // record, retried by the API client). Tests put their own call here.
  using Sender = std::function<Engine::Task<void>()>;
  static void SetSenderForTesting(Sender sender);
  static void ResetStatics();

  // Sends one heartbeat and, after it, schedules the next.
  Engine::Task<void> SendHeartbeat();
  // Whether a next heartbeat is scheduled.
  bool HasPending() const { return pending_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSessionReset(const Managers::SessionResetEvent& event);
  void ScheduleNext();

  bool pending_ = false;
  // Bumped by the reset, so a heartbeat scheduled before it never runs.
  std::uint64_t generation_ = 0;
};

}  // namespace Tarv::Game
