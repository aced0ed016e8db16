#pragma once
// Fills the scene's popup registry as it wakes: the kit's popups, the overlay popups, the
// action popups, the unlock popups, the map popups and the pick popups, each from its
// built-in prefab (the prefab lists of a registry cannot name built-in resources in a scene
// document). It also makes a button whose scene is not in the build tell the player so (an
// alert), where the screen would otherwise just stay. Placed on
// the registry's own object, after the registry; a missing registry is added.
// Owned by: its GameObject (in a scene document). Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

class ScenePopupEntries final : public Engine::Behaviour {
  ENGINE_COMPONENT(ScenePopupEntries, Engine::Behaviour)

 public:
  ScenePopupEntries() = default;

 protected:
  void Awake() override;
};

}  // namespace Tarv::UI
