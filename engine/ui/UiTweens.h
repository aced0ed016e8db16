#pragma once
// Engine::UiTweens: tweens of UI values, written through the components' own setters (a
// RectTransform recomputes its rect, a graphic marks its mesh dirty, a canvas group marks the
// draw lists below it, a scroll rect moves its content and reports the change). Each tween's
// target is the component whose setter it calls, so Tweens::Kill(component) ends it, and a
// destroyed component ends it quietly. A RectTransform is its object's transform, so
// Tweens::Kill(transform) ends the anchored-position tweens too. docs/anim.md has the rules.
// Owned by: stateless. Thread: main thread only.

#include "engine/anim/Tween.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;

class UiTweens {
 public:
  UiTweens() = delete;

  // Each: an empty component handle is an ArgumentNullError; durations as Tweens::To. Values
  // are never snapped.

  // The anchored position to `endValue`.
  static Tween AnchoredPositionTo(const Ref<RectTransform>& rect, Vector2 endValue,
                                  float duration);
  // The x of the anchored position to `x`; y stays what it is at each write.
  static Tween AnchoredPositionXTo(const Ref<RectTransform>& rect, float x, float duration);
  // The alpha of the graphic's colour to `alpha`; red, green and blue stay what they are at
  // each write.
  static Tween AlphaTo(const Ref<Graphic>& graphic, float alpha, float duration);
  // The canvas group's alpha to `alpha` (the group clamps what it is given into 0..1).
  static Tween AlphaTo(const Ref<CanvasGroup>& group, float alpha, float duration);
  // The scroll rect's vertical normalised position to `position` (0 bottom, 1 top).
  static Tween VerticalNormalizedPositionTo(const Ref<ScrollRect>& scrollRect, float position,
                                            float duration);
};

}  // namespace Engine
