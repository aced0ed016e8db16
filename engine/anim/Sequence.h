#pragma once
// Engine::Sequence: the handle of a tween made of tweens placed on one timeline. The
// sequence drives the tweens nested in it (each reads its start value when the timeline
// first reaches it); the sequence's own settings, loops and callbacks are those of Tween.
// A sequence is built before its first tick and cannot be changed afterwards.
// Owned by: a plain value sharing the sequence's state, like Tween. Thread: main thread only.

#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

namespace detail {
class SequenceBody;
}

class Sequence : public Tween {
 public:
  Sequence() = default;

  // ---- Construction ----
  // A new empty sequence, ticked in the Tweens phase from the next one on, like any tween.
  static Sequence Create();

  // ---- Building ----
  // Each answers this handle. Adding to a sequence that has had its first tick or is dead is
  // an InvalidOperationError, and so is adding a tween that has had its first tick, is dead,
  // is a sequence, is nested already, or has its own delay, loops, unscaled time, link or
  // callbacks (the sequence's timeline decides those). An empty tween handle is an
  // ArgumentNullError; a negative time an ArgumentOutOfRangeError.

  // Places the tween at the current end of the sequence.
  Sequence& Append(const Tween& tween);
  // Places the tween at the start of the last tween appended (0 when none was).
  Sequence& Join(const Tween& tween);
  // Places the tween at `seconds` from the start, whatever else is there.
  Sequence& Insert(float seconds, const Tween& tween);
  // Adds a pause at the current end.
  Sequence& AppendInterval(float seconds);
  // Adds a pause in front of everything placed so far; with restart loops every loop
  // begins with it.
  Sequence& PrependInterval(float seconds);
  // The object Tweens::Kill(target) matches for this sequence (tweens nested in it are
  // never matched on their own); its destruction ends the sequence quietly.
  Sequence& SetTarget(const Ref<Object>& target);

 private:
  explicit Sequence(std::shared_ptr<detail::TweenBody> body) : Tween(std::move(body)) {}
  // The state, checked to be a sequence still open for building.
  detail::SequenceBody& Building(const char* step) const;
};

}  // namespace Engine
