#pragma once
// PrefabHost: the one component that holds at most one spawned copy of a prefab under its own
// transform. Spawning replaces the copy; clearing removes it. Both are reachable from scene
// wiring.
// Owned by: its GameObject. Thread: main thread.

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class PrefabHost final : public Core::SingletonBehaviour<PrefabHost> {
  ENGINE_COMPONENT(PrefabHost, Core::SingletonBehaviour<PrefabHost>)
  ENGINE_INVOKABLE(Clear)

 public:
  PrefabHost() = default;

  // The new copy; none (and an error line, the current copy kept) without a prefab.
  Engine::Ref<Engine::GameObject> Spawn(const Engine::Ref<Engine::GameObject>& prefab);
  void Clear();
  const Engine::Ref<Engine::GameObject>& Current() const { return current_; }

 private:
  Engine::Ref<Engine::GameObject> current_;
};

}  // namespace Tarv::UI
