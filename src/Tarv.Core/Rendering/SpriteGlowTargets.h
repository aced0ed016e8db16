#pragma once
// Which sprite renderers of an object its glow highlight covers: an explicit list, or (with
// UseGroups) the renderers under listed group objects, minus excluded renderers and minus the
// sub-hierarchies marked with SpriteGlowExclusion. It also keeps the object's triangle mask
// rules, which the highlight hands to the glow builder.
// Owned by: its GameObject. Thread: main thread.

#include <memory>
#include <unordered_set>
#include <vector>

#include "Tarv.Core/Rendering/SpriteTriangleMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class SpriteGlowTargets final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGlowTargets, Engine::Behaviour)
  ENGINE_FIELDS(useGroups_, targetRenderers_, targetGroups_, excludedRenderers_, maskRules_)

 public:
  using RendererList = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

  SpriteGlowTargets() = default;

  // Take the renderers under TargetGroups (those without a sprite mask interaction) instead
  // of TargetRenderers.
  bool UseGroups() const { return useGroups_; }
  void SetUseGroups(bool value) { useGroups_ = value; }
  const RendererList& TargetRenderers() const { return targetRenderers_; }
  RendererList& TargetRenderers() { return targetRenderers_; }
  const std::vector<Engine::Ref<Engine::Transform>>& TargetGroups() const { return targetGroups_; }
  std::vector<Engine::Ref<Engine::Transform>>& TargetGroups() { return targetGroups_; }
  const RendererList& ExcludedRenderers() const { return excludedRenderers_; }
  RendererList& ExcludedRenderers() { return excludedRenderers_; }
  std::vector<SpriteTriangleMask>& MaskRules() { return maskRules_; }
  // The rule list as the builder keeps it: one list object for this component's life, so
  // handing it over again releases nothing.
  std::shared_ptr<const std::vector<SpriteTriangleMask>> SharedMaskRules();

  // Empties the output and fills it with the targets, each once, in walking order.
  void Collect(RendererList& output);
  // Appends r unless it is absent, excluded, under an exclusion marker (below this object) or
  // already taken.
  void TryAdd(const Engine::Ref<Engine::SpriteRenderer>& renderer, RendererList& output);
  // Whether t lies under an exclusion marker found by the last Collect, looking up to this
  // component's own transform.
  bool IsExcluded(const Engine::Ref<Engine::Transform>& t) const;

 private:
  bool useGroups_ = false;
  RendererList targetRenderers_;
  std::vector<Engine::Ref<Engine::Transform>> targetGroups_;
  RendererList excludedRenderers_;
  std::vector<SpriteTriangleMask> maskRules_;

  std::unordered_set<const Engine::SpriteRenderer*> added_;
  std::unordered_set<const Engine::Transform*> exclusionRoots_;
};

}  // namespace Tarv::Core
