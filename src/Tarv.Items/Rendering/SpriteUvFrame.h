#pragma once
// SpriteUvFrame: how a sprite's local mesh space maps into its texture's UV space, written
// with the sprite's UV rectangle and two spread axes into the renderer's property block, so a
// custom sprite shader can draw beyond the sprite's rectangle; the renderer's local bounds
// grow with the spread so that drawing is not culled. Rebuilt only when the sprite or its
// texture changes; nothing is written when nothing changed.
// ComputeSpreadAxes sums the second moments of the sprite's own spread and the groups' above
// it and answers their principal semi-axes.
// Vectors and matrices compare with the engine's ==, which is the kit's test (a squared
// difference below 9.9999994e-11 counts as none).
// Owned by: the binding that drives the renderer (one per renderer). Thread: main thread.

#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Transform.h"

namespace Tarv::Items {

class SpriteEffectGroup;

class SpriteUvFrame {
 public:
  // Writes the eleven frame properties into the block the caller read (and writes back).
  // False when nothing changed since the last write (then nothing is written).
  // NullReferenceError without a renderer or a block.
  bool Apply(const Engine::Ref<Engine::SpriteRenderer>& renderer, Engine::Vector2 axisA,
             Engine::Vector2 axisB, Engine::MaterialPropertyBlock* block);

  // The spread in pixels of the sprite (scaled by the root of count over the pixels per
  // unit) plus each contributing group's radii carried into the transform's local space.
  static void ComputeSpreadAxes(const Engine::Transform& transform, float spreadX, float spreadY,
                                float count, float pixelsPerUnit,
                                const std::vector<Engine::Ref<SpriteEffectGroup>>* groups,
                                Engine::Vector2& major, Engine::Vector2& minor);
  static void AccumulateMoments(Engine::Vector2 v, float& sxx, float& sxy, float& syy);
  // The linear map J (UV per local x, UV per local y) with J e1 = d1 and J e2 = d2 for the
  // first triangle of the fan around vertex 0 whose |det| is at least 1e-10; false (and the
  // frame left as it was) when every triangle is degenerate.
  static bool SolveFrame(const std::vector<Engine::Vector2>& vertices,
                         const std::vector<Engine::Vector2>& uvs, Engine::Vector2& frameX,
                         Engine::Vector2& frameY);
  // The componentwise extremes of the UVs, from (1, 1) and (0, 0).
  static void UvExtent(const std::vector<Engine::Vector2>& uvs, Engine::Vector2& min,
                       Engine::Vector2& max);

  Engine::Vector2 FrameX() const { return frameX_; }
  Engine::Vector2 FrameY() const { return frameY_; }
  bool BoundsOverridden() const { return boundsOverridden_; }

 private:
  void Rebuild(const Engine::Sprite& sprite);

  Engine::Ref<Engine::Sprite> lastSprite_;
  Engine::Ref<Engine::Texture2D> lastTexture_;
  Engine::Vector2 frameX_{0.0f, 0.0f};
  Engine::Vector2 frameY_{0.0f, 0.0f};
  Engine::Vector2 uvMin_{1.0f, 1.0f};
  Engine::Vector2 uvMax_{0.0f, 0.0f};
  Engine::Vector2 lastAxisA_{0.0f, 0.0f};
  Engine::Vector2 lastAxisB_{0.0f, 0.0f};
  Engine::Matrix4x4 lastLocalToWorld_;
  bool initialized_ = false;
  bool lastFlipX_ = false;
  bool lastFlipY_ = false;
  bool boundsOverridden_ = false;
};

}  // namespace Tarv::Items
