/*
 * Computes one orthographic size from the screen's aspect in a fixed order: blend, narrow boost,
 * clamp. The result goes both to the camera and to fittedSize_, which the pan-and-zoom controller
 * polls each frame.
 */
#include "Tarv.UtilsCamera/OrthoSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"

namespace Tarv::UtilsCamera {

void OrthoSizeFitter::Apply(bool force) {
  if (!camera_) camera_ = GetComponent<Engine::Camera>();
  if (!camera_) return;
  const std::int32_t width = Engine::Screen::Width();
  const std::int32_t height = Engine::Screen::Height();
  const float referenceAspect =
      static_cast<float>(referenceWidth) / static_cast<float>(referenceHeight);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);

  float t = 0.0f;
  if (narrowAspect != wideAspect) {
    // t runs from 0 at the wide aspect to 1 at the narrow one; 4:3 gives about 0.57. Equal aspects
    // would divide by zero, so t then stays 0.
    const float clamped =
        std::clamp(aspect, std::min(narrowAspect, wideAspect), std::max(narrowAspect, wideAspect));
    t = std::clamp((clamped - wideAspect) / (narrowAspect - wideAspect), 0.0f, 1.0f);
  }
  const float match = std::clamp(
      useAspectMatch ? matchAtWide + (matchAtNarrow - matchAtWide) * t : fixedMatch, 0.0f, 1.0f);
  // Match 0 keeps the reference height in view and match 1 the reference width. At 4:3 match is
  // 0.79, so 5 grows towards 6.67 and reaches 6.31; the boost then makes it about 6.77.
  float size = baseSize + (baseSize * referenceAspect / aspect - baseSize) * match;
  float boost = 0.0f;
  if (useNarrowBoost) {
    boost = std::pow(t, narrowBoostExponent) * narrowBoostScale;
    size = size * (1.0f + boost);
  }
  if (clampSize) size = std::clamp(size, minSize, maxSize);
  fittedSize_ = size;
  camera_->SetOrthographicSize(size);

  if (logChanges && (force || width != lastWidth_ || height != lastHeight_)) {
    Engine::Debug::Log(
        Engine::Format("OrthoSizeFitter {0}: screen {1}x{2}, ", Name(), width, height) +
            Engine::Format("aspect {0}, match {1}, ", aspect, match) +
            Engine::Format("boost {0}%, size {1}", boost * 100.0f, size),
        this);
  }
  lastWidth_ = width;
  lastHeight_ = height;
}

void OrthoSizeFitter::CheckScreen() {
  if (Engine::Screen::Width() != lastWidth_ || Engine::Screen::Height() != lastHeight_)
    Apply(false);
}

}  // namespace Tarv::UtilsCamera

ENGINE_DEFINE_FIELDS(Tarv::UtilsCamera::OrthoSizeFitter)
