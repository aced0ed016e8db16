/*
 * Decides whether a component may receive an event, and logs the exception of a handler that
 * threw.
 */
#include "engine/ui/EventHandlers.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Debug.h"

namespace Engine {

bool ExecuteEvents::IsLiveHandler(const Component& component) {
  if (!component.IsAlive()) return false;
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
    return behaviour->IsActiveAndEnabled();
  }
  // For a component that is not a behaviour, the object's active state alone decides.
  const Ref<GameObject> object = component.GetGameObject();
  return object && object->ActiveInHierarchy();
}

void ExecuteEvents::LogHandlerFailure(std::exception_ptr failure, const Component& component) {
  Debug::LogException(failure, &component);
}

}  // namespace Engine
