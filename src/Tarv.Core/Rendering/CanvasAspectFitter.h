#pragma once
// CanvasAspectFitter: scales the interface with the screen from a 1920 x 1080 reference,
// keeping the limiting side in view (height on wider screens, width on narrower ones).
// ParticleBlinker: plays a particle effect for short random spells with long random pauses,
// and keeps it on through every minute of the local clock that is a multiple of ten.
// Owned by: their GameObjects. Thread: main thread.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace Tarv::Core {

class CanvasAspectFitter final : public Engine::Behaviour {
  ENGINE_COMPONENT(CanvasAspectFitter, Engine::Behaviour)
  ENGINE_FIELDS(scaler, referenceWidth, referenceHeight)

 public:
  CanvasAspectFitter() = default;

  // The scaler on this object when unset.
  Engine::Ref<Engine::CanvasScaler> scaler;
  float referenceWidth = 1920.0f;
  float referenceHeight = 1080.0f;

  void Fit();

 protected:
  void Start() override { Fit(); }
  void OnRectTransformDimensionsChange() override { Fit(); }
};

class ParticleBlinker final : public Engine::Behaviour {
  ENGINE_COMPONENT(ParticleBlinker, Engine::Behaviour)
  ENGINE_FIELDS(particles)

 public:
  ParticleBlinker() = default;

  // The particle system on this object when unset.
  Engine::Ref<Engine::ParticleSystem> particles;

  // 20 to 100 s in steps of 5; 2.4 to 5.0 s in steps of 0.2 (drawn from the shared stream).
  static float RandomOffTime();
  static float RandomOnTime();
  static bool IsForcedMinute(int minute) { return minute % 10 == 0; }

  bool Playing() const { return playing_; }
  float Timer() const { return timer_; }

 protected:
  void Start() override;
  void Update() override { Tick(); }

 private:
  void Tick();

  bool playing_ = false;
  float timer_ = 0.0f;
};

}  // namespace Tarv::Core
