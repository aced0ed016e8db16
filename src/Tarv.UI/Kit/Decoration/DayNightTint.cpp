/*
 * Fades a set of sprites between their own colours and a tinted version, and separately lets one
 * rect trail another. Awake records renderers and colours at matching indices, OnEnable jumps to
 * the current state, and Update moves current_ towards target_. Apply works from the recorded
 * colours, so repeated fades never build up.
 */
#include "Tarv.UI/Kit/Decoration/DayNightTint.h"

#include "engine/runtime/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

void DayNightTint::Awake() {
  // The list is taken once, so sprites added below this object later are not tinted.
  renderers_ = GetComponentsInChildren<Engine::SpriteRenderer>(true);
  baseColours_.clear();
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer : renderers_) {
    baseColours_.push_back(renderer->Color());
  }
}

float DayNightTint::ModeTarget() const {
  switch (mode_) {
    case kAlwaysDay:
      return 0.0f;
    case kAlwaysNight:
      return 1.0f;
    default: {
      const int hour = Engine::Clock::Now().Hour();
      // The night runs over midnight, hence "or": hours 19 and 5 give 1, hours 6 and 18 give 0.
      return hour >= kNightFromHour || hour < kDayFromHour ? 1.0f : 0.0f;
    }
  }
}

void DayNightTint::OnEnable() {
  // Setting both values skips the fade, so an object enabled at night is dark at once.
  current_ = target_ = ModeTarget();
  nextCheck_ = Engine::Time::ScaledTime() + checkSeconds_;
  Apply();
}

void DayNightTint::Update() {
  if (Engine::Time::ScaledTime() >= nextCheck_) {
    nextCheck_ = Engine::Time::ScaledTime() + checkSeconds_;
    target_ = ModeTarget();
  }
  // Once the fade has settled nothing is written, and colours set from elsewhere stay until the
  // next Apply.
  if (Engine::Mathf::Approximately(current_, target_)) return;
  const float step = fadeSeconds_ > 0.0f ? Engine::Time::DeltaTime() / fadeSeconds_ : 1.0f;
  current_ = Engine::Mathf::MoveTowards(current_, target_, step);
  Apply();
}

void DayNightTint::OnDisable() {
  // At 0 the mix in Apply yields the recorded colours exactly.
  current_ = 0.0f;
  Apply();
}

void DayNightTint::Apply() {
  const float t = Engine::Mathf::Clamp01(current_);
  for (std::size_t i = 0; i < renderers_.size() && i < baseColours_.size(); ++i) {
    if (!renderers_[i]) continue;
    const Engine::Color c = baseColours_[i];
    // A red of 0.8 with tint 0.42 at t 0.5 becomes 0.8 + (0.336 - 0.8) * 0.5 = 0.568. Alpha is
    // written back as recorded.
    renderers_[i]->SetColor({c.r + (c.r * tint_.r - c.r) * t, c.g + (c.g * tint_.g - c.g) * t,
                             c.b + (c.b * tint_.b - c.b) * t, c.a});
  }
}

void AnchoredFollower::LateUpdate() {
  if (!target_) return;
  Engine::Ref<Engine::RectTransform> own = GetComponent<Engine::RectTransform>();
  if (!own) return;
  const Engine::Vector2 from = target_->AnchoredPosition();
  const Engine::Vector2 to = own->AnchoredPosition();
  const float dt = Engine::Time::DeltaTime();
  // velocity_ carries each axis's speed from frame to frame, which SmoothDamp needs for a
  // continuous motion.
  target_->SetAnchoredPosition({Engine::Mathf::SmoothDamp(from.x, to.x, velocity_.x, kSmoothTime,
                                                          Engine::Mathf::Infinity, dt),
                                Engine::Mathf::SmoothDamp(from.y, to.y, velocity_.y, kSmoothTime,
                                                          Engine::Mathf::Infinity, dt)});
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::DayNightTint)
ENGINE_DEFINE_FIELDS(Tarv::UI::AnchoredFollower)
