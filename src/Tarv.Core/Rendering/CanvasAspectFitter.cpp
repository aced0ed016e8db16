#include "Tarv.Core/Rendering/CanvasAspectFitter.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

// A forced minute keeps the effect on this long after its last frame.
constexpr float kForcedSeconds = 10.0f;

}  // namespace

void CanvasAspectFitter::Fit() {
  if (!scaler) scaler = GetComponent<Engine::CanvasScaler>();
  if (!scaler) return;
  const float screenAspect =
      static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  const float match = screenAspect >= referenceWidth / referenceHeight ? 1.0f : 0.0f;
  scaler->SetMatchWidthOrHeight(match);
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Engine::Vector2(referenceWidth, referenceHeight));
  scaler->SetScreenMatchMode(Engine::ScreenMatchMode::MatchWidthOrHeight);
}

float ParticleBlinker::RandomOffTime() {
  return static_cast<float>(Engine::Random::Range(4, 21)) * 5.0f;
}

float ParticleBlinker::RandomOnTime() {
  return static_cast<float>(Engine::Random::Range(12, 26)) * 0.2f;
}

void ParticleBlinker::Start() {
  if (!particles) particles = GetComponent<Engine::ParticleSystem>();
  playing_ = true;
  timer_ = RandomOnTime();
  if (particles) particles->Play(true);
}

void ParticleBlinker::Tick() {
  if (IsForcedMinute(Engine::Clock::Now().Minute())) {
    if (playing_ && timer_ <= kForcedSeconds) return;
    if (particles) particles->Play(true);
    playing_ = true;
    timer_ = kForcedSeconds;
    return;
  }
  timer_ -= Engine::Time::DeltaTime();
  if (timer_ > 0.0f) return;
  if (playing_) {
    if (particles) particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    playing_ = false;
    timer_ = RandomOffTime();
  } else {
    if (particles) particles->Play(true);
    playing_ = true;
    timer_ = RandomOnTime();
  }
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::CanvasAspectFitter)
ENGINE_DEFINE_FIELDS(Tarv::Core::ParticleBlinker)
