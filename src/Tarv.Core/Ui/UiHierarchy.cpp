#include "Tarv.Core/Ui/UiHierarchy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Tarv::Core {

std::size_t UiHierarchy::DestroyChildrenByPrefix(const Engine::Ref<Engine::Transform>& parent,
                                                 std::string_view prefix) {
  if (!parent) return 0;
  std::size_t destroyed = 0;
  for (std::int32_t i = 0; i < parent->ChildCount(); ++i) {
    Engine::Ref<Engine::GameObject> child = parent->GetChild(i)->GetGameObject();
    if (child->Name().starts_with(prefix)) {
      Engine::Object::Destroy(child);
      ++destroyed;
    }
  }
  return destroyed;
}

}  // namespace Tarv::Core
