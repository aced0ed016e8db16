/*
 * Runs UI input once per frame from a list that enabling and disabling event systems keeps up to
 * date. The UiEvents phase ticks the first usable entry, then hands over to the collider mouse
 * events, which run even when no event system is current. A tick updates the selected object
 * before the input module processes pointers. Pointer queries read that module's pointer data and
 * give an invalid result when there is none.
 */
#include "engine/ui/EventSystem.h"

#include <exception>
#include <vector>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Player.h"
#include "engine/ui/ColliderMouseEvents.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/StandaloneInputModule.h"

namespace Engine {
namespace {

// The enabled event systems, in the order they were enabled; the first is current.
std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

ENGINE_STATIC_RESET("Engine::EventSystem", { EnabledSystems().clear(); })

}  // namespace

// The UiEvents phase: the current event system, then the colliders' mouse messages (which
// may ask the event system whether the mouse is over the UI this frame).
class EventSystemPhase {
 public:
  static void Run() {
    if (const Ref<EventSystem> system = EventSystem::Current()) {
      // An exception out of the tick is logged here, so the collider step below still runs in that
      // frame.
      try {
        system->Tick();
      } catch (...) {
        Debug::LogException(std::current_exception(), system.Get());
      }
    }
    ColliderMouseEvents::Process();
  }
};

ENGINE_PLAYER_LOOP_SYSTEM(PlayerLoopPhase::UiEvents, &EventSystemPhase::Run)

// ---- Finding it ----

Ref<EventSystem> EventSystem::Current() {
  for (const Ref<EventSystem>& system : EnabledSystems()) {
    if (system && system->IsActiveAndEnabled()) return system;
  }
  return nullptr;
}

Ref<StandaloneInputModule> EventSystem::CurrentInputModule() const {
  for (const Ref<StandaloneInputModule>& module : GetComponents<StandaloneInputModule>()) {
    if (module->IsActiveAndEnabled()) return module;
  }
  return nullptr;
}

// ---- Pointers ----

bool EventSystem::IsPointerOverGameObject() const {
  return IsPointerOverGameObject(PointerEventData::kMousePointerId);
}

bool EventSystem::IsPointerOverGameObject(std::int32_t pointerId) const {
  return LastRaycast(pointerId).IsValid();
}

RaycastResult EventSystem::LastRaycast(std::int32_t pointerId) const {
  const Ref<StandaloneInputModule> module = CurrentInputModule();
  if (!module) return {};
  const PointerEventData* data = module->GetPointerData(pointerId);
  return data != nullptr ? data->PointerCurrentRaycast() : RaycastResult{};
}

// ---- Selection ----

void EventSystem::SetSelectedGameObject(Ref<GameObject> selected) {
  if (selecting_) {
    Debug::LogError(
        "EventSystem::SetSelectedGameObject: a selection change is being delivered already; "
        "this one is ignored",
        this);
    return;
  }
  if (selected.Identity() == selected_.Identity()) return;
  selecting_ = true;
  BaseEventData data{Ref<EventSystem>(this)};
  // Kept in a local because selected_ changes before either handler runs: a deselect handler that
  // asks for the current selection already gets the new object.
  const Ref<GameObject> previous = selected_;
  selected_ = selected;
  // Delivery logs what a handler throws, so the guard is always lifted below.
  ExecuteEvents::Execute(previous, &IDeselectHandler::OnDeselect, data);
  ExecuteEvents::Execute(selected, &ISelectHandler::OnSelect, data);
  selecting_ = false;
}

// ---- The phase ----

void EventSystem::Tick() {
  const Ref<EventSystem> self(this);
  if (selected_) {
    BaseEventData data(self);
    ExecuteEvents::Execute(selected_, &IUpdateSelectedHandler::OnUpdateSelected, data);
  }
  // The update handler may have disabled or destroyed this system, so self is tested before
  // IsActiveAndEnabled is called on it.
  if (!self || !IsActiveAndEnabled()) return;
  if (const Ref<StandaloneInputModule> module = CurrentInputModule()) module->Process(*this);
}

// ---- Messages ----

void EventSystem::OnEnable() { EnabledSystems().emplace_back(this); }

// Leaving and coming back costs the place in the order: with A and B enabled in turn, disabling
// and enabling A leaves B, A, and B is then looked at first.
void EventSystem::OnDisable() {
  const Ref<EventSystem> self(this);
  std::erase_if(EnabledSystems(), [&self](const Ref<EventSystem>& system) {
    return !system || system.Identity() == self.Identity();
  });
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::EventSystem)
