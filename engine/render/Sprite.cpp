#include "engine/render/Sprite.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

std::string Named(const Sprite& sprite) { return "Sprite '" + sprite.Name() + "'"; }

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                       Vector2 pivot, float pixelsPerUnit, Vector4 border,
                                       std::string name) {
  if (!texture) throw ArgumentNullError("Sprite::Create: texture is null");
  if (!(pixelsPerUnit > 0.0f)) {
    throw ArgumentError("Sprite::Create: pixelsPerUnit must be above 0, not " +
                        std::to_string(pixelsPerUnit));
  }
  if (rect.X() < 0.0f || rect.Y() < 0.0f || !(rect.Width() > 0.0f) || !(rect.Height() > 0.0f) ||
      rect.XMax() > static_cast<float>(texture->Width()) ||
      rect.YMax() > static_cast<float>(texture->Height())) {
    throw ArgumentError("Sprite::Create: the rect (" + std::to_string(rect.X()) + ", " +
                        std::to_string(rect.Y()) + ", " + std::to_string(rect.Width()) + ", " +
                        std::to_string(rect.Height()) + ") is not inside the " +
                        std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
                        " texture '" + texture->Name() + "'");
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->SetName(name.empty() ? texture->Name() : std::move(name));
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  // The rect's quad, counter-clockwise from the bottom-left corner.
  const Vector2 quad[4] = {
      {0.0f, 0.0f}, {rect.Width(), 0.0f}, {rect.Width(), rect.Height()}, {0.0f, rect.Height()}};
  static const std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  sprite->OverrideGeometry(quad, kQuad);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                       Vector2 pivot, float pixelsPerUnit, std::uint32_t extrude,
                                       SpriteMeshType meshType, Vector4 border, std::string name) {
  (void)extrude;
  (void)meshType;
  return Create(std::move(texture), rect, pivot, pixelsPerUnit, border, std::move(name));
}

Engine::Bounds Sprite::Bounds() const {
  if (vertices_.empty()) return Engine::Bounds();
  Vector3 min(vertices_[0].x, vertices_[0].y, 0.0f);
  Vector3 max = min;
  for (const Vector2& v : vertices_) {
    min = Vector3::Min(min, Vector3(v.x, v.y, 0.0f));
    max = Vector3::Max(max, Vector3(v.x, v.y, 0.0f));
  }
  Engine::Bounds box;
  box.SetMinMax(min, max);
  return box;
}

void Sprite::OverrideGeometry(std::span<const Vector2> pixelVertices,
                              std::span<const std::uint16_t> triangles) {
  const std::string what = Named(*this) + ": OverrideGeometry: ";
  if (pixelVertices.size() > std::numeric_limits<std::uint16_t>::max()) {
    throw ArgumentError(what + std::to_string(pixelVertices.size()) +
                        " vertices are more than 16-bit indices reach");
  }
  if (triangles.empty() || triangles.size() % 3 != 0) {
    throw ArgumentError(what + "the index count " + std::to_string(triangles.size()) +
                        " is not a positive multiple of 3");
  }
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i] >= pixelVertices.size()) {
      throw ArgumentError(what + "index " + std::to_string(i) + " is " +
                          std::to_string(triangles[i]) + ", outside the " +
                          std::to_string(pixelVertices.size()) + " vertices");
    }
  }
  for (std::size_t i = 0; i < pixelVertices.size(); ++i) {
    const Vector2 p = pixelVertices[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0.0f || p.y < 0.0f ||
        p.x > rect_.Width() || p.y > rect_.Height()) {
      throw ArgumentError(what + "vertex " + std::to_string(i) + " (" + std::to_string(p.x) + ", " +
                          std::to_string(p.y) + ") lies outside the " +
                          std::to_string(rect_.Width()) + "x" + std::to_string(rect_.Height()) +
                          " rect");
    }
  }
  const float unitsPerPixel = 1.0f / pixelsPerUnit_;
  const Vector2 pivot = Pivot();
  const float tw = static_cast<float>(texture_->Width());
  const float th = static_cast<float>(texture_->Height());
  std::vector<Vector2> vertices;
  std::vector<Vector2> uv;
  vertices.reserve(pixelVertices.size());
  uv.reserve(pixelVertices.size());
  for (const Vector2& p : pixelVertices) {
    vertices.emplace_back((p.x - pivot.x) * unitsPerPixel, (p.y - pivot.y) * unitsPerPixel);
    uv.emplace_back((rect_.XMin() + p.x) / tw, (rect_.YMin() + p.y) / th);
  }
  vertices_ = std::move(vertices);
  uv_ = std::move(uv);
  triangles_.assign(triangles.begin(), triangles.end());
  bindPoses_.clear();
  boneWeights_.clear();
}

void Sprite::SetBones(std::vector<Matrix4x4> bindPoses, std::vector<BoneWeight> weights) {
  const std::string what = Named(*this) + ": SetBones: ";
  if (!weights.empty() && weights.size() != vertices_.size()) {
    throw ArgumentError(what + std::to_string(weights.size()) + " bone weights for " +
                        std::to_string(vertices_.size()) + " vertices");
  }
  if (weights.empty() != bindPoses.empty()) {
    throw ArgumentError(what + std::to_string(bindPoses.size()) + " bind poses with " +
                        std::to_string(weights.size()) + " bone weights");
  }
  const auto bones = static_cast<std::int64_t>(bindPoses.size());
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const BoneWeight& w = weights[i];
    for (float weight : {w.weight0, w.weight1, w.weight2, w.weight3}) {
      if (!std::isfinite(weight) || weight < 0.0f) {
        throw ArgumentError(what + "vertex " + std::to_string(i) + " has the weight " +
                            std::to_string(weight));
      }
    }
    for (std::int32_t index : {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3}) {
      if (index < 0 || index >= bones) {
        throw ArgumentError(what + "vertex " + std::to_string(i) + " names bone " +
                            std::to_string(index) + " of " + std::to_string(bones));
      }
    }
  }
  bindPoses_ = std::move(bindPoses);
  boneWeights_ = std::move(weights);
}

}  // namespace Engine
