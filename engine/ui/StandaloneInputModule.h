#pragma once
// Engine::StandaloneInputModule: turns the mouse and the touches into pointer events. Put
// beside an EventSystem (the event system runs it in the UiEvents phase). The mouse is
// pointer -1 (its left button; right and middle are not dispatched), every touch its finger
// id, all of them every frame. Per pointer and frame: raycast, exit and enter, press, drag,
// release, scroll (docs/ui.md, "Events and pointers"). A touch's pointer lives from its
// Began frame to its Ended or Canceled frame; when it goes, its hovered chain gets exits. A
// cancelled touch releases without a click.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem;

class StandaloneInputModule final : public Behaviour {
  ENGINE_COMPONENT(StandaloneInputModule, Behaviour)

 public:
  StandaloneInputModule() = default;

  // The pointer's data as of the last UiEvents phase; nullptr for a pointer not seen then.
  const PointerEventData* GetPointerData(std::int32_t pointerId) const;

  // One frame of every pointer (the event system calls it).
  void Process(EventSystem& eventSystem);

 protected:
  void OnDisable() override;

 private:
  struct PointerInput {
    Vector2 position;
    bool pressed = false;
    bool released = false;
    bool held = false;
    bool cancelled = false;
    Vector2 scroll;
  };

  PointerEventData& DataFor(std::int32_t pointerId, bool& created, EventSystem& eventSystem);
  void ProcessPointer(PointerEventData& data, const PointerInput& input, bool created,
                      EventSystem& eventSystem);
  void Press(PointerEventData& data, EventSystem& eventSystem);
  void Drag(PointerEventData& data, EventSystem& eventSystem);
  void Release(PointerEventData& data);
  // Exits the objects of the hovered chain that the new target's chain lacks (innermost
  // first), then enters the new ones (outermost first).
  static void HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& target);
  // A pointer that goes: its press is released without a click and its chain exited.
  void Forget(PointerEventData& data);

  // unique_ptr: a handler that makes a new pointer must not move the data being dispatched.
  std::map<std::int32_t, std::unique_ptr<PointerEventData>> pointers_;
  // Touches that ended in the last phase, answered until the next one begins.
  std::map<std::int32_t, std::unique_ptr<PointerEventData>> ended_;
  // Pointers dropped by OnDisable, kept alive until the next phase.
  std::vector<std::unique_ptr<PointerEventData>> retired_;
};

}  // namespace Engine
