#pragma once
// The glow highlight's settings asset: the three shaders of the glow builder. ApplyTo
// configures a builder for the highlight: driven by its highlight (no timed refresh), hidden
// until the highlight fades it in, and the highlight's fixed look.
// Owned by: the built-in resources (or a test) through std::shared_ptr. Thread: main thread.

#include "engine/content/ScriptableObject.h"
#include "engine/render/Shader.h"

namespace Tarv::Core {

class SpriteMeshBuilder;

class SpriteGlowSettings final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SpriteGlowSettings, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(drawShader_, blurShader_, compositeShader_)

 public:
  SpriteGlowSettings() = default;

  // The highlight's look, as ApplyTo writes it.
  static constexpr float kStrength = 0.0f;
  static constexpr float kOpacity = 0.9f;
  static constexpr float kCompositeFactor = 5.0f;
  static constexpr float kMargin = 0.1f;
  static constexpr float kCompositeLevel = 0.8f;
  static constexpr int kResolution = 256;

  Engine::Ref<Engine::Shader> DrawShader() const { return drawShader_; }
  void SetDrawShader(Engine::Ref<Engine::Shader> shader) { drawShader_ = std::move(shader); }
  Engine::Ref<Engine::Shader> BlurShader() const { return blurShader_; }
  void SetBlurShader(Engine::Ref<Engine::Shader> shader) { blurShader_ = std::move(shader); }
  Engine::Ref<Engine::Shader> CompositeShader() const { return compositeShader_; }
  void SetCompositeShader(Engine::Ref<Engine::Shader> shader) {
    compositeShader_ = std::move(shader);
  }

  // Copies the three shaders into the builder and sets: timed refresh off, strength 0,
  // opacity 0.9, composite factor 5.0, margin 0.1, composite level 0.8, resolution 256.
  void ApplyTo(SpriteMeshBuilder& builder) const;

 private:
  Engine::Ref<Engine::Shader> drawShader_;
  Engine::Ref<Engine::Shader> blurShader_;
  Engine::Ref<Engine::Shader> compositeShader_;
};

}  // namespace Tarv::Core
