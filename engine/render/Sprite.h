#pragma once
// Engine::Sprite: a rectangle of a texture shown as a 2D image: the rect in texture pixels,
// the pivot (normalised within the rect), pixels per world unit, the 9-slice border
// (left, bottom, right, top in pixels) and the mesh it is drawn with: the rect's quad, or the
// triangles its data gives, optionally weighted to bones for skinning (SpriteSkin).
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr.
// A sprite keeps its texture alive. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Object.h"

namespace Engine {

// The mesh Create builds. Both give the rect's quad: a tighter outline would only save
// overdraw, never change a pixel.
enum class SpriteMeshType : std::int32_t {
  FullRect = 0,
  Tight = 1,
};

// Up to four bones moving one vertex; the four terms are always added, so unused ones carry
// weight 0 (their index still has to name a bone).
struct BoneWeight {
  float weight0 = 0.0f;
  float weight1 = 0.0f;
  float weight2 = 0.0f;
  float weight3 = 0.0f;
  std::int32_t boneIndex0 = 0;
  std::int32_t boneIndex1 = 0;
  std::int32_t boneIndex2 = 0;
  std::int32_t boneIndex3 = 0;
  friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

class Sprite final : public Object {
 public:
  // ArgumentNullError without a texture; ArgumentError for a rect outside the texture or
  // pixelsPerUnit not above 0.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = Vector2(0.5f, 0.5f),
                                        float pixelsPerUnit = 100.0f, Vector4 border = Vector4(),
                                        std::string name = {});
  // The same with the extrusion and mesh type of the sprite's outline: the mesh is the rect's
  // quad whatever they say (see SpriteMeshType).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot, float pixelsPerUnit, std::uint32_t extrude,
                                        SpriteMeshType meshType, Vector4 border = Vector4(),
                                        std::string name = {});

  // The texture; empty once it was destroyed.
  Ref<Texture2D> GetTexture() const { return Ref<Texture2D>(texture_); }
  // The same borrowed (nullptr once destroyed), for a frame's draws: no handle's count.
  Texture2D* LiveTexture() const {
    return texture_ != nullptr && texture_->IsAlive() ? texture_.get() : nullptr;
  }
  Engine::Rect Rect() const { return rect_; }
  // In the rect's pixels, from its bottom-left corner.
  Vector2 Pivot() const { return Vector2(pivot_.x * rect_.Width(), pivot_.y * rect_.Height()); }
  Vector2 NormalizedPivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 Border() const { return border_; }
  std::string TypeName() const override { return "Sprite"; }

  // ---- The mesh ----
  // Positions in world units about the pivot (pixels / pixels per unit), as an unscaled
  // renderer draws them.
  const std::vector<Vector2>& Vertices() const { return vertices_; }
  // Texture coordinates (0..1 over the whole texture), one per vertex.
  const std::vector<Vector2>& Uv() const { return uv_; }
  // Three indices per triangle.
  const std::vector<std::uint16_t>& Triangles() const { return triangles_; }
  // The box around the vertices (z size 0), in the units of Vertices().
  Engine::Bounds Bounds() const;
  // Replaces the quad by the given mesh: vertices in the rect's pixels from its bottom-left
  // corner (uvs follow from where they lie on the texture), three indices per triangle. Drops
  // the bones (their weights were for the old vertices). ArgumentError for a vertex that is
  // not finite or lies outside the rect, no triangles, an index count that is not a multiple
  // of 3, an index outside the vertices, or more vertices than 16-bit indices reach; the
  // sprite is unchanged then.
  void OverrideGeometry(std::span<const Vector2> pixelVertices,
                        std::span<const std::uint16_t> triangles);

  // ---- Bones (skinning by a SpriteSkin) ----
  // Each bind pose maps the sprite's space (the units of Vertices()) into its bone's space as
  // the bone stood when the weights were made.
  const std::vector<Matrix4x4>& BindPoses() const { return bindPoses_; }
  // One per vertex when the sprite has bones; empty otherwise.
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
  bool HasBoneWeights() const { return !boneWeights_.empty(); }
  // Sets both at once (both empty: no bones). ArgumentError, leaving the sprite unchanged,
  // when the weights are not one per vertex, a weight is negative or not finite, or an index
  // names no bind pose.
  void SetBones(std::vector<Matrix4x4> bindPoses, std::vector<BoneWeight> weights);

  Sprite() = default;  // use Create; public only for make_shared

 private:
  std::shared_ptr<Texture2D> texture_;
  Engine::Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
  std::vector<Vector2> vertices_;
  std::vector<Vector2> uv_;
  std::vector<std::uint16_t> triangles_;
  std::vector<Matrix4x4> bindPoses_;
  std::vector<BoneWeight> boneWeights_;
};

}  // namespace Engine
