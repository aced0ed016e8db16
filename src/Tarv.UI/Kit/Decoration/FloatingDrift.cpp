/*
 * Swings an object between its position at enable and that position plus an amplitude, using one
 * endless tween per axis. OnEnable stores start_ and builds the tweens; OnDisable stops them and
 * restores start_. start_ is measured in the space local_ selects, so that flag has to stay the
 * same while the component is enabled.
 */
#include "Tarv.UI/Kit/Decoration/FloatingDrift.h"

#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenBinding.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

Engine::Vector3 FloatingDrift::Position() const {
  const Engine::Ref<Engine::Transform> transform = GetTransform();
  return local_ ? transform->LocalPosition() : transform->Position();
}

Engine::Tween FloatingDrift::MoveY(float y, float seconds) {
  const Engine::Ref<Engine::Transform> transform = GetTransform();
  // Copied, so the lambdas need neither this component nor its later state.
  const bool local = local_;
  Engine::TweenBinding<float> binding;
  // Ties the tween to the transform, under which OnDisable and OnDestroy kill it.
  binding.target = transform;
  binding.getter = [transform, local] {
    return local ? transform->LocalPosition().y : transform->Position().y;
  };
  binding.setter = [transform, local](float value) {
    // Reads the position afresh and changes only y, leaving x to its own tween.
    Engine::Vector3 p = local ? transform->LocalPosition() : transform->Position();
    p.y = value;
    local ? transform->SetLocalPosition(p) : transform->SetPosition(p);
  };
  return Engine::Tweens::To(std::move(binding), y, seconds);
}

void FloatingDrift::OnEnable() {
  start_ = Position();
  // Phase 0.25 or -0.25 with 5 seconds delays x by 1.25 s and y by 0.625 s.
  const float delay = std::fabs(phase_) * duration_;
  const Engine::Ref<Engine::Transform> transform = GetTransform();
  if (std::fabs(amplitudeX_) > 0.0f) {
    const float x = start_.x + amplitudeX_;
    xTween_ = (local_ ? Engine::TransformTweens::LocalPositionXTo(transform, x, duration_)
                      : Engine::TransformTweens::PositionXTo(transform, x, duration_));
    xTween_.SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetDelay(delay);
  }
  if (std::fabs(amplitudeY_) > 0.0f) {
    // The shorter leg lets the axes drift apart: 5 s against 4.25 s, so the combined path repeats
    // only after 170 s.
    yTween_ = MoveY(start_.y + amplitudeY_, duration_ * 0.85f);
    yTween_.SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetDelay(delay * 0.5f);
  }
}

void FloatingDrift::OnDisable() {
  const Engine::Ref<Engine::Transform> transform = GetTransform();
  // Killed before the position is restored, so no tween can move it again. This also ends tweens
  // that other code runs on the same transform.
  Engine::Tweens::Kill(transform);
  local_ ? transform->SetLocalPosition(start_) : transform->SetPosition(start_);
}

void FloatingDrift::OnDestroy() { Engine::Tweens::Kill(GetTransform()); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::FloatingDrift)
