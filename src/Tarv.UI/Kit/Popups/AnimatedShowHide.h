#pragma once
// AnimatedShowHide: the one component through which screens, popups and overlays open and
// close an animated panel. It animates nothing itself: it drives its PanelPopAnimation (or
// PanelSlideAnimation). Show is deferred by one frame, so a Hide or StopAndReset in the same
// frame cancels the opening; the animation object stays in ShowHideRegistry from Show until
// the closing completes.
// Owned by: its GameObject. Thread: main thread only.

#include <functional>

#include "Tarv.UI/Kit/Popups/PanelPopAnimation.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::UI {

class AnimatedShowHide final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnimatedShowHide, Engine::Behaviour)
  ENGINE_FIELDS(animation_)

 public:
  AnimatedShowHide() = default;

  // Every operation that reaches a missing animation raises NullReferenceError.
  void Show();
  void Hide();
  // The close button's handler: OnClose first, then Hide.
  void HideWithCallback();
  void StopAndReset();

  const Engine::Ref<PanelPopAnimation>& Animation() const { return animation_; }
  void SetAnimation(Engine::Ref<PanelPopAnimation> animation) { animation_ = std::move(animation); }
  bool ShowPending() const { return routine_.IsRunning(); }

  // Screens add their handlers here; they run in the order added.
  Engine::Event<> OnClose;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Coroutine ShowRoutine();
  void StopRoutine();

  Engine::Ref<PanelPopAnimation> animation_;
  Engine::CoroutineHandle routine_;
};

}  // namespace Tarv::UI
