#pragma once
// HighlightSprites: the six sprites of the guide's spotlight, drawn in code: thin and thick
// outline rings and the cutout (everything outside the shape) of a circle and of a rounded
// square. Each is a white texture whose alpha carries the shape, so the images showing them
// colour them freely; the rounded-square ones have a nine-slice border of 20, so one 64-pixel
// texture stretches to any rectangle with its corners kept. Each sprite is drawn on first
// request and reused while it exists (destroyed, the next request draws it again). The
// textures stay readable: the spotlight's alpha hit test reads the cutouts.
// Owned by: static slots, emptied by the static reset. Thread: main thread only.

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Panels {

class HighlightSprites {
 public:
  HighlightSprites() = delete;

  static constexpr std::int32_t kCircleCutoutSize = 128;
  static constexpr std::int32_t kCircleRingSize = 256;
  static constexpr std::int32_t kThinCircleRing = 12;
  static constexpr std::int32_t kThickCircleRing = 24;
  static constexpr std::int32_t kRoundedSize = 64;
  static constexpr std::int32_t kThinRoundedRing = 6;
  static constexpr std::int32_t kThickRoundedRing = 10;
  // The rounded square's corner radius, which is also its nine-slice border.
  static constexpr float kCornerRadius = 20.0f;

  static Engine::Ref<Engine::Sprite> CircleCutout();
  static Engine::Ref<Engine::Sprite> CircleRingThin();
  static Engine::Ref<Engine::Sprite> CircleRingThick();
  static Engine::Ref<Engine::Sprite> RoundedCutout();
  static Engine::Ref<Engine::Sprite> RoundedRingThin();
  static Engine::Ref<Engine::Sprite> RoundedRingThick();

  // A circle of size x size pixels: ring width 0 or less draws the cutout.
  static std::shared_ptr<Engine::Sprite> CreateCircle(std::int32_t size, std::int32_t ringWidth);
  // The 64-pixel rounded square: ring width 0 or less draws the cutout.
  static std::shared_ptr<Engine::Sprite> CreateRoundedSquare(std::int32_t ringWidth);
  // A white, readable, clamped, bilinear n x n texture without mips, not saved.
  static std::shared_ptr<Engine::Texture2D> CreateTexture(std::int32_t size);

  // The coverage formulas (0 to 1) at pixel (x, y), for the known-answer tests.
  static float CircleCoverage(std::int32_t size, std::int32_t ringWidth, std::int32_t x,
                              std::int32_t y);
  static float RoundedCoverage(std::int32_t ringWidth, std::int32_t x, std::int32_t y);
  // RoundToInt(coverage x 255), half to even.
  static std::uint8_t AlphaOf(float coverage);
};

}  // namespace Tarv::UI::Panels
