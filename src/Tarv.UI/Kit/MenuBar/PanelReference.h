#pragma once
// How a menu bar reaches a panel it opens. The bar's reference names either the panel itself
// (a component that implements the target interface) or the BuiltinPrefabSlot that places the
// panel's prefab document in the scene: then the panel is the first component of the slot's
// placed copy (its root) that implements the interface. Resolved when a button is pressed, so
// the order in which the scene's objects wake does not matter. None when the reference is
// empty, the slot placed nothing, or nothing implements the interface.
// Owned by: stateless. Thread: main thread.

#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

template <class Target>
Target* ResolvePanel(const Engine::Ref<Engine::Behaviour>& reference) {
  if (auto* target = dynamic_cast<Target*>(reference.Get())) return target;
  auto* slot = dynamic_cast<BuiltinPrefabSlot*>(reference.Get());
  if (slot == nullptr || !slot->Placed()) return nullptr;
  for (const Engine::Ref<Engine::Behaviour>& component :
       slot->Placed()->GetComponents<Engine::Behaviour>()) {
    if (auto* target = dynamic_cast<Target*>(component.Get())) return target;
  }
  return nullptr;
}

}  // namespace Tarv::UI
