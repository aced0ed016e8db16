/*
 * Turns a prefab, a visual and a clip into a figure under a root of its own, then redraws it at a
 * clip time. Rebuild fills the root, the builder and the renderer list and Clear empties them, so
 * the drawing methods test these references first. Tick, SetTime and StepFrames choose the time;
 * ApplySample brings pose, fade values and builder settings together.
 */
#include "Tarv.DataGame/Figures/CharacterRenderPreview.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Core/Rendering/SpriteGlowMember.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

namespace Texts = DataGameTexts;

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Flat at both ends and meant for 0 .. 1, so callers clamp first: 0.25 gives 0.1875 - 0.03125 =
// 0.15625, and 0.5 stays 0.5.
float SmoothStep(float x) { return 3.0f * x * x - 2.0f * x * x * x; }

// t - floor(t / L) * L, kept within 0 .. L against rounding.
float Repeat(float t, float length) {
  // The floor wraps negative times too, so a negative speed plays backwards: with length 3, 3.5
  // becomes 0.5 and -0.5 becomes 2.5.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace

float CharacterRenderPreview::ClipLength() const { return clip_ ? clip_->Length() : 0.0f; }

float CharacterRenderPreview::FrameRate() const {
  return clip_ && clip_->FrameRate() > 0.0f ? clip_->FrameRate() : 30.0f;
}

// With the default times, alpha is 0 up to about 2.017 s, 0.5 at 2.117, 1 from 2.217 to 3.267 and
// 0 again from 3.567. The 0.001 floor makes a zero duration a near-instant step instead of a
// division by zero.
float CharacterRenderPreview::AlphaAt(float time) const {
  if (noFade_) return 1.0f;
  const float fadeIn =
      SmoothStep(Clamp01((time - fadeInStart_) / std::max(0.001f, fadeInDuration_)));
  const float fadeOut =
      SmoothStep(Clamp01((time - fadeOutStart_) / std::max(0.001f, fadeOutDuration_)));
  return (1.0f - fadeOut) * fadeIn;
}

float CharacterRenderPreview::BorderAt(float time) const {
  if (noFade_) return borderSize_;
  const float fadeIn =
      SmoothStep(Clamp01((time - fadeInStart_) / std::max(0.001f, fadeInDuration_)));
  return borderSize_ * (borderStartFactor_ + (1.0f - borderStartFactor_) * fadeIn);
}

void CharacterRenderPreview::Rebuild() {
  if (!Engine::Application::IsPlaying()) return;
  Clear();
  // Recorded before the setup check, so an incomplete setup warns once and not on every Tick.
  lastVisual_ = visual_;
  if (!prefab_ || !visual_ || !clip_) {
    Engine::Debug::LogWarning(Texts::kPreviewMissingSetup, this);
    return;
  }
  root_ = Engine::GameObject::Create(std::string(Texts::kPreviewRootName));
  root_->GetTransform()->SetParent(GetTransform(), false);
  root_->SetActive(false);

  // Under the inactive root nothing of the figure has started.
  const Engine::Ref<Engine::GameObject> instance =
      Engine::Object::Instantiate(prefab_, root_->GetTransform(), false);
  instance->GetTransform()->SetLocalScale(Engine::Vector3(0.52f, 0.52f, 0.52f));
  // Nothing of the figure runs by itself: the clip is sampled, the appearance and the builder
  // are driven from here. Renderers stay as they are: they are what gets drawn.
  for (const auto& behaviour : instance->GetComponentsInChildren<Engine::Behaviour>(true)) {
    if (!dynamic_cast<Engine::Renderer*>(behaviour.Get())) behaviour->SetEnabled(false);
  }
  for (const auto& animator : instance->GetComponentsInChildren<Engine::Animator>(true)) {
    animator->SetEnabled(false);
  }

  const Engine::Ref<CharacterAppearance> appearance =
      instance->GetComponentInChildren<CharacterAppearance>(true);
  builder_ = instance->GetComponentInChildren<Core::SpriteMeshBuilder>(true);
  if (!appearance || !builder_) {
    Engine::Debug::LogError(Texts::kPreviewMissingParts, this);
    Clear();
    return;
  }

  root_->SetActive(true);
  // Comes before the renderers are gathered, because placing the visual puts its parts under the
  // figure.
  appearance->SetBaseVisualDirect(visual_->GetGameObject());

  renderers_.clear();
  for (const auto& tag : appearance->GetComponentsInChildren<Core::SpriteGlowMember>(true)) {
    if (auto renderer = tag->GetComponent<Engine::SpriteRenderer>()) renderers_.push_back(renderer);
  }
  // Untagged sprites are switched off; otherwise they would show beside what the builder draws.
  for (const auto& renderer : instance->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) {
      renderer->SetEnabled(false);
    }
  }
  // ApplySample asks for each draw itself.
  builder_->SetAutoRefresh(false);
  builder_->SetEnabled(true);
  builder_->SetRenderers(renderers_);

  root_->SetActive(true);
  // A rebuild restarts the clip, even when the time is set by hand.
  time_ = 0.0f;
  ApplySample();
}

