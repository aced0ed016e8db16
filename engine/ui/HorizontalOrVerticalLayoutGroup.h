#pragma once
// Engine::HorizontalOrVerticalLayoutGroup: the shared work of HorizontalLayoutGroup and
// VerticalLayoutGroup, which lay their children out in a row or a column, in sibling order
// (reverseArrangement: the last child first), with `spacing` between neighbours and the
// padding around them.
//
// A child's sizes along an axis are, when the group controls that axis
// (childControlWidth/Height), its min, preferred and flexible sizes (LayoutUtility);
// otherwise its current size for both min and preferred and 0 flexible. A child that has an
// enabled ContentSizeFitter fitting that axis counts with the fitted size for both, and
// the group gives it exactly that size. childForceExpand raises each child's flexible size
// to at least 1; childScale multiplies the child's sizes by its local scale on that axis.
// Along the layout axis, with S the room (the group's size) and the totals including the
// padding and spacing:
//   S <= total min                each child gets its min (they overflow the room);
//   total min < S < total pref    each child gets lerp(min, preferred, t) with
//                                 t = (S - total min) / (total pref - total min);
//   S >= total pref               each child gets its preferred size plus its share of the
//                                 surplus S - total pref in proportion to its flexible size;
//                                 with no flexible size anywhere the block keeps its
//                                 preferred size and childAlignment places it.
// Across the layout axis each child gets the room inside the padding, clamped into
// [min, preferred] (into [min, room] when its flexible size is positive), and childAlignment
// places it within that room.
// A controlled child is sized; one that is not keeps its size and is aligned within the
// room it was given.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_ABSTRACT_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
  ENGINE_FIELDS(spacing_, childForceExpandWidth_, childForceExpandHeight_, childControlWidth_,
                childControlHeight_, childScaleWidth_, childScaleHeight_, reverseArrangement_)

 public:
  // ---- Settings ----
  float Spacing() const { return spacing_; }
  void SetSpacing(float value) { SetProperty(spacing_, value); }
  bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
  bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
  bool ChildControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
  bool ChildControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
  bool ChildScaleWidth() const { return childScaleWidth_; }
  void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
  bool ChildScaleHeight() const { return childScaleHeight_; }
  void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
  bool ReverseArrangement() const { return reverseArrangement_; }
  void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;

  // The group's sizes along the axis from its children's (isVertical: the layout axis is
  // the vertical one).
  void CalcAlongAxis(int axis, bool isVertical);
  // Places (and sizes) the children along the axis by the rules above.
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    float scale = 1.0f;
    // Sized by the group; otherwise it keeps min (its own or its fitter's size) and is
    // aligned within the room it is given.
    bool controlled = false;
  };

  // The sizes of RectChildren()[index].
  ChildSizes GetChildSizes(std::size_t index, int axis) const;

  float spacing_ = 0.0f;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;

  // Per axis, the children's sizes found by CalcAlongAxis, used by SetChildrenAlongAxis of
  // the same pass (nothing a pass does between the two changes them).
  std::array<std::vector<ChildSizes>, 2> childSizes_;
};

}  // namespace Engine
