#pragma once
// SpriteGroupPulse: a soft dark glow behind a group of sprites, pulsing slowly. It drives the
// glow renderer on its own object (whose automatic refresh it turns off): the renderer list is
// collected four times a second of unscaled time, and every frame the intensity follows a sine
// of unscaled time and the glow is redrawn. A SpriteGlowExclusion below the root keeps its
// sub-hierarchy out; renderers shown only inside or outside a sprite mask never join.
// Owned by: its GameObject (with a SpriteMeshBuilder beside it). Thread: main thread only.

#include <vector>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

class SpriteGroupPulse final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupPulse, Engine::Behaviour)
  ENGINE_FIELDS(root_, minimumIntensity_, maximumIntensity_, frequency_)

 public:
  SpriteGroupPulse() = default;

  // Starts (with a root) or stops the pulse; stopping clears the glow at once.
  void SetActive(bool on);
  void CollectRenderers();
  bool IsExcluded(const Engine::Ref<Engine::Transform>& transform) const;

  Engine::Ref<Engine::Component> root_;
  float minimumIntensity_ = 0.42f;
  float maximumIntensity_ = 0.58f;
  float frequency_ = 0.5f;  // pulses per second

  bool Running() const { return running_; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers() const { return renderers_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Transform> RootTransform() const;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> scratch_;
  Engine::Ref<Core::SpriteMeshBuilder> builder_;
  bool running_ = false;
  float nextCollectTime_ = 0.0f;
};

}  // namespace Tarv::UI
