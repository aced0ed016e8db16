/*
 * Lays a flat tint over a group of sprites through the glow builder and can fade the sprites
 * underneath. Begin configures the builder and records each renderer's alpha, Refresh applies the
 * current opacity, tint and sprite alpha and renders, and Stop puts the recorded alphas back.
 * Refresh does nothing outside Begin and Stop.
 */
#include "Tarv.Core/Rendering/SpriteGroupOverlay.h"

#include <algorithm>

#include "Tarv.Core/Rendering/GlowShaderLookup.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Mathf.h"

namespace Tarv::Core {

Engine::Ref<SpriteMeshBuilder> SpriteGroupOverlay::Builder() const { return builder_; }

void SpriteGroupOverlay::Configure() {
  if (!builder_) builder_ = GetComponent<SpriteMeshBuilder>();
  SpriteMeshBuilder& builder = *builder_;  // a builder on this object is required
  builder.SetAutoRefresh(false);
  builder.SetDrawInFront(true);
  builder.SetBlurEnabled(false);
  builder.SetIgnoreSpriteAlpha(true);
  builder.SetCompositeFactor(1.0f);
  builder.SetCompositeLevel(0.0f);
  builder.SetResolution(512);
  if (!AssignGlowShaders(builder))
    Engine::Debug::LogError(RenderTexts::kOverlayShadersMissing, this);
}

void SpriteGroupOverlay::Begin(const Engine::Ref<Engine::Transform>& root,
                               const std::vector<Engine::Ref<Engine::SpriteRenderer>>* renderers) {
  // Must run while renderers_ and baseAlphas_ still describe the previous group; otherwise its
  // faded alphas would be recorded below as the base values.
  RestoreSpriteAlpha();
  Configure();
  renderers_.clear();
  baseAlphas_.clear();
  if (renderers == nullptr) {
    throw Engine::NullReferenceError("SpriteGroupOverlay.Begin: no renderer sequence");
  }
  for (const auto& renderer : *renderers) {
    // Absent renderers are left out of both lists, so one index serves a renderer and its alpha.
    if (!renderer) continue;
    renderers_.push_back(renderer);
    baseAlphas_.push_back(renderer->Color().a);
  }
  builder_->SetRoot(root);
  builder_->SetRenderers(renderers_);
  appliedAlpha_ = 1.0f;
  active_ = true;
}

void SpriteGroupOverlay::ApplySpriteAlpha() {
  const float a = std::clamp(spriteAlpha, 0.0f, 1.0f);
  // Skips writing the colours while the factor stays the same.
  if (Engine::Mathf::Approximately(a, appliedAlpha_)) return;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!renderers_[i]) continue;
    Engine::Color colour = renderers_[i]->Color();
    // Multiplies the recorded alpha, not the current one, so repeated changes do not add up: a
    // base of 0.8 at spriteAlpha 0.5 gives 0.4 each time.
    colour.a = baseAlphas_[i] * a;
    renderers_[i]->SetColor(colour);
  }
  appliedAlpha_ = a;
}

void SpriteGroupOverlay::Refresh() {
  if (!active_) return;
  ApplySpriteAlpha();
  builder_->SetStrength(overlayOpacity > 0.0f ? 1.0f : 0.0f);
  builder_->SetTint(overlayColour);
  builder_->SetOpacity(overlayOpacity);
  builder_->RenderToTexture();
}

void SpriteGroupOverlay::RestoreSpriteAlpha() {
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!renderers_[i]) continue;
    Engine::Color colour = renderers_[i]->Color();
    colour.a = baseAlphas_[i];
    renderers_[i]->SetColor(colour);
  }
  appliedAlpha_ = 1.0f;
}

void SpriteGroupOverlay::Stop() {
  RestoreSpriteAlpha();
  active_ = false;
  if (builder_) builder_->Release();
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteGroupOverlay)
