#pragma once
// Engine::Graphic: the base of everything a canvas draws (images, raw images, texts, the
// game's own meshes). A graphic builds its mesh in OnPopulateMesh, lets the mesh effects on
// its object change it (BaseMeshEffect, in component order), and draws with its material as
// the material modifiers on its object change it (MaterialModifier, in component order).
// Both are rebuilt in the canvas update's Graphics stage after they were marked dirty
// (enabling, colour, rect size, material, the derived graphic's own settings), never
// otherwise; the canvas's draw list then carries the result.
// While enabled on an active object a graphic is registered with its canvas (the nearest
// enabled canvas at or above it): GraphicRegistry lists a canvas's graphics, and Depth() is
// the graphic's place in its sorting canvas's draw order (worked out on read after a
// change). docs/ui.md ("Graphics, images and masks") has the rules.
// Owned by: its GameObject (Awake adds a RectTransform and a CanvasRenderer when missing).
// Thread: main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class Canvas;
class CanvasRenderer;
class RectTransform;
class VertexHelper;

class Graphic : public Behaviour, public CanvasElement {
  ENGINE_ABSTRACT_COMPONENT(Graphic, Behaviour)
  ENGINE_FIELDS(material_, color_, raycastTarget_)

 public:
  ~Graphic() override;

  // ---- Settings (each marks what it changes dirty) ----
  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color value);
  // The material set on this graphic; empty means the default UI material.
  Ref<Engine::Material> Material() const { return material_; }
  void SetMaterial(Ref<Engine::Material> material);
  // Whether pointers can hit this graphic.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // ---- Materials and textures ----
  // The material a graphic draws with when none is set: the engine's default UI material
  // (one shared material of the UI/Default shader, made on first use, reset between
  // tests).
  static Ref<Engine::Material> DefaultGraphicMaterial();
  // The set material, else the default one.
  Ref<Engine::Material> MaterialOrDefault() const;
  // The material after the modifiers, as of the last rebuild (the one the draw list
  // carries); before any rebuild, MaterialOrDefault().
  Ref<Engine::Material> MaterialForRendering() const;
  // The texture the mesh samples (an image's sprite texture, a raw image's texture); empty
  // means white.
  virtual Ref<Engine::Texture> MainTexture() const { return {}; }

  // ---- Where it is ----
  // The nearest enabled canvas at or above the object, found again when the parent changes;
  // empty when there is none.
  Ref<Engine::Canvas> Canvas() const;
  // The CanvasRenderer beside the graphic (Awake adds one when missing, as it gives a plain
  // object a RectTransform).
  Ref<Engine::CanvasRenderer> CanvasRenderer() const;
  // The object's RectTransform, or empty when it still has a plain Transform.
  Ref<Engine::RectTransform> RectTransform() const;
  // The graphic's index in its sorting canvas's draw order (nested canvases without override
  // sorting inline, in hierarchy order; GraphicRegistry::DrawOrderOf), as of the last time
  // the order was worked out; -1 while it is in none.
  std::int32_t Depth() const { return depth_; }
  // The canvas this graphic is registered with: Canvas() while it is enabled on an active
  // object, else empty.
  const Ref<Engine::Canvas>& RegisteredCanvas() const { return canvas_; }

  // ---- Dirty marking: rebuilt at the next canvas update ----
  void SetAllDirty();
  // The mesh (and the effects on it).
  virtual void SetVerticesDirty();
  // The material (and the modifiers on it).
  virtual void SetMaterialDirty();
  // Marks the layout around the graphic for rebuild (its preferred size may have changed).
  virtual void SetLayoutDirty();

  // ---- Geometry ----
  // The rect the mesh fills, in local space: the RectTransform's rect (canvases have no
  // pixel-perfect mode here, so nothing is snapped); empty without a RectTransform.
  Engine::Rect GetPixelAdjustedRect() const;

  // ---- Hit test ----
  // Whether a screen point that lies inside the rect hits this graphic. The base answers
  // true; derived graphics refine it (an image's alpha hit test). The rect test, masks,
  // canvas groups and raycastTarget are the raycaster's.
  virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const;

  // ---- What the last rebuild made (the draw list reads it) ----
  // The triangle list (three vertices per triangle), in the graphic's local space.
  const std::vector<UIVertex>& Vertices() const { return *vertices_; }
  // The same list as the draw list holds it (a rebuild replaces it, never changes it).
  std::shared_ptr<const std::vector<UIVertex>> SharedVertices() const { return vertices_; }
  // How often the mesh and the material were rebuilt (tests prove nothing is rebuilt idly).
  std::int64_t MeshRebuildCount() const { return meshRebuilds_; }
  std::int64_t MaterialRebuildCount() const { return materialRebuilds_; }

  // Runs the mesh and material rebuilds (Graphics stage). CanvasElement.
  void Rebuild(CanvasUpdateStage stage) override;
  // Rebuilds the mesh and the material now, dirty or not (a text's ForceMeshUpdate, tests).
  void RebuildNow();

 protected:
  Graphic();

  // The graphic's own mesh, before the effects. The base draws its pixel-adjusted rect in
  // its colour, uv0 (0, 0) to (1, 1).
  virtual void OnPopulateMesh(VertexHelper& vh);
  // The material after this graphic's own rules, before the modifiers (the masks' stencil
  // state is the draw list's, not a material's).
  virtual Ref<Engine::Material> BaseMaterialForRendering() const { return MaterialOrDefault(); }
  // Called after a rebuild of the mesh or the material; derived graphics that keep state
  // from it override.
  virtual void OnRebuilt() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override;
  void OnDidApplyAnimationProperties() override;
  void OnFieldsChanged() override;

  // The canvas's draw list is built again at the next update (a draw-only change: alpha,
  // clip, order).
  void SetDrawListDirty() const;

 private:
  friend class GraphicRegistry;

  void RebuildMesh();
  void RebuildMaterial();
  void MarkForRebuild();
  // Registers with the nearest canvas (or leaves the old one) after a change of place.
  void UpdateCanvasRegistration();
  void LeaveCanvas();

  Ref<Engine::Material> material_;
  Engine::Color color_ = Engine::Color::White();
  bool raycastTarget_ = true;

  Ref<Engine::Canvas> canvas_;  // the canvas registered with
  const Engine::Canvas* canvasKey_ = nullptr;  // its address, to leave it even once destroyed
  Ref<Engine::CanvasRenderer> canvasRenderer_;
  bool verticesDirty_ = false;
  bool materialDirty_ = false;
  std::shared_ptr<const std::vector<UIVertex>> vertices_;
  Ref<Engine::Material> renderMaterial_;
  std::int32_t depth_ = -1;
  std::int64_t meshRebuilds_ = 0;
  std::int64_t materialRebuilds_ = 0;
};

}  // namespace Engine
