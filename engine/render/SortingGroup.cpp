#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

std::int32_t SortingGroup::SortingLayerID() const {
  return SortingLayer::NameToID(sortingLayerName_);
}

void SortingGroup::SetSortingLayerID(std::int32_t id) {
  SceneChanges::Mark();
  std::string name = SortingLayer::IDToName(id);
  sortingLayerName_ = name.empty() ? std::string(SortingLayer::kDefaultName) : std::move(name);
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::SortingGroup)
