#pragma once
// Engine::SpriteMask: a renderer that draws no colour: where its sprite's alpha is above the
// cut-off it marks the target's mask, so the sprites with a mask interaction drawn after it in
// the same camera pass show only inside (or only outside) it. It sorts like any renderer
// (sorting layer, order, distance, hierarchy); the camera's clear resets the mask.
// Owned by: its GameObject. Thread: main thread only.

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class SpriteMask final : public Renderer {
  ENGINE_COMPONENT(SpriteMask, Renderer)
  ENGINE_FIELDS(sprite_, alphaCutoff_)

 public:
  // Its look: `_MainTex`'s alpha at uv against `_Cutoff`; no colour, the mask set to 1 where
  // the alpha is above the cut-off.
  static constexpr std::string_view kShaderName = "Hidden/SpriteMask";
  static constexpr std::string_view kCutoff = "_Cutoff";

  Ref<Engine::Sprite> Sprite() const { return sprite_; }
  void SetSprite(Ref<Engine::Sprite> sprite) {
    SceneChanges::Mark();
    sprite_ = std::move(sprite);
  }
  // Pixels whose alpha is not above it are left out of the mask. ArgumentError when not
  // finite.
  float AlphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float cutoff);

  // Bounds() is the sprite's mesh bounds through the transform.

 protected:
  Engine::Bounds DrawnLocalBounds() const override;
  bool HasSomethingToDraw() const override;
  // The sprite's mesh with its texture as _MainTex and the cut-off as _Cutoff over the
  // property block, through the shared material (none: a material of kShaderName; a
  // material given by hand decides itself what it writes).
  void DrawScene(const SceneDrawContext& context) override;
  std::string_view DefaultShaderName() const override { return kShaderName; }

 private:
  Ref<Engine::Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
};

}  // namespace Engine
