#pragma once
// DualProgressBars: two progress ratios as two filled images with optional percent texts.
// A new value eases towards its target over 0.7 s of unscaled time (the bars move while the
// game is paused) and a soft shine sweeps across the filled part meanwhile. The shine
// objects are made in code at awake, so a prefab only carries the fills and their texts; a
// bar's first value and an unchanged target snap without animating.
// Owned by: its GameObject (the bar states by the component). Thread: main thread only.

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct ProgressBarState {
  Engine::Ref<Engine::Image> fill;
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::RectTransform> shineClip;
  Engine::Ref<Engine::RectTransform> shine;
  float current = 0.0f;
  float from = 0.0f;
  float target = 0.0f;
  float elapsed = 0.0f;
  bool ready = false;
  bool animating = false;
  std::int32_t shownPercent = -1;
};

class DualProgressBars final : public Engine::Behaviour {
  ENGINE_COMPONENT(DualProgressBars, Engine::Behaviour)
  ENGINE_FIELDS(fillA_, textA_, fillB_, textB_)

 public:
  static constexpr float kDuration = 0.7f;
  static constexpr float kShinePeriod = 0.55f;
  static constexpr float kShineWidth = 0.45f;

  DualProgressBars() = default;

  // First bar towards a/b, second towards c/d (0 for a divisor below 1, clamped to 0..1).
  void SetValues(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  void EnsureBars();
  static void SetObjectActive(const Engine::Ref<Engine::Component>& component, bool active);

  // ---- over one bar (NullReferenceError for a missing bar, except Snap)
  static std::unique_ptr<ProgressBarState> CreateBar(const Engine::Ref<Engine::Image>& fill,
                                                     const Engine::Ref<Engine::Text>& text);
  static void SetTarget(ProgressBarState* bar, float value);
  static void Snap(ProgressBarState* bar);
  static void Tick(ProgressBarState* bar, float dt);
  static void UpdateShine(ProgressBarState* bar);
  static void Apply(ProgressBarState* bar);
  // One 64 x 1 sprite for every bar, made on first use (again once destroyed).
  static Engine::Ref<Engine::Sprite> ShineSprite();

  ProgressBarState* BarA() const { return barA_.get(); }
  ProgressBarState* BarB() const { return barB_.get(); }

  Engine::Ref<Engine::Image> fillA_;
  Engine::Ref<Engine::Text> textA_;
  Engine::Ref<Engine::Image> fillB_;
  Engine::Ref<Engine::Text> textB_;

 protected:
  void Awake() override { EnsureBars(); }
  void OnEnable() override;
  void Update() override;

 private:
  std::unique_ptr<ProgressBarState> barA_;
  std::unique_ptr<ProgressBarState> barB_;
};

}  // namespace Tarv::UI
