#pragma once
// Engine::Renderer: the base of components that draw something: whether they draw, and
// where in the drawing order (sorting layer, then order within it).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Engine {

class Renderer : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(Renderer, Behaviour)
  ENGINE_FIELDS(sortingLayerName_, sortingOrder_)

 public:
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  std::int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

 protected:
  Renderer() = default;

 private:
  std::string sortingLayerName_ = "Default";
  std::int32_t sortingOrder_ = 0;
};

}  // namespace Engine
