#pragma once
// Countdowns to an end time, shown as the remaining-time text (TimeFormat::FormatRemaining)
// and refreshed once a second of scaled game time (or of real time, where one says so), with a finished callback that fires once
// per target. CountdownTicker is the one ticking mechanism; the three widgets differ only in
// what they show:
//   LabeledCountdown: one of two visual states chosen by a label text (TwoStateStyleView).
//   NamedCountdown: a title built around a name, with an ended form.
//   SimpleCountdown: a fixed running title and a fixed ended title.
// Disabling stops the count without firing; the next SetTarget restarts it.
// Owned by: their GameObjects. Thread: main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The two-state look of a labelled countdown.
class TwoStateStyleView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TwoStateStyleView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, valueText_, image_, mainGraphic_, shadeGraphic_, colourA_, colourB_,
                darken_, textColourA_, textColourB_, spriteA_, spriteB_)

 public:
  TwoStateStyleView() = default;

  void SetTitle(std::string_view text) { titleText_->SetText(std::string(text)); }
  void SetValue(std::string_view text) { valueText_->SetText(std::string(text)); }
  void ApplyStateA() { ApplyState(spriteA_, colourA_, textColourA_); }
  void ApplyStateB() { ApplyState(spriteB_, colourB_, textColourB_); }
  // Red, green and blue times (1 - amount clamped to 0..1); alpha kept.
  static Engine::Color Darken(Engine::Color colour, float amount);
  static Engine::Color Opaque(Engine::Color colour) {
    colour.a = 1.0f;
    return colour;
  }

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Graphic> mainGraphic_;
  Engine::Ref<Engine::Graphic> shadeGraphic_;
  Engine::Color colourA_ = Engine::Color::White();
  Engine::Color colourB_ = Engine::Color::White();
  float darken_ = 0.15f;
  Engine::Color textColourA_ = Engine::Color::White();
  Engine::Color textColourB_ = Engine::Color::White();
  Engine::Ref<Engine::Sprite> spriteA_;
  Engine::Ref<Engine::Sprite> spriteB_;

 private:
  void ApplyState(const Engine::Ref<Engine::Sprite>& sprite, Engine::Color colour,
                  Engine::Color textColour);
};

// A title and a value text.
class CountdownTextView final : public Engine::Behaviour {
  ENGINE_COMPONENT(CountdownTextView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, valueText_)

 public:
  CountdownTextView() = default;
  void SetTitle(std::string_view text) { titleText_->SetText(std::string(text)); }
  void SetValue(std::string_view text) { valueText_->SetText(std::string(text)); }

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> valueText_;
};

// The shared mechanism: the end time, the once-per-target callback and the ticking.
class CountdownTicker : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(CountdownTicker, Engine::Behaviour)

 public:
  // The remaining-time text of endTime: the ended text once nothing remains.
  static std::string RemainingText(const Engine::DateTime& endTime);
  static std::string_view EndedText();

  void RestartTick();
  // The count stopped without firing; the next RestartTick starts it again.
  void StopTick();
  void FireFinishedOnce();
  bool Ticking() const { return ticking_; }
  const Engine::DateTime& EndTime() const { return endTime_; }

  std::function<void()> finished;

 protected:
  CountdownTicker() = default;
  // A new target: stored and armed (the caller writes its texts, then restarts the tick).
  void Arm(const Engine::DateTime& endTime);
  void OnDisable() override;
  // Each tick's value text; the end of the count (before the callback).
  virtual void WriteValue(std::string_view text) = 0;
  virtual void OnEnded() {}
  // Each tick's text and whether it ends the count: by default RemainingText of the end time
  // and its ended text. A countdown with a format or an end of its own overrides both (the
  // tick itself, once a second of scaled time, stays this one).
  virtual std::string TickText() const { return RemainingText(endTime_); }
  virtual bool TickEnded(std::string_view text) const { return text == EndedText(); }
  // A countdown that goes on while the game is paused ticks on real time instead.
  virtual bool TickOnRealTime() const { return false; }

 private:
  Engine::Coroutine Tick(std::uint64_t generation);

  Engine::DateTime endTime_;
  bool armed_ = false;
  bool ticking_ = false;
  std::uint64_t generation_ = 0;
  Engine::CoroutineHandle tick_;
};

class LabeledCountdown final : public CountdownTicker {
  ENGINE_COMPONENT(LabeledCountdown, CountdownTicker)
  ENGINE_FIELDS(view_)

 public:
  LabeledCountdown() = default;

  // A label that is neither KeyTexts label leaves title and look as they were, and still
  // counts down.
  void SetTarget(const Engine::DateTime& endTime, std::string label);
  void ApplyLabelA();
  void ApplyLabelB();

  Engine::Ref<TwoStateStyleView> view_;

 protected:
  void WriteValue(std::string_view text) override { view_->SetValue(text); }

 private:
  std::string label_;
};

class NamedCountdown final : public CountdownTicker {
  ENGINE_COMPONENT(NamedCountdown, CountdownTicker)
  ENGINE_FIELDS(view_)

 public:
  NamedCountdown() = default;

  void SetTarget(const Engine::DateTime& endTime, std::string name);
  void Refresh();
  void ShowEnded();

  Engine::Ref<CountdownTextView> view_;

 protected:
  void WriteValue(std::string_view text) override { view_->SetValue(text); }
  void OnEnded() override { ShowEnded(); }

 private:
  std::string name_;
};

class SimpleCountdown final : public CountdownTicker {
  ENGINE_COMPONENT(SimpleCountdown, CountdownTicker)
  ENGINE_FIELDS(view_)

 public:
  SimpleCountdown() = default;

  void SetTarget(const Engine::DateTime& endTime);
  void Refresh();
  void ShowEnded();

  Engine::Ref<CountdownTextView> view_;

 protected:
  void WriteValue(std::string_view text) override { view_->SetValue(text); }
  void OnEnded() override { ShowEnded(); }
};

}  // namespace Tarv::UI
