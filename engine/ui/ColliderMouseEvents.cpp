/*
 * Turns the object under the mouse and the left button's state into mouse messages, one round per
 * Process call. A round picks the object through the main camera, compares it with the hovered one
 * kept in static state, then handles a press and a release. The state is updated before the
 * messages go out, so a handler that reads Hovered or Pressed sees the new values.
 */
#include "engine/ui/ColliderMouseEvents.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Input.h"

namespace Engine {
namespace {

struct MouseState {
  Ref<GameObject> hovered;
  Ref<GameObject> pressed;
};

MouseState& State() {
  static MouseState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::ColliderMouseEvents", { State() = MouseState{}; })

// The object of the collider under the mouse, through the main camera.
Ref<GameObject> PickUnderMouse() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Vector3 mouse = Input::MousePosition();
  if (!camera->PixelRect().Contains(Vector2(mouse.x, mouse.y))) return nullptr;
  const Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->NearClipPlane()});
  const float cameraZ = camera->GetTransform()->Position().z;
  for (const Collider2D::PointHit& hit :
       Collider2D::OverlapPointAll(Vector2(world.x, world.y), cameraZ)) {
    if (!hit.collider) continue;
    // Hits arrive nearest first, so the first one inside the clip planes wins. With planes at 0.3
    // and 1000, a hit at depth 0.1 is passed over and the next one is tried.
    if (hit.depth < camera->NearClipPlane() || hit.depth > camera->FarClipPlane()) continue;
    return hit.collider->GetGameObject();
  }
  return nullptr;
}

void Send(const Ref<GameObject>& object, Behaviour::MouseMessage message) {
  if (!object) return;
  // A snapshot: a message may add, remove or destroy behaviours.
  for (const Ref<Behaviour>& behaviour : object->GetComponents<Behaviour>()) {
    if (behaviour) behaviour->SendMouseMessage(message);
  }
}

}  // namespace

Ref<GameObject> ColliderMouseEvents::Hovered() { return State().hovered; }

Ref<GameObject> ColliderMouseEvents::Pressed() { return State().pressed; }

void ColliderMouseEvents::Process() {
  MouseState& state = State();
  const Ref<GameObject> over = PickUnderMouse();
  if (over.Identity() != state.hovered.Identity()) {
    const Ref<GameObject> old = state.hovered;
    state.hovered = over;
    Send(old, Behaviour::MouseMessage::Exit);
    Send(over, Behaviour::MouseMessage::Enter);
  }
  if (Input::GetMouseButtonDown(0)) {
    state.pressed = over;
    Send(over, Behaviour::MouseMessage::Down);
  }
  // Not an else: a press and release seen in the same call send Down, Up and then UpAsButton.
  if (Input::GetMouseButtonUp(0)) {
    const Ref<GameObject> pressed = state.pressed;
    state.pressed = nullptr;
    Send(pressed, Behaviour::MouseMessage::Up);
    // The Up handlers may have destroyed the object, hence the second test. A press on A released
    // over B sends A only Up.
    if (pressed && pressed.Identity() == over.Identity()) {
      Send(pressed, Behaviour::MouseMessage::UpAsButton);
    }
  }
}

}  // namespace Engine
