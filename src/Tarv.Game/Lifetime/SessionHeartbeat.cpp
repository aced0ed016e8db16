#include "Tarv.Game/Lifetime/SessionHeartbeat.h"

#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/EmptyBody.h"
#include "Tarv.Http/EndpointCall.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Game {

namespace {

Engine::Task<void> PostHeartbeat() {
  return Http::EndpointCall::Send<void>(Http::EndpointVerb::Post,
                                        std::string(Config::ProtocolTexts::kHeartbeatPath),
                                        Http::EmptyBody{});
}

SessionHeartbeat::Sender& CurrentSender() {
  static SessionHeartbeat::Sender sender = PostHeartbeat;
  return sender;
}

}  // namespace

void SessionHeartbeat::SetSenderForTesting(Sender sender) { CurrentSender() = std::move(sender); }
void SessionHeartbeat::ResetStatics() { CurrentSender() = PostHeartbeat; }

void SessionHeartbeat::Awake() {
  Engine::Object::DontDestroyOnLoad(GetGameObject());
  SendHeartbeat().Forget();
}

void SessionHeartbeat::OnEnable() {
  Core::TypeEventBus::Subscribe<Managers::SessionResetEvent>(
      Core::TypeEventBus::Handler<Managers::SessionResetEvent>::Bind(
          this, &SessionHeartbeat::OnSessionReset));
}

void SessionHeartbeat::OnDisable() {
  Core::TypeEventBus::Unsubscribe<Managers::SessionResetEvent>(
      Core::TypeEventBus::Handler<Managers::SessionResetEvent>::Bind(
          this, &SessionHeartbeat::OnSessionReset));
}

Engine::Task<void> SessionHeartbeat::SendHeartbeat() {
  pending_ = false;
  const std::uint64_t generation = generation_;
  try {
    co_await CurrentSender()();
  } catch (const std::exception&) {
    // A failed heartbeat is silent: no notice and no log; the next one still goes out.
  }
  if (!IsAlive() || generation != generation_) co_return;
  ScheduleNext();
}

void SessionHeartbeat::ScheduleNext() {
  pending_ = true;
  Engine::Ref<SessionHeartbeat> self(this);
  const std::uint64_t generation = generation_;
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        if (!self || self->generation_ != generation || !self->pending_) return;
        self->SendHeartbeat().Forget();
      },
      kHeartbeatPeriod);
}

void SessionHeartbeat::OnSessionReset(const Managers::SessionResetEvent&) {
  pending_ = false;
  ++generation_;
  Engine::Ref<Engine::GameObject> object = GetGameObject();
  if (object) Engine::Object::Destroy(object);
}

}  // namespace Tarv::Game

ENGINE_STATIC_RESET("Tarv::Game::SessionHeartbeat",
                    { Tarv::Game::SessionHeartbeat::ResetStatics(); })
