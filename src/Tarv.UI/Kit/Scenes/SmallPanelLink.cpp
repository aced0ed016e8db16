/*
 * Resolves a panel by name among the active scene's root objects each time it is asked and opens
 * it. Nothing is cached, so a renamed or replaced root is picked up at the next press.
 */
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"

#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI::Panels {

SmallPanelTarget* SmallPanelLink::Find(std::string_view name) {
  for (const Engine::Ref<Engine::GameObject>& root :
       Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    // A matching root without a SmallPanelTarget does not end the search; of several roots with
    // the name, the first that carries one wins.
    if (!root || root->Name() != name) continue;
    for (const Engine::Ref<Engine::Behaviour>& component :
         root->GetComponents<Engine::Behaviour>()) {
      // SmallPanelTarget is not a Behaviour, so the cast goes across to the component's other
      // base. The raw pointer is borrowed from the component; use it at once.
      if (auto* target = dynamic_cast<SmallPanelTarget*>(component.Get())) return target;
    }
  }
  return nullptr;
}

void SmallPanelLink::Open() {
  if (SmallPanelTarget* target = Find(panel_)) {
    target->Open();
    return;
  }
  Engine::Debug::LogError("SmallPanelLink: no panel named '" + panel_ + "' in the scene", this);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SmallPanelLink)
