/*
 * Moves the object each frame at speed_, which eases toward targetSpeed_, and sets its height from
 * baseY_ plus a sine. Start fixes the base height and runs Init, which settles the bounds, picks a
 * target speed and stores a snapshot of the settings. Update compares that snapshot with the live
 * fields and runs Init again on a difference. Each wrap picks a new target speed and bob phase.
 */
#include "Tarv.UI/Kit/Decoration/WrappingDrifter.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

void WrappingDrifter::Start() {
  renderer_ = GetComponent<Engine::Renderer>();
  if (!renderer_) renderer_ = GetComponentInChildren<Engine::Renderer>();
  baseY_ = GetTransform()->Position().y;
  RandomizePhase();
  Init();
  // Starts at full target speed instead of easing up from zero.
  speed_ = targetSpeed_;
}

void WrappingDrifter::Init() {
  if (boundsFromCamera_) RecalculateBounds();
  PickSpeed();
  // Taken last, so bounds that RecalculateBounds has just written do not count as a change on the
  // next frame.
  snapshot_ = TakeSnapshot();
}

void WrappingDrifter::RecalculateBounds() {
  Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
  if (!camera || !camera->Orthographic()) return;
  // The orthographic size is half the view's height: size 5 at aspect 1.6 gives a half width of 8,
  // and with margin 1.5 a band from -9.5 to 9.5 about the camera. Without an orthographic main
  // camera the present bounds stay.
  const float half = camera->OrthographicSize() * camera->Aspect();
  const float x = camera->GetTransform()->Position().x;
  leftX_ = x - half - cameraMargin_;
  rightX_ = x + half + cameraMargin_;
}

void WrappingDrifter::RandomizePhase() { bobPhase_ = Engine::Random::Range(0.0f, 100.0f); }

float WrappingDrifter::HalfWidth() const {
  return renderer_ ? renderer_->Bounds().Extents().x : 0.5f;
}

void WrappingDrifter::PickSpeed() {
  const float halfWidth = HalfWidth();
  // With the default band, margins and a half width of 0.5, a cross time of 120 s gives 34 / 120,
  // about 0.28. The clamp below still applies, so maxSpeed_ must be at least that for the cross
  // time to hold.
  const float base =
      speedFromCrossTime_
          ? (std::fabs(rightX_ - leftX_) + 2.0f * wrapMargin_ + 2.0f * halfWidth) / crossTime_
          : std::fabs(baseSpeed_);
  const float variance = Engine::Mathf::Clamp(speedVariance_, 0.0f, maxSpeed_);
  const float speed =
      Engine::Mathf::Clamp(Engine::Random::Range(-1.0f, 1.0f) * variance + base, 0.0f, maxSpeed_);
  targetSpeed_ = static_cast<float>(direction_) * speed;
}

WrappingDrifter::Snapshot WrappingDrifter::TakeSnapshot() const {
  // Filled by position, so the order must match the members of Snapshot; two swapped floats would
  // still compile.
  return Snapshot{direction_,     speedFromCrossTime_, boundsFromCamera_, baseSpeed_,
                  speedVariance_, maxSpeed_,           crossTime_,        leftX_,
                  rightX_,        wrapMargin_,         cameraMargin_};
}

bool WrappingDrifter::SettingsChanged() const {
  const Snapshot now = TakeSnapshot();
  const auto differs = [](float a, float b) { return !Engine::Mathf::Approximately(a, b); };
  return now.direction != snapshot_.direction ||
         now.speedFromCrossTime != snapshot_.speedFromCrossTime ||
         now.boundsFromCamera != snapshot_.boundsFromCamera ||
         differs(now.baseSpeed, snapshot_.baseSpeed) ||
         differs(now.speedVariance, snapshot_.speedVariance) ||
         differs(now.maxSpeed, snapshot_.maxSpeed) || differs(now.crossTime, snapshot_.crossTime) ||
         differs(now.leftX, snapshot_.leftX) || differs(now.rightX, snapshot_.rightX) ||
         differs(now.wrapMargin, snapshot_.wrapMargin) ||
         differs(now.cameraMargin, snapshot_.cameraMargin);
}

void WrappingDrifter::Update() {
  if (SettingsChanged()) Init();
  const float dt = Engine::Time::DeltaTime();
  // Closes half of the gap per second, about 1 % in a 0.02 s frame; the clamp prevents overshoot
  // after a very long one. A reversed direction therefore slows the object through zero before it
  // turns.
  speed_ += (targetSpeed_ - speed_) * Engine::Mathf::Clamp01(dt * 0.5f);

  Engine::Ref<Engine::Transform> transform = GetTransform();
  Engine::Vector3 position = transform->Position();
  position.x += dt * speed_;
  position.y =
      baseY_ +
      Engine::Mathf::Sin((Engine::Time::ScaledTime() + bobPhase_) * bobFrequency_) * bobAmplitude_;

  const float halfWidth = HalfWidth();
  bool wrapped = false;
  // The side is chosen by the current speed, not by direction_, which may already differ while the
  // speed eases. Moving right with bounds of 15 and half width 0.5, the object passes 15.5 and
  // reappears at -17.
  if (speed_ < 0.0f && position.x < leftX_ - halfWidth) {
    position.x = rightX_ + halfWidth + wrapMargin_;
    wrapped = true;
  } else if (speed_ >= 0.0f && position.x > rightX_ + halfWidth) {
    position.x = leftX_ - halfWidth - wrapMargin_;
    wrapped = true;
  }
  transform->SetPosition(position);
  if (wrapped) {
    PickSpeed();
    RandomizePhase();
  }
}

void WrappingDrifter::OnValidate() {
  // Keeps the division in PickSpeed away from zero. During play Init is left to Update, which
  // notices the changed settings itself.
  crossTime_ = Engine::Mathf::Max(crossTime_, 0.1f);
  maxSpeed_ = Engine::Mathf::Max(maxSpeed_, 0.001f);
  if (!Engine::Application::IsPlaying()) Init();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::WrappingDrifter)
