/*
 * Breathes a sprite's alpha along a cosine while pulsing is on, writing only the alpha so that the
 * colour's other channels keep their current values.
 */
#include "Tarv.UI/Shop/Store/PulseHighlight.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/Time.h"

namespace Tarv::UI {

void PulseHighlight::Awake() {
  if (target_) restAlpha_ = target_->Color().a;
}

void PulseHighlight::SetTarget(Engine::Ref<Engine::SpriteRenderer> target) {
  target_ = std::move(target);
  if (target_) restAlpha_ = target_->Color().a;
}

void PulseHighlight::SetPulsing(bool value) {
  if (value) {
    if (!target_) return;
    // The clock starts only on the change from off to on, so a repeated call with true does not
    // make the pulse jump back to full.
    if (!pulsing_) startedAt_ = Engine::Time::UnscaledTime();
    pulsing_ = true;
    return;
  }
  pulsing_ = false;
  RenderAtRest();
}

void PulseHighlight::RenderAtRest() {
  if (!target_) return;
  Engine::Color colour = target_->Color();
  colour.a = restAlpha_;
  target_->SetColor(colour);
}

void PulseHighlight::Update() {
  if (!pulsing_ || !target_ || period_ <= 0.0f) return;
  const float phase = (Engine::Time::UnscaledTime() - startedAt_) / period_;
  // Full at the start of each period, the minimum half way through.
  const float wave = 0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase);
  Engine::Color colour = target_->Color();
  // With a rest alpha of 1 and the default minimum of 0.3, phase 0 gives 1.0, phase 0.25 gives
  // 0.65 and phase 0.5 gives 0.3.
  colour.a = restAlpha_ * (minimumAlpha_ + (1.0f - minimumAlpha_) * wave);
  target_->SetColor(colour);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PulseHighlight)
