#include "engine/ui/EventTrigger.h"

namespace Engine {

void EventTrigger::OnPointerEnter(PointerEventData&) { Run(EventTriggerType::PointerEnter); }

void EventTrigger::OnPointerExit(PointerEventData&) { Run(EventTriggerType::PointerExit); }

void EventTrigger::Run(EventTriggerType type) {
  // A callback may add entries or destroy the trigger: run the entries as they were.
  std::vector<TriggerEvent> due;
  for (const Entry& entry : triggers_) {
    if (entry.eventID == type) due.push_back(entry.callback);
  }
  for (const TriggerEvent& callback : due) callback.Invoke();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::EventTrigger)
