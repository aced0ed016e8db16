#pragma once
// CountdownView: the time left until an end moment as days, hours and minutes, each in its
// own text, refreshed once a second (scaled game time) while it runs. Past the end the parts
// turn negative (the owner decides when to show zeros); Parts is the one tick-and-format
// rule (CountdownText::Parts) that the other countdown widgets reuse.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class CountdownView final : public Engine::Behaviour {
  ENGINE_COMPONENT(CountdownView, Engine::Behaviour)
  ENGINE_FIELDS(daysText_, hoursText_, minutesText_)

 public:
  CountdownView() = default;

  // Days, hours within the day and minutes within the hour of a signed span, as texts
  // (no leading zeros, a minus sign when negative).
  static std::array<std::string, 3> Parts(Engine::TimeSpan left);

  // A UTC instant (another kind is taken as the instant it names). Starts the refresh when
  // it is not running; a running view takes the new end at its next refresh.
  void SetEndTime(Engine::DateTime endTime);
  void Refresh();
  void ShowZero();
  void Stop() { running_ = false; }

  bool Running() const { return running_; }
  Engine::DateTime EndTime() const { return endTime_; }

 protected:
  void OnDisable() override { running_ = false; }

 private:
  // Each refresh run knows its generation: after a Stop and a new SetEndTime the old run,
  // still waiting out its second, ends instead of refreshing alongside the new one.
  Engine::Coroutine Tick(std::uint64_t generation);

  Engine::Ref<Engine::Text> daysText_;
  Engine::Ref<Engine::Text> hoursText_;
  Engine::Ref<Engine::Text> minutesText_;
  Engine::DateTime endTime_;
  bool running_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace Tarv::UI
