#pragma once
// Small effects that run for as long as their component is enabled, with no input from the
// rest of the game:
//   PulseEffect: a graphic grows from startScale to endScale (OutQuad) while its alpha goes
//     from peakAlpha to 0 (OutQuad), or with a fade-in share first up from 0 to peakAlpha
//     (OutQuad) and then down to 0 (InQuad); every pulse waits `delay` seconds first. An
//     endless restart loop of one tween sequence, played on enable; disabling kills it and
//     puts the graphic back to its start look at once.
//   ShineSweep: a highlight band (a child stretched over its parent's height) waits `pause`
//     seconds, then crosses its parent from just left to just right of it in sweepDuration
//     (InOutSine), again and again; disabling stops it where it is.
//   PeriodicKeywordToggle: turns kKeyword on in its renderer's own material copy every
//     `interval` seconds of scaled time (from one activation to the next) and off again
//     `remaining` seconds later.
// A negative or not-a-number time makes no loop and logs a warning; so does a pulse of no
// length and an interval that is not above 0. A fade-in share is kept to [0, 1].
// Owned by: their GameObjects. Thread: main thread only.

#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class PulseEffect final : public Engine::Behaviour {
  ENGINE_COMPONENT(PulseEffect, Engine::Behaviour)
  ENGINE_FIELDS(graphic_, startScale_, endScale_, peakAlpha_, fadeInShare_, duration_, delay_)

 public:
  PulseEffect() = default;

  // Builds and starts the loop (again from the start look when it was running).
  void Play();
  // Kills the loop without completing it and puts the graphic back to its start look.
  void Stop();
  // Scale (startScale, 1); alpha 0 when the pulse fades in, else peakAlpha (RGB kept).
  void ResetVisual();

  bool IsPlaying() const { return sequence_.IsActive(); }

  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Vector2 startScale_{1.0f, 1.0f};
  Engine::Vector2 endScale_{1.06f, 1.3f};
  float peakAlpha_ = 0.6f;
  float fadeInShare_ = 0.0f;  // of duration; 0: no fade-in
  float duration_ = 2.4f;     // seconds per pulse
  float delay_ = 0.0f;        // seconds before each pulse

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float FadeInShare() const;

  Engine::Sequence sequence_;
};

class ShineSweep final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShineSweep, Engine::Behaviour)
  ENGINE_FIELDS(band_, bandWidth_, sweepDuration_, pause_)

 public:
  ShineSweep() = default;

  void Play();
  // Kills the loop; the band stays where it is until the next Play.
  void Stop();
  // Places the band at sweep position t (kept to [0, 1] for the anchors): just left of the
  // parent at 0, just right of it at 1.
  void SetProgress(float t);

  float Progress() const { return progress_; }
  bool IsPlaying() const { return sequence_.IsActive(); }

  Engine::Ref<Engine::RectTransform> band_;
  float bandWidth_ = 0.28f;     // of the parent's width
  float sweepDuration_ = 0.9f;  // seconds
  float pause_ = 2.3f;          // seconds before each sweep

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Sequence sequence_;
  float progress_ = 0.0f;
};

class PeriodicKeywordToggle final : public Engine::Behaviour {
  ENGINE_COMPONENT(PeriodicKeywordToggle, Engine::Behaviour)
  ENGINE_FIELDS(interval_, remaining_)

 public:
  // The shader keyword the effect's material switches.
  static constexpr std::string_view kKeyword = "GLINT_ON";

  PeriodicKeywordToggle() = default;

  // The renderer's own material (a copy, so other users of its shared material keep theirs).
  void CacheMaterial();
  // Switches kKeyword on the cached material; nothing without one.
  void SetKeyword(bool on);

  bool IsOn() const { return active_; }
  const Engine::Ref<Engine::Material>& CachedMaterial() const { return material_; }

  float interval_ = 30.0f;  // seconds from one activation to the next
  float remaining_ = 5.0f;  // seconds the keyword stays on, every time

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Material> material_;
  float elapsed_ = 0.0f;
  float left_ = 0.0f;
  bool active_ = false;
  bool warned_ = false;
};

}  // namespace Tarv::UI
