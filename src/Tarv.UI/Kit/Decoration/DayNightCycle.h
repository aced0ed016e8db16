#pragma once
// DayNightCycle: places a sun and a moon on an arc by the local time of day, switches the
// day and night objects, and eases one process-wide blend between day (0) and night (1).
// NightLights fade, flicker and follow their anchors by that blend. Scene decoration: both
// read scaled game time, so a paused game holds them.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

class DayNightCycle final : public Engine::Behaviour {
  ENGINE_COMPONENT(DayNightCycle, Engine::Behaviour)
  ENGINE_FIELDS(sun_, moon_, arcEndX_, arcStartX_, arcCurve_, arcBaseY_, arcHeight_, dayStartHour_,
                dayEndHour_, toggleObjects_, dayObject_, nightObject_, dayObjects_, nightObjects_,
                mode_, fixedHour_, fixedMinute_, forcedDayProgress_, forcedNightProgress_,
                evaluateInterval_, blendSeconds_)

 public:
  enum Mode : std::int32_t { kLocalClock = 0, kFixedTime = 1, kForcedDay = 2, kForcedNight = 3 };

  DayNightCycle() = default;

  // Shared by every cycle and every NightLights of the process.
  static float Blend() { return blend_; }
  static void SetBlend(float value) { blend_ = value; }
  static void ResetBlend() { blend_ = 0.0f; }

  void Evaluate();
  void SetNight(bool night);
  void StepBlend();

  // Progress along the arc (0..1), or -1 when the body is down at t.
  float SunProgress(const Engine::DateTime& t) const;
  float MoonProgress(const Engine::DateTime& t) const;
  // Whole minutes from hour:00 (hour taken modulo 24) back from t, within one day; seconds
  // are ignored.
  static float MinutesSince(std::int32_t hour, const Engine::DateTime& t);
  static void SetActiveIfChanged(const Engine::Ref<Engine::GameObject>& object, bool active);

  Engine::Ref<Engine::Transform> sun_;
  Engine::Ref<Engine::Transform> moon_;
  float arcEndX_ = 12.0f;
  float arcStartX_ = -12.0f;
  Engine::AnimationCurve arcCurve_{Engine::Keyframe(0.0f, 0.0f), Engine::Keyframe(1.0f, 0.0f)};
  float arcBaseY_ = 6.0f;
  float arcHeight_ = 3.0f;
  std::int32_t dayStartHour_ = 6;
  std::int32_t dayEndHour_ = 18;
  bool toggleObjects_ = true;
  Engine::Ref<Engine::GameObject> dayObject_;
  Engine::Ref<Engine::GameObject> nightObject_;
  std::vector<Engine::Ref<Engine::GameObject>> dayObjects_;
  std::vector<Engine::Ref<Engine::GameObject>> nightObjects_;
  std::int32_t mode_ = kLocalClock;
  std::int32_t fixedHour_ = 12;
  std::int32_t fixedMinute_ = 0;
  float forcedDayProgress_ = 0.5f;
  float forcedNightProgress_ = 0.5f;
  float evaluateInterval_ = 10.0f;
  float blendSeconds_ = 2.0f;

  float TargetBlend() const { return targetBlend_; }

 protected:
  void Update() override;

 private:
  void PlaceOnArc(Engine::Transform& body, float progress) const;
  bool PlaceBody(const Engine::Ref<Engine::Transform>& body, float progress) const;
  void ToggleObjects(bool dayOn, bool nightOn) const;
  void EvaluateAt(const Engine::DateTime& t);

  static inline float blend_ = 0.0f;
  float nextEvaluation_ = 0.0f;
  float targetBlend_ = 0.0f;
  bool initialised_ = false;
};

struct NightLightEntry {
  ENGINE_STRUCT_FIELDS(light, anchor, keepMinimum)
  Engine::Ref<Engine::SpriteRenderer> light;
  Engine::Ref<Engine::Transform> anchor;
  bool keepMinimum = true;
};

class NightLights final : public Engine::Behaviour {
  ENGINE_COMPONENT(NightLights, Engine::Behaviour)
  ENGINE_FIELDS(entries_, minLevel_, flickerAmount_, flickerSpeed_)

 public:
  NightLights() = default;

  void SetVisible(std::size_t index, bool visible);

  std::vector<NightLightEntry> entries_;
  float minLevel_ = 0.15f;
  float flickerAmount_ = 0.15f;
  float flickerSpeed_ = 1.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<Engine::Vector3> offsets_;
  std::vector<Engine::Color> baseColours_;
  std::vector<bool> visible_;
};

}  // namespace Tarv::UI
