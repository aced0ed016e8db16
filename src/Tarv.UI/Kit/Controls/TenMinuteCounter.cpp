/*
 * Counts by comparing ten-minute slot numbers of the clock in a coroutine that wakes about once a
 * second. SetValue stores and draws a count and starts that coroutine anew, while a
 * HubCounterChanged message, heard only while the component is enabled, stores and draws without
 * touching it. OnDisable stops the coroutine and OnEnable only subscribes, so ticking begins again
 * with the next SetValue or RestartTick. Everything visible goes through the CounterView.
 */
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"

#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

namespace {

constexpr std::int64_t kSlotTicks = 10 * Engine::TimeSpan::TicksPerMinute;

}  // namespace

// ---- CounterView

void CounterView::SetValue(std::int32_t current, std::int32_t maximum) {
  valueText_->SetText(Engine::Format(ControlTexts::kCounterFormat, current, maximum));
  if (fill_) {
    // 7 of 10 fills 0.7. The casts come before the division because whole-number division would
    // give 0 for counts below the maximum.
    fill_->SetFillAmount(maximum < 1 ? 0.0f
                                     : static_cast<float>(current) / static_cast<float>(maximum));
  }
}

void CounterView::SetButtonVisible(bool visible) {
  if (refillButton_) refillButton_->SetActive(visible);
}

void CounterView::SetClickHandler(std::function<void()> callback) {
  Engine::Ref<Engine::Button> button =
      refillButton_ ? refillButton_->GetComponent<Engine::Button>() : Engine::Ref<Engine::Button>();
  if (!button) {
    Engine::Debug::LogError(ControlTexts::kCounterNoButton, this);
    return;
  }
  // Old listeners go first, so setting a handler twice does not make one click run both.
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener(Engine::Delegate<>([callback = std::move(callback)] {
    if (callback) callback();
  }));
}

// ---- TenMinuteCounter

void TenMinuteCounter::Start() {
  // The Ref is tested at each click, and clicked is read only then, so it may be assigned after
  // Start.
  view_->SetClickHandler([self = Engine::Ref<TenMinuteCounter>(this)] {
    if (self) self->RaiseClicked();
  });
}

void TenMinuteCounter::OnEnable() {
  Core::TypeEventBus::Subscribe<HubCounterChanged>(
      Core::TypeEventBus::Handler<HubCounterChanged>::Bind(this,
                                                           &TenMinuteCounter::OnCounterChanged));
}

void TenMinuteCounter::OnDisable() {
  Core::TypeEventBus::Unsubscribe<HubCounterChanged>(
      Core::TypeEventBus::Handler<HubCounterChanged>::Bind(this,
                                                           &TenMinuteCounter::OnCounterChanged));
  if (ticking_) StopCoroutine(tick_);
  ticking_ = false;
  // A coroutine started earlier now holds an outdated number, so its loop ends even if it is
  // resumed once more.
  ++generation_;
}

void TenMinuteCounter::SetValue(std::int32_t value) {
  value_ = value;
  Refresh();
  RestartTick();
}

void TenMinuteCounter::OnCounterChanged(const HubCounterChanged& message) {
  value_ = message.value;
  Refresh();
}

void TenMinuteCounter::Refresh() {
  // Values outside 0..10 are shown as they came.
  view_->SetValue(value_, kMaximum);
  view_->SetButtonVisible(value_ < kMaximum);
}

void TenMinuteCounter::Increment() {
  if (value_ >= kMaximum) return;
  ++value_;
  Refresh();
}

void TenMinuteCounter::RestartTick() {
  if (ticking_) StopCoroutine(tick_);
  ticking_ = true;
  // The generation is raised before Tick receives it, so the new coroutine matches generation_ and
  // older ones do not.
  tick_ = StartCoroutine(Tick(++generation_));
}

std::int64_t TenMinuteCounter::CurrentSlot() { return Engine::Clock::Now().Ticks() / kSlotTicks; }

std::string TenMinuteCounter::UntilNextTenMinutes() {
  const Engine::DateTime now = Engine::Clock::Now();
  // At 12:34:20 this is (10 - 4) * 60 - 20 = 340 seconds, formatted from 5 and 40. The result runs
  // from 1 to 600.
  const std::int64_t seconds = (10 - now.Minute() % 10) * 60 - now.Second();
  return Engine::Format(ControlTexts::kUntilNextFormat, seconds / 60, seconds % 60);
}

Engine::Coroutine TenMinuteCounter::Tick(std::uint64_t generation) {
  // The slot at the start is the baseline, so the first step needs a boundary crossed after it.
  std::int64_t lastSlot = CurrentSlot();
  while (generation == generation_) {
    const std::int64_t slot = CurrentSlot();
    // A clock set back gives no step until it passes lastSlot again. At the maximum lastSlot still
    // moves on while Increment does nothing, so slots spent full are not made up later.
    if (lastSlot < slot) {
      // One step per tick, however many boundaries passed.
      lastSlot = slot;
      Increment();
    }
    view_->SetTitle(value_ < kMaximum
                        ? std::string(ControlTexts::kCounterTitlePrefix) + UntilNextTenMinutes()
                        : std::string(ControlTexts::kCounterFull));
    co_yield Engine::WaitForSeconds(1.0f);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CounterView)
ENGINE_DEFINE_FIELDS(Tarv::UI::TenMinuteCounter)
