#pragma once
// Engine::LayoutRebuilder: runs layout passes, in the canvas update's Layout stage for the
// layout roots marked since the last one, or at once for one subtree.
//
// A layout root is what MarkLayoutForRebuild(rect) marks: the outermost rect of the unbroken
// chain of parents above rect that carry an enabled ILayoutGroup, or rect itself when its
// parent carries none (and then only when rect has an enabled ILayoutController of its own;
// otherwise nothing is marked). Roots marked before an update are rebuilt in it, parents
// first (by the number of transforms above them; ties in marking order); a root marked
// while the Layout stage runs is rebuilt in the same stage, after the ones already taken,
// up to kMaxLayoutRounds rounds (the rest waits for the next update, with an error logged).
//
// A rebuild of a rect's subtree runs four walks, as the usual engine does:
//   1. CalculateLayoutInputHorizontal on every enabled ILayoutElement, children before
//      parents (a walk descends only through rects that have a layout element or
//      controller);
//   2. SetLayoutHorizontal on every enabled ILayoutController, parents before children,
//      self controllers (ContentSizeFitter) before the groups of the same object (a walk
//      descends only through rects that have a controller);
//   3. and 4. the same for the vertical axis, so that heights can depend on the widths set.
// The pass takes stock of the subtree's layout components and children once, before the
// walks: what is enabled, added or reparented while it runs counts from the next pass.
// Driven values are written without an update of the rects in between (rects are computed
// on read, so the pass sees them at once); when the four walks are done, the root's subtree
// is brought up to date in one go, and each rect whose size the pass changed gets one
// OnRectTransformDimensionsChange, parents first, with every rect already final.
// While a root is being rebuilt, the marks that its own pass causes (groups and fitters
// resized by it) are dropped: the pass has already used the current inputs. Explicit marks
// (setters, MarkLayoutForRebuild from a handler) are kept.
// Owned by: static state (reset between tests). Thread: main thread only.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutRebuilder {
 public:
  LayoutRebuilder() = delete;

  static constexpr int kMaxLayoutRounds = 8;

  // Lays out rect's subtree now (rect itself as the root of the pass, whatever lies above
  // it) and drops a pending mark of exactly that root. An empty rect does nothing.
  // Exceptions of the components' calls leave it.
  static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
  // Marks the layout root of rect (see above) for the next canvas update. An empty rect
  // does nothing.
  static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);

  // Whether a layout pass is running (in the canvas update or forced).
  static bool IsRebuildingLayout();
  // The layout root MarkLayoutForRebuild(rect) would mark; empty when it marks nothing.
  static Ref<RectTransform> FindLayoutRoot(const Ref<RectTransform>& rect);
  // Rebuilds of roots run since start-up or the last static reset (forced ones included),
  // for tests that prove idle updates lay nothing out.
  static std::int64_t RebuildCount();

  // ---- For the engine's own layout components ----
  // MarkLayoutForRebuild, except that a mark of the root being rebuilt right now is dropped:
  // what groups and fitters send when a pass resized them.
  static void MarkLayoutForRebuildFromLayoutChange(const Ref<RectTransform>& rect);
  // Sets a rect's driven values together: during a rebuild they are reported when the pass
  // ends (above); outside one the rect is brought up to date at once.
  static void DriveRect(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 sizeDelta, Vector2 anchoredPosition);
};

}  // namespace Engine
