/*
 * Draws white ring and cutout sprites in code, on first request, and keeps them for later
 * requests. A getter asks HighlightSlot for its slot; an empty slot calls a creator, which makes a
 * texture, fills its alpha from a coverage function and wraps it in a sprite. Coverage runs from 0
 * (transparent) to 1 (opaque), and a ring width of 0 or less selects the cutout, clear inside and
 * opaque outside. A static reset empties the slots, so the next request draws again.
 */
#include "Tarv.UI/Battle/Guide/HighlightSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Object.h"

namespace Tarv::UI::Panels {

namespace {

float HighlightClamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// One slot per sprite: the owner of the drawn sprite; a destroyed one reads as absent.
struct HighlightSlots {
  // Runs once, on the first Get(). The callback must not run during registration: its own Get()
  // would re-enter the initialisation of the static.
  HighlightSlots() {
    Core::StaticResetRegistry::Register([] {
      HighlightSlots& slots = Get();
      for (auto& sprite : slots.sprites) sprite.reset();
    });
  }
  static HighlightSlots& Get() {
    static HighlightSlots slots;
    return slots;
  }
  // The getters' fixed indices 0 to 5 select the slot, so another sprite needs its own index and a
  // longer array.
  std::shared_ptr<Engine::Sprite> sprites[6];
};

template <class Draw>
Engine::Ref<Engine::Sprite> HighlightSlot(int index, Draw draw) {
  std::shared_ptr<Engine::Sprite>& slot = HighlightSlots::Get().sprites[index];
  // The second test catches a sprite destroyed while its owner is still held here; slot is a
  // reference, so the new drawing is kept.
  if (!slot || !Engine::Ref<Engine::Sprite>(slot)) slot = draw();
  return Engine::Ref<Engine::Sprite>(slot);
}

// Hands `first` to the coverage function unchanged: the circle reads it as its size, the rounded
// shape ignores it.
void HighlightFill(Engine::Texture2D& texture, std::int32_t size,
                   float (*coverage)(std::int32_t, std::int32_t, std::int32_t, std::int32_t),
                   std::int32_t first, std::int32_t ringWidth) {
  std::vector<Engine::Color32> pixels;
  pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  // Row by row from y = 0, x fastest.
  for (std::int32_t y = 0; y < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) {
      pixels.emplace_back(255, 255, 255,
                          HighlightSprites::AlphaOf(coverage(first, ringWidth, x, y)));
    }
  }
  texture.SetPixels32(pixels);
  texture.Apply(false, false);
}

float RoundedCoverageOf(std::int32_t, std::int32_t ringWidth, std::int32_t x, std::int32_t y) {
  return HighlightSprites::RoundedCoverage(ringWidth, x, y);
}

}  // namespace

std::uint8_t HighlightSprites::AlphaOf(float coverage) {
  // Clamping before the cast keeps an out-of-range coverage from wrapping; 0.2 gives 51.
  return static_cast<std::uint8_t>(
      std::clamp(Engine::Mathf::RoundToInt(coverage * 255.0f), 0, 255));
}

float HighlightSprites::CircleCoverage(std::int32_t size, std::int32_t ringWidth, std::int32_t x,
                                       std::int32_t y) {
  const float r = static_cast<float>(size) * 0.5f;
  // Pixel centres lie at whole coordinates.
  const float c = r - 0.5f;
  const float dx = static_cast<float>(x) - c;
  const float dy = static_cast<float>(y) - c;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (ringWidth <= 0) return HighlightClamp01(d - (r - 1.0f));
  // The smaller of an inner and an outer ramp, each one pixel wide. With size 8 and ring 2, pixel
  // (7, 3) has d of about 3.54: inner 1, outer 0.46, so 0.46. A ring of width 1 never exceeds 0.5.
  return std::min(HighlightClamp01(d - (r - static_cast<float>(ringWidth))),
                  HighlightClamp01(r - d));
}

