#include "engine/anim/TransformTweens.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Quaternion.h"

namespace Engine {

// Each target is one binding: the transform as the target (its identity for Kill, its life
// for every write), a getter for the start value and a setter through the transform's own
// setter. The UI targets are built the same way in engine/ui.

namespace {

const Ref<Transform>& CheckTransform(const Ref<Transform>& transform, const char* step) {
  if (!transform.IsAssigned()) {
    throw ArgumentNullError(std::string(step) + ": the transform is empty");
  }
  return transform;
}

}  // namespace

Tween TransformTweens::LocalScaleTo(const Ref<Transform>& transform, Vector3 endValue,
                                    float duration) {
  const Ref<Transform>& target = CheckTransform(transform, "TransformTweens::LocalScaleTo");
  return Tweens::To(TweenBinding<Vector3>{target, [target] { return target->LocalScale(); },
                                          [target](Vector3 v) { target->SetLocalScale(v); }},
                    endValue, duration);
}

Tween TransformTweens::PositionXTo(const Ref<Transform>& transform, float x, float duration) {
  const Ref<Transform>& target = CheckTransform(transform, "TransformTweens::PositionXTo");
  return Tweens::To(TweenBinding<float>{target, [target] { return target->Position().x; },
                                        [target](float value) {
                                          Vector3 position = target->Position();
                                          position.x = value;
                                          target->SetPosition(position);
                                        }},
                    x, duration);
}

Tween TransformTweens::LocalPositionXTo(const Ref<Transform>& transform, float x,
                                        float duration) {
  const Ref<Transform>& target = CheckTransform(transform, "TransformTweens::LocalPositionXTo");
  return Tweens::To(TweenBinding<float>{target, [target] { return target->LocalPosition().x; },
                                        [target](float value) {
                                          Vector3 position = target->LocalPosition();
                                          position.x = value;
                                          target->SetLocalPosition(position);
                                        }},
                    x, duration);
}

Tween TransformTweens::EulerAnglesTo(const Ref<Transform>& transform, Vector3 endDegrees,
                                     float duration) {
  const Ref<Transform>& target = CheckTransform(transform, "TransformTweens::EulerAnglesTo");
  // The angles themselves are tweened, not the rotation: -360 is a full turn, not none.
  return Tweens::To(
      TweenBinding<Vector3>{target, [target] { return target->EulerAngles(); },
                            [target](Vector3 degrees) {
                              target->SetRotation(Quaternion::Euler(degrees));
                            }},
      endDegrees, duration);
}

}  // namespace Engine
