/*
 * Runs the opening through one coroutine handle: Show starts a one-frame wait that ends in
 * Play(true), while Hide, StopAndReset and OnDisable cancel that wait first. The animation's close
 * action leads back into HideWithCallback, so the listeners run before the closing animation
 * starts.
 */
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"

#include <string>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void AnimatedShowHide::Awake() {
  animation_->SetCloseAction([self = Engine::Ref<AnimatedShowHide>(this)] {
    if (self) self->HideWithCallback();
  });
}

void AnimatedShowHide::OnDisable() { StopRoutine(); }

void AnimatedShowHide::StopRoutine() {
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = {};
}

void AnimatedShowHide::Show() {
  GetGameObject()->SetActive(true);
  // An inactive parent keeps the panel invisible, so the show ends here with nothing registered or
  // started.
  if (!GetGameObject()->ActiveInHierarchy()) {
    Engine::Debug::LogWarning(std::string(UiKitTexts::kShowUnderInactiveParent), this);
    return;
  }
  StopRoutine();
  PanelPopAnimation& animation = *animation_;  // NullReferenceError when it is missing
  Core::ShowHideRegistry::Register(Engine::Ref<Engine::Object>(&animation));
  routine_ = StartCoroutine(ShowRoutine());
}

Engine::Coroutine AnimatedShowHide::ShowRoutine() {
  co_yield nullptr;
  // The handle is dropped before Play, so a Hide reached from inside Play does not stop the
  // coroutine that is executing.
  routine_ = {};
  animation_->Play(true);
}

void AnimatedShowHide::Hide() {
  StopRoutine();
  animation_->Play(false);
}

void AnimatedShowHide::HideWithCallback() {
  OnClose.Invoke();
  Hide();
}

void AnimatedShowHide::StopAndReset() {
  StopRoutine();
  animation_->ResetHidden();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnimatedShowHide)
