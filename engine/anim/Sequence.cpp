/*
 * Builds a timeline out of tweens through a light handle onto a shared body. Adding a tween first
 * checks that the sequence is still open, then that the tween can be nested, and only then changes
 * anything. The nested tween leaves the target index and is placed at a time in seconds on the
 * sequence's body.
 */
#include "engine/anim/Sequence.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/internal/TweenBody.h"
#include "engine/runtime/Errors.h"

namespace Engine {

namespace {

double CheckSeconds(float seconds, const char* step) {
  // Written as a negated comparison so that NaN is refused along with negative numbers; positive
  // infinity needs its own test.
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    throw ArgumentOutOfRangeError(std::string(step) + ": " + std::to_string(seconds) +
                                  " is not a number of seconds >= 0");
  }
  return seconds;
}

// The tween as it can go into a sequence: fresh, free, and with nothing of its own that
// the sequence's timeline would override.
const std::shared_ptr<detail::TweenBody>& CheckNestable(
    const std::shared_ptr<detail::TweenBody>& tween, const detail::SequenceBody& sequence,
    const char* step) {
  const auto refuse = [step](const char* why) {
    throw InvalidOperationError(std::string(step) + ": " + why);
  };
  if (tween == nullptr) throw ArgumentNullError(std::string(step) + ": the tween handle is empty");
  // Also keeps a sequence from being added to itself.
  if (tween.get() == &sequence || tween->IsSequence()) refuse("a sequence cannot be nested");
  if (tween->IsDead()) refuse("the tween is dead");
  if (tween->IsNested()) refuse("the tween is in a sequence already");
  if (tween->HasStarted()) refuse("the tween has started already");
  if (tween->delay != 0.0 || tween->loops != 1 || tween->unscaledTime || tween->link.IsAssigned()) {
    refuse("the tween has its own delay, loops, time or link; the sequence's timeline decides");
  }
  if (tween->onComplete || tween->onStepComplete) {
    refuse("a tween nested in a sequence runs no callbacks; use the sequence's");
  }
  return tween;
}

}  // namespace

Sequence Sequence::Create() {
  auto body = std::make_shared<detail::SequenceBody>();
  // Registers the sequence while it is still empty, so everything has to be added before its first
  // tick; after that Building refuses.
  detail::RegisterTween(body);
  return Sequence(std::move(body));
}

detail::SequenceBody& Sequence::Building(const char* step) const {
  // The cast relies on the private constructor, to which Create hands a SequenceBody.
  auto& body = static_cast<detail::SequenceBody&>(Body(step));
  if (body.IsDead()) throw InvalidOperationError(std::string(step) + ": the sequence is dead");
  if (body.HasStarted()) {
    throw InvalidOperationError(std::string(step) +
                                ": the sequence has started and cannot be changed");
  }
  return body;
}

Sequence& Sequence::Append(const Tween& tween) {
  detail::SequenceBody& sequence = Building("Sequence::Append");
  const auto& nested = CheckNestable(tween.Shared(), sequence, "Sequence::Append");
  // Noted before Add extends the timeline. After appending tweens of 1 s and 2 s it holds 1, so a
  // Join starts at 1 and not at 3.
  sequence.lastAppendAt = sequence.duration;
  // Keeps a kill by target from matching the nested tween on its own.
  detail::UnindexTarget(*nested);
  sequence.Add(nested, sequence.duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  detail::SequenceBody& sequence = Building("Sequence::Join");
  const auto& nested = CheckNestable(tween.Shared(), sequence, "Sequence::Join");
  detail::UnindexTarget(*nested);
  sequence.Add(nested, sequence.lastAppendAt);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  detail::SequenceBody& sequence = Building("Sequence::Insert");
  const double at = CheckSeconds(seconds, "Sequence::Insert");
  const auto& nested = CheckNestable(tween.Shared(), sequence, "Sequence::Insert");
  detail::UnindexTarget(*nested);
  // Leaves lastAppendAt alone, so a later Join still lines up with the last appended tween.
  sequence.Add(nested, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  detail::SequenceBody& sequence = Building("Sequence::AppendInterval");
  sequence.AddInterval(CheckSeconds(seconds, "Sequence::AppendInterval"));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  detail::SequenceBody& sequence = Building("Sequence::PrependInterval");
  sequence.PrependInterval(CheckSeconds(seconds, "Sequence::PrependInterval"));
  return *this;
}

Sequence& Sequence::SetTarget(const Ref<Object>& target) {
  detail::TweenBody& body = Body("Sequence::SetTarget");
  // Unlike the building methods, this works after the start and quietly ignores a dead sequence.
  if (body.IsDead()) return *this;
  // Has to come before the assignment, while the body still holds the target it was indexed under.
  detail::UnindexTarget(body);
  body.target = target;
  detail::IndexTarget(body);
  return *this;
}

}  // namespace Engine
