#pragma once
// Engine::CanvasRenderer: the per-graphic drawing state a canvas's draw list reads. Here the
// alpha, multiplied into the graphic's colour (and its canvas groups') when it is drawn; it
// is run-time state, not serialized (a copy starts at 1).
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Component.h"

namespace Engine {

class CanvasRenderer final : public Component {
  ENGINE_COMPONENT(CanvasRenderer, Component)

 public:
  CanvasRenderer() = default;

  float GetAlpha() const { return alpha_; }
  // The draw list showing the graphic is built again.
  void SetAlpha(float alpha);

 private:
  float alpha_ = 1.0f;
};

}  // namespace Engine
