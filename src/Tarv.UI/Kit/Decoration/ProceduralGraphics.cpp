/*
 * Builds the triangle meshes of a ray burst and a glowing ring from a few numbers and the
 * graphic's rect. Values pass through the same limits whether they come from code or from data, so
 * the mesh builders can divide by the counts. Changing values only marks the vertices dirty; the
 * mesh is made later, when the UI asks for it. Each build starts by clearing the helper, and the
 * soft edges come from different alpha values at the corners of a triangle.
 */
#include "Tarv.UI/Kit/Decoration/ProceduralGraphics.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/VertexHelper.h"

namespace Tarv::UI {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
const Engine::Vector2 kNoUv{0.0f, 0.0f};

// A value out of data may be anything, not-a-number included: that one becomes the minimum.
float Keep(float value, float min, float max) {
  // Written as a negation because not-a-number fails every comparison; `value < min` would let it
  // through.
  if (!(value >= min)) return min;
  return value > max ? max : value;
}

std::int32_t Keep(std::int32_t value, std::int32_t min, std::int32_t max) {
  return value < min ? min : (value > max ? max : value);
}

Engine::Vector3 At(Engine::Vector2 point) { return {point.x, point.y, 0.0f}; }

}  // namespace

// ---- RadialRaysGraphic ----

Engine::Vector2 RadialRaysGraphic::Direction(float angle) {
  return {std::cos(angle), std::sin(angle)};
}

void RadialRaysGraphic::Configure(std::int32_t rays, float width, float edgeAlpha) {
  rayCount_ = Keep(rays, kMinRays, kMaxRays);
  rayWidth_ = Keep(width, kMinWidth, 1.0f);
  edgeAlpha_ = Keep(edgeAlpha, 0.0f, 1.0f);
  // Only requests a rebuild, so several calls before the next canvas update cost one mesh.
  SetVerticesDirty();
}

void RadialRaysGraphic::OnFieldsChanged() {
  // Data writes the fields directly, past Configure, so they are limited here before the base
  // class reacts to the change.
  rayCount_ = Keep(rayCount_, kMinRays, kMaxRays);
  rayWidth_ = Keep(rayWidth_, kMinWidth, 1.0f);
  edgeAlpha_ = Keep(edgeAlpha_, 0.0f, 1.0f);
  MaskableGraphic::OnFieldsChanged();
}

void RadialRaysGraphic::OnPopulateMesh(Engine::VertexHelper& vh) {
  vh.Clear();
  if (rayCount_ < 1) return;
  const Engine::Rect r = GetPixelAdjustedRect();
  const Engine::Vector2 centre{r.X() + r.Width() / 2.0f, r.Y() + r.Height() / 2.0f};
  const float radius = std::fmin(r.Width(), r.Height()) / 2.0f;
  const float step = kTwoPi / static_cast<float>(rayCount_);
  // Half the wedge's angle. 24 rays give slots of 15 degrees; a width of 0.33 makes each wedge
  // about 4.95 degrees, or 2.475 to either side. At a width of 1 neighbouring wedges touch.
  const float half = step * rayWidth_ / 2.0f;
  const Engine::Color colour = Color();
  Engine::Color tip = colour;
  // Multiplied with the graphic's own alpha, so fading the graphic fades the tips along with the
  // centre.
  tip.a = Keep(colour.a * edgeAlpha_, 0.0f, 1.0f);
  const Engine::Color32 centreColour = Engine::VertexHelper::ToColor32(colour);
  const Engine::Color32 tipColour = Engine::VertexHelper::ToColor32(tip);
  for (std::int32_t i = 0; i < rayCount_; ++i) {
    const float a = static_cast<float>(i) * step;
    // Taken before the three vertices are added, so it is the index of this wedge's centre. Every
    // wedge has its own centre vertex: 24 rays make 72 vertices and 24 triangles.
    const std::int32_t n = vh.CurrentVertCount();
    vh.AddVert(At(centre), centreColour, kNoUv);
    vh.AddVert(At(centre + Direction(a - half) * radius), tipColour, kNoUv);
    vh.AddVert(At(centre + Direction(a + half) * radius), tipColour, kNoUv);
    vh.AddTriangle(n, n + 1, n + 2);
  }
}

// ---- RingGlowGraphic ----

void RingGlowGraphic::Configure(std::int32_t segments, float innerRatio) {
  segments_ = Keep(segments, kMinSegments, kMaxSegments);
  innerRatio_ = Keep(innerRatio, 0.0f, kMaxInnerRatio);
  SetVerticesDirty();
}

void RingGlowGraphic::OnFieldsChanged() {
  segments_ = Keep(segments_, kMinSegments, kMaxSegments);
  innerRatio_ = Keep(innerRatio_, 0.0f, kMaxInnerRatio);
  MaskableGraphic::OnFieldsChanged();
}

void RingGlowGraphic::OnPopulateMesh(Engine::VertexHelper& vh) {
  vh.Clear();
  if (segments_ < 1) return;
  const Engine::Rect r = GetPixelAdjustedRect();
  const float ex = r.Width() / 2.0f;
  const float ey = r.Height() / 2.0f;
  const Engine::Vector2 centre{r.X() + ex, r.Y() + ey};
  const Engine::Color colour = Color();
  // Keeps the colour's RGB and clears only the alpha, so the blend towards the inside changes in
  // opacity and not in hue.
  Engine::Color inner = colour;
  inner.a = 0.0f;
  const Engine::Color32 outerColour = Engine::VertexHelper::ToColor32(colour);
  const Engine::Color32 innerColour = Engine::VertexHelper::ToColor32(inner);
  const float step = kTwoPi / static_cast<float>(segments_);
  // segments + 1 pairs: the last repeats the first position and closes the ring.
  for (std::int32_t i = 0; i <= segments_; ++i) {
    const float a = static_cast<float>(i) * step;
    // Each axis has its own half size, which turns the circle into an ellipse in a rect that is
    // not square.
    const Engine::Vector2 d{std::cos(a) * ex, std::sin(a) * ey};
    // Inner vertices get even indices and outer ones odd; the triangles below rely on this order.
    // A ratio of 0 puts all inner vertices on the centre.
    vh.AddVert(At(centre + d * innerRatio_), innerColour, kNoUv);
    vh.AddVert(At(centre + d), outerColour, kNoUv);
  }
  for (std::int32_t i = 0; i < segments_; ++i) {
    // The outer vertex of the next pair. For i = 0, v is 3 and the triangles are (0, 1, 3) and (0,
    // 3, 2). With 64 segments the last v is 129, the final one of 130 vertices.
    const std::int32_t v = 2 * i + 3;
    vh.AddTriangle(v - 3, v - 2, v);
    vh.AddTriangle(v - 3, v, v - 1);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RadialRaysGraphic)
ENGINE_DEFINE_FIELDS(Tarv::UI::RingGlowGraphic)
