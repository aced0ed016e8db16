#pragma once
// The presentation kit's sprite glow builder as data: the settings every render reads, the
// renderer list it draws, and the three calls its drivers make. This build draws no pixels
// yet; RenderToTexture and Release count their calls so that drivers can be checked, and
// every setting keeps what was written so that the glow renderer can take over unchanged.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class SpriteMeshBuilder final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteMeshBuilder, Engine::Behaviour)
  ENGINE_FIELDS(root_, drawShader_, blurShader_, compositeShader_, strength_, tint_, opacity_,
                compositeFactor_, margin_, compositeLevel_, resolution_, autoRefresh_,
                drawInFront_, blurEnabled_, ignoreSpriteAlpha_, showOutput_)

 public:
  SpriteMeshBuilder() = default;

  // ---- Settings ----
  // The hierarchy a timed refresh walks.
  Engine::Ref<Engine::Transform> Root() const { return root_; }
  void SetRoot(Engine::Ref<Engine::Transform> root) { root_ = std::move(root); }
  Engine::Ref<Engine::Shader> DrawShader() const { return drawShader_; }
  void SetDrawShader(Engine::Ref<Engine::Shader> shader) { drawShader_ = std::move(shader); }
  Engine::Ref<Engine::Shader> BlurShader() const { return blurShader_; }
  void SetBlurShader(Engine::Ref<Engine::Shader> shader) { blurShader_ = std::move(shader); }
  Engine::Ref<Engine::Shader> CompositeShader() const { return compositeShader_; }
  void SetCompositeShader(Engine::Ref<Engine::Shader> shader) {
    compositeShader_ = std::move(shader);
  }
  // Multiplies the drawn alpha; 0 or less draws nothing.
  float Strength() const { return strength_; }
  void SetStrength(float value) { strength_ = value; }
  Engine::Color Tint() const { return tint_; }
  void SetTint(Engine::Color value) { tint_ = value; }
  // 0..1, multiplies the alpha; 0 or less draws nothing.
  float Opacity() const { return opacity_; }
  void SetOpacity(float value) { opacity_ = value; }
  // A material value of the output; 0 or less draws nothing.
  float CompositeFactor() const { return compositeFactor_; }
  void SetCompositeFactor(float value) { compositeFactor_ = value; }
  // World-space border around the sprites (at least 0.001 when used).
  float Margin() const { return margin_; }
  void SetMargin(float value) { margin_ = value; }
  // 0..1, a material value of the output.
  float CompositeLevel() const { return compositeLevel_; }
  void SetCompositeLevel(float value) { compositeLevel_ = value; }
  // Requested texture edge in pixels.
  std::int32_t Resolution() const { return resolution_; }
  void SetResolution(std::int32_t value) { resolution_ = value; }
  // The timed refresh: collect under Root every 0.25 s and render every frame.
  bool AutoRefresh() const { return autoRefresh_; }
  void SetAutoRefresh(bool value) { autoRefresh_ = value; }
  bool DrawInFront() const { return drawInFront_; }
  void SetDrawInFront(bool value) { drawInFront_ = value; }
  bool BlurEnabled() const { return blurEnabled_; }
  void SetBlurEnabled(bool value) { blurEnabled_ = value; }
  bool IgnoreSpriteAlpha() const { return ignoreSpriteAlpha_; }
  void SetIgnoreSpriteAlpha(bool value) { ignoreSpriteAlpha_ = value; }
  bool ShowOutput() const { return showOutput_; }
  void SetShowOutput(bool value) { showOutput_ = value; }

  // ---- The renderer list ----
  // Replaces the list with the present entries, each once, in sequence order.
  void SetRenderers(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers);
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers() const { return renderers_; }
  std::int32_t RendererCount() const { return static_cast<std::int32_t>(renderers_.size()); }

  // ---- Rendering ----
  // Draws the listed renderers now (counted only, until the glow renderer lands).
  void RenderToTexture() { ++renderCount_; }
  // Frees what rendering built; safe at any time.
  void Release() { ++releaseCount_; }
  std::int32_t RenderCount() const { return renderCount_; }
  std::int32_t ReleaseCount() const { return releaseCount_; }

 private:
  Engine::Ref<Engine::Transform> root_;
  Engine::Ref<Engine::Shader> drawShader_;
  Engine::Ref<Engine::Shader> blurShader_;
  Engine::Ref<Engine::Shader> compositeShader_;
  float strength_ = 0.0f;
  Engine::Color tint_{0.31f, 0.69f, 0.55f, 1.0f};
  float opacity_ = 0.6f;
  float compositeFactor_ = 1.0f;
  float margin_ = 0.08f;
  float compositeLevel_ = 0.8f;
  std::int32_t resolution_ = 256;
  bool autoRefresh_ = true;
  bool drawInFront_ = false;
  bool blurEnabled_ = true;
  bool ignoreSpriteAlpha_ = false;
  bool showOutput_ = true;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
  std::int32_t renderCount_ = 0;
  std::int32_t releaseCount_ = 0;
};

}  // namespace Tarv::Core
