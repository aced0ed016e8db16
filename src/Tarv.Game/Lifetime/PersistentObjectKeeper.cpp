#include "Tarv.Game/Lifetime/PersistentObjectKeeper.h"

#include "Tarv.Core/Hubs/TypeEventBus.h"

namespace Tarv::Game {

namespace {

using ResetHandler = Core::TypeEventBus::Handler<Managers::SessionResetEvent>;

void DestroyIfAlive(const Engine::Ref<Engine::Object>& object) {
  if (object) Engine::Object::Destroy(object);
}

}  // namespace

void PersistentObjectKeeper::Awake() {
  Core::SingletonBehaviour<PersistentObjectKeeper>::Awake();
  Engine::Object::DontDestroyOnLoad(GetGameObject());
}

void PersistentObjectKeeper::OnEnable() {
  Core::TypeEventBus::Subscribe<Managers::SessionResetEvent>(
      ResetHandler::Bind(this, &PersistentObjectKeeper::OnSessionReset));
}

void PersistentObjectKeeper::OnDisable() {
  Core::TypeEventBus::Unsubscribe<Managers::SessionResetEvent>(
      ResetHandler::Bind(this, &PersistentObjectKeeper::OnSessionReset));
}

void PersistentObjectKeeper::OnSessionReset(const Managers::SessionResetEvent&) {
  for (const auto& object : configured_) DestroyIfAlive(object);
  for (const auto& object : tracked_) DestroyIfAlive(object);
  tracked_.clear();
  DestroyIfAlive(GetGameObject());
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::PersistentObjectKeeper)
