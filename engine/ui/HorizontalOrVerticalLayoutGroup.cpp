/*
 * Measures children along one axis, derives the group's own sizes from them, then shares the
 * group's real room back out. CalcAlongAxis caches one ChildSizes per child for each axis, and
 * SetChildrenAlongAxis reads that cache together with the totals stored through
 * SetLayoutInputForAxis, so on each axis measuring has to precede placing. A null child still gets
 * a cache entry, which keeps the cache and the child list matched index for index.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

// Clamps as the usual engine does: below lo gives lo, else above hi gives hi (so lo wins
// when the bounds cross only for values below it).
float ClampLoFirst(float value, float lo, float hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    std::size_t index, int axis) const {
  RectTransform& child = *RectChildren()[index];
  const detail::LayoutNode* node = RectChildNode(index);
  const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  ChildSizes sizes;
  // Wrapped in a lambda so that the element query runs only in the controlled branch; a fitted or
  // uncontrolled child never needs it.
  const auto elementSizes = [&] {
    return node != nullptr ? node->Sizes(axis)
                           : LayoutUtility::GetSizes(child, static_cast<RectTransform::Axis>(axis));
  };
  std::optional<float> fitted;
  if (node == nullptr) {
    fitted = ContentSizeFitter::FittedSizeOf(child, axis);
  } else if (node->fitter) {
    fitted = node->fitter->FittedSize(axis, node->Sizes(axis));
  }
  // A fitted size outranks childControl: controlled stays false, so placement keeps the child at
  // min instead of stretching it.
  if (fitted) {
    sizes.min = *fitted;
    sizes.preferred = *fitted;
  } else if (control) {
    const LayoutUtility::Sizes element = elementSizes();
    sizes.min = element.min;
    sizes.preferred = element.preferred;
    sizes.flexible = element.flexible;
    sizes.controlled = true;
  } else {
    sizes.min = child.Rect().Size()[axis];
    sizes.preferred = sizes.min;
  }
  // This applies to fitted and uncontrolled children too: their cell can grow with the surplus
  // while the child itself keeps its size and is aligned inside the cell.
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  if (useScale) {
    const Vector3 scale = child.LocalScale();
    sizes.scale = axis == 0 ? scale.x : scale.y;
  }
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const RectOffset padding = Padding();
  const float combinedPadding =
      static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  // True when the axis crosses the layout direction: a row (isVertical false) gives false for axis
  // 0 and true for axis 1.
  const bool alongOtherAxis = isVertical != (axis == 1);
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  std::vector<ChildSizes>& sizes = childSizes_[static_cast<std::size_t>(axis)];
  sizes.clear();
  const std::vector<Ref<RectTransform>>& children = RectChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // A null child counts as zero size but still takes one spacing along the layout axis;
    // SetChildrenAlongAxis advances by the same amount, so the totals and positions agree.
    const ChildSizes s = children[i] ? GetChildSizes(i, axis) : ChildSizes{};
    sizes.push_back(s);
    const float min = s.min * s.scale;
    const float preferred = s.preferred * s.scale;
    const float flexible = s.flexible * s.scale;
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after every child, one more than there are gaps. Three children of 50
  // with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
  if (!alongOtherAxis && !sizes.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps preferred from falling below min, so the interpolation in SetChildrenAlongAxis never
  // divides by a negative range.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  // Driving children runs no code of others (their size changes are reported when the pass
  // ends), so the lists stay as they are while this runs.
  const std::vector<Ref<RectTransform>>& children = RectChildren();
  if (childSizes_[static_cast<std::size_t>(axis)].size() != children.size()) {
    CalcAlongAxis(axis, isVertical);  // set without a calculation of this pass
  }
  const std::vector<ChildSizes>& sizes = childSizes_[static_cast<std::size_t>(axis)];
  const RectOffset padding = Padding();
  const Engine::Rect ownRect = OwnRectNow();
  const Vector2 ownSize = ownRect.Size();
  const float size = ownSize[axis];
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float totalMin = axis == 0 ? MinWidth() : MinHeight();
  const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
  const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
  const float combinedPadding =
      static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());

  const std::size_t count = children.size();
  auto childAt = [&](std::size_t k) { return reverseArrangement_ ? count - 1 - k : k; };

  if (alongOtherAxis) {
    const float innerSize = size - combinedPadding;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = childAt(k);
      if (!children[i]) continue;
      const ChildSizes& s = sizes[i];
      // With room 200 and padding 20, a child of min 50 and preferred 100 gets 100, or the full
      // 180 once it is flexible. If only 30 were left inside the padding it would still get 50.
      const float required = ClampLoFirst(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
      const float start = GetStartOffset(axis, required * s.scale, ownSize);
      if (s.controlled) {
        SetChildAlongAxis(*children[i], ownRect, axis, start, required, s.scale);
      } else {
        const float offsetInCell = (required - s.min) * s.scale * alignment;
        SetChildAlongAxis(*children[i], ownRect, axis, start + offsetInCell, s.min, s.scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - totalPreferred;
  if (surplus > 0.0f) {
    if (totalFlexible == 0.0f) {
      pos = GetStartOffset(axis, totalPreferred - combinedPadding, ownSize);
    } else if (totalFlexible > 0.0f) {
      // The total was summed with each child's scale applied, so the scaled shares add up to the
      // surplus: 60 spare over flexible sizes 1 and 2 at scale 1 gives 20 and 40.
      flexibleMultiplier = surplus / totalFlexible;
    }
  }
  float minToPreferred = 0.0f;
  // Equal totals would divide by zero; the factor then stays 0, which is right because there is no
  // range to cover. With min 100, preferred 300 and size 150 it is 0.25.
  if (totalMin != totalPreferred) {
    minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = childAt(k);
    const ChildSizes& s = sizes[i];
    const float childSize =
        s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleMultiplier;
    if (children[i]) {
      if (s.controlled) {
        SetChildAlongAxis(*children[i], ownRect, axis, pos, childSize, s.scale);
      } else {
        // The child is drawn at its own size, so only the leftover part of its cell, scaled, is
        // shared out by the alignment.
        const float offsetInCell = (childSize - s.min) * s.scale * alignment;
        SetChildAlongAxis(*children[i], ownRect, axis, pos + offsetInCell, s.min, s.scale);
      }
    }
    // Advances by the cell and not by the child's drawn size, so an uncontrolled child in a wide
    // cell does not pull its neighbours closer.
    pos += childSize * s.scale + spacing_;
  }
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::HorizontalOrVerticalLayoutGroup)
