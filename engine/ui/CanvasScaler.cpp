/*
 * Turns the view size and the scaler's settings into one factor and hands it to the canvas. The
 * setters store their value and call Apply unforced, which compares a snapshot of its inputs with
 * the last one used, so setting the same value again does not touch the canvas. OnEnable forces a
 * run whatever the snapshot holds.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace Engine {
namespace {

// The engine's own floor for a constant factor.
constexpr float kSmallestFactor = 0.01f;

// 2^lerp(log2(w / refW), log2(h / refH), match): the geometric blend of the two ratios.
float MatchedFactor(Vector2 view, Vector2 reference, float match) {
  // Negated comparisons let a NaN size fail here too; a zero would send log2 to infinity.
  if (!(view.x > 0.0f) || !(view.y > 0.0f) || !(reference.x > 0.0f) || !(reference.y > 0.0f)) {
    return 1.0f;
  }
  const float logWidth = std::log2(view.x / reference.x);
  const float logHeight = std::log2(view.y / reference.y);
  const float t = Mathf::Clamp01(match);
  // A 1600x600 view against 800x600 has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  uiScaleMode_ = mode;
  Apply(false);
}

void CanvasScaler::SetScaleFactor(float value) {
  // With the floor as first argument, a NaN value is stored as the floor.
  scaleFactor_ = std::max(kSmallestFactor, value);
  Apply(false);
}

void CanvasScaler::SetReferenceResolution(Vector2 value) {
  referenceResolution_ = value;
  Apply(false);
}

void CanvasScaler::SetScreenMatchMode(Engine::ScreenMatchMode mode) {
  screenMatchMode_ = mode;
  Apply(false);
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight_ = value;
  Apply(false);
}

void CanvasScaler::OnEnable() {
  CanvasUpdateRegistry::AddScaler(*this);
  Apply(true);
}

void CanvasScaler::OnDisable() {
  CanvasUpdateRegistry::RemoveScaler(*this);
  applied_ = false;
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (canvas && canvas->IsRootCanvas()) canvas->SetScaleFactor(1.0f);
}

bool CanvasScaler::Apply(bool force) {
  if (!IsActiveAndEnabled()) return false;
  // The canvas may not have had its own OnEnable yet: the factor waits in it.
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  // Leaving before lastInputs_ is written means a setting changed meanwhile still counts as new
  // later.
  if (!canvas || !canvas->Enabled() || !canvas->IsRootCanvas()) return false;
  if (canvas->RenderMode() == RenderMode::WorldSpace) return false;

  Vector2 view(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  if (canvas->RenderMode() == RenderMode::ScreenSpaceCamera) {
    if (const Ref<Camera> camera = canvas->WorldCamera()) view = camera->PixelRect().Size();
  }
  const Inputs inputs{static_cast<float>(uiScaleMode_),
                      view.x,
                      view.y,
                      referenceResolution_.x,
                      referenceResolution_.y,
                      matchWidthOrHeight_,
                      scaleFactor_,
                      static_cast<float>(screenMatchMode_)};
  // A NaN input never equals itself, so it makes every call run.
  if (!force && applied_ && inputs == lastInputs_) return false;
  lastInputs_ = inputs;
  applied_ = true;
  ++CanvasUpdateRegistry::MutableCounters().scalerRuns;

  float factor = uiScaleMode_ == ScaleMode::ScaleWithScreenSize
                     ? MatchedFactor(view, referenceResolution_, matchWidthOrHeight_)
                     : scaleFactor_;
  // Matching can fall below the setter's floor: a 4x3 view against 800x600 gives 0.005, raised to
  // 0.01. Infinity becomes 0.01 as well.
  if (!std::isfinite(factor) || factor < kSmallestFactor) factor = kSmallestFactor;
  canvas->SetScaleFactor(factor);
  return true;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::CanvasScaler)
