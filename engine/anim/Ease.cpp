#include "engine/anim/Ease.h"

#include <cmath>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Mathf.h"

namespace Engine {

namespace {

float Linear(float t) { return t; }
float InOutSine(float t) { return -0.5f * (std::cos(Mathf::PI * t) - 1.0f); }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return -t * (t - 2.0f); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
  const float u = t - 1.0f;
  return u * u * u + 1.0f;
}
// t^2 ((s + 1) t - s), written so that both ends come out exact in single precision.
float InBack(float t) { return t * t * (t + kBackOvershoot * (t - 1.0f)); }
// 1 + u^2 ((s + 1) u + s) with u = t - 1, exact at both ends for the same reason.
float OutBack(float t) {
  const float u = t - 1.0f;
  return u * u * (u + kBackOvershoot * t) + 1.0f;
}

}  // namespace

EaseFunction EaseFunctionOf(Ease ease) {
  switch (ease) {
    case Ease::Unset:
      return EaseFunctionOf(kDefaultEase);
    case Ease::Linear:
      return &Linear;
    case Ease::InOutSine:
      return &InOutSine;
    case Ease::InQuad:
      return &InQuad;
    case Ease::OutQuad:
      return &OutQuad;
    case Ease::InCubic:
      return &InCubic;
    case Ease::OutCubic:
      return &OutCubic;
    case Ease::InBack:
      return &InBack;
    case Ease::OutBack:
      return &OutBack;
  }
  throw ArgumentOutOfRangeError("Ease: " + std::to_string(static_cast<std::int32_t>(ease)) +
                                " is not an ease the engine implements");
}

float EvaluateEase(Ease ease, float t) { return EaseFunctionOf(ease)(t); }

}  // namespace Engine
