#pragma once
// Hides another object when the scene starts: the game object of HideTarget is deactivated.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace Tarv::DataGame {

class ObjectHider final : public Engine::Behaviour {
  ENGINE_COMPONENT(ObjectHider, Engine::Behaviour)
  ENGINE_FIELDS(hideTarget_)

 public:
  ObjectHider() = default;

  Engine::Ref<Engine::Component> HideTarget() const { return hideTarget_; }
  void SetHideTarget(Engine::Ref<Engine::Component> target) { hideTarget_ = std::move(target); }

  // Deactivates HideTarget's object; nothing without one.
  void Hide() {
    if (hideTarget_) hideTarget_->GetGameObject()->SetActive(false);
  }

 protected:
  void Start() override { Hide(); }

 private:
  Engine::Ref<Engine::Component> hideTarget_;
};

}  // namespace Tarv::DataGame
