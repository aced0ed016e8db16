#pragma once
// EndTimeCountdownLabel shows the time left until an end date and time as four numbers (days,
// hours, minutes, seconds), rewritten at most once per second of unscaled time. Screens hand it
// the end time as a date-time text read with the invariant culture; without an end time (none
// given, or an empty text) the four numbers show the placeholder. A text that does not read as
// a date and time is a FormatError to the caller, and the end time stays what it was. A past
// end time shows zero everywhere.
// An end time with "Z" is an instant, counted against UTC now; one without a zone is local.
// Owned by: its GameObject. Thread: main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EndTimeCountdownLabel : public Engine::Behaviour {
  ENGINE_COMPONENT(EndTimeCountdownLabel, Engine::Behaviour)
  ENGINE_FIELDS(daysText_, hoursText_, minutesText_, secondsText_, endTimeText_)

 public:
  EndTimeCountdownLabel() = default;

  // FormatError for a text that is neither empty nor a date and time.
  void SetEndTime(std::string_view text);
  void SetEndTimeText(std::string_view text) { SetEndTime(text); }
  void ShowEmpty();

  const std::optional<Engine::DateTime>& EndTime() const { return endTime_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Write(const std::string& days, const std::string& hours, const std::string& minutes,
             const std::string& seconds);

  Engine::Ref<Engine::Text> daysText_;
  Engine::Ref<Engine::Text> hoursText_;
  Engine::Ref<Engine::Text> minutesText_;
  Engine::Ref<Engine::Text> secondsText_;
  std::string endTimeText_;
  std::optional<Engine::DateTime> endTime_;
  float nextUpdate_ = 0.0f;
};

}  // namespace Tarv::UI
