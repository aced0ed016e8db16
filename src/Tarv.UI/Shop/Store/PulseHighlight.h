#pragma once
// The outline pulse on the preview character while part loads are pending: pulsing breathes
// the target renderer's alpha on unscaled time; stopping puts the outline back at rest
// (its alpha at awake) at once. Nothing pulses without a target renderer.
// Owned by: its GameObject. Thread: main thread.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class PulseHighlight final : public Engine::Behaviour {
  ENGINE_COMPONENT(PulseHighlight, Engine::Behaviour)
  ENGINE_FIELDS(target_, period_, minimumAlpha_)

 public:
  PulseHighlight() = default;

  void SetPulsing(bool value);
  bool IsPulsing() const { return pulsing_; }

  void SetTarget(Engine::Ref<Engine::SpriteRenderer> target);
  const Engine::Ref<Engine::SpriteRenderer>& Target() const { return target_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RenderAtRest();

  Engine::Ref<Engine::SpriteRenderer> target_;
  float period_ = 0.8f;
  float minimumAlpha_ = 0.3f;
  float restAlpha_ = 1.0f;
  float startedAt_ = 0.0f;
  bool pulsing_ = false;
};

}  // namespace Tarv::UI
