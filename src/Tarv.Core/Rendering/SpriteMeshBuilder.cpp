#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"

#include <algorithm>

namespace Tarv::Core {

void SpriteMeshBuilder::SetRenderers(
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers) {
  renderers_.clear();
  for (const auto& renderer : renderers) {
    if (!renderer) continue;  // destroyed counts as absent
    if (std::find(renderers_.begin(), renderers_.end(), renderer) != renderers_.end()) continue;
    renderers_.push_back(renderer);
  }
}

}  // namespace Tarv::Core
