#pragma once
// LongPressTrigger: the base of every tooltip-carrying cell and button. It has two halves
// that share the enabled and touch-only guards: a press held for HoldSeconds() becomes a
// long press (pointer down and up), and a pointer resting on the object for the same time
// becomes a hover (pointer enter and exit). On touch devices both stand in for hovering; by
// default the trigger reacts on touch devices only. Both waits count scaled game time, so
// nothing fires while the game is paused.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class LongPressTrigger : public Engine::Behaviour,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(LongPressTrigger, Engine::Behaviour)
  ENGINE_FIELDS(triggerEnabled_, holdSeconds_, touchOnly_, onLongPress_, onDown_, onUp_, onEnter_,
                onExit_, onHover_)

 public:
  LongPressTrigger() = default;

  // ---- Settings ----
  // The trigger's own switch (not the component's enabled flag): off, no pointer event counts.
  bool TriggerEnabled() const { return triggerEnabled_; }
  void SetTriggerEnabled(bool value) { triggerEnabled_ = value; }
  float HoldSeconds() const { return holdSeconds_; }
  void SetHoldSeconds(float seconds) { holdSeconds_ = seconds; }
  // While set, pointer events on devices that are not mobile (Libs::Platform) are ignored.
  bool TouchOnly() const { return touchOnly_; }
  void SetTouchOnly(bool value) { touchOnly_ = value; }

  // ---- State ----
  bool Pressed() const { return pressed_; }
  // Stays set after the release until the next press or Cancel, so that an up handler can
  // tell a long press from a short tap.
  bool LongPressFired() const { return longPressFired_; }
  bool PointerInside() const { return inside_; }
  bool HoverFired() const { return hoverFired_; }

  // ---- Commands ----
  // Abandons a press: pressed and fired cleared, the hold wait stopped.
  void Cancel();
  // Abandons a hover: inside and fired cleared, the hover wait stopped.
  void ResetHover();
  // Sets the hold time and the touch-only flag; a given callback replaces every long-press
  // callback, an empty one keeps them.
  void Configure(float seconds, bool touchOnly, std::function<void()> callback = {});

  // ---- Events wired in prefabs ----
  Engine::UiEvent& OnLongPressEvent() { return onLongPress_; }
  Engine::UiEvent& OnDownEvent() { return onDown_; }
  Engine::UiEvent& OnUpEvent() { return onUp_; }
  Engine::UiEvent& OnEnterEvent() { return onEnter_; }
  Engine::UiEvent& OnExitEvent() { return onExit_; }
  Engine::UiEvent& OnHoverEvent() { return onHover_; }

  // ---- Callbacks added in code ----
  Engine::Event<> LongPressCallback;
  Engine::Event<> DownCallback;
  Engine::Event<> UpCallback;
  Engine::Event<> EnterCallback;
  Engine::Event<> ExitCallback;
  // Runs when the pointer stayed inside for HoldSeconds().
  Engine::Event<> HoverCallback;

  // ---- Pointer handlers ----
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  // False when the trigger is switched off or, touch only, the device is not mobile.
  bool Allowed() const;

 private:
  Engine::Coroutine HoldRoutine();
  Engine::Coroutine HoverRoutine();
  void StopHold();
  void StopHover();

  bool triggerEnabled_ = true;
  float holdSeconds_ = 0.44f;
  bool touchOnly_ = true;
  Engine::UiEvent onLongPress_;
  Engine::UiEvent onDown_;
  Engine::UiEvent onUp_;
  Engine::UiEvent onEnter_;
  Engine::UiEvent onExit_;
  Engine::UiEvent onHover_;

  bool pressed_ = false;
  bool longPressFired_ = false;
  bool inside_ = false;
  bool hoverFired_ = false;
  Engine::CoroutineHandle holdRoutine_;
  Engine::CoroutineHandle hoverRoutine_;
};

}  // namespace Tarv::UI
