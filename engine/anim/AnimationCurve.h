#pragma once
// Engine::AnimationCurve: a float curve through keyframes, each with a value and an in and
// an out tangent (slope per second), evaluated as a cubic Hermite spline between keys and
// clamped outside them (the first key's value before it, the last key's after it). The
// curves of animation clips, and a declared field type of its own (ENGINE_FIELDS) for
// components that shape a value over time.
// Owned by: a plain value. Thread: any.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/scene/SerializedFields.h"

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) arriving at and leaving the key. An infinite tangent holds the
  // earlier key's value until the next key (a stepped segment).
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time. Two keys at one time, or a time or
  // value that is not finite, are an ArgumentError.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // One value at every time.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // A smooth step (zero tangents at both ends).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // ---- Queries ----
  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::int32_t Length() const { return static_cast<std::int32_t>(keys_.size()); }
  // 0 without keys; the key's value with one; clamped before the first and after the last.
  float Evaluate(float time) const;

  // ---- Commands ----
  // Inserts a key in time order and answers its index; -1 (nothing added) when a key already
  // sits at that time. ArgumentError for a time or value that is not finite.
  std::int32_t AddKey(Keyframe key);
  std::int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // IndexOutOfRangeError outside 0..Length()-1.
  void RemoveKey(std::int32_t index);
  // Replaces every key (the rules of the constructor).
  void SetKeys(std::vector<Keyframe> keys);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> keys_;
};

// In data a curve is its list of keys, [time, value] or [time, value, inTangent, outTangent]
// each: [[0, 0], [1, 2, 0.5, 0]]. Keys may come in any order; two keys at one time and
// numbers that are not finite are FormatErrors naming the key.
template <>
struct FieldTraits<AnimationCurve> {
  static void Copy(AnimationCurve& to, const AnimationCurve& from, FieldRemap&) { to = from; }
  static void Read(AnimationCurve& to, const FieldValue& value, FieldReadContext& context);
  static FieldValue Write(const AnimationCurve& from, FieldWriteContext& context);
};

}  // namespace Engine
