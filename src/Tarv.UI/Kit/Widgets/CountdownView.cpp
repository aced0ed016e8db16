#include "Tarv.UI/Kit/Widgets/CountdownView.h"

#include "Tarv.UI/Kit/Widgets/CountdownText.h"
#include "Tarv.UI/Kit/Widgets/WidgetTexts.h"
#include "engine/runtime/Clock.h"

namespace Tarv::UI {

std::array<std::string, 3> CountdownView::Parts(Engine::TimeSpan left) {
  return CountdownText::Parts(left);
}

void CountdownView::SetEndTime(Engine::DateTime endTime) {
  endTime_ = endTime;
  if (running_) return;
  running_ = true;
  StartCoroutine(Tick(++generation_));
}

void CountdownView::Refresh() {
  const Engine::DateTime end = endTime_.ToUniversalTime();
  const std::array<std::string, 3> parts = Parts(end - Engine::Clock::UtcNow());
  daysText_->SetText(parts[0]);
  hoursText_->SetText(parts[1]);
  minutesText_->SetText(parts[2]);
}

void CountdownView::ShowZero() {
  const std::string zero(WidgetTexts::kCountdownZero);
  daysText_->SetText(zero);
  hoursText_->SetText(zero);
  minutesText_->SetText(zero);
}

Engine::Coroutine CountdownView::Tick(std::uint64_t generation) {
  while (running_ && generation == generation_) {
    Refresh();
    co_yield Engine::WaitForSeconds(1.0f);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CountdownView)
