/*
 * Fades a sprite glow in and out. SetState chooses the state, and Tick moves the builder's
 * strength towards 1 or 0 and redraws the texture. Refresh passes the chooser's sprites and mask
 * rules to the builder, in Awake and then at intervals while Tick has a glow to draw.
 */
#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Core/Rendering/SpriteGlowSettings.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {

// The mode decides which argument counts, so the two flags set here are never both true. In
// primary mode (true, true) gives primary only, yet the result is still the second argument.
bool SpriteGlowHighlight::SetState(bool first, bool second) {
  primaryActive_ = first && primaryMode_;
  secondaryActive_ = primaryMode_ ? false : second;
  return second;
}

void SpriteGlowHighlight::Awake() {
  builder_ = GetComponent<SpriteMeshBuilder>();
  chooser_ = GetComponent<SpriteGlowTargets>();
  // Both sit on this object: a missing one is a set-up error, raised here.
  builder_->SetAutoRefresh(false);
  builder_->SetStrength(0.0f);
  Refresh();
}

void SpriteGlowHighlight::Refresh() {
  if (!builder_) builder_ = GetComponent<SpriteMeshBuilder>();
  if (!chooser_) chooser_ = GetComponent<SpriteGlowTargets>();
  chooser_->Collect(targets_);
  builder_->SetRenderers(targets_);
  std::shared_ptr<const SpriteTriangleMaskList> rules = chooser_->SharedMaskRules();
  // Compares the pointers, not the contents: rules edited within the same list are not set again.
  if (rules.get() != builder_->MaskRules().get()) builder_->SetMaskRules(std::move(rules));
}

void SpriteGlowHighlight::ConfigureBuilder() {
  Engine::Ref<SpriteMeshBuilder> builder = GetComponent<SpriteMeshBuilder>();
  builder->SetAutoRefresh(false);
  builder->SetStrength(1.0f);
  builder->SetOpacity(SpriteGlowSettings::kOpacity);
  builder->SetCompositeFactor(SpriteGlowSettings::kCompositeFactor);
  builder->SetMargin(SpriteGlowSettings::kMargin);
  builder->SetCompositeLevel(SpriteGlowSettings::kCompositeLevel);
  builder->SetResolution(SpriteGlowSettings::kResolution);
}

void SpriteGlowHighlight::Tick() {
  if (!builder_) builder_ = GetComponent<SpriteMeshBuilder>();
  SpriteMeshBuilder& builder = *builder_;
  // Inactive and fully faded: the texture is released once, and later ticks stop here.
  if (!IsActive() && builder.Strength() <= 0.0f) {
    if (builder.Texture()) builder.Release();
    return;
  }
  const float now = Engine::Time::UnscaledTime();
  if (now >= nextRefreshTime_) {
    Refresh();
    nextRefreshTime_ = now + kRefreshInterval;
  }
  const float goal = IsActive() ? 1.0f : 0.0f;
  // With a fade time of 0.5 and a frame of 0.02 the step is 0.04, so 25 ticks for a full fade. The
  // floor prevents division by zero.
  const float step = Engine::Time::DeltaTime() / std::max(fadeTime_, 0.001f);
  const float strength = builder.Strength();
  // Landing exactly on the goal avoids overshoot and lets the idle test above see 0.
  builder.SetStrength(
      std::fabs(goal - strength) <= step ? goal : strength + (goal > strength ? step : -step));
  // Skipped while fading out, so the glow keeps its last colour.
  if (IsActive()) builder.SetTint(secondaryActive_ ? secondaryColour_ : primaryColour_);
  builder.RenderToTexture();
}

void SpriteGlowHighlight::OnDisable() {
  primaryActive_ = false;
  if (builder_) {
    builder_->SetStrength(0.0f);
    builder_->Release();
  }
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteGlowHighlight)
