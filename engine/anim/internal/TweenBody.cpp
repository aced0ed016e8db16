#include "engine/anim/internal/TweenBody.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

// ---- TweenBody ----

bool TweenBody::IsActive() const {
  if (IsDead()) return false;
  if (link.IsAssigned() && !link) return false;
  return sequence == nullptr || sequence->IsActive();
}

void TweenBody::ReleaseCaptures() {
  onComplete = nullptr;
  onStepComplete = nullptr;
}

void TweenBody::Tick(double scaledDelta, double unscaledDelta) {
  // A destroyed link or target ends the tween before it touches anything.
  if ((link.IsAssigned() && !link) || !TargetAlive()) {
    Die();
    return;
  }
  const double delta = unscaledTime ? unscaledDelta : scaledDelta;
  switch (phase_) {
    case Phase::Dead:
      return;
    case Phase::Created:
      // The frame it was made in (or the next) counts as its time 0: no time has passed for
      // it yet, whatever the frame's delta.
      phase_ = Phase::Delaying;
      break;
    case Phase::Delaying:
      waited_ += delta;
      break;
    case Phase::Playing:
      if (loopPending_) {
        loopPending_ = false;
        if (!yoyo) Rewind();
        if (IsDead()) return;
      }
      elapsed_ += delta;
      Advance();
      return;
  }
  if (waited_ < delay) return;
  // Time beyond the delay is dropped: the first write is exactly t = 0.
  phase_ = Phase::Playing;
  elapsed_ = 0.0;
  completedLoops_ = 0;
  Begin();
  if (IsDead()) return;
  Advance();
}

void TweenBody::Advance() {
  const bool backward = yoyo && completedLoops_ % 2 == 1;
  if (elapsed_ < duration) {
    Render(elapsed_, backward);
    return;
  }
  RenderLoopEnd(backward);
  if (IsDead()) return;
  ++completedLoops_;
  if (onStepComplete) {
    onStepComplete();
    if (IsDead()) return;
  }
  if (loops != -1 && completedLoops_ >= loops) {
    // Dead before the callback runs, so the callback sees the tween inactive.
    Die();
    if (onComplete) onComplete();
    return;
  }
  // At most one loop ends per tick, and the next starts on the next tick with the time that
  // ran past this one's end (less than a loop's worth, so a long frame cannot queue loops).
  double carry = elapsed_ - duration;
  if (carry >= duration) carry = duration > 0.0 ? std::fmod(carry, duration) : 0.0;
  elapsed_ = carry;
  loopPending_ = true;
}

void TweenBody::RenderLoopEnd(bool backward) {
  if (backward) {
    WriteStart();
  } else {
    WriteEnd();
  }
}

// ---- SequenceBody ----

void SequenceBody::Die() {
  TweenBody::Die();
  for (Nested& nested : nested_) nested.tween->Die();
}

void SequenceBody::ReleaseCaptures() {
  TweenBody::ReleaseCaptures();
  for (Nested& nested : nested_) nested.tween->ReleaseCaptures();
  nested_.clear();
}

void SequenceBody::Add(std::shared_ptr<TweenBody> tween, double at) {
  tween->sequence = this;
  duration = std::max(duration, at + tween->duration);
  nested_.push_back(Nested{std::move(tween), at});
}

void SequenceBody::PrependInterval(double seconds) {
  for (Nested& nested : nested_) nested.at += seconds;
  lastAppendAt += seconds;
  duration += seconds;
}

void SequenceBody::Begin() {
  // Time order, and the order they were added in among tweens placed at the same time.
  std::stable_sort(nested_.begin(), nested_.end(),
                   [](const Nested& a, const Nested& b) { return a.at < b.at; });
}

void SequenceBody::Render(double position, bool backward) {
  GoTo(backward ? duration - position : position, backward);
}

void SequenceBody::RenderLoopEnd(bool backward) {
  // Exact ends, whatever the rounding of the placed times: every tween at its end value going
  // forward, every reached tween back at its start value after a backward loop.
  if (backward) {
    for (auto it = nested_.rbegin(); it != nested_.rend() && !IsDead(); ++it) PlaceAtStart(*it);
  } else {
    for (auto it = nested_.begin(); it != nested_.end() && !IsDead(); ++it) PlaceAtEnd(*it);
  }
}

void SequenceBody::Rewind() {
  for (auto it = nested_.rbegin(); it != nested_.rend() && !IsDead(); ++it) PlaceAtStart(*it);
}

void SequenceBody::GoTo(double position, bool backward) {
  if (backward) {
    for (auto it = nested_.rbegin(); it != nested_.rend() && !IsDead(); ++it) Place(*it, position);
  } else {
    for (auto it = nested_.begin(); it != nested_.end() && !IsDead(); ++it) Place(*it, position);
  }
}

void SequenceBody::Place(Nested& nested, double position) {
  const double local = position - nested.at;
  if (local < 0.0) {
    PlaceAtStart(nested);
    return;
  }
  const double length = nested.tween->duration;
  if (local >= length) {
    PlaceAtEnd(nested);
    return;
  }
  // A nested tween whose target died is skipped quietly; the rest of the sequence goes on.
  if (!nested.tween->TargetAlive()) return;
  if (nested.reach == Reach::NotReached) nested.tween->ReadStart();
  nested.reach = Reach::Running;
  nested.tween->WriteAt(nested.tween->ease(static_cast<float>(local / length)));
}

void SequenceBody::PlaceAtEnd(Nested& nested) {
  if (nested.reach == Reach::AtEnd || !nested.tween->TargetAlive()) return;
  if (nested.reach == Reach::NotReached) nested.tween->ReadStart();
  nested.reach = Reach::AtEnd;
  nested.tween->WriteEnd();
}

void SequenceBody::PlaceAtStart(Nested& nested) {
  // A tween never reached has no start value yet, and nothing of it to undo.
  if (nested.reach == Reach::NotReached || nested.reach == Reach::AtStart) return;
  if (!nested.tween->TargetAlive()) return;
  nested.reach = Reach::AtStart;
  nested.tween->WriteStart();
}

}  // namespace Engine::detail
