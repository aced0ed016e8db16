#pragma once
// Engine::TweenBinding<T>: the extension point of the tweening facility. A binding says how a
// tween reads and writes one value of one target: the target object (its identity is what
// Tweens::Kill(target) matches, and its death ends the tween quietly), a getter that reads
// the start value when the tween starts, and a setter that writes every tick's value through
// the target's own setter (so derived state such as a rectangle or a dirty flag follows).
// A new kind of target is one function that builds a binding and calls Tweens::To; see
// TransformTweens.cpp for the transform targets and docs/anim.md for the rules.
// Owned by: a plain value, moved into the tween it drives. Thread: main thread.

#include <functional>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

template <class T>
struct TweenBinding {
  // The object whose tweens Tweens::Kill(target) kills; also checked for life before every
  // read and write. Empty: the tween has no target (a plain getter and setter pair).
  Ref<Object> target;
  std::function<T()> getter;
  std::function<void(T)> setter;
};

// How a tween blends two values of T; eased fractions outside [0, 1] (the Back eases)
// extrapolate. Specialise it for a value type without + - and * float.
template <class T>
struct TweenValue {
  static T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
  }
};

}  // namespace Engine
