#pragma once
// Small idle-life components for interface elements: a float, a breathing glow, a flicker,
// a scrolling shimmer, a heartbeat, an occasional double flash and a sway. Each computes its
// effect every frame from scaled game time (a paused game holds them) and writes it straight
// into its own object: anchored position, z rotation, local scale, or the alpha of its
// graphic (the other colour channels are left alone). What they drive is cached at awake.
// Owned by: their GameObjects. Thread: main thread only.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class BreathingPulse final : public Engine::Behaviour {
  ENGINE_COMPONENT(BreathingPulse, Engine::Behaviour)
  ENGINE_FIELDS(period_, alphaMin_, alphaMax_, scaleAmplitude_)

 public:
  BreathingPulse() = default;

  // Adds amount to the alpha, falling linearly back to nothing within duration.
  void Flash(float amount, float duration);
  // tempoScale multiplies the period (never below 0.05); alphaOffset is added to the alpha.
  void SetTempo(float tempoScale, float alphaOffset);
  // Fades the element out linearly from its current visibility within duration.
  void FadeOut(float duration);

  float period_ = 6.0f;  // seconds per breath at tempo 1
  float alphaMin_ = 0.6f;
  float alphaMax_ = 0.95f;
  float scaleAmplitude_ = 0.05f;

  float Visibility() const { return visibility_; }
  float FlashAmount() const { return flashAmount_; }
  float TempoScale() const { return tempoScale_; }
  float AlphaOffset() const { return alphaOffset_; }
  float FadeRate() const { return fadeRate_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Vector3 baseScale_;
  bool cached_ = false;
  float phase_ = 0.0f;
  float tempoScale_ = 1.0f;
  float alphaOffset_ = 0.0f;
  float flashAmount_ = 0.0f;
  float flashDecayRate_ = 0.0f;
  float visibility_ = 1.0f;
  float fadeRate_ = 0.0f;
};

class FloatWobble final : public Engine::Behaviour {
  ENGINE_COMPONENT(FloatWobble, Engine::Behaviour)
  ENGINE_FIELDS(amplitudeX_, amplitudeY_, speed_, rotationAmplitude_)

 public:
  FloatWobble() = default;

  float amplitudeX_ = 0.0f;
  float amplitudeY_ = 8.0f;
  float speed_ = 1.2f;
  float rotationAmplitude_ = 0.0f;  // degrees

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> rect_;
  Engine::Vector2 basePosition_;
  float phase_ = 0.0f;
};

class NoiseFlicker final : public Engine::Behaviour {
  ENGINE_COMPONENT(NoiseFlicker, Engine::Behaviour)
  ENGINE_FIELDS(baseAlpha_, noiseAmplitude_, noiseSpeed_, scaleAmplitude_, blackoutInterval_,
                blackoutDuration_)

 public:
  NoiseFlicker() = default;

  float baseAlpha_ = 0.6f;
  float noiseAmplitude_ = 0.3f;
  float noiseSpeed_ = 6.0f;
  float scaleAmplitude_ = 0.0f;
  float blackoutInterval_ = 0.0f;  // 0: no blackouts
  float blackoutDuration_ = 0.12f;

  float NextBlackout() const { return nextBlackout_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Vector3 baseScale_;
  float seed_ = 0.0f;
  float nextBlackout_ = 0.0f;
};

class UvScrollShimmer final : public Engine::Behaviour {
  ENGINE_COMPONENT(UvScrollShimmer, Engine::Behaviour)
  ENGINE_FIELDS(scrollSpeed_, baseAlpha_, alphaAmplitude_, pulseSpeed_)

 public:
  UvScrollShimmer() = default;

  float scrollSpeed_ = 0.01f;
  float baseAlpha_ = 0.5f;
  float alphaAmplitude_ = 0.12f;
  float pulseSpeed_ = 0.4f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RawImage> image_;
  float phase_ = 0.0f;
};

class HeartbeatPulse final : public Engine::Behaviour {
  ENGINE_COMPONENT(HeartbeatPulse, Engine::Behaviour)
  ENGINE_FIELDS(frequency_, alphaMin_, alphaMax_, scaleAmplitude_, sharpness_)

 public:
  HeartbeatPulse() = default;

  float frequency_ = 0.35f;  // beats per second
  float alphaMin_ = 0.2f;
  float alphaMax_ = 0.6f;
  float scaleAmplitude_ = 0.04f;
  float sharpness_ = 6.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Vector3 baseScale_;
  bool cached_ = false;
};

class DoubleFlash final : public Engine::Behaviour {
  ENGINE_COMPONENT(DoubleFlash, Engine::Behaviour)
  ENGINE_FIELDS(intervalMin_, intervalMax_, maxAlpha_, secondDelay_, secondLevel_, decayRate_)

 public:
  DoubleFlash() = default;

  // No flash showing: level 0 and a clear graphic.
  void Reset();

  float intervalMin_ = 7.0f;
  float intervalMax_ = 14.0f;
  float maxAlpha_ = 0.45f;
  float secondDelay_ = 0.18f;
  float secondLevel_ = 0.7f;
  float decayRate_ = 4.0f;

  float NextFlash() const { return nextFlash_; }

 protected:
  void Start() override;
  void Update() override;
  // A flash caught by a disable does not hang on screen while the element is off.
  void OnDisable() override { Reset(); }

 private:
  Engine::Ref<Engine::Graphic> graphic_;
  float level_ = 0.0f;
  float nextFlash_ = 0.0f;
  float secondAt_ = -1.0f;
};

class SwayRotation final : public Engine::Behaviour {
  ENGINE_COMPONENT(SwayRotation, Engine::Behaviour)
  ENGINE_FIELDS(amplitude_, period_, timeOffset_)

 public:
  SwayRotation() = default;

  float amplitude_ = 6.0f;  // degrees
  float period_ = 3.5f;     // seconds
  float timeOffset_ = 0.0f;

 protected:
  void Update() override;
};

}  // namespace Tarv::UI
