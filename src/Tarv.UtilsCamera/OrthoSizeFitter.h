#pragma once
// OrthoSizeFitter: chooses an orthographic camera's size from the screen's aspect so that a
// scene authored for a reference resolution stays framed on wider and narrower screens, adds
// a little on narrow screens, clamps it and writes it to the camera; again whenever the
// screen size changes. The pan-and-zoom camera takes the fitted size as its base size.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::UtilsCamera {

class OrthoSizeFitter final : public Engine::Behaviour {
  ENGINE_COMPONENT(OrthoSizeFitter, Engine::Behaviour)
  ENGINE_FIELDS(referenceWidth, referenceHeight, baseSize, fixedMatch, useAspectMatch, wideAspect,
                narrowAspect, matchAtWide, matchAtNarrow, clampSize, minSize, maxSize,
                useNarrowBoost, narrowBoostScale, narrowBoostExponent, logChanges)

 public:
  OrthoSizeFitter() = default;

  // ---- Settings
  std::int32_t referenceWidth = 1920;
  std::int32_t referenceHeight = 1080;
  float baseSize = 5.0f;
  float fixedMatch = 1.0f;
  bool useAspectMatch = true;
  float wideAspect = 16.0f / 9.0f;
  float narrowAspect = 1.0f;
  float matchAtWide = 0.5f;
  float matchAtNarrow = 1.0f;
  bool clampSize = true;
  float minSize = 4.0f;
  float maxSize = 8.0f;
  bool useNarrowBoost = true;
  float narrowBoostScale = 0.12f;
  float narrowBoostExponent = 0.9f;
  bool logChanges = true;

  // Computes the size for the current screen and writes it; nothing without a camera on the
  // object. Logs a line when logChanges is set and forced or the screen size changed.
  void Apply(bool force);
  void Refresh() { Apply(true); }
  // Unforced Apply when the screen size differs from the last computation's.
  void CheckScreen();
  void SetFittedSize(float size) { fittedSize_ = size; }
  float FittedSize() const { return fittedSize_; }

 protected:
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
  void Update() override { CheckScreen(); }

 private:
  Engine::Ref<Engine::Camera> camera_;
  std::int32_t lastWidth_ = -1;
  std::int32_t lastHeight_ = 0;
  float fittedSize_ = 0.0f;
};

}  // namespace Tarv::UtilsCamera
