/*
 * Draws a group of sprites through the glow builder, behind the group. Awake fixes the builder's
 * settings, Begin hands it the root and the renderers and sets the flag that lets Update render,
 * and Stop clears the flag and releases the builder.
 */
#include "Tarv.Core/Rendering/SpriteGroupBackdrop.h"

#include "Tarv.Core/Rendering/GlowShaderLookup.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/scene/Debug.h"

namespace Tarv::Core {

void SpriteGroupBackdrop::Awake() {
  builder_ = GetComponent<SpriteMeshBuilder>();
  SpriteMeshBuilder& builder = *builder_;  // a builder on this object is required
  builder.SetAutoRefresh(false);
  builder.SetDrawInFront(false);
  if (!AssignGlowShaders(builder)) {
    Engine::Debug::LogError(RenderTexts::kBackdropShadersMissing, this);
  }
}

void SpriteGroupBackdrop::Begin(const Engine::Ref<Engine::Transform>& root,
                                const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers) {
  // Covers a Begin that comes before Awake has fetched the builder.
  if (!builder_) builder_ = GetComponent<SpriteMeshBuilder>();
  builder_->SetRoot(root);
  builder_->SetRenderers(renderers);
  active_ = true;
}

void SpriteGroupBackdrop::Update() {
  if (active_) builder_->RenderToTexture();
}

void SpriteGroupBackdrop::Stop() {
  active_ = false;
  if (builder_) builder_->Release();
}

}  // namespace Tarv::Core
