#pragma once
// Engine::GraphicRegistry: the graphics of each canvas, in hierarchy draw order, for the
// raycaster and the draw lists. A graphic is registered with the nearest enabled canvas at
// or above it while it is enabled on an active object. The order is worked out again only
// after something changed (a graphic registered or left, a parent or sibling order changed,
// a nested canvas was enabled, disabled or switched its override sorting), at the first
// read after it.
// Owned by: static state (reset between tests). Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Canvas;
class Graphic;
class Transform;

class GraphicRegistry {
 public:
  GraphicRegistry() = delete;

  // The graphics registered with a canvas (those whose nearest canvas it is), in hierarchy
  // draw order: a later sibling, and everything below it, after (on top of) an earlier one.
  // Nested canvases' graphics are theirs, not this one's.
  static std::vector<Ref<Graphic>> GraphicsOf(const Canvas& canvas);
  // What a sorting canvas draws and is raycast as, bottom first: its own graphics and those
  // of the nested canvases without override sorting below it, in hierarchy order (the order
  // Graphic::Depth() counts). Nested canvases with override sorting are left out (they are
  // sorting canvases of their own). For a canvas that is not a sorting canvas, its sorting
  // canvas's order.
  static const std::vector<Ref<Graphic>>& DrawOrderOf(const Canvas& canvas);
  // The canvas whose draw list and sorting a canvas belongs to: itself when it is a root or
  // has override sorting, else its parent canvas's sorting canvas.
  static Ref<Canvas> SortingCanvasOf(const Canvas& canvas);

  // One step of a sorting canvas's draw order.
  enum class StepKind : std::int32_t {
    Draw,      // a graphic
    MaskPush,  // a Mask's graphic, writing its shape into the stencil at maskDepth
    MaskPop,   // the same graphic again after everything below it, taking its shape out
  };
  struct Step {
    Graphic* graphic = nullptr;
    StepKind kind = StepKind::Draw;
    std::int32_t maskDepth = 0;  // enabled Masks above (for a push or pop: above its object)
    float alpha = 1.0f;          // canvas groups times the canvas renderer
    bool showGraphic = true;     // a push of a Mask that hides its graphic: false
  };
  // The draw order of a sorting canvas with its masks, worked out from the hierarchy now;
  // sets each graphic's depth and (for maskable ones) mask depth, and the DrawOrderOf
  // order. The draw list's builder; others read DrawOrderOf.
  static std::vector<Step> WalkDrawOrder(const Canvas& sortingCanvas);

  // ---- Hooks for the rest of the UI layer ----
  // The children of a transform were added, removed or reordered.
  static void ChildrenChanged(const Transform& parent);
  // A rect moved within its own space (its pivot changed) without changing size.
  static void RectMoved(const Transform& rect);
  // A canvas was enabled, disabled, moved or switched its override sorting: the graphics
  // below it find their canvas again and the draw lists around it are rebuilt.
  static void CanvasHierarchyChanged(const Canvas& canvas);

 private:
  friend class Graphic;
  friend class CanvasDrawList;

  static void Register(const Canvas& canvas, Graphic& graphic);
  static void Unregister(const Canvas* canvasKey, const Graphic& graphic);
  // The order cache of a sorting canvas must be worked out again.
  static void MarkOrderDirty(const Canvas& sortingCanvas);
};

}  // namespace Engine
