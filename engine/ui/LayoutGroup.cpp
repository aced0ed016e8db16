/*
 * Gathers the children a layout group arranges, works out where an aligned block starts, and
 * writes the children's rects. CalculateLayoutInputHorizontal has to run before the children are
 * used, since it refills the child list and, inside a pass, the matching list of plan nodes.
 * Positions then go through SetChildAlongAxis or SetChildCell into Drive, which hands the finished
 * values to LayoutRebuilder::DriveRect. Changes to the group itself end in a mark on the
 * LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {

// Sets a child's driven values: anchors at the parent's top-left corner, and per axis a
// position (of its left or top edge, from the parent's left or top edge) and a size when
// given. An axis whose anchors were elsewhere keeps its place and size while they move.
void Drive(RectTransform& child, const Rect& parentRect, std::array<std::optional<float>, 2> pos,
           std::array<std::optional<float>, 2> size, Vector2 scale) {
  const Vector2 target(0.0f, 1.0f);
  const Vector2 pivot = child.Pivot();
  const Vector2 parentMin = parentRect.Min();
  const Vector2 parentSize = parentRect.Size();
  Vector2 anchorMin = child.AnchorMin();
  Vector2 anchorMax = child.AnchorMax();
  Vector2 sizeDelta = child.SizeDelta();
  Vector2 anchored = child.AnchoredPosition();
  for (int i = 0; i < 2; ++i) {
    // The child's present size, taken before the anchors below are overwritten: the span between
    // the anchors plus the size delta.
    const float current = (anchorMax[i] - anchorMin[i]) * parentSize[i] + sizeDelta[i];
    if (anchorMin[i] != target[i] || anchorMax[i] != target[i]) {
      // The pivot's position in the parent is worked out under the old anchors and re-expressed
      // from the new one. Example: parent from -100 to 100, anchors 0 and 1, pivot 0.5, size delta
      // -20, anchored 0: size 180, pivot at 0, so the anchored position becomes 0 - (-100) = 100.
      const float anchor = anchorMin[i] + (anchorMax[i] - anchorMin[i]) * pivot[i];
      const float pivotAt = parentMin[i] + anchor * parentSize[i] + anchored[i];
      anchorMin[i] = target[i];
      anchorMax[i] = target[i];
      sizeDelta[i] = current;
      anchored[i] = pivotAt - (parentMin[i] + target[i] * parentSize[i]);
    }
    // With both anchors on one point the size delta is the size itself. It stays unscaled; scale
    // enters only the placement below.
    const float s = size[i] ? *size[i] : current;
    sizeDelta[i] = s;
    if (pos[i]) {
      // The anchored position locates the pivot, so the edge is shifted by the pivot's share of
      // the size. y points up while pos counts down, hence the negation: pos 10, size 40, pivot
      // 0.5 gives 30 on x and -30 on y.
      anchored[i] =
          i == 0 ? *pos[i] + s * pivot[i] * scale[i] : -*pos[i] - s * (1.0f - pivot[i]) * scale[i];
    }
  }
  LayoutRebuilder::DriveRect(child, anchorMin, anchorMax, sizeDelta, anchored);
}

}  // namespace

// ---- Settings ----

void LayoutGroup::SetChildAlignment(TextAnchor value) {
  const auto index = static_cast<std::int32_t>(value);
  // Checked before anything is stored, so a rejected value leaves the setting and the layout mark
  // untouched.
  if (index < 0 || index > 8) {
    throw ArgumentOutOfRangeError("LayoutGroup::SetChildAlignment: " + std::to_string(index) +
                                  " is not an alignment (0 upper left ... 8 lower right)");
  }
  SetProperty(childAlignment_, value);
}

// ---- Calculation ----

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Cleared before the early return, so a group without a RectTransform ends up with no children
  // rather than those of an earlier pass.
  rectChildren_.clear();
  rectChildNodes_.clear();
  childNodesPlan_ = 0;
  const Ref<RectTransform> self = OwnRect();
  if (!self) return;
  // In a pass, the plan has the children and their components already.
  const detail::LayoutNode* node = detail::CurrentLayoutNode(*self);
  if (node != nullptr) {
    const detail::LayoutPlan& plan = *detail::CurrentLayoutPlan();
    childNodesPlan_ = plan.Id();
    for (std::uint32_t c = 0; c < node->childCount; ++c) {
      const detail::LayoutNode& child = plan.Node(node->firstChild + c);
      if (!child.rect || !child.active || child.ignoreLayout) continue;
      // Both lists grow together, so one index serves both; RectChildNode relies on it. The scan
      // further down fills only rectChildren_ and leaves the plan id at 0.
      rectChildren_.push_back(child.rect);
      rectChildNodes_.push_back(&child);
    }
    return;
  }
  detail::LayoutScan scan;
  for (std::int32_t i = 0; i < self->ChildCount(); ++i) {
    Ref<RectTransform> child = self->GetChild(i).As<RectTransform>();
    if (!child || !child->GetGameObject()->ActiveInHierarchy()) continue;
    detail::ScanLayout(*child->GetGameObject(), scan);
    if (scan.ignoreLayout) continue;
    rectChildren_.push_back(std::move(child));
  }
}

const detail::LayoutNode* LayoutGroup::RectChildNode(std::size_t index) const {
  const detail::LayoutPlan* plan = detail::CurrentLayoutPlan();
  // The node pointers point into a plan that lives only as long as its pass. Comparing ids keeps
  // them from being used after it, or during a nested rebuild that has a plan of its own.
  if (plan == nullptr || plan->Id() != childNodesPlan_ || index >= rectChildNodes_.size()) {
    return nullptr;
  }
  return rectChildNodes_[index];
}

Rect LayoutGroup::OwnRectNow() const {
  const Ref<RectTransform> self = OwnRect();
  return self ? self->Rect() : Engine::Rect();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
  totalMin_[static_cast<std::size_t>(axis)] = totalMin;
  totalPreferred_[static_cast<std::size_t>(axis)] = totalPreferred;
  totalFlexible_[static_cast<std::size_t>(axis)] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The nine values form a 3 by 3 grid in row order: the remainder is the column, the quotient the
  // row. Value 5 gives 2 and 1, so 1.0 (right) and 0.5 (middle).
  const std::int32_t anchor = std::clamp(static_cast<std::int32_t>(childAlignment_), 0, 8);
  return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding,
                                  Vector2 ownSize) const {
  const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  // Negative when the content is larger than the room. Width 200, padding 10 on each side,
  // centred: a block of 100 starts at 10 + 80 * 0.5 = 50, one of 220 at 10 - 40 * 0.5 = -10,
  // overflowing evenly.
  const float surplus = ownSize[axis] - (requiredSpaceWithoutPadding + padding);
  const float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  return start + surplus * GetAlignmentOnAxis(axis);
}

// ---- Driving the children ----

void LayoutGroup::SetChildAlongAxis(RectTransform& child, const Engine::Rect& ownRect, int axis,
                                    float pos, std::optional<float> size, float scale) {
  // The child was collected in an earlier step and may have been destroyed since.
  if (!child.IsAlive()) return;
  std::array<std::optional<float>, 2> positions;
  std::array<std::optional<float>, 2> sizes;
  positions[static_cast<std::size_t>(axis)] = pos;
  sizes[static_cast<std::size_t>(axis)] = size;
  // The other axis gets no position, so its scale of 1 is never applied.
  Vector2 scales(1.0f, 1.0f);
  scales[axis] = scale;
  Drive(child, ownRect, positions, sizes, scales);
}

void LayoutGroup::SetChildCell(RectTransform& child, const Engine::Rect& ownRect,
                               std::optional<Vector2> pos, Vector2 size) {
  if (!child.IsAlive()) return;
  std::array<std::optional<float>, 2> positions;
  // Without a position the pivot is what stays put, so a new size grows or shrinks the child
  // around its pivot.
  if (pos) positions = {pos->x, pos->y};
  Drive(child, ownRect, positions, {size.x, size.y}, Vector2(1.0f, 1.0f));
}

// ---- Marking ----

void LayoutGroup::SetDirty() {
  if (!IsActiveAndEnabled()) return;  // enabling marks again
  LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void LayoutGroup::OnEnable() { SetDirty(); }

// The children keep their last driven values; the layout above no longer counts this
// group's sizes.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(OwnRect()); }

// A pass that resizes this group leads here too. The plain mark would queue the root being rebuilt
// again, repeating the layout in further rounds; this variant drops exactly that mark.
void LayoutGroup::OnRectTransformDimensionsChange() {
  if (!IsActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuildFromLayoutChange(OwnRect());
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::OnDidApplyAnimationProperties() { SetDirty(); }

void LayoutGroup::OnFieldsChanged() { SetDirty(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::LayoutGroup)
