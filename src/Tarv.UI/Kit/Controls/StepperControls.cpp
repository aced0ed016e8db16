/*
 * Implements a bounded counter, a wrapping option picker and a fading pulse. Counter buttons all
 * lead to Step, which limits the count, tells the callback and then redraws the text. The picker's
 * arrows lead to Select in the same way, while SetOptions changes the choice without raising the
 * event. The pulse keeps its own clock, restarted on enable and advanced each frame.
 */
#include "Tarv.UI/Kit/Controls/StepperControls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

// ---- QuantityStepper

void QuantityStepper::Start() {
  // A count set before Start is replaced by 1 here, without the callback.
  count_ = 1;
  const std::pair<Engine::Ref<Engine::Button>, std::int32_t> wiring[] = {
      {minusOneButton_, -1}, {minusTenButton_, -10}, {plusOneButton_, 1}, {plusTenButton_, 10}};
  for (const auto& [button, delta] : wiring) {
    if (!button) continue;
    Engine::Ref<QuantityStepper> self(this);
    // The amount is copied into step because the loop's delta no longer exists when the click
    // comes.
    button->OnClick().AddListener(Engine::Delegate<>([self, step = delta] {
      if (self) self->Step(step);
    }));
  }
  RefreshText();
}

void QuantityStepper::SetCount(std::int32_t value) {
  count_ = value;
  RefreshText();
}

void QuantityStepper::SetCountNotify(std::int32_t value) {
  // Returns before the text is touched, so a count stored by SetCountSilently stays undrawn if the
  // same value is passed here.
  if (value == count_) return;
  count_ = value;
  if (changed) changed(value);
  RefreshText();
}

void QuantityStepper::SetMax(std::int32_t value) {
  // This turns away kUnlimited as well, so a maximum once set can be raised to 99 but not put back
  // to -1.
  if (value < 0 || value > kTopLimit) return;
  maximum_ = value;
}

void QuantityStepper::Step(std::int32_t delta) {
  const std::int64_t limit = maximum_ == kUnlimited ? kTopLimit : maximum_;
  // 64-bit so a delta near the 32-bit ends cannot wrap past the limits.
  const auto next = static_cast<std::int32_t>(
      std::max<std::int64_t>(1, std::min<std::int64_t>(std::int64_t{count_} + delta, limit)));
  if (next == count_) return;
  count_ = next;
  if (changed) changed(next);
  RefreshText();
}

void QuantityStepper::RefreshText() {
  if (countText_) countText_->SetText(std::to_string(count_));
}

void QuantityStepper::SetButtonsActive(bool active) {
  for (const Engine::Ref<Engine::Button>& button :
       {plusOneButton_, plusTenButton_, minusOneButton_, minusTenButton_}) {
    if (button) button->GetGameObject()->SetActive(active);
  }
}

// ---- OptionCycler

void OptionCycler::Start() {
  if (nextButton_)
    nextButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OptionCycler::Next));
  if (previousButton_) {
    previousButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OptionCycler::Previous));
  }
}

void OptionCycler::SetOptions(std::vector<CyclerOption> options,
                              std::optional<CyclerOption> current) {
  options_ = std::move(options);
  current_ = std::move(current);
  // Matching goes by id alone, and on a match the caller's option is kept, so its label is the one
  // shown. With an empty list the index stays -1.
  index_ = IndexOfCurrent();
  if (index_ < 0 && !options_.empty()) {
    index_ = 0;
    current_ = options_.front();
  }
  if (current_) RefreshLabel();
}

std::int32_t OptionCycler::IndexOfCurrent() const {
  if (!current_) return -1;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    if (options_[i].id == current_->id) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void OptionCycler::Next() {
  if (options_.empty()) return;
  const auto last = static_cast<std::int32_t>(options_.size()) - 1;
  Select(index_ < last ? index_ + 1 : 0);
}

void OptionCycler::Previous() {
  if (options_.empty()) return;
  const auto last = static_cast<std::int32_t>(options_.size()) - 1;
  Select(index_ > 0 ? index_ - 1 : last);
}

void OptionCycler::Select(std::int32_t index) {
  // Needs at least one option, since clamp is undefined when the upper bound is below the lower;
  // Next and Previous return early for that. With a single option the event still fires on each
  // press.
  index_ = std::clamp(index, 0, static_cast<std::int32_t>(options_.size()) - 1);
  current_ = options_[static_cast<std::size_t>(index_)];
  RefreshLabel();
  changed.Invoke(*current_);
}

void OptionCycler::RefreshLabel() {
  if (label_ && current_) label_->SetText(current_->label);
}

// ---- AlphaPulse

void AlphaPulse::Awake() {
  if (!group_) group_ = GetComponent<Engine::CanvasGroup>();
}

void AlphaPulse::Update() {
  // Also keeps the division by period_ below away from zero; the alpha stays as it was.
  if (period_ <= 0.0f) return;
  phase_ += Engine::Time::UnscaledDeltaTime();
  phase_ = Engine::Mathf::Repeat(phase_, period_);
  // The cosine is mapped to a weight from 1 down to 0 and back. With the defaults 0.3 and 1.2,
  // phase 0 gives alpha 1, phase 0.3 gives 0.65 and phase 0.6 gives 0.3.
  const float w = Engine::Mathf::Clamp01(
      (std::cos(phase_ / period_ * 2.0f * std::numbers::pi_v<float>) + 1.0f) * 0.5f);
  if (group_) group_->SetAlpha(minimumAlpha_ + (1.0f - minimumAlpha_) * w);
}

void AlphaPulse::OnDisable() {
  // Without this the group would stay at whatever opacity the last frame gave it.
  if (group_) group_->SetAlpha(1.0f);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::QuantityStepper)
ENGINE_DEFINE_FIELDS(Tarv::UI::OptionCycler)
ENGINE_DEFINE_FIELDS(Tarv::UI::AlphaPulse)