void CharacterRenderPreview::ApplySample() {
  // Child 0 is the figure, the only object Rebuild puts under the root.
  if (!root_ || !builder_ || !clip_ || root_->GetTransform()->ChildCount() == 0) return;
  clip_->SampleAnimation(root_->GetTransform()->GetChild(0)->GetGameObject(), time_);
  builder_->SetStrength(AlphaAt(time_));
  builder_->SetMargin(BorderAt(time_));
  builder_->SetTint(tint_);
  builder_->SetOpacity(builderOpacity_);
  builder_->SetCompositeFactor(builderEffectWidth_);
  builder_->SetResolution(builderResolution_);
  builder_->SetCompositeLevel(builderEffectStrength_);
  // Drawn last, once the pose and all builder settings belong to the same time.
  builder_->RenderToTexture();
  if (previewCamera_) {
    previewCamera_->SetOrthographicSize(cameraSize_);
    previewCamera_->SetBackgroundColor(cameraBackground_);
  }
}

void CharacterRenderPreview::Tick() {
  if (visual_ != lastVisual_) Rebuild();
  if (!root_ || !clip_) return;
  if (!manualTime_) {
    // With length 3, time 2.9 and a step of 0.2 give 0.1. The 0.01 floor keeps an empty clip from
    // dividing by zero.
    time_ = Repeat(time_ + Engine::Time::DeltaTime() * speed_, std::max(0.01f, ClipLength()));
  }
  ApplySample();
}

void CharacterRenderPreview::SetTime(float seconds) {
  manualTime_ = true;
  // Without a clip the length is 0, so the time becomes 0.
  time_ = std::clamp(seconds, 0.0f, ClipLength());
  if (Engine::Application::IsPlaying() && root_ && builder_ && clip_) ApplySample();
}

void CharacterRenderPreview::StepFrames(std::int32_t frames) {
  const float rate = FrameRate();
  const float product = time_ * rate;  // single precision, then widened
  // At 30 frames per second, 0.11 s is frame 3.3, taken as 3; one step forward gives 4 / 30 s.
  // SetTime then holds the result within the clip.
  const double current = std::nearbyint(static_cast<double>(product));
  const float t = (static_cast<float>(current) + static_cast<float>(frames)) / rate;
  SetTime(t);
}

void CharacterRenderPreview::Clear() {
  // The builder is released while its object still exists.
  if (builder_) builder_->Release();
  if (root_) {
    root_->SetActive(false);
    Engine::Object::Destroy(root_);
  }
  // Emptied references turn later ticks and a second Clear into no-ops. lastVisual_ stays, so an
  // unchanged visual is rebuilt only through Rebuild or Refresh.
  root_ = {};
  builder_ = {};
  renderers_.clear();
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::CharacterRenderPreview)
