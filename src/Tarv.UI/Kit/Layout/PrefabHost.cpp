/*
 * Swaps the hosted copy by clearing the old one before instantiating the next under this
 * transform.
 */
#include "Tarv.UI/Kit/Layout/PrefabHost.h"

#include "Tarv.UI/Kit/Layout/LayoutTexts.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

Engine::Ref<Engine::GameObject> PrefabHost::Spawn(const Engine::Ref<Engine::GameObject>& prefab) {
  if (!prefab) {
    Engine::Debug::LogError(LayoutTexts::kPrefabHostNoPrefabError, this);
    return {};
  }
  Clear();
  current_ = Engine::Object::Instantiate(prefab, GetTransform(), false);
  return current_;
}

void PrefabHost::Clear() {
  if (current_) Engine::Object::Destroy(current_);
  // Dropping the reference makes Current() empty and a repeated Clear() harmless.
  current_ = {};
}

}  // namespace Tarv::UI
