/*
 * Drives small looping effects, each from its own component, by computing a wave or noise value
 * per frame and writing it to the object. Where a scale or position is animated, Awake stores the
 * resting value and Update works from that, so the effects do not accumulate. Most waves are read
 * straight from game time; the breathing phase, the shimmer's scroll and the fading levels are
 * carried from frame to frame instead.
 */
#include "Tarv.UI/Kit/Decoration/IdleMotion.h"

#include <cmath>
#include <numbers>

#include "Tarv.Core/Ui/GraphicAlpha.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Replaces the whole local rotation, so any x or y tilt of the object is lost.
void SetZAngle(Engine::Transform& transform, float degrees) {
  transform.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace

// ---- BreathingPulse

void BreathingPulse::Awake() {
  // A second run would take an already animated scale as the resting one.
  if (cached_) return;
  graphic_ = GetComponent<Engine::Graphic>();
  baseScale_ = GetTransform()->LocalScale();
  cached_ = true;
}

void BreathingPulse::Flash(float amount, float duration) {
  flashAmount_ = amount;
  // Rate per second: 0.3 over 0.5 s decays at 0.6. The absolute value lets a negative amount
  // darken and still return to 0, and the floor prevents a division by zero. A new flash replaces
  // a running one.
  flashDecayRate_ = std::fabs(amount) / Engine::Mathf::Max(duration, 0.01f);
}

void BreathingPulse::SetTempo(float tempoScale, float alphaOffset) {
  tempoScale_ = Engine::Mathf::Max(tempoScale, 0.05f);
  alphaOffset_ = alphaOffset;
}

void BreathingPulse::FadeOut(float duration) {
  // The rate is meant for a full visibility of 1, so from 0.5 the fade takes half the duration.
  // Nothing here raises visibility_ again.
  fadeRate_ = 1.0f / Engine::Mathf::Max(duration, 0.01f);
}

void BreathingPulse::Update() {
  const float dt = Engine::Time::DeltaTime();
  // Accumulated rather than derived from absolute time, so a change of tempo alters the speed
  // without a jump in the breath.
  phase_ += dt / Engine::Mathf::Max(tempoScale_ * period_, 0.01f) * kTwoPi;
  flashAmount_ = Engine::Mathf::MoveTowards(flashAmount_, 0.0f, dt * flashDecayRate_);
  visibility_ = Engine::Mathf::MoveTowards(visibility_, 0.0f, dt * fadeRate_);
  // Runs from 0 at phase 0 to 1 at half a breath and back.
  const float m = 0.5f - 0.5f * Engine::Mathf::Cos(phase_);
  // The sum is clamped before visibility_ scales it, so a flash cannot bring back an element that
  // has faded out.
  const float alpha =
      Engine::Mathf::Clamp01(alphaMin_ + (alphaMax_ - alphaMin_) * Engine::Mathf::Clamp01(m) +
                             alphaOffset_ + flashAmount_) *
      visibility_;
  Core::SetGraphicAlpha(graphic_, alpha);
  // Largest when faintest.
  GetTransform()->SetLocalScale(baseScale_ * (1.0f + (1.0f - m) * scaleAmplitude_));
}

// ---- FloatWobble

void FloatWobble::Awake() {
  if (rect_) return;
  rect_ = GetComponent<Engine::RectTransform>();
  if (rect_) basePosition_ = rect_->AnchoredPosition();
  // A random start keeps several floating elements from moving in step.
  phase_ = Engine::Random::Value() * kTwoPi;
}

void FloatWobble::Update() {
  if (!rect_) return;
  const float t = Engine::Time::ScaledTime() * speed_ + phase_;
  // x runs at half the speed of y, so with both amplitudes set the path is a figure of eight.
  rect_->SetAnchoredPosition(basePosition_ +
                             Engine::Vector2(Engine::Mathf::Sin(0.5f * t) * amplitudeX_,
                                             Engine::Mathf::Sin(t) * amplitudeY_));
  // At 0 the rotation is never written and stays as it was set elsewhere.
  if (rotationAmplitude_ > 0.0f) {
    SetZAngle(*rect_, Engine::Mathf::Sin(0.8f * t) * rotationAmplitude_);
  }
}

// ---- NoiseFlicker

void NoiseFlicker::Awake() {
  if (graphic_) return;
  graphic_ = GetComponent<Engine::Graphic>();
  baseScale_ = GetTransform()->LocalScale();
  seed_ = Engine::Random::Value() * 100.0f;
  nextBlackout_ =
      Engine::Time::ScaledTime() + Engine::Random::Range(0.7f, 1.3f) * blackoutInterval_;
}

void NoiseFlicker::Update() {
  const float now = Engine::Time::ScaledTime();
  // Maps noise from about 0..1 to -1..1, so alpha swings to both sides of baseAlpha_. The seed
  // picks a separate track for each element.
  const float n = Engine::Mathf::PerlinNoise(seed_, now * noiseSpeed_) * 2.0f - 1.0f;
  float alpha = n * noiseAmplitude_ + baseAlpha_;
  if (blackoutInterval_ > 0.0f && now >= nextBlackout_) {
    alpha = 0.0f;
    // nextBlackout_ stays in the past while the blackout lasts and is redrawn only at its end. Due
    // at 10 s and lasting 0.12 s, the element is dark until the first frame at or after 10.12;
    // with an interval of 4 the next one follows 2.8 to 5.2 s later.
    if (now >= nextBlackout_ + blackoutDuration_) {
      nextBlackout_ = now + Engine::Random::Range(0.7f, 1.3f) * blackoutInterval_;
    }
  }
  Core::SetGraphicAlpha(graphic_, Engine::Mathf::Clamp01(alpha));
  if (scaleAmplitude_ > 0.0f)
    GetTransform()->SetLocalScale(baseScale_ * (1.0f + n * scaleAmplitude_));
}

// ---- UvScrollShimmer

void UvScrollShimmer::Awake() {
  if (image_) return;
  image_ = GetComponent<Engine::RawImage>();
  phase_ = Engine::Random::Value() * kTwoPi;
}

void UvScrollShimmer::Update() {
  if (!image_) return;
  Engine::Rect uv = image_->UvRect();
  const float x = uv.X() + Engine::Time::DeltaTime() * scrollSpeed_;
  // Wrapping keeps the offset small however long it scrolls, and works for negative speeds too:
  // -0.01 becomes 0.99.
  uv.SetX(Engine::Mathf::Repeat(x, 1.0f));
  image_->SetUvRect(uv);
  Core::SetGraphicAlpha(
      image_,
      Engine::Mathf::Sin(Engine::Time::ScaledTime() * pulseSpeed_ + phase_) * alphaAmplitude_ +
          baseAlpha_);
}

// ---- HeartbeatPulse

void HeartbeatPulse::Awake() {
  if (cached_) return;
  graphic_ = GetComponent<Engine::Graphic>();
  baseScale_ = GetTransform()->LocalScale();
  cached_ = true;
}

void HeartbeatPulse::Update() {
  // Taken from absolute time without a phase, so elements with equal frequency beat together.
  const float s = Engine::Mathf::Sin(Engine::Time::ScaledTime() * frequency_ * kTwoPi);
  // A short beat on the positive half, rest on the negative one.
  const float p = Engine::Mathf::Pow(Engine::Mathf::Max(s, 0.0f), sharpness_);
  Core::SetGraphicAlpha(graphic_, alphaMin_ + (alphaMax_ - alphaMin_) * Engine::Mathf::Clamp01(p));
  GetTransform()->SetLocalScale(baseScale_ * (1.0f + p * scaleAmplitude_));
}

// ---- DoubleFlash

void DoubleFlash::Start() {
  graphic_ = GetComponent<Engine::Graphic>();
  nextFlash_ = Engine::Time::ScaledTime() + Engine::Random::Range(intervalMin_, intervalMax_);
}

void DoubleFlash::Reset() {
  level_ = 0.0f;
  Core::SetGraphicAlpha(graphic_, 0.0f);
}

void DoubleFlash::Update() {
  const float now = Engine::Time::ScaledTime();
  if (now >= nextFlash_) {
    level_ = 1.0f;
    secondAt_ = now + secondDelay_;
    nextFlash_ = now + Engine::Random::Range(intervalMin_, intervalMax_);
  }
  // -1 means no second flash is pending, so each first flash triggers it once.
  if (secondAt_ > 0.0f && now >= secondAt_) {
    secondAt_ = -1.0f;
    // By now the first flash has decayed: at 4 per second, 0.18 s leaves about 0.28, which is
    // raised to 0.7. Max keeps a still brighter level.
    level_ = Engine::Mathf::Max(level_, secondLevel_);
  }
  // While dark the graphic's alpha is not written.
  if (level_ <= 0.001f) return;
  level_ = Engine::Mathf::MoveTowards(level_, 0.0f, Engine::Time::DeltaTime() * decayRate_);
  Core::SetGraphicAlpha(graphic_, level_ * maxAlpha_);
}

// ---- SwayRotation

void SwayRotation::Update() {
  // The offset is in seconds: with a period of 3.5, an offset of 1.75 sways opposite to one of 0.
  const float t = (timeOffset_ + Engine::Time::ScaledTime()) / Engine::Mathf::Max(period_, 0.01f);
  SetZAngle(*GetTransform(), Engine::Mathf::Sin(t * kTwoPi) * amplitude_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BreathingPulse)
ENGINE_DEFINE_FIELDS(Tarv::UI::FloatWobble)
ENGINE_DEFINE_FIELDS(Tarv::UI::NoiseFlicker)
ENGINE_DEFINE_FIELDS(Tarv::UI::UvScrollShimmer)
ENGINE_DEFINE_FIELDS(Tarv::UI::HeartbeatPulse)
ENGINE_DEFINE_FIELDS(Tarv::UI::DoubleFlash)
ENGINE_DEFINE_FIELDS(Tarv::UI::SwayRotation)
