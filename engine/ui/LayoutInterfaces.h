#pragma once
// The layout system's interfaces, implemented by components (a component is found as one
// of these by dynamic_cast over its object's components, in component order).
//
// ILayoutElement: a component that reports the size its object wants. The layout pass asks
// it in two rounds: CalculateLayoutInputHorizontal() before any width is read, then, after
// every width of the tree has been set, CalculateLayoutInputVertical() before any height is
// read (so a text's preferred height can depend on the width it was given). The getters
// answer what the last Calculate call (or the element's own settings, for elements that
// need no calculation) found; they may be read at any time, also outside a layout pass.
// A value below 0 means "not set by this element" (LayoutUtility then takes the value of
// the elements of lower priority, and falls back to 0). Among the elements of one object,
// the highest LayoutPriority() that sets a value wins; among those of equal priority, the
// largest value. Elements that are Behaviours count only while active and enabled. Images
// and texts report priority 0, LayoutElement 1 (by default).
//
// ILayoutController: a component that sets rect sizes or positions: SetLayoutHorizontal()
// in the horizontal round, SetLayoutVertical() in the vertical one. ILayoutGroup controls
// its children's rects (the layout groups); ILayoutSelfController its own rect (the content
// size fitter). An object with an ILayoutGroup is a layout root candidate: marking a rect
// for layout rebuild marks the outermost enabled group of the unbroken chain of groups
// above it.
//
// A component whose reported sizes or controlled values change marks its layout dirty with
// LayoutRebuilder::MarkLayoutForRebuild(its RectTransform) (engine/ui/LayoutRebuilder.h).
// Thread: main thread only.

#include <cstdint>

namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;

  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  virtual std::int32_t LayoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;

  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Controls its children's rects (HorizontalLayoutGroup, VerticalLayoutGroup,
// GridLayoutGroup).
class ILayoutGroup : public ILayoutController {};

// Controls its own rect (ContentSizeFitter).
class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
