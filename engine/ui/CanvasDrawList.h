#pragma once
// Engine::CanvasDrawList: what one sorting canvas draws, in order, for the renderer. A
// sorting canvas is a root canvas or a nested canvas with override sorting; nested canvases
// without override sorting are drawn inline in their sorting canvas's list, in hierarchy
// order. Each item is one graphic's mesh with what it is drawn with (material, texture,
// alpha, clip rect, stencil state); items are in draw order, bottom first.
// The list is built in the canvas update's DrawLists stage, only after something it shows
// changed (a graphic's mesh or material, registration, order, clip or masks, a canvas
// group's or canvas renderer's alpha, a canvas's override sorting); it holds the meshes as
// the graphics last built them (shared, never copied). Positions are not in it: an item's
// matrix is read from its graphic's transform when drawn, so moving UI objects rebuilds
// nothing. docs/ui.md ("The draw list") describes how the renderer reads it.
// Owned by: static state, one list per sorting canvas (reset between tests); the renderer
// reads the lists. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class Graphic;

// How an item uses the stencil (8 bits, cleared to 0 before a canvas is drawn).
enum class StencilOp : std::int32_t {
  Keep = 0,  // a plain draw: test only
  Push = 1,  // a Mask's graphic: where it draws, set bit maskDepth
  Pop = 2,   // the same mesh after the mask's children: where it draws, clear bit maskDepth
};

struct CanvasDrawItem {
  Ref<Engine::Graphic> graphic;
  // The triangle list (three vertices per triangle) in the graphic's local space; never
  // null (empty for a graphic with nothing to draw).
  std::shared_ptr<const std::vector<UIVertex>> vertices;
  // The material after the modifiers; the texture bound as `_MainTex` (empty: white).
  Ref<Engine::Material> material;
  Ref<Engine::Texture> texture;
  // Multiplies every vertex colour's alpha: the canvas groups' alphas at and above the
  // graphic times its canvas renderer's alpha.
  float alpha = 1.0f;
  // Fragments outside the clip rect (root canvas local space, minimum edges in, maximum
  // edges out) are not drawn.
  bool hasClipRect = false;
  Engine::Rect clipRect;
  // The stencil test: with maskDepth > 0, pass only where the low maskDepth bits of the
  // stencil are all set (inside every mask above); 0 passes everywhere.
  std::int32_t maskDepth = 0;
  StencilOp stencilOp = StencilOp::Keep;
  // False for a Pop, and for the Push of a mask that hides its graphic: stencil only.
  bool colorWrite = true;

  // The graphic's local-to-world matrix, read now (how the renderer places the vertices).
  Matrix4x4 LocalToWorldMatrix() const;
};

class CanvasDrawList final : public Object, public CanvasElement {
 public:
  // The list of a canvas's sorting canvas as the last DrawLists stage built it, or nullptr
  // when none was built (no update yet, or the canvas is not enabled).
  static const CanvasDrawList* Of(const Engine::Canvas& canvas);
  // The lists of every enabled sorting canvas, in drawing order (the raycaster's order
  // reversed): camera and world canvases first, overlay canvases (and camera canvases
  // without a live camera) last, on top; then by sorting layer value, then sorting order,
  // then hierarchy order (scene, then sibling indices from the root: a later canvas, and a
  // nested canvas over its parent, on top). Lists of the same camera are drawn in this
  // order; which camera draws when is the renderer's.
  static std::vector<const CanvasDrawList*> All();
  // The list around a canvas (its sorting canvas's) is built again at the next update.
  static void MarkDirty(const Engine::Canvas& canvas);
  // The lists of every graphic at or below an object (a canvas group's alpha changed).
  static void MarkDirtyBelow(const GameObject& object);
  // A graphic rebuilt its mesh or material: its items take the new ones at the next update,
  // without the list being worked out again.
  static void MarkGraphicChanged(const Graphic& graphic);
  // How many times lists were built since start-up or the last static reset, and how many
  // of those only took new meshes or materials into existing items (tests).
  static std::int64_t BuildCount();
  static std::int64_t PatchCount();

  // ---- One list ----
  Ref<Engine::Canvas> Canvas() const { return canvas_; }
  // Read from the canvas now.
  Ref<Engine::Canvas> RootCanvas() const;
  Engine::RenderMode RenderMode() const;
  Ref<Camera> WorldCamera() const;
  std::int32_t SortingLayerValue() const;
  std::int32_t SortingOrder() const;
  // Bottom first.
  const std::vector<CanvasDrawItem>& Items() const { return items_; }
  // Counts the builds of this list (a renderer can tell a list it has seen).
  std::int64_t Version() const { return version_; }

  void Rebuild(CanvasUpdateStage stage) override;
  std::string TypeName() const override { return "CanvasDrawList"; }

  CanvasDrawList() = default;  // made by MarkDirty; public only for make_shared

 private:
  // Marks the canvas's list for the next DrawLists stage, making it when asked.
  static void MarkListOf(const Engine::Canvas& canvas, bool create);
  void Build();
  void Patch();

  Ref<Engine::Canvas> canvas_;
  std::vector<CanvasDrawItem> items_;
  std::int64_t version_ = 0;
  bool built_ = false;
  // Whether the next build works the list out again, or only refreshes the items of the
  // graphics in changed_ (the indices of each graphic's items in itemsOf_).
  bool structureDirty_ = true;
  std::vector<Ref<Engine::Graphic>> changed_;
  std::vector<std::pair<const Engine::Graphic*, std::uint32_t>> itemsOf_;  // sorted
};

}  // namespace Engine
