#pragma once
// A period's countdown bar: a title, the time left in hours, minutes and seconds, and a fill
// that grows from empty at the start of the period to full at its end. It ticks once a
// second of scaled game time (the kit's CountdownTicker: pausing the game stops it), shows
// the zero text and a full bar when there is no end, and hides the bar once the time is up
// (until the next Setup). A click on the bar goes to the owner's callback.
// Owned by: its scene or prefab. Thread: main thread.

#include <functional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Controls/Countdowns.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class TimerBarView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimerBarView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, timeText_, button_, fillImage_)

 public:
  void SetTitle(std::string_view text);
  void SetTime(std::string_view text);
  // Every listener of the button removed, then one that runs the action.
  void SetOnClick(std::function<void()> action);
  void SetFill(float amount);
  void SetShown(bool shown);

  const Engine::Ref<Engine::Text>& TimeText() const { return timeText_; }
  const Engine::Ref<Engine::Image>& Fill() const { return fillImage_; }
  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> timeText_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Image> fillImage_;
};

class CountdownTimer final : public CountdownTicker {
  ENGINE_COMPONENT(CountdownTimer, CountdownTicker)
  ENGINE_FIELDS(bar_)

 public:
  // Stores the texts (the backend's date-time texts), titles and shows the bar, computes the
  // period and the fill, and restarts the tick.
  void Setup(std::string_view title, std::string_view endText, std::string_view startText);
  // A new end: the period and the fill again, then the tick; title and visibility untouched.
  void SetEnd(std::string_view endText);
  void SetOnClick(std::function<void()> action) { onClick_ = std::move(action); }
  // Stops the tick; an empty end shows the zero text and a full bar without ticking.
  void Restart();
  void Stop();
  // The fill for the seconds left of the period (full at its end).
  float ComputeFill(double remainingSeconds) const;

  bool Running() const { return Ticking(); }
  double TotalSeconds() const { return totalSeconds_; }
  void SetBar(Engine::Ref<TimerBarView> bar) { bar_ = std::move(bar); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void WriteValue(std::string_view text) override;
  void OnEnded() override;
  std::string TickText() const override;
  bool TickEnded(std::string_view text) const override;

 private:
  void ApplyFill();

  Engine::Ref<TimerBarView> bar_;
  std::string endText_;
  std::string startText_;
  std::function<void()> onClick_;
  double totalSeconds_ = 0.0;
};

}  // namespace Tarv::UI
