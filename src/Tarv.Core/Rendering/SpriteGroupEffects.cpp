/*
 * Records each renderer's alpha under the renderer's own index at binding; an absent renderer
 * still takes a slot, so the lists stay aligned.
 */
#include "Tarv.Core/Rendering/SpriteGroupEffects.h"

namespace Tarv::Core {

void SpriteGroupEffectA::Bind(Engine::Ref<Engine::Transform> figure,
                              const SpriteRendererList& renderers) {
  SpriteGroupBinding::Bind(std::move(figure), renderers);
  alphas_.clear();
  alphas_.reserve(renderers.size());
  for (const auto& renderer : renderers) alphas_.push_back(renderer ? renderer->Color().a : 1.0f);
}

}  // namespace Tarv::Core
