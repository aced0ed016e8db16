#pragma once
// FloatingDrift: lets its object drift back and forth from where it was when enabled: x by
// amplitudeX over duration and y by amplitudeY over 0.85 duration (half the delay), each an
// endless InOutSine ping-pong started after |phase| x duration, in local or world space. An
// amplitude of 0 makes no tween for its axis. Disabling kills the transform's tweens and
// puts the object back where it started.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/anim/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UI {

class FloatingDrift final : public Engine::Behaviour {
  ENGINE_COMPONENT(FloatingDrift, Engine::Behaviour)
  ENGINE_FIELDS(amplitudeX_, amplitudeY_, duration_, local_, phase_)

 public:
  FloatingDrift() = default;

  const Engine::Tween& XTween() const { return xTween_; }
  const Engine::Tween& YTween() const { return yTween_; }
  Engine::Vector3 Start() const { return start_; }

  float amplitudeX_ = 0.2f;
  float amplitudeY_ = 0.0f;
  float duration_ = 5.0f;
  bool local_ = false;
  float phase_ = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Vector3 Position() const;
  Engine::Tween MoveY(float y, float seconds);

  Engine::Vector3 start_;
  Engine::Tween xTween_;
  Engine::Tween yTween_;
};

}  // namespace Tarv::UI
