#pragma once
// The event system's handler interfaces, and ExecuteEvents, which delivers one event to the
// handlers of an object. A component takes an event by deriving from its interface
// (class Button : public Selectable, public IPointerClickHandler). An event goes to every
// handler of that kind on the receiving object that is enabled on an active object, in
// component order; which object receives it is the event system's rule (docs/ui.md, "Events
// and pointers"). Handlers may destroy, deactivate or create anything: delivery walks a
// snapshot of the object's components and skips what died; a handler that throws is logged
// with the component as context and the next one still runs.
// Owned by: nothing (interfaces and static helpers). Thread: main thread only.

#include <exception>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

// ---- Pointer handlers ----
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// ---- Drag handlers ----
// At the press, to the drag target (it may switch the threshold off).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
// The drag target is the nearest object with this handler.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// ---- Wheel ----
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

// ---- Selection ----
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
// Once per UiEvents phase, to the selected object (an input field reads the keyboard here).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

class ExecuteEvents {
 public:
  ExecuteEvents() = delete;

  // Whether a component counts as a live handler: a behaviour active and enabled, another
  // component on an object active in the hierarchy.
  static bool IsLiveHandler(const Component& component);

  // Delivers the event to every live H on the object (see the header); answers whether
  // there was one.
  template <class H, class Data>
  static bool Execute(const Ref<GameObject>& target, void (H::*method)(Data&), Data& data) {
    GameObject* object = target.Get();
    if (object == nullptr) return false;
    const std::vector<Ref<Component>> components = object->AllComponents();
    bool handled = false;
    for (const Ref<Component>& entry : components) {
      Component* component = entry.Get();
      if (component == nullptr) continue;
      H* handler = dynamic_cast<H*>(component);
      if (handler == nullptr || !IsLiveHandler(*component)) continue;
      handled = true;
      try {
        (handler->*method)(data);
      } catch (...) {
        LogHandlerFailure(std::current_exception(), *component);
      }
    }
    return handled;
  }

  // Whether the object has a live H.
  template <class H>
  static bool CanHandle(const GameObject& object) {
    for (const Ref<Component>& entry : object.AllComponents()) {
      const Component* component = entry.Get();
      if (component != nullptr && dynamic_cast<const H*>(component) != nullptr &&
          IsLiveHandler(*component)) {
        return true;
      }
    }
    return false;
  }

  // The nearest object at or above target with a live H; empty when there is none.
  template <class H>
  static Ref<GameObject> GetEventHandler(const Ref<GameObject>& target) {
    if (!target) return nullptr;
    for (Ref<Transform> at = target->GetTransform(); at; at = at->Parent()) {
      const Ref<GameObject> object = at->GetGameObject();
      if (object && CanHandle<H>(*object)) return object;
    }
    return nullptr;
  }

  // Delivers the event to GetEventHandler<H>(target); answers the object that took it.
  template <class H, class Data>
  static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& target, void (H::*method)(Data&),
                                          Data& data) {
    Ref<GameObject> handler = GetEventHandler<H>(target);
    if (handler && Execute(handler, method, data)) return handler;
    return nullptr;
  }

 private:
  static void LogHandlerFailure(std::exception_ptr failure, const Component& component);
};

}  // namespace Engine
