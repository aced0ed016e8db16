#include "engine/render/Gradient.h"

#include <cmath>

namespace Engine {
namespace {

// The value of one key list at `time`: the key at or before it blended towards the next
// key after it. Lists are short (a handful of keys) and may come from data in any order, so
// each lookup scans the whole list instead of trusting an order.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, Value none, Get get) {
  const Key* before = nullptr;
  const Key* after = nullptr;
  const Key* first = nullptr;
  for (const Key& key : keys) {
    if (first == nullptr || key.time < first->time) first = &key;
    if (key.time <= time) {
      if (before == nullptr || key.time > before->time) before = &key;
    } else if (after == nullptr || key.time < after->time) {
      after = &key;
    }
  }
  if (first == nullptr) return none;
  if (before == nullptr) return get(*first);
  if (after == nullptr) return get(*before);
  const float t = (time - before->time) / (after->time - before->time);
  return get(*before) + (get(*after) - get(*before)) * t;
}

struct Rgb {
  float r, g, b;
  friend Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
  friend Rgb operator-(Rgb x, Rgb y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
  friend Rgb operator*(Rgb x, float t) { return {x.r * t, x.g * t, x.b * t}; }
};

}  // namespace

Engine::Color Gradient::Evaluate(float time) const {
  if (std::isnan(time)) time = 0.0f;
  const Rgb rgb = Sample(colorKeys, time, Rgb{1.0f, 1.0f, 1.0f}, [](const GradientColorKey& key) {
    return Rgb{key.color.r, key.color.g, key.color.b};
  });
  const float alpha =
      Sample(alphaKeys, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace Engine
