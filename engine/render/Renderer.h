#pragma once
// Engine::Renderer: the base of components that draw something: whether they draw, where in
// the drawing order (sorting layer, then order within it), with which material, and the
// world-space box that holds what they draw.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"

namespace Engine {

class Renderer : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(Renderer, Behaviour)
  ENGINE_FIELDS(sortingLayerName_, sortingOrder_, sharedMaterial_)

 public:
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  std::int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

  // The material it draws with, shared with everything else that uses it (changing the
  // material changes them all). Empty: the renderer's default look.
  Ref<Material> SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(Ref<Material> material) { sharedMaterial_ = std::move(material); }

  // The axis-aligned world-space box around what it draws. Here: an empty box at the
  // object's world position, for a renderer with nothing to draw.
  virtual Engine::Bounds Bounds() const;

 protected:
  Renderer() = default;

 private:
  std::string sortingLayerName_ = "Default";
  std::int32_t sortingOrder_ = 0;
  Ref<Material> sharedMaterial_;
};

}  // namespace Engine
