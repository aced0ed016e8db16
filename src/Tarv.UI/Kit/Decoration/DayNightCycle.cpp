/*
 * Turns a time of day into sun and moon positions, switched scene objects and a night blend that
 * the lights read. Each Update first re-evaluates when the interval is over, which picks the
 * target blend, and then moves blend_ a step towards it in every frame. blend_ is static while the
 * target is held per cycle, so several active cycles would all push the same value. NightLights
 * does not refer to a cycle object: it reads the blend, and its per-entry vectors must be filled
 * by Start before Update can light anything.
 */
#include "Tarv.UI/Kit/Decoration/DayNightCycle.h"

#include "Tarv.UI/Kit/Decoration/DecorationTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"

// blend_ is static and outlives any single cycle, so its return to 0 is registered here rather
// than left to an instance.
ENGINE_STATIC_RESET("DayNightCycle.Blend", { Tarv::UI::DayNightCycle::ResetBlend(); })

namespace Tarv::UI {

namespace {

constexpr float kMinutesPerDay = 1440.0f;

// A progress that is not "down" (-1) stays within the arc.
float ClampProgress(float progress) {
  // The exact float comparison works because -1 is only ever assigned as a literal, never
  // computed.
  return progress == -1.0f ? progress : Engine::Mathf::Clamp01(progress);
}

}  // namespace

float DayNightCycle::MinutesSince(std::int32_t hour, const Engine::DateTime& t) {
  // The remainder of a negative number is negative in C++, so 24 is added before the second
  // modulo: -2 becomes 22.
  const std::int32_t h = ((hour % 24) + 24) % 24;
  float minutes = static_cast<float>((t.Hour() - h) * 60 + t.Minute());
  // A negative difference means the hour was last passed yesterday. From 22:00 to 01:15 gives (1 -
  // 22) * 60 + 15 = -1245, and adding 1440 yields 195 minutes.
  if (minutes < 0.0f) minutes += kMinutesPerDay;
  return minutes;
}

// The start hour belongs to the day and the end hour does not. With 6 to 18, 09:30 is 210 of 720
// minutes, about 0.29. With 20 to 4, 01:00 is 300 of (4 - 20 + 24) * 60 = 480 minutes, 0.625.
// Equal hours mean there is no day at all.
float DayNightCycle::SunProgress(const Engine::DateTime& t) const {
  const std::int32_t start = dayStartHour_;
  const std::int32_t end = dayEndHour_;
  const std::int32_t hour = t.Hour();
  float progress = -1.0f;
  if (start == end) return -1.0f;
  if (start < end) {
    if (hour >= start && hour < end) {
      progress = MinutesSince(start, t) / (static_cast<float>(end - start) * 60.0f);
    }
  } else if (hour >= start || hour < end) {
    // The day runs over midnight.
    progress = MinutesSince(start, t) / (static_cast<float>(end - start + 24) * 60.0f);
  }
  return ClampProgress(progress);
}

// Mirror of SunProgress: the moon is up exactly when the sun is not, counted from the end of the
// day. With 6 to 18, midnight is 360 of 720 minutes, 0.5. Equal hours return 0 rather than -1, so
// the moon stands at the start of its arc all the time.
float DayNightCycle::MoonProgress(const Engine::DateTime& t) const {
  const std::int32_t start = dayStartHour_;
  const std::int32_t end = dayEndHour_;
  const std::int32_t hour = t.Hour();
  float progress = -1.0f;
  if (start == end) return 0.0f;
  if (start < end) {
    if (!(hour >= start && hour < end)) {
      progress = MinutesSince(end, t) / (static_cast<float>(start - end + 24) * 60.0f);
    }
  } else if (hour >= end && hour < start) {
    progress = MinutesSince(end, t) / (static_cast<float>(start - end) * 60.0f);
  }
  return ClampProgress(progress);
}

void DayNightCycle::PlaceOnArc(Engine::Transform& body, float progress) const {
  const float x = arcStartX_ + (arcEndX_ - arcStartX_) * Engine::Mathf::Clamp01(progress);
  // The curve reads the progress as given: a scene's curve may shape beyond the arc's ends.
  const float y = arcCurve_.Evaluate(progress) * arcHeight_ + arcBaseY_;
  // z is taken from the body itself, so its depth in the scene survives the move.
  body.SetPosition(Engine::Vector3(x, y, body.Position().z));
}

// Returns whether the body is up, which EvaluateAt uses for the object switching and the blend.
// Progress 0 counts as up, and a missing body counts as down.
bool DayNightCycle::PlaceBody(const Engine::Ref<Engine::Transform>& body, float progress) const {
  if (!body) return false;
  if (progress >= 0.0f) {
    // Placed before it is activated, so the body does not appear at its old position.
    PlaceOnArc(*body, progress);
    SetActiveIfChanged(body->GetGameObject(), true);
    return true;
  }
  SetActiveIfChanged(body->GetGameObject(), false);
  return false;
}

void DayNightCycle::SetActiveIfChanged(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void DayNightCycle::ToggleObjects(bool dayOn, bool nightOn) const {
  // The lists follow their single object: without it they are left alone.
  if (dayObject_) {
    SetActiveIfChanged(dayObject_, dayOn);
    for (const Engine::Ref<Engine::GameObject>& object : dayObjects_) {
      SetActiveIfChanged(object, dayOn);
    }
  }
  if (nightObject_) {
    SetActiveIfChanged(nightObject_, nightOn);
    for (const Engine::Ref<Engine::GameObject>& object : nightObjects_) {
      SetActiveIfChanged(object, nightOn);
    }
  }
}

void DayNightCycle::EvaluateAt(const Engine::DateTime& t) {
  const bool sunUp = PlaceBody(sun_, SunProgress(t));
  const bool moonUp = PlaceBody(moon_, MoonProgress(t));
  if (toggleObjects_) ToggleObjects(sunUp, moonUp);
  // The blend follows the moon alone: without a moon_ the two clock modes keep aiming at day.
  targetBlend_ = moonUp ? 1.0f : 0.0f;
}

void DayNightCycle::Evaluate() {
  switch (mode_) {
    case kLocalClock:
      EvaluateAt(Engine::Clock::Now());
      break;
    case kFixedTime:
      // Added to midnight of a fixed day, so an hour past 23 or a minute past 59 carries over
      // instead of failing.
      EvaluateAt(
          Engine::DateTime(2000, 1, 1, 0, 0, 0).AddHours(fixedHour_).AddMinutes(fixedMinute_));
      break;
    case kForcedDay:
      if (sun_) {
        // Clamped here because a forced body is shown whatever its setting; PlaceOnArc would hand
        // an out-of-range value on to the curve.
        PlaceOnArc(*sun_, Engine::Mathf::Clamp01(forcedDayProgress_));
        SetActiveIfChanged(sun_->GetGameObject(), true);
      }
      if (moon_) SetActiveIfChanged(moon_->GetGameObject(), false);
      if (toggleObjects_) ToggleObjects(true, false);
      targetBlend_ = 0.0f;
      break;
    case kForcedNight:
      if (moon_) {
        PlaceOnArc(*moon_, Engine::Mathf::Clamp01(forcedNightProgress_));
        SetActiveIfChanged(moon_->GetGameObject(), true);
      }
      if (sun_) SetActiveIfChanged(sun_->GetGameObject(), false);
      if (toggleObjects_) ToggleObjects(false, true);
      targetBlend_ = 1.0f;
      break;
    // An unknown mode changes nothing and leaves initialised_ unset, so the first valid evaluation
    // still snaps.
    default:
      return;
  }
  if (!initialised_) {
    // The first evaluation snaps: a scene opens in the right light, without a fade.
    initialised_ = true;
    blend_ = targetBlend_;
  }
}

void DayNightCycle::Update() {
  if (Engine::Time::ScaledTime() >= nextEvaluation_) {
    // Counted from now rather than from the missed deadline, so a long frame causes one evaluation
    // and no burst of catching up. nextEvaluation_ starts at 0, which makes the first Update
    // evaluate.
    nextEvaluation_ = Engine::Time::ScaledTime() + evaluateInterval_;
    Evaluate();
  }
  StepBlend();
}

void DayNightCycle::StepBlend() {
  if (!initialised_ || Engine::Mathf::Approximately(blend_, targetBlend_)) return;
  // The step is a share of the full 0 to 1 range: with 2 seconds, a 0.02 s frame moves the blend
  // by 0.01. A duration of 0 or less gives step 1, which covers the range in one frame.
  const float step = blendSeconds_ > 0.0f ? Engine::Time::DeltaTime() / blendSeconds_ : 1.0f;
  blend_ = Engine::Mathf::MoveTowards(blend_, targetBlend_, step);
}

// Sets only the target, which the next Evaluate with a valid mode picks anew. Called before any
// evaluation it snaps the blend and uses up the initial snap, so later changes fade.
void DayNightCycle::SetNight(bool night) {
  targetBlend_ = night ? 1.0f : 0.0f;
  if (!initialised_) {
    initialised_ = true;
    blend_ = targetBlend_;
  }
}

void NightLights::Start() {
  // All three vectors get a slot for every entry, also for incomplete ones, so one index fits them
  // and entries_ alike.
  offsets_.assign(entries_.size(), Engine::Vector3());
  baseColours_.assign(entries_.size(), Engine::Color::White());
  visible_.assign(entries_.size(), false);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const NightLightEntry& entry = entries_[i];
    if (!entry.light || !entry.anchor) {
      Engine::Debug::LogWarning(
          Engine::Format(DecorationTexts::kNightLightIncomplete, GetGameObject()->Name(), i), this);
      continue;
    }
    // Kept in the anchor's local space, so that transforming it back in Update carries the light
    // along when the anchor moves or turns.
    offsets_[i] = entry.anchor->InverseTransformPoint(entry.light->GetTransform()->Position());
    baseColours_[i] = entry.light->Color();
    // Lights start dark; the first update shows those the blend asks for.
    entry.light->SetEnabled(false);
  }
}

void NightLights::Update() {
  const float blend = DayNightCycle::Blend();
  const float t = Engine::Time::ScaledTime() * flickerSpeed_;
  // Entries added after Start have no stored offset or colour, so the second bound leaves them
  // out.
  for (std::size_t i = 0; i < entries_.size() && i < visible_.size(); ++i) {
    const NightLightEntry& entry = entries_[i];
    if (!entry.light || !entry.anchor) continue;
    // keepMinimum squeezes the blend into minLevel_ to 1, so such a light still glows by day: with
    // 0.15, blend 0.5 gives 0.85 * 0.5 + 0.15 = 0.575. Other lights use the blend as it is and go
    // out at 0.
    const float level =
        entry.keepMinimum ? (1.0f - minLevel_) * Engine::Mathf::Clamp01(blend) + minLevel_ : blend;
    SetVisible(i, level > 0.001f);
    if (!visible_[i]) continue;
    entry.light->GetTransform()->SetPosition(entry.anchor->TransformPoint(offsets_[i]));
    // Each light samples its own row of the noise, so neighbours do not flicker in step.
    const float noise = Engine::Mathf::PerlinNoise(t, static_cast<float>(i) * 3.1f);
    Engine::Color colour = baseColours_[i];
    // Noise only dims: at noise 1 and amount 0.15 the light keeps 85% of its level. Starting from
    // the stored alpha keeps the dimming from piling up over the frames.
    colour.a = level * (1.0f - noise * flickerAmount_) * baseColours_[i].a;
    entry.light->SetColor(colour);
  }
}

// visible_ mirrors the renderer's enabled state, so SetEnabled is called on changes only. It
// starts all false, matching the lights that Start switches off. An index out of range is ignored.
void NightLights::SetVisible(std::size_t index, bool visible) {
  if (index >= visible_.size() || visible_[index] == visible) return;
  visible_[index] = visible;
  if (entries_[index].light) entries_[index].light->SetEnabled(visible);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::DayNightCycle)
ENGINE_DEFINE_FIELDS(Tarv::UI::NightLights)
