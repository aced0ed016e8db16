/*
 * Turns raw pointer events into long presses and hovers by means of two independent coroutine
 * waits. Each down or enter event sets a flag, notifies listeners and starts its wait; the
 * opposite event clears the flag and stops the wait. The routine checks the flag again when the
 * wait ends, before it fires. In each notification the prefab-wired event runs before the
 * callbacks added in code.
 */
#include "Tarv.UI/Kit/Tooltips/LongPressTrigger.h"

#include <utility>

#include "Tarv.Libs/Platform.h"

namespace Tarv::UI {

bool LongPressTrigger::Allowed() const {
  if (!triggerEnabled_) return false;
  return !touchOnly_ || Libs::Platform::IsMobile();
}

void LongPressTrigger::Cancel() {
  pressed_ = false;
  longPressFired_ = false;
  StopHold();
}

void LongPressTrigger::ResetHover() {
  inside_ = false;
  hoverFired_ = false;
  StopHover();
}

void LongPressTrigger::Configure(float seconds, bool touchOnly, std::function<void()> callback) {
  holdSeconds_ = seconds;
  touchOnly_ = touchOnly;
  // Clearing comes first so that repeated Configure calls leave one callback and do not pile them
  // up.
  if (callback) {
    LongPressCallback.Clear();
    LongPressCallback.Add(std::move(callback));
  }
}

void LongPressTrigger::OnPointerDown(Engine::PointerEventData&) {
  if (!Allowed()) return;
  pressed_ = true;
  longPressFired_ = false;
  onDown_.Invoke();
  DownCallback.Invoke();
  // A second press without a release (a lost pointer-up, a second finger) restarts the hold:
  // the first one's wait would otherwise fire as well, and one hold would fire twice.
  StopHold();
  // Checked after the listeners have run, since one of them may have deactivated the object; the
  // press still counts, but no hold wait starts.
  if (GetGameObject()->ActiveInHierarchy()) holdRoutine_ = StartCoroutine(HoldRoutine());
}

void LongPressTrigger::OnPointerUp(Engine::PointerEventData&) {
  if (!Allowed()) return;
  // longPressFired_ is left alone here: up handlers see Pressed() false and can still ask whether
  // the hold fired.
  pressed_ = false;
  onUp_.Invoke();
  UpCallback.Invoke();
  StopHold();
}

void LongPressTrigger::OnPointerEnter(Engine::PointerEventData&) {
  if (!Allowed()) return;
  inside_ = true;
  hoverFired_ = false;
  onEnter_.Invoke();
  EnterCallback.Invoke();
  StopHover();
  if (GetGameObject()->ActiveInHierarchy()) hoverRoutine_ = StartCoroutine(HoverRoutine());
}

void LongPressTrigger::OnPointerExit(Engine::PointerEventData&) {
  if (!Allowed()) return;
  inside_ = false;
  onExit_.Invoke();
  ExitCallback.Invoke();
  StopHover();
}

Engine::Coroutine LongPressTrigger::HoldRoutine() {
  // The duration is read when the wait begins; a later SetHoldSeconds applies from the next press.
  co_yield Engine::WaitForSeconds(holdSeconds_);
  if (!pressed_) co_return;
  longPressFired_ = true;
  onLongPress_.Invoke();
  LongPressCallback.Invoke();
}

Engine::Coroutine LongPressTrigger::HoverRoutine() {
  co_yield Engine::WaitForSeconds(holdSeconds_);
  if (!inside_) co_return;
  hoverFired_ = true;
  onHover_.Invoke();
  HoverCallback.Invoke();
}

void LongPressTrigger::StopHold() {
  if (holdRoutine_.IsRunning()) StopCoroutine(holdRoutine_);
  // Dropping the handle also covers a routine that ended by itself.
  holdRoutine_ = {};
}

void LongPressTrigger::StopHover() {
  if (hoverRoutine_.IsRunning()) StopCoroutine(hoverRoutine_);
  hoverRoutine_ = {};
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LongPressTrigger)
