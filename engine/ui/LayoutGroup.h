#pragma once
// Engine::LayoutGroup: the base of the layout groups (horizontal, vertical, grid). A group
// places (and, where it controls them, sizes) its children, and reports the size it wants as
// a layout element of priority 0.
// The children it lays out are its direct children that have a RectTransform, are active in
// the hierarchy and carry no enabled LayoutElement with ignoreLayout set, in sibling order;
// it collects them in CalculateLayoutInputHorizontal, so they are the ones of the current
// pass. A laid-out child is driven: its anchors become the parent's top-left corner (0, 1)
// and its anchored position (and, where controlled, its size delta) are set by each pass.
// An axis that a pass has not yet reached keeps the child's place and size. A pass reports
// each child it resized once, when it ends (LayoutRebuilder).
// Driven values are current after the next canvas update or
// LayoutRebuilder::ForceRebuildLayoutImmediate; in between they are the last pass's.
// The group marks its layout when it is enabled or disabled, when a setting changes, when
// its children change (added, removed, reordered) and when its own rect's size changes.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

namespace detail {
struct LayoutNode;
}

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
  ENGINE_ABSTRACT_COMPONENT(LayoutGroup, Behaviour)
  ENGINE_FIELDS(padding_, childAlignment_)

 public:
  // ---- Settings ----
  // Room kept free inside the group's rect on each side.
  RectOffset Padding() const { return padding_; }
  void SetPadding(RectOffset value) { SetProperty(padding_, value); }
  // Where children sit in room they do not fill. ArgumentOutOfRangeError outside 0..8.
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor value);

  // ---- ILayoutElement: what the last calculation found ----
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }
  std::int32_t LayoutPriority() const override { return 0; }

 protected:
  LayoutGroup() = default;

  // The children of the current pass (see the header comment).
  const std::vector<Ref<RectTransform>>& RectChildren() const { return rectChildren_; }
  // What the running pass knows of RectChildren()[index] (its layout components), or
  // nullptr outside the pass that collected the children.
  const detail::LayoutNode* RectChildNode(std::size_t index) const;
  Ref<RectTransform> OwnRect() const { return GetTransform().As<RectTransform>(); }
  // The group's rect now (empty without a RectTransform). Read it once per pass step and
  // hand it to the calls below: a rect is computed through its parents on every read.
  Engine::Rect OwnRectNow() const;

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // 0, 0.5 or 1 along the axis (0 left / top).
  float GetAlignmentOnAxis(int axis) const;
  // Where a block of this size (padding not included) starts along the axis, from the left
  // or top edge, aligned by childAlignment within the room inside the padding.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding, Vector2 ownSize) const;

  // Drives a child along one axis: its edge at pos (from the group's left or top edge) with
  // the given size, or its current size when none is given; scale multiplies the size in
  // the placement (childScale). The other axis keeps its place and size.
  void SetChildAlongAxis(RectTransform& child, const Engine::Rect& ownRect, int axis, float pos,
                         std::optional<float> size, float scale = 1.0f);
  // Drives a child's size on both axes at once, and its top-left corner when given (from
  // the group's top-left corner, y down); without a position it keeps its place.
  void SetChildCell(RectTransform& child, const Engine::Rect& ownRect, std::optional<Vector2> pos,
                    Vector2 size);

  // Changes a setting and marks the layout when it really changed.
  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;
  void OnDidApplyAnimationProperties() override;
  void OnFieldsChanged() override;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;

  std::vector<Ref<RectTransform>> rectChildren_;
  std::vector<const detail::LayoutNode*> rectChildNodes_;
  std::uint64_t childNodesPlan_ = 0;  // the plan they belong to (0: none)
  std::array<float, 2> totalMin_{0.0f, 0.0f};
  std::array<float, 2> totalPreferred_{0.0f, 0.0f};
  std::array<float, 2> totalFlexible_{0.0f, 0.0f};
};

}  // namespace Engine
