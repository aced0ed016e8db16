#pragma once
// SpriteGroupOverlay: paints a character's silhouette (all its sprites as one shape) in one
// colour in front of it, through the glow builder on its own object (driven, no blur, sprite
// alpha ignored), and can fade the character's own sprites at the same time. Begin takes a
// group (restoring the alphas of the group it had); Stop gives every sprite its alpha back
// and releases the builder.
// Owned by: its GameObject. Thread: main thread.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class SpriteMeshBuilder;

class SpriteGroupOverlay final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupOverlay, Engine::Behaviour)
  ENGINE_FIELDS(overlayColour, overlayOpacity, spriteAlpha)

 public:
  SpriteGroupOverlay() = default;

  // The silhouette's colour (the builder's tint).
  Engine::Color overlayColour{1.0f, 0.55f, 0.15f, 1.0f};
  // The silhouette's opacity; 0 shows none.
  float overlayOpacity = 0.0f;
  // Factor on the group sprites' own alpha, clamped to 0..1.
  float spriteAlpha = 1.0f;

  // Takes over a group: root for the builder and the present renderers with their alphas.
  // A missing sequence is a NullReferenceError (after the old group got its alphas back).
  void Begin(const Engine::Ref<Engine::Transform>& root,
             const std::vector<Engine::Ref<Engine::SpriteRenderer>>* renderers);
  void Begin(const Engine::Ref<Engine::Transform>& root,
             const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers) {
    Begin(root, &renderers);
  }
  // Finds the builder and writes its fixed settings and the three glow shaders.
  void Configure();
  // Applies the sprite alpha and renders, while active.
  void Refresh();
  // The sprite alpha factor, applied when it changed (approximately), active or not.
  void ApplySpriteAlpha();
  void RestoreSpriteAlpha();
  void Stop();

  bool IsBegun() const { return active_; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& GroupRenderers() const {
    return renderers_;
  }
  const std::vector<float>& BaseAlphas() const { return baseAlphas_; }
  float AppliedAlpha() const { return appliedAlpha_; }
  Engine::Ref<SpriteMeshBuilder> Builder() const;

 protected:
  void Awake() override { Configure(); }
  void Update() override { Refresh(); }
  void OnDisable() override { Stop(); }

 private:
  Engine::Ref<SpriteMeshBuilder> builder_;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
  std::vector<float> baseAlphas_;
  float appliedAlpha_ = 1.0f;
  bool active_ = false;
};

}  // namespace Tarv::Core
