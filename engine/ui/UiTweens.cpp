/*
 * Builds tweens for UI components by handing Tweens::To a binding made of the component, a getter
 * and a setter, with the end value and duration passed through unchanged. Each method first
 * rejects an empty reference through CheckTarget, so the error comes from the call that made the
 * mistake and not from a later frame.
 */
#include "engine/ui/UiTweens.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

// Each target is one binding, as the transform targets are: the component as the target
// (its identity for Kill, its life for every read and write), a getter for the start value
// and a setter through the component's own setter.

namespace {

// Returns the same reference it was given, so the check can sit in the initializer of target.
template <class T>
const Ref<T>& CheckTarget(const Ref<T>& target, const char* step, const char* what) {
  if (!target.IsAssigned()) {
    throw ArgumentNullError(std::string(step) + ": the " + what + " is empty");
  }
  return target;
}

}  // namespace

Tween UiTweens::AnchoredPositionTo(const Ref<RectTransform>& rect, Vector2 endValue,
                                   float duration) {
  const Ref<RectTransform>& target =
      CheckTarget(rect, "UiTweens::AnchoredPositionTo", "rect transform");
  // The lambdas capture target by value, which copies the Ref behind the reference. They therefore
  // stay valid after the caller's own variable is gone.
  return Tweens::To(TweenBinding<Vector2>{target, [target] { return target->AnchoredPosition(); },
                                          [target](Vector2 v) { target->SetAnchoredPosition(v); }},
                    endValue, duration);
}

Tween UiTweens::AnchoredPositionXTo(const Ref<RectTransform>& rect, float x, float duration) {
  const Ref<RectTransform>& target =
      CheckTarget(rect, "UiTweens::AnchoredPositionXTo", "rect transform");
  return Tweens::To(TweenBinding<float>{target, [target] { return target->AnchoredPosition().x; },
                                        [target](float value) {
                                          // Reads the position afresh on every write and replaces
                                          // only x, so changes made to y meanwhile survive. At
                                          // (10, 40), writing 25 gives (25, 40).
                                          Vector2 position = target->AnchoredPosition();
                                          position.x = value;
                                          target->SetAnchoredPosition(position);
                                        }},
                    x, duration);
}

Tween UiTweens::AlphaTo(const Ref<Graphic>& graphic, float alpha, float duration) {
  const Ref<Graphic>& target = CheckTarget(graphic, "UiTweens::AlphaTo", "graphic");
  return Tweens::To(TweenBinding<float>{target, [target] { return target->Color().a; },
                                        [target](float value) {
                                          // Only the alpha is replaced in the current colour, so
                                          // red, green and blue may be changed by other code while
                                          // the fade runs.
                                          Color color = target->Color();
                                          color.a = value;
                                          target->SetColor(color);
                                        }},
                    alpha, duration);
}

Tween UiTweens::AlphaTo(const Ref<CanvasGroup>& group, float alpha, float duration) {
  const Ref<CanvasGroup>& target = CheckTarget(group, "UiTweens::AlphaTo", "canvas group");
  // The group's alpha is a value of its own, so it is set directly, with no other parts to
  // preserve.
  return Tweens::To(TweenBinding<float>{target, [target] { return target->Alpha(); },
                                        [target](float value) { target->SetAlpha(value); }},
                    alpha, duration);
}

Tween UiTweens::VerticalNormalizedPositionTo(const Ref<ScrollRect>& scrollRect, float position,
                                             float duration) {
  const Ref<ScrollRect>& target =
      CheckTarget(scrollRect, "UiTweens::VerticalNormalizedPositionTo", "scroll rect");
  // Start and end are both normalized scroll positions, read and written through the scroll rect
  // and not through its content.
  return Tweens::To(
      TweenBinding<float>{target, [target] { return target->VerticalNormalizedPosition(); },
                          [target](float value) { target->SetVerticalNormalizedPosition(value); }},
      position, duration);
}

}  // namespace Engine
