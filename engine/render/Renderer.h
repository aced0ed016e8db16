#pragma once
// Engine::Renderer: the base of components that draw something: whether they draw, where in
// the drawing order (sorting layer, then order within it), with which material and property
// block, and the box that holds what they draw.
// Owned by: its GameObject; the material instances made by Material() are owned by the
// renderer (they live as long as the renderer's memory). Thread: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SceneDrawable.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class Renderer : public Behaviour, public SceneDrawable {
  ENGINE_ABSTRACT_COMPONENT(Renderer, Behaviour)
  ENGINE_FIELDS(sortingLayerName_, sortingOrder_, sharedMaterial_)

 public:
  // ---- Drawing order ----
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    SceneChanges::Mark();
    sortingLayerName_ = std::move(name);
  }
  // The id of the layer named (SortingLayer::NameToID); the name is what is kept.
  std::int32_t SortingLayerID() const;
  // Takes the name of the defined layer with that id; an id no defined layer has selects
  // "Default".
  void SetSortingLayerID(std::int32_t id);
  std::int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::int32_t order) {
    SceneChanges::Mark();
    sortingOrder_ = order;
  }
  // While set, the renderer draws nothing (it stays enabled).
  bool ForceRenderingOff() const { return forceRenderingOff_; }
  void SetForceRenderingOff(bool off) {
    SceneChanges::Mark();
    forceRenderingOff_ = off;
  }

  // ---- Material ----
  // The material it draws with, shared with everything else that uses it (changing the
  // material changes them all). Empty: the renderer's default look.
  Ref<Engine::Material> SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(Ref<Engine::Material> material) {
    SceneChanges::Mark();
    sharedMaterial_ = std::move(material);
  }
  // This renderer's own material: on first access (and whenever the shared material is no
  // longer it) a copy of the shared material, or of the default look's material, named
  // "<name> (Instance)", which becomes the shared material. Changing it changes this renderer
  // only. Empty only when the default shader cannot be found.
  Ref<Engine::Material> Material();
  // Draws with this material from now on, as the renderer's own (Material() answers it
  // without a copy); the renderer does not own it.
  void SetMaterial(Ref<Engine::Material> material);

  // ---- Property block (the first place a draw looks a property up) ----
  // A copy of the block last set; empty when none is.
  MaterialPropertyBlock GetPropertyBlock() const;
  // Keeps a copy of the block; none (or an empty block) clears it.
  void SetPropertyBlock(const MaterialPropertyBlock* block);
  bool HasPropertyBlock() const { return propertyBlock_.has_value(); }
  // The block the renderer draws with, or nullptr.
  const MaterialPropertyBlock* PropertyBlock() const {
    return propertyBlock_ ? &*propertyBlock_ : nullptr;
  }

  // ---- Bounds ----
  // The box in the object's own space around what it draws: the one set with SetLocalBounds,
  // else what the renderer computes (DrawnLocalBounds).
  Engine::Bounds LocalBounds() const;
  void SetLocalBounds(const Engine::Bounds& bounds) {
    SceneChanges::Mark();
    localBounds_ = bounds;
  }
  // Back to the computed box.
  void ResetLocalBounds() { localBounds_.reset(); }
  bool HasLocalBoundsOverride() const { return localBounds_.has_value(); }
  // The axis-aligned world-space box around LocalBounds()'s corners taken through the
  // transform (a turned or mirrored box gets the box around it).
  virtual Engine::Bounds Bounds() const;

  // ---- The scene pass (SceneDrawable) ----
  // Not while rendering is forced off; else whether the kind has something to draw.
  bool DrawsFor(const Camera& camera) const final;
  std::int32_t DrawSortingLayerID() const final { return SortingLayerID(); }
  std::int32_t DrawSortingOrder() const final { return sortingOrder_; }
  // Each kind draws what it has; the base has nothing.
  void DrawScene(const SceneDrawContext& context) override { (void)context; }

 protected:
  // Whether the renderer has something to draw now (a sprite with a texture, particles...).
  virtual bool HasSomethingToDraw() const { return false; }
  // The material a draw uses: the shared one, else a material of DefaultShaderName() (one per
  // shader, made again after a static reset); null when that shader cannot be found.
  const Engine::Material* DrawMaterial() const;
  // Draws triangles in the object's space (placed by objectToWorld) with DrawMaterial() and
  // `block` (the renderer's property block with what the kind sets over it), in the camera's
  // view. `mask` replaces the passes' mask state (sprite mask interaction). `what` names the
  // draw in errors.
  void DrawTriangles(const SceneDrawContext& context, std::span<const VertexInput> vertices,
                     std::span<const std::int32_t> indices, const Matrix4x4& objectToWorld,
                     const MaterialPropertyBlock& block, std::string_view what,
                     const std::optional<MaskState>& mask = std::nullopt) const;

  Renderer() = default;
  // What the renderer draws, in its object's space. Here: an empty box at the origin, for a
  // renderer with nothing to draw.
  virtual Engine::Bounds DrawnLocalBounds() const;
  // The shader of the renderer's default look (the material Material() copies when there is
  // no shared material).
  virtual std::string_view DefaultShaderName() const;

 private:
  std::string sortingLayerName_ = "Default";
  std::int32_t sortingOrder_ = 0;
  Ref<Engine::Material> sharedMaterial_;
  // What Material() answers while it is the shared material, and every copy the renderer
  // made (a copy handed out lives as long as the renderer, even once it is replaced).
  Ref<Engine::Material> ownMaterial_;
  std::vector<std::shared_ptr<Engine::Material>> ownedCopies_;
  std::optional<MaterialPropertyBlock> propertyBlock_;
  std::optional<Engine::Bounds> localBounds_;
  bool forceRenderingOff_ = false;
};

}  // namespace Engine
