/*
 * Keeps a list of keys and evaluates a smooth or stepped value between them. Constructors, SetKeys
 * and the data reader pass their keys through one check and sort, and AddKey inserts in place, so
 * the list stays in strictly increasing time order. Evaluate depends on that order for its binary
 * search and for segments of non-zero length. The field traits at the end turn a curve into lists
 * of numbers and back.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

void CheckKey(const Keyframe& key) {
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
    throw ArgumentError("AnimationCurve: a key's time and value must be finite numbers");
  }
  // Infinite tangents are let through on purpose: Segment turns them into a step.
  if (std::isnan(key.inTangent) || std::isnan(key.outTangent)) {
    throw ArgumentError("AnimationCurve: a key's tangents must be numbers");
  }
}

std::vector<Keyframe> Sorted(std::vector<Keyframe> keys) {
  // Checking comes before sorting, because a NaN time would break the ordering the sort needs.
  for (const Keyframe& key : keys) CheckKey(key);
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // After sorting, equal times are neighbours, so comparing adjacent keys finds every duplicate.
    // A duplicate would give a segment of zero length and a division by zero.
    if (keys[i].time == keys[i - 1].time) {
      throw ArgumentError("AnimationCurve: two keys at time " + std::to_string(keys[i].time));
    }
  }
  return keys;
}

// The cubic Hermite segment between two keys at a time inside it.
float Segment(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  // Tangents are slopes in value per unit of time; multiplying by the span converts them to the
  // 0..1 range of s. From (0, 0) to (2, 10) with zero tangents, time 0.5 gives s = 0.25, h01 =
  // 0.15625 and a result of 1.5625.
  const float m0 = from.outTangent * span;
  const float m1 = to.inTangent * span;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return from.value;  // a stepped segment
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * from.value + h10 * m0 + h01 * to.value + h11 * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : keys_(Sorted(std::vector<Keyframe>(keys))) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(Sorted(std::move(keys))) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero below, so the curve becomes a single key and valueEnd is
  // dropped.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // Using the chord's slope at both inner ends makes the cubic a straight line. Linear(0, 0, 2,
  // 10) has slope 5, and at time 1 the tangent terms, +1.25 and -1.25, cancel to leave 5.
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
  // With both ends handled, the search below always finds a key that is neither the first nor past
  // the end, so stepping back one is valid.
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; the segment starts one before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  return Segment(*(next - 1), *next, time);
}

std::int32_t AnimationCurve::AddKey(Keyframe key) {
  CheckKey(key);
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  // A key at an occupied time is refused with -1 and the curve stays unchanged. Otherwise the new
  // key's index is returned: adding time 1 between keys at 0 and 2 gives 1.
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<std::int32_t>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(std::int32_t index) {
  if (index < 0 || index >= Length()) {
    throw IndexOutOfRangeError("AnimationCurve::RemoveKey: index " + std::to_string(index) +
                               " is outside 0.." + std::to_string(Length() - 1));
  }
  keys_.erase(keys_.begin() + index);
}

// Sorted throws before the assignment, so rejected keys leave the old curve in place.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) { keys_ = Sorted(std::move(keys)); }

// ---- Data ----

void FieldTraits<AnimationCurve>::Read(AnimationCurve& to, const FieldValue& value,
                                       FieldReadContext& context) {
  if (value.GetKind() != FieldValue::Kind::Array) {
    context.Fail("expected a list of keys, found " +
                 std::string(detail::KindName(value.GetKind())));
  }
  std::vector<Keyframe> keys;
  keys.reserve(value.Items().size());
  for (std::size_t i = 0; i < value.Items().size(); ++i) {
    FieldReadContext::Scope scope(context, i);
    const FieldValue& item = value.Items()[i];
    // An item that is not a list counts as 0 numbers and so fails the same length check.
    const std::size_t count = item.GetKind() == FieldValue::Kind::Array ? item.Items().size() : 0;
    if (count != 2 && count != 4) {
      context.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
    }
    // The zeros serve as both tangents when a key has just two numbers.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    detail::ReadFloats(item, context, numbers, count);
    for (std::size_t n = 0; n < count; ++n) {
      if (!std::isfinite(numbers[n])) context.Fail("the key holds a number that is not finite");
    }
    // Repeats the duplicate test of Sorted so that the failure is reported through the context,
    // while the scope of this key is open. Keys may come in any order; the constructor sorts them.
    for (const Keyframe& earlier : keys) {
      if (earlier.time == numbers[0]) {
        context.Fail("a second key at time " + std::to_string(numbers[0]));
      }
    }
    keys.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
  }
  to = AnimationCurve(std::move(keys));
}

FieldValue FieldTraits<AnimationCurve>::Write(const AnimationCurve& from, FieldWriteContext&) {
  FieldValue list = FieldValue::Array();
  for (const Keyframe& key : from.Keys()) {
    // The short form loses nothing, because Read fills missing tangents with 0. One non-zero
    // tangent is enough to need all four numbers, as in [1, 5, 0, 2].
    if (key.inTangent == 0.0f && key.outTangent == 0.0f) {
      list.Append(detail::WriteFloats({key.time, key.value}));
    } else {
      list.Append(detail::WriteFloats({key.time, key.value, key.inTangent, key.outTangent}));
    }
  }
  return list;
}

}  // namespace Engine
