#include "Tarv.UI/Shop/Exchange/CountdownLabel.h"

#include <cmath>
#include <cstdint>

#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace PanelTexts = ExchangePanelTexts;

CountdownLabel::CountdownLabel() : expiredText_(PanelTexts::kExpired) {}

void CountdownLabel::SetEndTime(std::string_view text) {
  endTime_.reset();
  if (!text.empty()) {
    endTime_ = Engine::DateTime::TryParse(
        text, Engine::DateTimeStyles::AssumeUniversal | Engine::DateTimeStyles::AdjustToUniversal);
  }
  GetGameObject()->SetActive(endTime_.has_value());
  if (!endTime_) return;
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = StartCoroutine(Tick());
}

Engine::Coroutine CountdownLabel::Tick() {
  const Engine::WaitForSecondsRealtime second(1.0f);
  while (endTime_) {
    UpdateText();
    co_yield second;
  }
}

void CountdownLabel::UpdateText() {
  if (!endTime_) return;
  const Engine::TimeSpan left = *endTime_ - Engine::Clock::UtcNow();
  if (left <= Engine::TimeSpan()) {
    text_->SetText(expiredText_);
  } else if (left.TotalDays() >= 1.0) {
    const auto days = static_cast<std::int64_t>(std::floor(left.TotalDays()));
    text_->SetText(Engine::Format(PanelTexts::kDaysFormat, days, left.Hours()));
  } else {
    text_->SetText(
        Engine::Format(PanelTexts::kTimeFormat, left.Hours(), left.Minutes(), left.Seconds()));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CountdownLabel)
