#pragma once
// Engine::EventTrigger: callbacks for pointer events listed as entries of (event id,
// callback), wired in data or added in code (a component that lacks one adds it at run
// time). Built for the two events the game uses: pointer enter (0) and pointer exit (1), in
// the engine's numbering; an entry with another id never runs. Every entry with the event's
// id runs, in list order, each time the object gets the event (the event system's enter and
// exit rules). The trigger takes no presses or drags, so it never keeps them from reaching
// the objects above it.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

enum class EventTriggerType : std::int32_t { PointerEnter = 0, PointerExit = 1 };

class EventTrigger : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
  ENGINE_COMPONENT(EventTrigger, Behaviour)
  ENGINE_FIELDS(triggers_)

 public:
  class TriggerEvent : public UiEvent {};

  struct Entry {
    ENGINE_STRUCT_FIELDS(eventID, callback)
    EventTriggerType eventID = EventTriggerType::PointerEnter;
    TriggerEvent callback;
  };

  EventTrigger() = default;

  // The entries; a caller adds its own (Triggers().push_back) or wires into one's callback.
  std::vector<Entry>& Triggers() { return triggers_; }
  const std::vector<Entry>& Triggers() const { return triggers_; }

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 private:
  void Run(EventTriggerType type);

  std::vector<Entry> triggers_;
};

}  // namespace Engine
