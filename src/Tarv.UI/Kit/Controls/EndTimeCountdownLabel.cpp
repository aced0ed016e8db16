#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"

#include <cmath>
#include <cstdint>

#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = ControlTexts;

std::string Number(std::int32_t value) {
  return Engine::NumberFormat::ToString(value, Texts::kEndTimeNumberFormat);
}

}  // namespace

void EndTimeCountdownLabel::Start() { SetEndTime(endTimeText_); }

void EndTimeCountdownLabel::SetEndTime(std::string_view text) {
  if (text.empty()) {
    endTime_.reset();
    return;
  }
  // A text that does not read as a date and time is the caller's to report: the FormatError
  // leaves here and the end time stays what it was.
  endTime_ = Engine::DateTime::Parse(text);
}

void EndTimeCountdownLabel::ShowEmpty() {
  const std::string empty(Texts::kEndTimePlaceholder);
  Write(empty, empty, empty, empty);
}

void EndTimeCountdownLabel::Update() {
  if (!Core::UiTime::Throttle(nextUpdate_, 1.0f)) return;
  if (!endTime_) {
    ShowEmpty();
    return;
  }
  // Instants compared: a text with its zone is one already, a zone-less one is local time.
  Engine::TimeSpan left = endTime_->ToUniversalTime() - Engine::Clock::UtcNow();
  if (left < Engine::TimeSpan()) left = Engine::TimeSpan();
  const auto days = static_cast<std::int32_t>(std::floor(static_cast<float>(left.TotalDays())));
  Write(Number(days), Number(left.Hours()), Number(left.Minutes()), Number(left.Seconds()));
}

void EndTimeCountdownLabel::Write(const std::string& days, const std::string& hours,
                                  const std::string& minutes, const std::string& seconds) {
  if (daysText_) daysText_->SetText(days);
  if (hoursText_) hoursText_->SetText(hours);
  if (minutesText_) minutesText_->SetText(minutes);
  if (secondsText_) secondsText_->SetText(seconds);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EndTimeCountdownLabel)
