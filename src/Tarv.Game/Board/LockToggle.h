#pragma once
// A clickable element that can be locked: locked, it shows its two lock objects instead of
// its content, ignores clicks and shows no hover; unlocked, a click raises Clicked and the
// pointer shows the hover object. Locking while hovered leaves the hover as it was until the
// element is unlocked and the pointer leaves.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::Game::Board {

class LockToggle final : public Engine::Behaviour,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(LockToggle, Engine::Behaviour)
  ENGINE_FIELDS(locked_, lockObjectA_, lockObjectB_, hoverObject_, normalContent_, clicked_)

 public:
  LockToggle() = default;

  bool Locked() const { return locked_; }
  // The lock objects shown exactly when locked, the content exactly when not.
  void SetLocked(bool value);

  void SetObjects(Engine::Ref<Engine::GameObject> lockA, Engine::Ref<Engine::GameObject> lockB,
                  Engine::Ref<Engine::GameObject> hover, Engine::Ref<Engine::GameObject> content) {
    lockObjectA_ = std::move(lockA);
    lockObjectB_ = std::move(lockB);
    hoverObject_ = std::move(hover);
    normalContent_ = std::move(content);
  }
  // Set before the component starts (the scene's own value).
  void SetLockedField(bool value) { locked_ = value; }

  Engine::UiEvent& Clicked() { return clicked_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);

  bool locked_ = false;
  Engine::Ref<Engine::GameObject> lockObjectA_;
  Engine::Ref<Engine::GameObject> lockObjectB_;
  Engine::Ref<Engine::GameObject> hoverObject_;
  Engine::Ref<Engine::GameObject> normalContent_;
  Engine::UiEvent clicked_;
};

}  // namespace Tarv::Game::Board
