/*
 * Compares each direct child's name with the prefix and queues matches for destruction; deeper
 * descendants are not tested, but go with a destroyed parent.
 */
#include "Tarv.UI/Kit/Cells/UiHierarchy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

void UiHierarchy::DestroyChildrenByPrefix(const Engine::Ref<Engine::Transform>& parent,
                                          std::string_view prefix) {
  for (std::int32_t i = parent->ChildCount() - 1; i >= 0; --i) {
    Engine::Ref<Engine::GameObject> child = parent->GetChild(i)->GetGameObject();
    if (child->Name().starts_with(prefix)) Engine::Object::Destroy(child);
  }
}

}  // namespace Tarv::UI
