/*
 * Answers how much room a rect asks for by merging the values its layout elements report.
 * ElementsOf chooses where the elements come from, the running pass or a fresh scan. Minimum,
 * preferred and flexible sizes are then resolved by detail::SizesOf, any other property by the
 * merge in GetLayoutProperty. The width and height getters go through the per-axis ones, which
 * give 0 for an empty rect.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutComponents.h"

namespace Engine {
namespace {

// The rect's elements: from the running pass when it is calling the rect's components,
// else read now into `local`.
std::span<const detail::LayoutElementEntry> ElementsOf(const RectTransform& rect,
                                                       detail::LayoutScan& local) {
  // The returned span views either the plan's node or `local`, so the caller owns `local` and must
  // keep it alive while reading the span.
  if (const detail::LayoutNode* node = detail::CurrentLayoutNode(rect)) return node->elements;
  detail::ScanLayout(*rect.GetGameObject(), local);
  return local.elements;
}

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, RectTransform::Axis axis) {
  detail::LayoutScan local;
  return detail::SizesOf(ElementsOf(rect, local), static_cast<int>(axis));
}

float LayoutUtility::GetLayoutProperty(const Ref<RectTransform>& rect, Property property,
                                       float defaultValue) {
  // An empty rect gives 0, not defaultValue; the default is for a rect whose elements leave the
  // property unset.
  if (!rect) return 0.0f;
  detail::LayoutScan local;
  float value = defaultValue;
  std::int32_t best = std::numeric_limits<std::int32_t>::min();
  for (const detail::LayoutElementEntry& entry : ElementsOf(*rect, local)) {
    if (!entry.life) continue;
    const std::int32_t priority = entry.element->LayoutPriority();
    const float candidate = property(*entry.element);
    // A negative value means unset and must not raise `best`, or it would hide lower priorities.
    // With -1 at priority 1 and 30 and 50 at priority 0, the result is 50.
    if (candidate < 0.0f || priority < best) continue;
    if (priority > best) {
      best = priority;
      // A higher priority replaces the value even with a smaller one: 50 at priority 0, then 20 at
      // priority 1, gives 20. Only equal priorities compare sizes, so the order of the elements
      // does not matter.
      value = candidate;
    } else if (candidate > value) {
      value = candidate;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const Ref<RectTransform>& rect, RectTransform::Axis axis) {
  return rect ? GetSizes(*rect, axis).min : 0.0f;
}

float LayoutUtility::GetPreferredSize(const Ref<RectTransform>& rect, RectTransform::Axis axis) {
  return rect ? GetSizes(*rect, axis).preferred : 0.0f;
}

float LayoutUtility::GetFlexibleSize(const Ref<RectTransform>& rect, RectTransform::Axis axis) {
  return rect ? GetSizes(*rect, axis).flexible : 0.0f;
}

float LayoutUtility::GetMinWidth(const Ref<RectTransform>& rect) {
  return GetMinSize(rect, RectTransform::Axis::Horizontal);
}
float LayoutUtility::GetPreferredWidth(const Ref<RectTransform>& rect) {
  return GetPreferredSize(rect, RectTransform::Axis::Horizontal);
}
float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect) {
  return GetFlexibleSize(rect, RectTransform::Axis::Horizontal);
}
float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect) {
  return GetMinSize(rect, RectTransform::Axis::Vertical);
}
float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect) {
  return GetPreferredSize(rect, RectTransform::Axis::Vertical);
}
float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect) {
  return GetFlexibleSize(rect, RectTransform::Axis::Vertical);
}

}  // namespace Engine
