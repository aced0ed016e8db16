#pragma once
// CountdownLabel: the time left until an exchange entry ends, written once a second of real
// time: whole days and hours from one day on, hours:minutes:seconds below, the expired text
// once the end has passed (it keeps ticking until the end time is cleared or the object is
// disabled). The label is shown exactly while it has an end time; an end time that does not
// read as a date-time hides it.
// Owned by: its GameObject. Thread: main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class CountdownLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CountdownLabel, Engine::Behaviour)
  ENGINE_FIELDS(text_, expiredText_)

 public:
  CountdownLabel();

  // Reads the text in the invariant culture as UTC (a zone in it is honoured); starts the
  // tick over. Empty or unreadable: no end time, the label hidden.
  void SetEndTime(std::string_view text);
  // Writes the time left now.
  void UpdateText();
  // Forgets the running tick (the engine stopped it with the object).
  void ClearRoutine() { routine_ = {}; }

  const std::optional<Engine::DateTime>& EndTime() const { return endTime_; }
  const Engine::Ref<Engine::Text>& Text() const { return text_; }

 protected:
  void OnDisable() override { ClearRoutine(); }

 private:
  Engine::Coroutine Tick();

  Engine::Ref<Engine::Text> text_;
  std::string expiredText_;
  std::optional<Engine::DateTime> endTime_;
  Engine::CoroutineHandle routine_;
};

}  // namespace Tarv::UI
