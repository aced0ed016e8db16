#pragma once
// Engine::Tweens: the tween driver. It keeps every free tween and sequence in creation order
// and ticks them once a frame in the player's Tweens phase (after coroutines, before the
// animators and LateUpdate). Tweens of a value come from To (a getter and setter, or a
// TweenBinding for a new kind of target: the extension point, see TweenBinding.h);
// Kill(target) ends all tweens of a target. docs/anim.md gives the timeline's rules.
// Owned by: static state; the static reset kills every tween without callbacks.
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenBinding.h"
#include "engine/anim/internal/TweenBody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Tweens {
 public:
  Tweens() = delete;

  // ---- Set-up ----
  // Initialises the facility with its defaults (default ease OutQuad, restart loops, scaled
  // time); no effect when it is initialised already. Making a tween initialises it too.
  static void Init();
  static bool IsInitialized();

  // ---- Making tweens ----
  // A tween from the getter's value (read at its first tick after the delay) to endValue over
  // `duration` seconds, written through the setter every tick. A negative or not-a-number
  // duration is an ArgumentOutOfRangeError; an empty getter or setter an ArgumentNullError.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter,
                  float endValue, float duration);
  // The same for any value and target a binding describes (the binding's target is what
  // Kill(target) matches and what must be alive for every write).
  template <class T>
  static Tween To(TweenBinding<T> binding, T endValue, float duration) {
    CheckNewTween(binding.getter != nullptr, binding.setter != nullptr, duration);
    auto body = std::make_shared<detail::ValueTweenBody<T>>(std::move(binding), std::move(endValue));
    body->duration = duration;
    detail::RegisterTween(body);
    return Tween(std::move(body));
  }

  // ---- Killing ----
  // Kills, without completing, every active free tween whose target is `target` and every
  // sequence whose own target it is (tweens nested in a sequence answer to the sequence
  // only). Answers how many were killed. An empty handle kills nothing; a destroyed target's
  // tweens, still waiting to die at their next tick, are killed at once.
  static std::int32_t Kill(const Ref<Object>& target);

  // ---- The loop ----
  // One Tweens phase: every free tween and sequence made before it, in creation order. The
  // player runs it each frame (ENGINE_PLAYER_LOOP_SYSTEM); a tween made while it runs gets its
  // first tick in the next one. A tween whose getter, setter or callback throws is logged
  // and killed; the others go on.
  static void Tick();
  // The static reset: kills every tween without callbacks and forgets the initialisation.
  static void Reset();

 private:
  static void CheckNewTween(bool hasGetter, bool hasSetter, float duration);
};

}  // namespace Engine
