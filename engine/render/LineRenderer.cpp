/*
 * Turns a list of points into coloured quads and submits them as triangles. BuildStrip does the
 * geometry: it brings the points into world space, measures how far along the line each one lies,
 * then emits four vertices and six indices for a segment that has length. DrawScene and
 * DrawnLocalBounds both build the strip afresh, so each sees the fields as they stand at that
 * moment.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The length a segment draws with: its extent in the xy plane, the plane the quads lie in.
// A segment through a point that is not finite has none (and draws nothing), so it cannot
// spoil the widths and colours of the rest.
float DrawnLength(Vector3 a, Vector3 b) {
  if (!IsFinite(a) || !IsFinite(b)) return 0.0f;
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void LineRenderer::SetPositionCount(std::int32_t count) {
  SceneChanges::Mark();
  if (count < 0) {
    throw ArgumentOutOfRangeError("LineRenderer::SetPositionCount: " + std::to_string(count) +
                                  " is below 0");
  }
  // The check above must come before this cast: -1 as a size_t would be the largest value there
  // is.
  positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(std::int32_t index) const {
  if (index < 0 || index >= PositionCount()) {
    throw ArgumentOutOfRangeError("LineRenderer::GetPosition: index " + std::to_string(index) +
                                  " is outside the " + std::to_string(positions_.size()) +
                                  " positions");
  }
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(std::int32_t index, Vector3 position) {
  SceneChanges::Mark();
  if (index < 0 || index >= PositionCount()) {
    throw ArgumentOutOfRangeError("LineRenderer::SetPosition: index " + std::to_string(index) +
                                  " is outside the " + std::to_string(positions_.size()) +
                                  " positions");
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  SceneChanges::Mark();
  positions_.assign(positions.begin(), positions.end());
}

std::string_view LineRenderer::DefaultShaderName() const { return BuiltinShaders::kLineDefault; }

LineRenderer::Strip LineRenderer::BuildStrip() const {
  Strip strip;
  if (positions_.size() < 2) return strip;
  std::vector<Vector3> world(positions_);
  if (!useWorldSpace_) {
    // Points move to world space before any length is measured, so the object's scale affects the
    // fractions along the line but not the width.
    const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    for (Vector3& point : world) point = toWorld.MultiplyPoint3x4(point);
  }
  // Where each point lies along the line, as a fraction of its drawn length.
  std::vector<float> along(world.size(), 0.0f);
  for (std::size_t i = 1; i < world.size(); ++i) {
    along[i] = along[i - 1] + DrawnLength(world[i - 1], world[i]);
  }
  const float total = along.back();
  // Running lengths 0, 3, 3, 4 become 0, 0.75, 0.75, 1. When no segment has length, each fraction
  // is 0 instead of the NaN of 0 / 0.
  for (float& t : along) t = total > 0.0f ? t / total : 0.0f;

  const auto widthAt = [this](float t) {
    // Going from width 1 to -1, t = 0.75 gives -0.5, drawn as 0; a negative half width would swap
    // the quad's two sides.
    return std::max(0.0f, startWidth_ + (endWidth_ - startWidth_) * t);
  };
  strip.vertices.reserve((world.size() - 1) * 4);
  strip.indices.reserve((world.size() - 1) * 6);
  for (std::size_t i = 0; i + 1 < world.size(); ++i) {
    const Vector3 a = world[i];
    const Vector3 b = world[i + 1];
    const float length = DrawnLength(a, b);
    // Skips points that coincide in xy, even if their z differs, and so keeps the division by
    // length below from dividing by zero.
    if (!(length > 0.0f)) continue;
    // The unit normal of the segment in the xy plane, to its left.
    const Vector3 normal(-(b.y - a.y) / length, (b.x - a.x) / length, 0.0f);
    const float t0 = along[i];
    const float t1 = along[i + 1];
    // For a = (0, 0), b = (4, 0) and width 2 the normal is (0, 1), so the corners are (0, -1), (4,
    // -1), (4, 1) and (0, 1).
    const Vector3 halfA = normal * (0.5f * widthAt(t0));
    const Vector3 halfB = normal * (0.5f * widthAt(t1));
    const Color colourA = Color::LerpUnclamped(startColor_, endColor_, t0);
    const Color colourB = Color::LerpUnclamped(startColor_, endColor_, t1);
    // Taken from the vertex count and not from i * 4, because skipped segments add no vertices.
    const auto first = static_cast<std::int32_t>(strip.vertices.size());
    strip.vertices.push_back({a - halfA, colourA, {t0, 0.0f}, {t0, 0.0f}});
    strip.vertices.push_back({b - halfB, colourB, {t1, 0.0f}, {t1, 0.0f}});
    strip.vertices.push_back({b + halfB, colourB, {t1, 1.0f}, {t1, 1.0f}});
    strip.vertices.push_back({a + halfA, colourA, {t0, 1.0f}, {t0, 1.0f}});
    // With first = 4 this adds 4, 5, 6 and 4, 6, 7: two triangles that share a diagonal and wind
    // the same way.
    for (const std::int32_t k : {0, 1, 2, 0, 2, 3}) strip.indices.push_back(first + k);
  }
  return strip;
}

Engine::Bounds LineRenderer::DrawnLocalBounds() const {
  const Strip strip = BuildStrip();
  if (strip.vertices.empty()) return Renderer::DrawnLocalBounds();
  // The strip is built in world space; Bounds() takes this box through the transform again.
  const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
  // Starts at a real corner with no size, so the origin is not drawn into the box.
  Engine::Bounds box(toLocal.MultiplyPoint3x4(strip.vertices.front().position), Vector3::Zero());
  for (const VertexInput& vertex : strip.vertices) {
    box.Encapsulate(toLocal.MultiplyPoint3x4(vertex.position));
  }
  return box;
}

void LineRenderer::DrawScene(const SceneDrawContext& context) {
  const Strip strip = BuildStrip();
  // HasSomethingToDraw counts points only, so a line whose points all coincide can still arrive
  // here with nothing to draw.
  if (strip.indices.empty()) return;
  // Identity, since the vertices are already in world space and the object's transform must not
  // apply twice.
  DrawTriangles(context, strip.vertices, strip.indices, Matrix4x4::Identity(), GetPropertyBlock(),
                "LineRenderer");
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::LineRenderer)
