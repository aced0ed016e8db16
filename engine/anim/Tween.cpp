/*
 * Forwards the calls made on a tween handle to the TweenBody it shares with the driver and with
 * its other copies, so a setting made through one copy shows in all. Each setter fetches the body
 * first, which rejects an empty handle, then checks its arguments, and stores the value only if
 * the tween's state allows it. Bad arguments therefore throw even on a dead tween. Nothing here
 * advances time; the body reads the stored settings when the driver ticks it.
 */
#include "engine/anim/Tween.h"

#include <cmath>
#include <string>

#include "engine/anim/internal/TweenBody.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Engine {

namespace {

// Delay, loops, time and link decide the timeline: fixed from the first tick on, and
// the sequence's business for a nested tween.
bool TimelineOpen(const detail::TweenBody& body, const char* step) {
  // Tested first because HasStarted is also true for a dead body, which would then throw instead
  // of being ignored.
  if (body.IsDead()) return false;
  if (body.IsNested()) {
    throw InvalidOperationError(std::string(step) +
                                ": the tween is nested in a sequence, which controls it");
  }
  // Already true while the delay runs: the first tick moves Created to Delaying, before any value
  // is written.
  if (body.HasStarted()) {
    throw InvalidOperationError(std::string(step) + ": the tween has started already");
  }
  return true;
}

}  // namespace

bool Tween::IsActive() const { return body_ != nullptr && body_->IsActive(); }

detail::TweenBody& Tween::Body(const char* step) const {
  if (body_ == nullptr) throw NullReferenceError(std::string(step) + ": the tween handle is empty");
  return *body_;
}

Tween& Tween::SetEase(Ease ease) {
  detail::TweenBody& body = Body("Tween::SetEase");
  if (body.IsSequence()) {
    throw InvalidOperationError(
        "Tween::SetEase: a sequence runs its timeline linearly; ease the tweens in it");
  }
  const EaseFunction function = EaseFunctionOf(ease);  // refuses unknown numbers, dead or not
  // Allowed while playing, since the body reads the ease at each write; the next write follows the
  // new curve.
  if (!body.IsDead()) body.ease = function;
  return *this;
}

Tween& Tween::SetLoops(std::int32_t loops, LoopType loopType) {
  detail::TweenBody& body = Body("Tween::SetLoops");
  // Advance ends a tween once completedLoops_ >= loops, so 0 or -2 would play one loop and stop.
  if (loops == 0 || loops < -1) {
    throw ArgumentOutOfRangeError("Tween::SetLoops: " + std::to_string(loops) +
                                  " loops (a count from 1, or -1 for ever)");
  }
  if (loopType != LoopType::Restart && loopType != LoopType::Yoyo) {
    throw ArgumentOutOfRangeError("Tween::SetLoops: loop type " +
                                  std::to_string(static_cast<std::int32_t>(loopType)));
  }
  if (!TimelineOpen(body, "Tween::SetLoops")) return *this;
  body.loops = loops;
  body.yoyo = loopType == LoopType::Yoyo;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  detail::TweenBody& body = Body("Tween::SetDelay");
  // The negated comparison also catches NaN. Infinity passes it and needs its own test, as waited_
  // would never reach such a delay.
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    throw ArgumentOutOfRangeError("Tween::SetDelay: " + std::to_string(seconds) +
                                  " is not a number of seconds >= 0");
  }
  if (!TimelineOpen(body, "Tween::SetDelay")) return *this;
  body.delay = seconds;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  detail::TweenBody& body = Body("Tween::SetUnscaledTime");
  if (!TimelineOpen(body, "Tween::SetUnscaledTime")) return *this;
  body.unscaledTime = unscaled;
  return *this;
}

Tween& Tween::SetLink(const Ref<GameObject>& gameObject) {
  detail::TweenBody& body = Body("Tween::SetLink");
  if (!gameObject.IsAssigned()) throw ArgumentNullError("Tween::SetLink: the game object is empty");
  if (!TimelineOpen(body, "Tween::SetLink")) return *this;
  body.link = gameObject;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  detail::TweenBody& body = Body("Tween::OnComplete");
  if (body.IsNested()) {
    throw InvalidOperationError(
        "Tween::OnComplete: a tween nested in a sequence runs no callbacks; use the sequence's");
  }
  // Replaces any earlier callback. A dead body takes none, so it doesn't hold new captures.
  if (!body.IsDead()) body.onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  detail::TweenBody& body = Body("Tween::OnStepComplete");
  if (body.IsNested()) {
    throw InvalidOperationError(
        "Tween::OnStepComplete: a tween nested in a sequence runs no callbacks; use the "
        "sequence's");
  }
  if (!body.IsDead()) body.onStepComplete = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (body_ == nullptr || body_->IsDead()) return;
  if (body_->IsNested()) {
    Debug::LogWarning("Tween::Kill: the tween is nested in a sequence; kill the sequence");
    return;
  }
  // Only marks the body dead, and a sequence's nested tweens with it; captures stay until the
  // driver releases them, so a running callback isn't destroyed under itself.
  body_->Die();
}

}  // namespace Engine
