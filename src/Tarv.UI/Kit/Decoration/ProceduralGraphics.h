#pragma once
// Two interface graphics that build their own meshes instead of showing a sprite. Both take
// their colour from the graphic's colour, leave every texture coordinate at (0, 0), fill the
// pixel-adjusted rect of their RectTransform, and are rebuilt in the canvas update after the
// UI marks them dirty or after Configure.
//   RadialRaysGraphic: rayCount wedges around the centre, one triangle each, the first along
//     +x and the others counter-clockwise; each covers rayWidth of its angular slot, its tip
//     has the colour's alpha x edgeAlpha. The radius is half the shorter side, so the rays
//     stay round in a rect that is not square.
//   RingGlowGraphic: an ellipse (each axis from its own side) of `segments` quads between an
//     inner ellipse of innerRatio of its size, transparent, and the rim, in the colour.
// Values out of range, from Configure or from data, are kept to the ranges below: a count
// read from data never builds an empty, degenerate or oversized mesh.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Math/Vector2.h"
#include "engine/ui/MaskableGraphic.h"

namespace Tarv::UI {

class RadialRaysGraphic final : public Engine::MaskableGraphic {
  ENGINE_COMPONENT(RadialRaysGraphic, Engine::MaskableGraphic)
  ENGINE_FIELDS(rayCount_, rayWidth_, edgeAlpha_)

 public:
  static constexpr std::int32_t kMinRays = 4;
  static constexpr std::int32_t kMaxRays = 96;
  static constexpr float kMinWidth = 0.05f;

  RadialRaysGraphic() = default;

  // Keeps rays to [4, 96], width to [0.05, 1] and edgeAlpha to [0, 1], then rebuilds.
  void Configure(std::int32_t rays, float width, float edgeAlpha);

  // The unit vector at `angle` radians: (cos, sin).
  static Engine::Vector2 Direction(float angle);

  std::int32_t RayCount() const { return rayCount_; }
  float RayWidth() const { return rayWidth_; }
  float EdgeAlpha() const { return edgeAlpha_; }

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
  void OnFieldsChanged() override;

 private:
  std::int32_t rayCount_ = 24;
  float rayWidth_ = 0.33f;
  // Transparent tips unless the data says otherwise.
  float edgeAlpha_ = 0.0f;
};

class RingGlowGraphic final : public Engine::MaskableGraphic {
  ENGINE_COMPONENT(RingGlowGraphic, Engine::MaskableGraphic)
  ENGINE_FIELDS(segments_, innerRatio_)

 public:
  static constexpr std::int32_t kMinSegments = 8;
  static constexpr std::int32_t kMaxSegments = 128;
  static constexpr float kMaxInnerRatio = 0.95f;

  RingGlowGraphic() = default;

  // Keeps segments to [8, 128] and innerRatio to [0, 0.95], then rebuilds.
  void Configure(std::int32_t segments, float innerRatio);

  std::int32_t Segments() const { return segments_; }
  float InnerRatio() const { return innerRatio_; }

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
  void OnFieldsChanged() override;

 private:
  std::int32_t segments_ = 64;
  float innerRatio_ = 0.5f;
};

}  // namespace Tarv::UI
