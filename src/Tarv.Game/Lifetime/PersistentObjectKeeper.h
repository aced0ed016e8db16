#pragma once
// Keeps session objects across scene loads and destroys them, and itself, on the session
// reset: the configured objects first, in order, then those tracked at run time.
// Owned by: its GameObject (a single-instance component), kept across scene loads.
// Thread: main thread.

#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "engine/scene/Object.h"

namespace Tarv::Game {

class PersistentObjectKeeper final : public Core::SingletonBehaviour<PersistentObjectKeeper> {
  ENGINE_COMPONENT(PersistentObjectKeeper, Core::SingletonBehaviour<PersistentObjectKeeper>)
  ENGINE_FIELDS(configured_)

 public:
  PersistentObjectKeeper() = default;

  void SetConfigured(std::vector<Engine::Ref<Engine::Object>> objects) {
    configured_ = std::move(objects);
  }
  void Track(Engine::Ref<Engine::Object> object) { tracked_.push_back(std::move(object)); }
  std::size_t TrackedCount() const { return tracked_.size(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSessionReset(const Managers::SessionResetEvent& event);

  std::vector<Engine::Ref<Engine::Object>> configured_;
  std::vector<Engine::Ref<Engine::Object>> tracked_;
};

}  // namespace Tarv::Game
