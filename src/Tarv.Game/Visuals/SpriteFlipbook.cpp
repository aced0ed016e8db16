#include "Tarv.Game/Visuals/SpriteFlipbook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Time.h"

namespace Tarv::Game {
namespace {

namespace Texts = VisualsTexts;

constexpr float kMinimumFade = 0.01f;

float Smoothstep(float f) { return 3.0f * f * f - 2.0f * f * f * f; }

}  // namespace

bool IsDefinedFlipbookKind(std::int32_t kind) { return kind >= 0 && kind <= 3; }

const FlipbookEntry* FlipbookDefinition::FindById(const std::string& entryId) const {
  for (const FlipbookEntry& entry : entries) {
    if (entry.id == entryId) return &entry;
  }
  return nullptr;
}

SpriteFlipbook::SpriteFlipbook() : styles_(4) {
  styles_[0].tint = Engine::Color(0.78f, 0.84f, 0.9f, 1.0f);
  styles_[1].tint = Engine::Color(0.2f, 0.6f, 1.0f, 1.0f);
  styles_[2].tint = Engine::Color(0.7f, 0.25f, 1.0f, 1.0f);
  styles_[3].tint = Engine::Color(1.0f, 0.65f, 0.12f, 1.0f);
}

void SpriteFlipbook::Awake() {
  if (style_ == nullptr && renderer_ && renderer_->Enabled()) renderer_->SetEnabled(false);
}

bool SpriteFlipbook::IsShowing() const { return renderer_ && renderer_->Enabled(); }

float SpriteFlipbook::FadeIn() const { return std::max(kMinimumFade, fadeInTime_); }

void SpriteFlipbook::Play(const FlipbookEntry& entry, float hold, bool skipFadeIn) {
  if (!entry.sprite || !IsDefinedFlipbookKind(entry.kind)) {
    throw Engine::ArgumentError(std::string(Texts::kFlipbookBadEntry));
  }
  if (!required_ || !visual_ || !renderer_ || !meshBuilder_) {
    throw Engine::InvalidOperationError(std::string(Texts::kFlipbookMissingReference));
  }
  if (!IsActiveAndEnabled()) {
    throw Engine::InvalidOperationError(std::string(Texts::kFlipbookInactive));
  }
  currentId_ = entry.id;
  style_ = &styles_[static_cast<std::size_t>(entry.kind)];
  progress_ = 0.0f;
  total_ = 0.0f;
  fading_ = false;
  alpha_ = 0.0f;
  hold_ = hold < 0.0f ? holdTime_ : hold;

  renderer_->SetSprite(entry.sprite);
  renderer_->SetEnabled(true);
  meshBuilder_->SetAutoRefresh(false);
  meshBuilder_->SetRenderers({renderer_});

  if (skipFadeIn) progress_ = FadeIn();
  ApplyVisual(skipFadeIn ? 1.0f : 0.0f, 0.0f);
}

void SpriteFlipbook::Tick(float dt) {
  if (!IsShowing()) return;
  const float d = std::max(0.0f, dt);
  progress_ += d;
  total_ += d;
  if (!fading_) {
    const float f = std::clamp(progress_ / FadeIn(), 0.0f, 1.0f);
    ApplyVisual(Smoothstep(f), total_);
    // An infinite hold never reaches its end: the display stays until hidden or stopped.
    if (progress_ >= FadeIn() + hold_ && IsShowing() && !fading_) {
      fadeStartAlpha_ = alpha_;
      fading_ = true;
      progress_ = 0.0f;
    }
    return;
  }
  const float f = std::clamp(progress_ / std::max(kMinimumFade, fadeOutTime_), 0.0f, 1.0f);
  ApplyVisual((1.0f - Smoothstep(f)) * fadeStartAlpha_, total_);
  if (f >= 1.0f) Stop();
}

void SpriteFlipbook::Hide() {
  if (!IsShowing() || fading_) return;
  fadeStartAlpha_ = alpha_;
  fading_ = true;
  progress_ = 0.0f;
}

void SpriteFlipbook::Stop() {
  currentId_.clear();
  alpha_ = 0.0f;
  progress_ = 0.0f;
  fading_ = false;
  if (renderer_) {
    renderer_->SetEnabled(false);
    renderer_->SetSprite(nullptr);
  }
  if (visual_) {
    visual_->SetLocalPosition(Engine::Vector3::Zero());
    visual_->SetLocalRotation(Engine::Quaternion::Identity());
    visual_->SetLocalScale(Engine::Vector3::One());
  }
  if (meshBuilder_) {
    meshBuilder_->SetAutoRefresh(false);
    meshBuilder_->SetStrength(0.0f);
    meshBuilder_->Release();
  }
}

void SpriteFlipbook::ApplyVisual(float alpha, float totalTime) {
  if (style_ == nullptr) throw Engine::NullReferenceError(std::string(Texts::kFlipbookNoStyle));
  alpha_ = alpha;
  renderer_->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
  const float k = std::clamp(alpha, 0.0f, 1.0f) * 0.28f + 0.72f;
  visual_->SetLocalScale(Engine::Vector3(k, k, k));
  visual_->SetLocalPosition(Engine::Vector3(0.0f, -riseDistance_ * (1.0f - alpha), 0.0f));
  const float angle = std::sin(totalTime * wobbleFrequency_ * 2.0f * std::numbers::pi_v<float>) *
                      wobbleAmplitude_ * alpha;
  visual_->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
  meshBuilder_->SetTint(style_->tint);
  meshBuilder_->SetOpacity(style_->opacity);
  meshBuilder_->SetCompositeFactor(style_->compositeFactor);
  meshBuilder_->SetCompositeLevel(style_->compositeLevel);
  meshBuilder_->SetStrength(alpha);
}

void SpriteFlipbook::RenderGlow() {
  if (!IsShowing()) return;
  if (style_ == nullptr) throw Engine::NullReferenceError(std::string(Texts::kFlipbookNoStyle));
  meshBuilder_->SetMargin(style_->margin);
  meshBuilder_->RenderSingle(renderer_);
}

void SpriteFlipbook::Update() { Tick(Engine::Time::UnscaledDeltaTime()); }

// The glow is drawn once the frame's movement is done.
void SpriteFlipbook::LateUpdate() { RenderGlow(); }

void SpriteFlipbook::OnDisable() { Stop(); }

void SpriteFlipbook::OnDestroy() { Stop(); }

// ---- SpriteFlipbookRepeater ----

void SpriteFlipbookRepeater::Awake() { display_ = GetComponent<SpriteFlipbook>(); }

void SpriteFlipbookRepeater::Update() {
  if (!display_) return;
  const float now = Engine::Time::UnscaledTime();
  if (display_->IsShowing()) {
    nextTime_ = now + repeatPause_;
    return;
  }
  if (now < nextTime_ || !definition_ || definition_->entries.empty()) return;
  const auto count = static_cast<std::int32_t>(definition_->entries.size());
  const std::int32_t index = std::clamp(index_, 0, count - 1);
  const FlipbookEntry& element = definition_->entries[static_cast<std::size_t>(index)];
  FlipbookEntry entry{element.id, element.second, kind_, element.sprite};
  display_->Play(entry, -1.0f, false);
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::SpriteFlipbook)
ENGINE_DEFINE_FIELDS(Tarv::Game::SpriteFlipbookRepeater)
