#pragma once
// Engine::EventSystem: routes pointers and the keyboard to the UI. The current event system
// (the first one enabled on an active object) runs once a frame in the player's UiEvents
// phase, after Start and before Update: input fields asked to activate take the focus, the
// selected object gets its update (an input field reads the keyboard), then the input module
// beside it (a StandaloneInputModule on the same object) dispatches every pointer. Without
// an input module nothing is dispatched. It also holds the selection and the drag
// threshold. Other event systems wait until they become current.
// docs/ui.md ("Events and pointers") gives the dispatch and selection rules.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

class StandaloneInputModule;

class EventSystem final : public Behaviour {
  ENGINE_COMPONENT(EventSystem, Behaviour)
  ENGINE_FIELDS(pixelDragThreshold_)

 public:
  // How far (pixels) a pointer moves from its press before a drag begins.
  static constexpr std::int32_t kDefaultDragThreshold = 10;

  EventSystem() = default;

  // ---- Finding it ----
  // The first enabled event system on an active object (in the order they were enabled);
  // empty when there is none, which the game reads as "not over the UI".
  static Ref<EventSystem> Current();
  // The first enabled input module on this object, or empty.
  Ref<StandaloneInputModule> CurrentInputModule() const;

  // ---- Pointers ----
  // Whether the pointer's last raycast (this frame's UiEvents phase, once it ran) hit a
  // raycast-target graphic; the mouse is pointer -1, a touch its finger id. False for a
  // pointer the input module does not know (a finger not down this frame) and without a
  // module. A touch that ended this frame is still answered for this frame.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(std::int32_t pointerId) const;
  // The pointer's last raycast (an invalid result for an unknown pointer).
  RaycastResult LastRaycast(std::int32_t pointerId) const;
  std::int32_t PixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(std::int32_t pixels) { pixelDragThreshold_ = pixels; }

  // ---- Selection ----
  // The selected object (empty when none, or once it is destroyed).
  Ref<GameObject> CurrentSelectedGameObject() const { return selected_; }
  // Deselects the old object (its deselect handlers), then selects the new one (its select
  // handlers); nothing when it is already selected. Changing the selection from inside a
  // select or deselect handler is refused with an error.
  void SetSelectedGameObject(Ref<GameObject> selected);
  // Whether a selection change is being delivered.
  bool AlreadySelecting() const { return selecting_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EventSystemPhase;

  // One UiEvents phase of the current event system.
  void Tick();

  std::int32_t pixelDragThreshold_ = kDefaultDragThreshold;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace Engine
