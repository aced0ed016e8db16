#pragma once
// Engine::Tween: the handle of one running tween or sequence, as the Tweens and
// TransformTweens functions hand it out: its settings (ease, loops, delay, time, link,
// callbacks), Kill and IsActive. The rules of the timeline are in docs/anim.md.
// Owned by: a plain value sharing the tween's state; an empty handle (default-constructed)
// answers IsActive false and ignores Kill. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

namespace detail {
class TweenBody;
}

// What a tween does at the end of a loop that is not its last.
enum class LoopType : std::int32_t {
  Restart = 0,  // jumps back to the start value and plays forward again
  Yoyo = 1,     // plays backward every second loop, the ease mirrored in time
};

class Tween {
 public:
  Tween() = default;

  // ---- Queries ----
  // False once it was killed or completed (or its link was destroyed); a tween nested in a
  // sequence is active while its sequence is.
  bool IsActive() const;

  // ---- Settings ----
  // Each answers this handle, for chaining. Settings given to a dead tween are ignored; an
  // empty handle is a NullReferenceError. Delay, loops, time and link shape the timeline
  // and are an InvalidOperationError once the tween has had its first tick; a tween nested
  // in a sequence follows the sequence's timeline and takes only an ease.

  // The curve from the start value to the end value (Unset: the default, OutQuad). A
  // sequence runs its own timeline linearly: an InvalidOperationError on a sequence.
  Tween& SetEase(Ease ease);
  // loops: the number of times to play (1 by default), or -1 for ever; 0 or below -1 is an
  // ArgumentOutOfRangeError.
  Tween& SetLoops(std::int32_t loops, LoopType loopType = LoopType::Restart);
  // Seconds to wait, on the tween's own clock, before its first write.
  Tween& SetDelay(float seconds);
  // true: moves with the unscaled frame time (interface time, running at a time scale of 0);
  // false (the default): with the scaled time.
  Tween& SetUnscaledTime(bool unscaled);
  // The tween dies, without completing, when `gameObject` is destroyed (an empty handle is
  // an ArgumentNullError).
  Tween& SetLink(const Ref<GameObject>& gameObject);
  // After the last loop's end value was written (never with loops -1).
  Tween& OnComplete(std::function<void()> callback);
  // After the end value of every loop was written, before OnComplete.
  Tween& OnStepComplete(std::function<void()> callback);

  // ---- Commands ----
  // Stops at once without completing: no more writes, no callbacks. Safe from inside any
  // tween's callback, this tween's own included. A tween nested in a sequence is
  // controlled by its sequence only: killing it logs a warning and does nothing.
  void Kill();

 protected:
  explicit Tween(std::shared_ptr<detail::TweenBody> body) : body_(std::move(body)) {}
  // The state, alive or dead; NullReferenceError for an empty handle.
  detail::TweenBody& Body(const char* step) const;
  const std::shared_ptr<detail::TweenBody>& Shared() const { return body_; }

 private:
  friend class Tweens;
  friend class Sequence;

  std::shared_ptr<detail::TweenBody> body_;
};

}  // namespace Engine
