#pragma once
// Engine::Gradient: a colour that varies along 0..1, given by colour keys (rgb) and alpha
// keys apart, each blended linearly between its neighbouring keys and held beyond the first
// and last key. Particles' colour over lifetime reads one.
// Owned by: the value that holds it (a declared struct, so it travels in content data).
// Thread: any (a plain value).

#include <vector>

#include "engine/scene/Math/Color.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {

struct GradientColorKey {
  ENGINE_STRUCT_FIELDS(color, time)
  // Only r, g and b count; the alpha keys give the alpha.
  Engine::Color color = Engine::Color::White();
  float time = 0.0f;
};

struct GradientAlphaKey {
  ENGINE_STRUCT_FIELDS(alpha, time)
  float alpha = 1.0f;
  float time = 0.0f;
};

struct Gradient {
  ENGINE_STRUCT_FIELDS(colorKeys, alphaKeys)
  // In any order; keys at the same time: the one listed first is taken.
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  // The colour at `time`. Without colour keys the rgb is white; without alpha keys the
  // alpha is 1. A NaN time reads as 0.
  Engine::Color Evaluate(float time) const;
};

}  // namespace Engine
