#pragma once
// The base of the components that hand scene objects to the stage's focus object (registry
// slot 3) when the scene starts. It remembers every object it handed over or created, so that
// DestroySpawned removes them together, and finds the cut-in of its own object when it wakes.
// Owned by: its GameObject; the objects in Spawned belong to the scene, not to the host.
// Thread: main thread.

#include <vector>

#include "Tarv.DataGame/Figures/ActionCutIn.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::DataGame {

class StageObjectHost : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(StageObjectHost, Engine::Behaviour)

 public:
  Engine::Ref<ActionCutIn> OwnComponent() const { return ownComponent_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Spawned() const { return spawned_; }

  // OwnComponent = the ActionCutIn of this object, or none.
  void Init();
  // Destroys every listed object and empties the list.
  void DestroySpawned();

 protected:
  StageObjectHost() = default;

  // What the component hands to the stage when it starts; nothing by default.
  virtual void StageObjects() {}
  // The component's own local scale (x, y): the scale its objects go onto the stage with
  // unless they bring their own.
  Engine::Vector2 OwnScale() const;
  std::vector<Engine::Ref<Engine::GameObject>>& SpawnedList() { return spawned_; }

  void Awake() override { Init(); }
  void Start() override { StageObjects(); }
  void OnDestroy() override { DestroySpawned(); }

 private:
  Engine::Ref<ActionCutIn> ownComponent_;
  std::vector<Engine::Ref<Engine::GameObject>> spawned_;
};

}  // namespace Tarv::DataGame
