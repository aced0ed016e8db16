/*
 * Runs a countdown as one coroutine that asks virtual hooks for its text, writes it and checks for
 * the end. Each widget's SetTarget arms the ticker with the end time, writes its own title and
 * look, then restarts the tick. Three pieces of state steer a run: ticking_ says one is active,
 * generation_ tells the current run from retired ones, and armed_ lets the finished callback fire
 * once per target.
 */
#include "Tarv.UI/Kit/Controls/Countdowns.h"

#include <utility>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/TimeFormat.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "engine/scene/Math/Mathf.h"

namespace Tarv::UI {

// ---- TwoStateStyleView

Engine::Color TwoStateStyleView::Darken(Engine::Color colour, float amount) {
  // An amount of 0.15 keeps 0.85, so a red of 0.8 becomes 0.68.
  const float keep = 1.0f - Engine::Mathf::Clamp01(amount);
  return {colour.r * keep, colour.g * keep, colour.b * keep, colour.a};
}

void TwoStateStyleView::ApplyState(const Engine::Ref<Engine::Sprite>& sprite, Engine::Color colour,
                                   Engine::Color textColour) {
  image_->SetSprite(sprite);
  mainGraphic_->SetColor(colour);
  shadeGraphic_->SetColor(Darken(colour, darken_));
  // The text colours lose their own alpha here, while the main and shade graphics keep theirs.
  titleText_->SetColor(Opaque(textColour));
  valueText_->SetColor(Opaque(textColour));
}

// ---- CountdownTicker

std::string CountdownTicker::RemainingText(const Engine::DateTime& endTime) {
  // The round-trip text keeps the kind, so a UTC end stays UTC and a local one local.
  return Config::TimeFormat::FormatRemaining(endTime.ToString("o"));
}

std::string_view CountdownTicker::EndedText() { return Config::ConfigTexts::kRemainingFinished; }

void CountdownTicker::Arm(const Engine::DateTime& endTime) {
  endTime_ = endTime;
  armed_ = true;
}

void CountdownTicker::RestartTick() {
  if (ticking_) StopCoroutine(tick_);
  // Set before the start, so a first step that already ends the count can clear it without being
  // overwritten.
  ticking_ = true;
  // The generation ends a run that a stop missed (one waiting out its second).
  tick_ = StartCoroutine(Tick(++generation_));
}

void CountdownTicker::FireFinishedOnce() {
  if (!armed_) return;
  // Cleared before the call, so a callback that sets a new target keeps the arming it has just
  // made.
  armed_ = false;
  if (finished) finished();
}

void CountdownTicker::OnDisable() { StopTick(); }

// Leaves armed_ alone: a stopped count that is restarted can still fire for the same target.
// Raising the generation makes a leftover run fail its loop check when it wakes.
void CountdownTicker::StopTick() {
  if (ticking_) StopCoroutine(tick_);
  ticking_ = false;
  ++generation_;
}

Engine::Coroutine CountdownTicker::Tick(std::uint64_t generation) {
  while (generation == generation_) {
    const std::string value = TickText();
    // Written before the end check, so the final text is on screen when OnEnded runs.
    WriteValue(value);
    if (TickEnded(value)) {
      // Cleared first, so a restart from OnEnded or the callback does not try to stop the
      // coroutine it is running in. OnEnded precedes the callback, which therefore finds the ended
      // look in place.
      ticking_ = false;
      OnEnded();
      FireFinishedOnce();
      co_return;
    }
    if (TickOnRealTime()) {
      co_yield Engine::WaitForSecondsRealtime(1.0f);
    } else {
      co_yield Engine::WaitForSeconds(1.0f);
    }
  }
}

// ---- LabeledCountdown

void LabeledCountdown::SetTarget(const Engine::DateTime& endTime, std::string label) {
  // Arming comes first because the label methods read EndTime() for the value text.
  Arm(endTime);
  label_ = std::move(label);
  if (label_ == Config::KeyTexts::kCountdownLabelA) {
    ApplyLabelA();
  } else if (label_ == Config::KeyTexts::kCountdownLabelB) {
    ApplyLabelB();
  }
  RestartTick();
}

void LabeledCountdown::ApplyLabelA() {
  view_->SetTitle(ControlTexts::kLabeledTitleA);
  view_->SetValue(RemainingText(EndTime()));
  view_->ApplyStateA();
}

void LabeledCountdown::ApplyLabelB() {
  view_->SetTitle(ControlTexts::kLabeledTitleB);
  view_->SetValue(RemainingText(EndTime()));
  view_->ApplyStateB();
}

// ---- NamedCountdown

void NamedCountdown::SetTarget(const Engine::DateTime& endTime, std::string name) {
  Arm(endTime);
  name_ = std::move(name);
  // Needs the new end time and name already stored; it also replaces an ended title left by the
  // previous target.
  Refresh();
  RestartTick();
}

void NamedCountdown::Refresh() {
  view_->SetTitle(std::string(ControlTexts::kNamedPrefix) + name_ +
                  std::string(ControlTexts::kNamedRunningSuffix));
  view_->SetValue(RemainingText(EndTime()));
}

// Changes the title only, as the last tick has already written the value.
void NamedCountdown::ShowEnded() {
  view_->SetTitle(std::string(ControlTexts::kNamedPrefix) + name_ +
                  std::string(ControlTexts::kNamedEndedSuffix));
}

// ---- SimpleCountdown

void SimpleCountdown::SetTarget(const Engine::DateTime& endTime) {
  Arm(endTime);
  Refresh();
  RestartTick();
}

void SimpleCountdown::Refresh() {
  view_->SetTitle(ControlTexts::kSimpleRunning);
  view_->SetValue(RemainingText(EndTime()));
}

void SimpleCountdown::ShowEnded() { view_->SetTitle(ControlTexts::kSimpleEnded); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TwoStateStyleView)
ENGINE_DEFINE_FIELDS(Tarv::UI::CountdownTextView)
ENGINE_DEFINE_FIELDS(Tarv::UI::LabeledCountdown)
ENGINE_DEFINE_FIELDS(Tarv::UI::NamedCountdown)
ENGINE_DEFINE_FIELDS(Tarv::UI::SimpleCountdown)
