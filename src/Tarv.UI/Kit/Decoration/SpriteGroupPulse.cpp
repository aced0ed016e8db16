/*
 * Drives a glow builder on the same object so that the glow of a sprite group swells and fades.
 * Start fetches and sets up the builder, SetActive decides whether the pulse runs, and Update
 * refreshes the renderer list now and then, sets the opacity and redraws. Since automatic refresh
 * is off, a change shows only after an explicit redraw. Without a builder nothing is drawn.
 */
#include "Tarv.UI/Kit/Decoration/SpriteGroupPulse.h"

#include <numbers>

#include "Tarv.Core/Rendering/GlowShaderLookup.h"
#include "Tarv.Core/Rendering/SpriteGlowExclusion.h"
#include "Tarv.UI/Kit/Decoration/DecorationTexts.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

// The look of the pulse: a dark, soft, wide glow.
constexpr Engine::Color kGlowColour{0.09f, 0.10f, 0.13f, 1.0f};
constexpr float kSpread = 3.0f;
constexpr float kSoftness = 0.15f;
constexpr float kPadding = 0.055f;
constexpr std::int32_t kResolution = 128;
constexpr float kCollectInterval = 0.25f;

}  // namespace

Engine::Ref<Engine::Transform> SpriteGroupPulse::RootTransform() const {
  return root_ ? root_->GetTransform() : Engine::Ref<Engine::Transform>();
}

void SpriteGroupPulse::Start() {
  builder_ = GetComponent<Core::SpriteMeshBuilder>();
  if (!builder_) return;
  // This component drives the redraws; the glow sorts just above what it draws.
  builder_->SetAutoRefresh(false);
  builder_->SetDrawInFront(true);
  // The builder gets the root only here, so root_ has to be set before Start.
  builder_->SetRoot(RootTransform());
  builder_->SetTint(kGlowColour);
  builder_->SetCompositeFactor(kSpread);
  builder_->SetCompositeLevel(kSoftness);
  builder_->SetMargin(kPadding);
  builder_->SetResolution(kResolution);
  // Invisible until the first Update of a running pulse raises the strength.
  builder_->SetStrength(0.0f);
  if (!AssignGlowShaders(*builder_)) {
    Engine::Debug::LogError(DecorationTexts::kPulseShadersMissing, this);
  }
}

void SpriteGroupPulse::SetActive(bool on) {
  running_ = on && static_cast<bool>(root_);
  if (running_) {
    // Makes the next Update collect at once instead of waiting out the rest of an interval.
    nextCollectTime_ = 0.0f;
  } else if (builder_) {
    builder_->SetStrength(0.0f);
    // Update no longer redraws once the pulse is stopped, so this one draw is what removes the
    // glow from view.
    builder_->RenderToTexture();
  }
}

void SpriteGroupPulse::Update() {
  if (!running_ || !builder_) return;
  const float now = Engine::Time::UnscaledTime();
  // Runs before the redraw, so a fresh list already shows in this frame, and spares a hierarchy
  // search in the frames between.
  if (now >= nextCollectTime_) {
    CollectRenderers();
    nextCollectTime_ = now + kCollectInterval;
  }
  // Set again every frame, because stopping and disabling leave it at 0.
  builder_->SetStrength(1.0f);
  // Moves the sine from [-1, 1] to [0, 1]. At 0.5 pulses per second a cycle lasts 2 seconds: at 0
  // seconds s is 0.5 and the opacity 0.50, at 0.5 seconds it peaks at 0.58, at 1.5 seconds it
  // drops to 0.42.
  const float s = Engine::Mathf::Clamp01(
      Engine::Mathf::Sin(now * frequency_ * std::numbers::pi_v<float> * 2.0f) * 0.5f + 0.5f);
  builder_->SetOpacity(minimumIntensity_ + (maximumIntensity_ - minimumIntensity_) * s);
  builder_->RenderToTexture();
}

void SpriteGroupPulse::CollectRenderers() {
  renderers_.clear();
  scratch_.clear();
  if (root_) scratch_ = root_->GetComponentsInChildren<Engine::SpriteRenderer>(true);
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer : scratch_) {
    if (!renderer || renderer->MaskInteraction() != Engine::SpriteMaskInteraction::None ||
        IsExcluded(renderer->GetTransform())) {
      continue;
    }
    renderers_.push_back(renderer);
  }
  // Handed over even when empty, so renderers that left the group do not stay in the glow.
  if (builder_) builder_->SetRenderers(renderers_);
}

bool SpriteGroupPulse::IsExcluded(const Engine::Ref<Engine::Transform>& transform) const {
  const Engine::Ref<Engine::Transform> root = RootTransform();
  // Climbs from the renderer's own transform and stops before the root, so an exclusion on the
  // root itself has no effect. Without a root the climb goes on to the top of the hierarchy.
  for (Engine::Ref<Engine::Transform> current = transform; current && current != root;
       current = current->Parent()) {
    if (current->GetComponent<Core::SpriteGlowExclusion>()) return true;
  }
  return false;
}

void SpriteGroupPulse::OnDisable() {
  // Enabling the component again does not resume the pulse; that takes another SetActive(true).
  running_ = false;
  if (!builder_) return;
  builder_->SetStrength(0.0f);
  builder_->Release();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpriteGroupPulse)
