/*
 * Drives a fill bar and a time text from two date-time texts, on top of the shared one-second
 * ticker. Setup and SetEnd store the texts, derive the period length and then restart the tick.
 * From there the base coroutine calls TickText, WriteValue and TickEnded each round, and OnEnded
 * after the last. The remaining time is read afresh from endText_ each time, so no counter can
 * drift.
 */
#include "Tarv.UI/Kit/Controls/CountdownTimer.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/TimeFormat.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

// ---- TimerBarView

void TimerBarView::SetTitle(std::string_view text) {
  if (titleText_) titleText_->SetText(std::string(text));
}

void TimerBarView::SetTime(std::string_view text) {
  if (timeText_) timeText_->SetText(std::string(text));
}

void TimerBarView::SetOnClick(std::function<void()> action) {
  if (!button_) return;
  // OnEnable comes here on each enable; without the removal, one click would run the action once
  // per past enable.
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

void TimerBarView::SetFill(float amount) {
  if (fillImage_) fillImage_->SetFillAmount(amount);
}

void TimerBarView::SetShown(bool shown) { GetGameObject()->SetActive(shown); }

// ---- CountdownTimer

namespace CountdownTimerSteps {

std::string ZeroText() { return Config::TimeFormat::FormatHms(Engine::TimeSpan::Zero); }

}  // namespace CountdownTimerSteps

using CountdownTimerSteps::ZeroText;

void CountdownTimer::OnEnable() {
  if (!bar_) return;
  Engine::Ref<CountdownTimer> self(this);
  // onClick_ is read at the click, so a callback set after enabling still takes effect.
  bar_->SetOnClick([self] {
    if (self && self->onClick_) self->onClick_();
  });
}

void CountdownTimer::OnDisable() { CountdownTicker::OnDisable(); }

void CountdownTimer::Setup(std::string_view title, std::string_view endText,
                           std::string_view startText) {
  endText_ = std::string(endText);
  startText_ = std::string(startText);
  if (bar_) {
    bar_->SetTitle(title);
    bar_->SetShown(true);
  }
  // Must precede ApplyFill, which divides by this length.
  totalSeconds_ = Config::TimeFormat::SecondsBetween(startText_, endText_);
  ApplyFill();
  Restart();
}

void CountdownTimer::SetEnd(std::string_view endText) {
  endText_ = std::string(endText);
  totalSeconds_ = Config::TimeFormat::SecondsBetween(startText_, endText_);
  ApplyFill();
  Restart();
}

void CountdownTimer::ApplyFill() {
  if (bar_) {
    bar_->SetFill(ComputeFill(Config::TimeFormat::GetRemaining(endText_).TotalSeconds()));
  }
}

void CountdownTimer::Restart() {
  // Comes before the empty-end branch, so an earlier run cannot write over the zero text.
  Stop();
  if (endText_.empty()) {
    if (bar_) {
      bar_->SetTime(ZeroText());
      bar_->SetFill(1.0f);
    }
    return;
  }
  // The tick needs an active component; a disabled timer starts at its next Setup.
  if (!IsActiveAndEnabled()) return;
  RestartTick();
}

void CountdownTimer::Stop() {
  // The ticker's disable path stops a running tick and retires it.
  if (Ticking()) CountdownTicker::OnDisable();
}

float CountdownTimer::ComputeFill(double remainingSeconds) const {
  // A period of no length would divide by zero, so the bar is simply full or empty.
  if (totalSeconds_ <= 0.0) return remainingSeconds <= 0.0 ? 1.0f : 0.0f;
  // With a 200 second period, 50 left gives 1 - 0.25 = 0.75; 300 left is clamped to 200 and gives
  // 0.
  const double left = std::clamp(remainingSeconds, 0.0, totalSeconds_);
  return std::clamp(static_cast<float>(1.0 - left / totalSeconds_), 0.0f, 1.0f);
}

std::string CountdownTimer::TickText() const {
  return Config::TimeFormat::FormatHms(Config::TimeFormat::GetRemaining(endText_));
}

bool CountdownTimer::TickEnded(std::string_view) const {
  // Decided by the time itself; the base version compares the text with its ended text, which this
  // format does not use.
  return Config::TimeFormat::GetRemaining(endText_).TotalSeconds() <= 0.0;
}

void CountdownTimer::WriteValue(std::string_view text) {
  if (!bar_) return;
  bar_->SetTime(text);
  ApplyFill();
}

void CountdownTimer::OnEnded() {
  if (!bar_) return;
  bar_->SetTime(ZeroText());
  bar_->SetFill(1.0f);
  bar_->SetShown(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TimerBarView)
ENGINE_DEFINE_FIELDS(Tarv::UI::CountdownTimer)
