#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"

namespace Engine {

std::int32_t SortingGroup::SortingLayerID() const {
  return SortingLayer::NameToID(sortingLayerName_);
}

void SortingGroup::SetSortingLayerID(std::int32_t id) {
  std::string name = SortingLayer::IDToName(id);
  sortingLayerName_ = name.empty() ? std::string(SortingLayer::kDefaultName) : std::move(name);
}

}  // namespace Engine
