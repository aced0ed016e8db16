#include "Tarv.Game/Lifetime/SessionResetHub.h"

#include <algorithm>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/SharedIcons.h"

namespace Tarv::Game {

namespace {

Core::TypeEventBus::Handler<Managers::SessionResetEvent> ResetHandler(
    SessionResetHub* hub, void (SessionResetHub::*method)(const Managers::SessionResetEvent&)) {
  return Core::TypeEventBus::Handler<Managers::SessionResetEvent>::Bind(hub, method);
}

}  // namespace

void SessionResetHub::Awake() {
  Core::SingletonBehaviour<SessionResetHub>::Awake();
  Engine::Object::DontDestroyOnLoad(GetGameObject());
  const Engine::Ref<Engine::Sprite>* icons[] = {&iconB_, &iconA_, &iconD_, &accentFrame_,
                                                &fifthIcon_};
  for (std::size_t i = 0; i < Core::SharedIcons::kCount; ++i) {
    Core::SharedIcons::Set(i, *icons[i]);
  }
  Core::TypeEventBus::Subscribe<Managers::SessionResetEvent>(
      ResetHandler(this, &SessionResetHub::OnSessionReset));
}

void SessionResetHub::OnDestroy() {
  Core::TypeEventBus::Unsubscribe<Managers::SessionResetEvent>(
      ResetHandler(this, &SessionResetHub::OnSessionReset));
  Core::SingletonBehaviour<SessionResetHub>::OnDestroy();
}

void SessionResetHub::SetIcons(std::array<Engine::Ref<Engine::Sprite>, 5> icons) {
  iconB_ = std::move(icons[0]);
  iconA_ = std::move(icons[1]);
  iconD_ = std::move(icons[2]);
  accentFrame_ = std::move(icons[3]);
  fifthIcon_ = std::move(icons[4]);
}

void SessionResetHub::OnSessionReset(const Managers::SessionResetEvent&) { RunCleanups(); }

void SessionResetHub::Register(Cleanup cleanup) { cleanups_.push_back(std::move(cleanup)); }

void SessionResetHub::Unregister(const Cleanup& cleanup) {
  auto found = std::find(cleanups_.begin(), cleanups_.end(), cleanup);
  if (found != cleanups_.end()) cleanups_.erase(found);
}

void SessionResetHub::RunCleanups() {
  const std::vector<Cleanup> snapshot = cleanups_;
  for (const Cleanup& cleanup : snapshot) cleanup();
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::SessionResetHub)
