#pragma once
// A small notice panel that slides in and out through the Animator on its own object (one bool
// parameter drives both animations) and carries one button that opens a fixed web address in
// the system browser. Hide keeps the content up while the out animation plays (0.4 s of game
// time); a Show meanwhile cancels that pending hide, so a panel shown again stays shown. A
// panel whose object has no Animator ignores Show and Hide.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class AnimatedLinkPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnimatedLinkPanel, Engine::Behaviour)
  ENGINE_FIELDS(contentObject_, linkButton_)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  AnimatedLinkPanel() = default;

  void Show();
  void Hide();
  static void OpenLink();

  const Engine::Ref<Engine::GameObject>& ContentObject() const { return contentObject_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }
  bool HidePending() const { return pendingHide_.IsRunning(); }

 protected:
  void Start() override;

 private:
  Engine::Coroutine HideAfterOutAnimation();

  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::CoroutineHandle pendingHide_;
};

}  // namespace Tarv::UI
