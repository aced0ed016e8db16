#pragma once
// Shows one of two looks of an element: while its state is set, two objects are active (the
// "on" look); while it is clear, a third one is (the "off" look, a lock for example).
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game {

class ToggleStateView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ToggleStateView, Engine::Behaviour)
  ENGINE_FIELDS(onObjectA_, onObjectB_, offObject_)

 public:
  ToggleStateView() = default;

  void SetObjects(Engine::Ref<Engine::GameObject> onObjectA,
                  Engine::Ref<Engine::GameObject> onObjectB,
                  Engine::Ref<Engine::GameObject> offObject);

  // The last state set (clear until the first SetState).
  bool State() const { return state_; }
  // Activates the two "on" objects and deactivates the "off" one when set, the reverse when
  // clear; objects that are not set (or are gone) are skipped.
  void SetState(bool state);

 private:
  Engine::Ref<Engine::GameObject> onObjectA_;
  Engine::Ref<Engine::GameObject> onObjectB_;
  Engine::Ref<Engine::GameObject> offObject_;
  bool state_ = false;
};

}  // namespace Tarv::Game
