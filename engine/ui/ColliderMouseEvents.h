#pragma once
// Engine::ColliderMouseEvents: the mouse messages of 2D colliders (Behaviour's OnMouseEnter,
// OnMouseExit, OnMouseDown, OnMouseUp, OnMouseUpAsButton), worked out once a frame in the
// UiEvents phase, after the event system. The mouse is picked through Camera::Main(),
// whatever the UI says (a game that must ignore clicks over the UI asks the event system):
// the nearest enabled collider under the mouse within the camera's clip planes (ties: the
// later in hierarchy order, Collider2D::OverlapPointAll) is the one the mouse is over; no
// main camera, or the mouse outside its pixel rect, is over nothing. Each message goes to
// every behaviour of the collider's object (awake, active in the hierarchy). Touches send
// none.
//   enter / exit    when the collider the mouse is over changes: exit to the old one first
//   down            at a left press, to the collider under the mouse (which becomes pressed)
//   up              at the release, to the pressed collider wherever the mouse is, then
//   up as button    to the same one when the release is over it
// Owned by: static state (reset between tests). Thread: main thread only.

#include "engine/scene/GameObject.h"

namespace Engine {

class ColliderMouseEvents {
 public:
  ColliderMouseEvents() = delete;

  // The object of the collider the mouse was over at the last phase, and the one a held
  // press began on (empty when none).
  static Ref<GameObject> Hovered();
  static Ref<GameObject> Pressed();

  // One frame's messages (the UiEvents phase calls it).
  static void Process();
};

}  // namespace Engine
