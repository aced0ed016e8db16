/*
 * Builds the list of sprite renderers that a glow covers. Collect first gathers the transforms of
 * the exclusion markers, then passes its candidates through TryAdd, which filters by the excluded
 * list, by IsExcluded's walk up the parents and by the set of renderers already taken. Each
 * Collect empties both sets, so TryAdd and IsExcluded called on their own answer from the last
 * one.
 */
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"

#include <algorithm>

#include "Tarv.Core/Rendering/SpriteGlowExclusion.h"

namespace Tarv::Core {

std::shared_ptr<const std::vector<SpriteTriangleMask>> SpriteGlowTargets::SharedMaskRules() {
  // Shares this component's life, so the builder never reads a freed list.
  if (std::shared_ptr<Engine::Object> self = weak_from_this().lock()) {
    return std::shared_ptr<const std::vector<SpriteTriangleMask>>(self, &maskRules_);
  }
  // With no shared owner to tie the list to, the empty deleter keeps the pointer from freeing a
  // member; this component must then outlive the pointer.
  return std::shared_ptr<const std::vector<SpriteTriangleMask>>(
      &maskRules_, [](const std::vector<SpriteTriangleMask>*) {});
}

void SpriteGlowTargets::Collect(RendererList& output) {
  output.clear();
  added_.clear();
  exclusionRoots_.clear();
  for (const auto& marker : GetComponentsInChildren<SpriteGlowExclusion>(true)) {
    if (marker) exclusionRoots_.insert(marker->GetTransform().Get());
  }
  if (useGroups_) {
    for (const auto& group : targetGroups_) {
      if (!group) continue;
      for (const auto& renderer : group->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        if (renderer && renderer->MaskInteraction() == Engine::SpriteMaskInteraction::None) {
          TryAdd(renderer, output);
        }
      }
    }
  } else {
    for (const auto& renderer : targetRenderers_) TryAdd(renderer, output);
  }
}

void SpriteGlowTargets::TryAdd(const Engine::Ref<Engine::SpriteRenderer>& renderer,
                               RendererList& output) {
  if (!renderer) return;
  if (std::find(excludedRenderers_.begin(), excludedRenderers_.end(), renderer) !=
      excludedRenderers_.end()) {
    return;
  }
  if (IsExcluded(renderer->GetTransform())) return;
  if (!added_.insert(renderer.Get()).second) return;
  output.push_back(renderer);
}

bool SpriteGlowTargets::IsExcluded(const Engine::Ref<Engine::Transform>& t) const {
  const Engine::Transform* self = GetTransform().Get();
  for (Engine::Ref<Engine::Transform> at = t; at; at = at->Parent()) {
    // The marker test comes before the stop at this component's transform, so that transform
    // counts too when it is in the set.
    if (exclusionRoots_.count(at.Get()) != 0) return true;
    if (at.Get() == self) return false;
  }
  return false;
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteGlowTargets)
