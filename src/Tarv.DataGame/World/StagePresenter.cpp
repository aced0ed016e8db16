/*
 * Forwards a component's game object to the focus object in slot 3, using no instance state.
 */
#include "Tarv.DataGame/World/StagePresenter.h"

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"

namespace Tarv::DataGame {

bool StagePresenter::Present(const Engine::Ref<Engine::Component>& component) {
  return Tarv::Core::SceneReferenceRegistry::GetSlot3()->Present(component->GetGameObject());
}

}  // namespace Tarv::DataGame
