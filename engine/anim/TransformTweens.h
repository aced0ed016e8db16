#pragma once
// Engine::TransformTweens: tweens of a Transform's values, written through its setters (a
// derived transform such as a RectTransform recomputes as when code sets them). Each tween's
// target is the transform, so Tweens::Kill(transform) ends them; a destroyed transform ends
// them quietly. They are also the example of the extension point (TweenBinding.h).
// Owned by: stateless. Thread: main thread only.

#include "engine/anim/Tween.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

class TransformTweens {
 public:
  TransformTweens() = delete;

  // Each: an empty transform handle is an ArgumentNullError; durations as Tweens::To.

  // The local scale to `endValue`.
  static Tween LocalScaleTo(const Ref<Transform>& transform, Vector3 endValue, float duration);
  // The x of the world position to `x`; y and z stay what they are at each write.
  static Tween PositionXTo(const Ref<Transform>& transform, float x, float duration);
  // The x of the local position to `x`; y and z stay what they are at each write.
  static Tween LocalPositionXTo(const Ref<Transform>& transform, float x, float duration);
  // The world rotation to the Euler angles `endDegrees` (applied z, x, y), turning through
  // the angles themselves rather than the shortest way: from the rotation's Euler angles
  // (each in [0, 360)) at the start, each angle moves to its end value, so (0, 0, -360) from
  // no rotation is one full clockwise turn about z.
  static Tween EulerAnglesTo(const Ref<Transform>& transform, Vector3 endDegrees, float duration);
};

}  // namespace Engine
