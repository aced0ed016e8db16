#pragma once
// Engine::LayoutUtility: the size a rect wants, read from the ILayoutElement components of
// its object (images, texts, layout groups, LayoutElement). For each value, the elements
// that are Behaviours count only while active and enabled; an element answering below 0
// does not set the value; among those that set it, the highest LayoutPriority() wins, and
// among equal priorities the largest value; with none, the value is 0. The preferred size
// is never below the min size. The answer is what the elements report now: a text computes
// its preferred size on demand, a layout group reports what its last calculation found.
// Owned by: nothing (static functions). Thread: main thread only.

#include "engine/scene/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutUtility {
 public:
  LayoutUtility() = delete;

  // The three sizes along one axis, read in one walk over the components.
  struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
  };

  // Each answers 0 for an empty or destroyed rect.
  static float GetMinWidth(const Ref<RectTransform>& rect);
  static float GetPreferredWidth(const Ref<RectTransform>& rect);
  static float GetFlexibleWidth(const Ref<RectTransform>& rect);
  static float GetMinHeight(const Ref<RectTransform>& rect);
  static float GetPreferredHeight(const Ref<RectTransform>& rect);
  static float GetFlexibleHeight(const Ref<RectTransform>& rect);

  static float GetMinSize(const Ref<RectTransform>& rect, RectTransform::Axis axis);
  static float GetPreferredSize(const Ref<RectTransform>& rect, RectTransform::Axis axis);
  static float GetFlexibleSize(const Ref<RectTransform>& rect, RectTransform::Axis axis);
  static Sizes GetSizes(const RectTransform& rect, RectTransform::Axis axis);

  // One value by the rule above, starting from defaultValue (the answer when no element sets
  // it).
  using Property = float (*)(const ILayoutElement&);
  static float GetLayoutProperty(const Ref<RectTransform>& rect, Property property,
                                 float defaultValue);
};

}  // namespace Engine