float HighlightSprites::RoundedCoverage(std::int32_t ringWidth, std::int32_t x, std::int32_t y) {
  const float half = static_cast<float>(kRoundedSize) * 0.5f;
  const float core = half - kCornerRadius;  // a 24 x 24 core grown by the radius
  const float qx = std::fabs(static_cast<float>(x) + 0.5f - half) - core;
  const float qy = std::fabs(static_cast<float>(y) + 0.5f - half) - core;
  // An axis within the core's span adds no distance, which gives straight edges; only where both
  // exceed it does the corner curve.
  const float mx = std::max(qx, 0.0f);
  const float my = std::max(qy, 0.0f);
  // Signed distance to the border, negative inside. Midway along an edge the outermost pixel has e
  // = -0.5: cutout 0, ring of width 3 fully opaque. The ring must be at least half a pixel
  // narrower than the radius, or its centre fills in.
  const float e = std::sqrt(mx * mx + my * my) - kCornerRadius;
  if (ringWidth <= 0) return HighlightClamp01(e + 0.5f);
  return HighlightClamp01(0.5f - e) * HighlightClamp01(e + static_cast<float>(ringWidth) + 0.5f);
}

std::shared_ptr<Engine::Texture2D> HighlightSprites::CreateTexture(std::int32_t size) {
  auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, false);
  // Clamping keeps bilinear sampling at one edge from blending in the opposite edge.
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  texture->SetFilterMode(Engine::FilterMode::Bilinear);
  texture->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  return texture;
}

std::shared_ptr<Engine::Sprite> HighlightSprites::CreateCircle(std::int32_t size,
                                                               std::int32_t ringWidth) {
  std::shared_ptr<Engine::Texture2D> texture = CreateTexture(size);
  HighlightFill(*texture, size, &HighlightSprites::CircleCoverage, size, ringWidth);
  const auto side = static_cast<float>(size);
  return Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, side, side),
                                Engine::Vector2(0.5f, 0.5f), 100.0f, 0,
                                Engine::SpriteMeshType::Tight);
}

std::shared_ptr<Engine::Sprite> HighlightSprites::CreateRoundedSquare(std::int32_t ringWidth) {
  std::shared_ptr<Engine::Texture2D> texture = CreateTexture(kRoundedSize);
  HighlightFill(*texture, kRoundedSize, &RoundedCoverageOf, kRoundedSize, ringWidth);
  const auto side = static_cast<float>(kRoundedSize);
  return Engine::Sprite::Create(
      texture, Engine::Rect(0.0f, 0.0f, side, side), Engine::Vector2(0.5f, 0.5f), 100.0f, 0,
      Engine::SpriteMeshType::FullRect,
      Engine::Vector4(kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius));
}

Engine::Ref<Engine::Sprite> HighlightSprites::CircleCutout() {
  return HighlightSlot(0, [] { return CreateCircle(kCircleCutoutSize, 0); });
}
Engine::Ref<Engine::Sprite> HighlightSprites::CircleRingThin() {
  return HighlightSlot(1, [] { return CreateCircle(kCircleRingSize, kThinCircleRing); });
}
Engine::Ref<Engine::Sprite> HighlightSprites::CircleRingThick() {
  return HighlightSlot(2, [] { return CreateCircle(kCircleRingSize, kThickCircleRing); });
}
// Cutout and rings share size and radius, and their edge coverages add up to 1: at e = 0.2 the
// cutout has 0.7, the ring 0.3.
Engine::Ref<Engine::Sprite> HighlightSprites::RoundedCutout() {
  return HighlightSlot(3, [] { return CreateRoundedSquare(0); });
}
Engine::Ref<Engine::Sprite> HighlightSprites::RoundedRingThin() {
  return HighlightSlot(4, [] { return CreateRoundedSquare(kThinRoundedRing); });
}
Engine::Ref<Engine::Sprite> HighlightSprites::RoundedRingThick() {
  return HighlightSlot(5, [] { return CreateRoundedSquare(kThickRoundedRing); });
}

}  // namespace Tarv::UI::Panels
